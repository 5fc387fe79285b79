/*
 * Two criteria windows for livestock listings, one for entries and exits between dates and one by
 * pen, on a common base. The base lays out the headings, the grid, the name labels and the
 * buttons; each derived window adds its fields, checks, lookup and printing. Accepting checks the
 * fields in order and calls pImprime once they pass. The checks do more than refuse: they write
 * defaults and completed dates into the fields, and pImprime reads those texts before clearing the
 * window.
 */
#include "herd/ui/ListadosControl.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "framework/ConsultasCatalogo.h"
#include "framework/RutinasForm.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/FilaBotones.h"
#include "framework/ui/Formularios.h"
#include "herd/ListadosCriterios.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"
#include "reports/ui/SacaListado.h"

namespace {
// The name of a code of a master table (shared tables), upper-cased; false when it is none.
bool fNombreMaestro(const QString& tabla, const QString& codigo, QString& nombre) {
    QString leido;
    // `nombre` is written only on success, so the caller's text survives a failed lookup.
    if (!fNombreCatalogo(tabla, codigo.trimmed(), leido)) return false;
    nombre = leido.trimmed().toUpper();
    return true;
}

void pError(const QString& mensaje) { fMuestraMensaje(mensaje, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar); }

// A date field: empty takes `hoy`, else completed; false (message shown) on a bad date.
bool fFechaCampo(QLineEdit* c, const QDate& hoy) {
    QString t = c->text().trimmed();
    if (t.isEmpty()) {
        c->setText(hoy.toString(S("dd/MM/yyyy")));
        return true;
    }
    bool bien = false;
    // The text is completed in place and then parsed as well; the field is rewritten only when
    // both steps accept it, so a rejected date stays visible for correction.
    pValidaFecha(t, bien);
    if (!bien || !fFechaDeTexto(t).isValid()) {
        pError(S("Formato de Fecha Invalido"));
        return false;
    }
    c->setText(t);
    return true;
}

struct Maestro {
    const char* tabla;
    const char* mensaje;
};
// Indexed by field number less 3, so the rows must follow Campo[3] to Campo[5]: field 4 gives row
// 1, Procedencias.
const Maestro kMaestrosAltaBaja[3] = {{"Causas", "Código de Causa Incorrecta"},
                                      {"Procedencias", "Código de Procedencia Incorrecta"},
                                      {"Razas", "Código de Raza Incorrecta"}};
}  // namespace

// ---- what both share ----

clsVentanaControl::clsVentanaControl(const QString& nombre, const QString& titulo, const QString& cabecera, long ancho,
                                     long alto, QWidget* parent)
    : clsVentanaDatos(nombre, parent), m_ancho(ancho), m_alto(alto) {
    setWindowTitle(titulo);
    mRaiz = new QVBoxLayout(this);
    mRaiz->addWidget(new QLabel(cabecera, this));
    mRaiz->addWidget(new QLabel(S("Seleccione los criterios a Imprimir"), this));
    mRejilla = new QGridLayout;
    mRaiz->addLayout(mRejilla);
}

void clsVentanaControl::pPonNombre(int fila, int columna) {
    auto* nombre = new QLabel(this);
    // The label's number is its position in Label2, so the order of calls decides which field it
    // serves. The size is read before the append, which makes the first one Label2_0.
    nombre->setObjectName(S("Label2_") + QString::number(Label2.size()));
    Label2 << nombre;
    mRejilla->addWidget(nombre, fila, columna);
}

void clsVentanaControl::pPonBotones() {
    auto* fila = new QHBoxLayout;
    fila->addStretch(1);
    mRaiz->addLayout(fila);
    // Boton is indexed by button number, not by place in the row: entries 0, 2 and 7 are filled
    // below, and the other five get no button here.
    Boton.resize(8);
    const QPair<int, const char*> botones[] = {{0, "Cancelar"}, {2, "Aceptar"}, {7, "Ayuda"}};
    for (const auto& [i, texto] : botones)
        Boton[i] = fBotonVentana(*this, this, fila, i, S(texto), S("Boton") + QString::number(i), Qt::StrongFocus);
}

void clsVentanaControl::pCarga() {
    fMarco()->resize(fPixeles(m_ancho), fPixeles(m_alto));
    pCentraForm(this);
}

// 0 closes, 7 the lookup list; 2 checks every field in order and prints when every one passed.
void clsVentanaControl::LPBoton(int Index) {
    if (Index == 0) fMarco()->close();
    else if (Index == 7) pBotonEstandar(this, nullptr, Index, fUltimoCampo());
    else if (Index == 2 && fVerificaCamposConFoco(*this, fUltimoCampo() + 1, 0, S("Verifi"))) pImprime();
}

void clsVentanaControl::pVacia() {
    for (QLineEdit* campo : Campo) campo->clear();
    for (QLabel* l : Label2) l->clear();
}

// ---- entries and exits ----

ALisAlBa::ALisAlBa(QWidget* parent)
    : clsVentanaControl(S("ALisAlBa"), S("Control Ganado Alta y Baja."), S("Listado Control Ganado Alta y Baja"), 6585,
                        4665, parent) {
    // Four characters for the codes leave just enough room for "****", the mark for all, and ten
    // for the dates fit dd/MM/yyyy.
    const int longitudes[7] = {1, 10, 10, 4, 4, 4, 250};
    for (int i = 0; i < 7; ++i) fAnadeCampo()->setMaxLength(longitudes[i]);
    Campo[0]->setToolTip(S("(A) Altas (B) Bajas (T) Todos"));
    const char* rotulos[] = {"Altas/Bajas/Todos.........:", "Fecha Desde/Hasta......:", "Causa............................:",
                             "Destino/Procedencia.....:", "Raza..............................:", "Titulo....:"};
    for (int f = 0; f < 6; ++f) mRejilla->addWidget(new QLabel(S(rotulos[f]), this), f, 0);
    mRejilla->addWidget(Campo[0], 0, 1);
    mRejilla->addWidget(Campo[1], 1, 1);
    mRejilla->addWidget(Campo[2], 1, 2);
    // Field i sits on grid row i - 1 because the two dates share row 1; its name label becomes
    // Label2[i - 3], the index LPVerifCampo uses.
    for (int i = 3; i <= 5; ++i) {
        mRejilla->addWidget(Campo[i], i - 1, 1);
        pPonNombre(i - 1, 2);
    }
    mRejilla->addWidget(Campo[6], 5, 1, 1, 2);
    pCierraCampos();
    pPonBotones();
}

bool ALisAlBa::fAyudaCampo(int Index) {
    if (Index < 3 || Index > 5) return false;
    const QString tabla = S(kMaestrosAltaBaja[Index - 3].tabla);
    return fPonAyuda(*this, tabla, tabla, 2);
}

void ALisAlBa::LPVerifCampo(const QString& /*Tipo*/, int Index, bool& Ack) {
    Ack = true;
    if (Index < 0 || Index > 6) return;
    QLineEdit* c = Campo[Index];
    c->setText(c->text().toUpper());
    const QString t = c->text().trimmed();
    switch (Index) {
    case 0:
        if (t.isEmpty()) c->setText(S("T"));
        else if (t != S("A") && t != S("B") && t != S("T")) {
            pError(S("Debe ser A,B ó T"));
            Ack = false;
        }
        return;
    case 1: Ack = fFechaCampo(c, mHoy); return;
    case 2:
        if (t.isEmpty()) {
            c->setText(mHoy.toString(S("dd/MM/yyyy")));
            return;
        }
        Ack = fFechaCampo(c, mHoy);
        // Compared as dates, since as text 02/01/2024 would sort before 31/12/2023. Equal dates
        // pass. The start date has to be checked first, which the field order of the accept button
        // provides for.
        if (Ack && fFechaDeTexto(c->text()) < fFechaDeTexto(Campo[1]->text())) {
            pError(S("La Fecha Hasta tiene que ser mayor o igual Fecha Desde"));
            Ack = false;
        }
        return;
    case 3:
    case 4:
    case 5: {
        QLabel* etiqueta = Label2[Index - 3];
        if (t.isEmpty() || t == S("****")) {
            c->setText(S("****"));
            etiqueta->setText(S("TODAS"));
            return;
        }
        QString nombre;
        if (fNombreMaestro(S(kMaestrosAltaBaja[Index - 3].tabla), t, nombre)) {
            etiqueta->setText(nombre);
            return;
        }
        // Otherwise the name of the previous code would stay beside the rejected one.
        etiqueta->clear();
        pError(S(kMaestrosAltaBaja[Index - 3].mensaje));
        Ack = false;
        return;
    }
    default: return;
    }
}

void ALisAlBa::pImprime() {
    clsCriteriosAltaBaja c;
    c.modo = Campo[0]->text().trimmed();
    c.desde = Campo[1]->text().trimmed();
    c.hasta = Campo[2]->text().trimmed();
    c.causa = Campo[3]->text().trimmed();
    c.procedencia = Campo[4]->text().trimmed();
    c.raza = Campo[5]->text().trimmed();
    c.titulo = Campo[6]->text();
    fSacaListado([&](QString& error) { return fImprimeAltaBaja(c, error, mRutaExporta); });
    // Emptied fields are a valid start for the next listing: the checks turn them into T, today's
    // date for both ends and **** for the three codes.
    pVacia();
}

// ---- pens ----

ALisLote::ALisLote(QWidget* parent)
    : clsVentanaControl(S("ALisLote"), S("Control Ganado por Corrales."), S("Control  Ganado Por Corrales"), 5625, 3195,
                        parent) {
    const char* rotulos[] = {"Corral Desde.:", "Corral Hasta..:"};
    for (int i = 0; i < 2; ++i) {
        fAnadeCampo()->setMaxLength(10);
        mRejilla->addWidget(new QLabel(S(rotulos[i]), this), i, 0);
        mRejilla->addWidget(Campo[i], i, 1);
        pPonNombre(i, 2);
    }
    pCierraCampos();
    chkGrafico = new QCheckBox(S("Mostrar gráficos"), this);
    mRaiz->addWidget(chkGrafico);
    pPonBotones();
}

bool ALisLote::fAyudaCampo(int Index) {
    if (Index < 0 || Index > 1) return false;
    return fPonAyuda(*this, S("Lotes"), S("Lotes"), 2);
}

void ALisLote::LPVerifCampo(const QString& /*Tipo*/, int Index, bool& Ack) {
    Ack = true;
    if (Index < 0 || Index > 1) return;
    QLineEdit* c = Campo[Index];
    c->setText(c->text().toUpper());
    const QString t = c->text().trimmed();
    // A blank start becomes **** and a blank end ZZZZ. An asterisk sorts below digits and letters,
    // so after an open start the order test below accepts an end code beginning with either.
    const QString todos = Index == 0 ? S("****") : S("ZZZZ");
    if (t.isEmpty() || t == todos) {
        c->setText(todos);
        Label2[Index]->setText(S("TODOS"));
        return;
    }
    QString nombre;
    if (!fNombreMaestro(S("Lotes"), t, nombre)) {
        Label2[Index]->clear();
        pError(S("Código de Lote Incorrecto"));
        Ack = false;
        return;
    }
    // Compared as text, character by character: "0010" to "0020" passes, the reverse is refused,
    // and the same code at both ends is accepted. An open end has already returned above.
    if (Index == 1 && t < Campo[0]->text().trimmed()) {
        pError(S("Código Desde tiene que ser menor que Código Hasta"));
        Ack = false;
        return;
    }
    // Reached only after both the lookup and the order test, so a refused code does not get its
    // name shown.
    Label2[Index]->setText(nombre);
}

void ALisLote::pImprime() {
    // Both codes are copied out because pVacia clears the fields before the listing runs. It does
    // not touch the check box, so reading that inside the lambda still gives the user's choice.
    const QString desde = Campo[0]->text().trimmed(), hasta = Campo[1]->text().trimmed();
    pVacia();
    fSacaListado(
        [&](QString& error) { return fImprimeCorrales(desde, hasta, chkGrafico->isChecked(), error, mRutaExporta); });
}
