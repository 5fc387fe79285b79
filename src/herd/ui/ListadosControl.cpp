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
#include "framework/ui/Formularios.h"
#include "herd/ListadosCriterios.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"
#include "reports/ui/SacaListado.h"

namespace {
// The buttons "Cancelar" (0), "Aceptar" (2, prints) and "Ayuda" (7) of a control window.
void pBotones(clsVentanaDatos* w, QBoxLayout* fila) {
    w->Boton.resize(8);
    const QPair<int, const char*> botones[] = {{0, "Cancelar"}, {2, "Aceptar"}, {7, "Ayuda"}};
    for (const auto& [i, texto] : botones) {
        w->Boton[i] = new QPushButton(S(texto), w);
        w->Boton[i]->setObjectName(S("Boton") + QString::number(i));
        fila->addWidget(w->Boton[i]);
        QObject::connect(w->Boton[i], &QAbstractButton::clicked, w, [w, i] { w->LPBoton(i); });
    }
}

// The name of a code of a master table (shared tables), upper-cased; false when it is none.
bool fNombreMaestro(const QString& tabla, const QString& codigo, QString& nombre) {
    QString leido;
    if (!fNombreCatalogo(tabla, codigo.trimmed(), leido)) return false;
    nombre = leido.trimmed().toUpper();
    return true;
}

// The buttons of a control window: 0 closes, 7 the lookup list; 2 checks Campo(0) ... Campo(ultimo)
// in order and is true when every one passed (a refused field keeps the focus and stops the
// print: the listing is never made from values refused).
bool fBotonControl(clsVentanaDatos* w, int Index, int ultimo) {
    if (Index == 0) {
        w->fMarco()->close();
        return false;
    }
    if (Index == 7) {
        pBotonEstandar(w, nullptr, Index, ultimo);
        return false;
    }
    if (Index != 2) return false;
    for (int i = 0; i <= ultimo; ++i) {
        bool ack = true;
        w->LPVerifCampo(S("Verifi"), i, ack);
        if (!ack) {
            w->Campo[i]->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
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
const Maestro kMaestrosAltaBaja[3] = {{"Causas", "Código de Causa Incorrecta"},
                                      {"Procedencias", "Código de Procedencia Incorrecta"},
                                      {"Razas", "Código de Raza Incorrecta"}};
}  // namespace

// ---- entries and exits ----

ALisAlBa::ALisAlBa(QWidget* parent) : clsVentanaDatos(S("ALisAlBa"), parent) {
    setWindowTitle(S("Control Ganado Alta y Baja."));
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(new QLabel(S("Listado Control Ganado Alta y Baja"), this));
    raiz->addWidget(new QLabel(S("Seleccione los criterios a Imprimir"), this));
    auto* rejilla = new QGridLayout;
    raiz->addLayout(rejilla);
    const int longitudes[7] = {1, 10, 10, 4, 4, 4, 250};
    for (int i = 0; i < 7; ++i) fAnadeCampo()->setMaxLength(longitudes[i]);
    Campo[0]->setToolTip(S("(A) Altas (B) Bajas (T) Todos"));
    const char* rotulos[] = {"Altas/Bajas/Todos.........:", "Fecha Desde/Hasta......:", "Causa............................:",
                             "Destino/Procedencia.....:", "Raza..............................:", "Titulo....:"};
    for (int f = 0; f < 6; ++f) rejilla->addWidget(new QLabel(S(rotulos[f]), this), f, 0);
    rejilla->addWidget(Campo[0], 0, 1);
    rejilla->addWidget(Campo[1], 1, 1);
    rejilla->addWidget(Campo[2], 1, 2);
    for (int i = 3; i <= 5; ++i) {
        rejilla->addWidget(Campo[i], i - 1, 1);
        Label2 << new QLabel(this);
        Label2.last()->setObjectName(S("Label2_") + QString::number(i - 3));
        rejilla->addWidget(Label2.last(), i - 1, 2);
    }
    rejilla->addWidget(Campo[6], 5, 1, 1, 2);
    pCierraCampos();
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    raiz->addLayout(botones);
    pBotones(this, botones);
}

void ALisAlBa::pCarga() {
    fMarco()->resize(fPixeles(6585), fPixeles(4665));
    pCentraForm(this);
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
        etiqueta->clear();
        pError(S(kMaestrosAltaBaja[Index - 3].mensaje));
        Ack = false;
        return;
    }
    default: return;
    }
}

void ALisAlBa::LPBoton(int Index) {
    if (!fBotonControl(this, Index, 6)) return;
    clsCriteriosAltaBaja c;
    c.modo = Campo[0]->text().trimmed();
    c.desde = Campo[1]->text().trimmed();
    c.hasta = Campo[2]->text().trimmed();
    c.causa = Campo[3]->text().trimmed();
    c.procedencia = Campo[4]->text().trimmed();
    c.raza = Campo[5]->text().trimmed();
    c.titulo = Campo[6]->text();
    fSacaListado([&](QString& error) { return fImprimeAltaBaja(c, error, mRutaExporta); });
    for (QLineEdit* campo : Campo) campo->clear();
    for (QLabel* l : Label2) l->clear();
}

// ---- pens ----

ALisLote::ALisLote(QWidget* parent) : clsVentanaDatos(S("ALisLote"), parent) {
    setWindowTitle(S("Control Ganado por Corrales."));
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(new QLabel(S("Control  Ganado Por Corrales"), this));
    raiz->addWidget(new QLabel(S("Seleccione los criterios a Imprimir"), this));
    auto* rejilla = new QGridLayout;
    raiz->addLayout(rejilla);
    const char* rotulos[] = {"Corral Desde.:", "Corral Hasta..:"};
    for (int i = 0; i < 2; ++i) {
        fAnadeCampo()->setMaxLength(10);
        rejilla->addWidget(new QLabel(S(rotulos[i]), this), i, 0);
        rejilla->addWidget(Campo[i], i, 1);
        Label2 << new QLabel(this);
        Label2.last()->setObjectName(S("Label2_") + QString::number(i));
        rejilla->addWidget(Label2.last(), i, 2);
    }
    pCierraCampos();
    chkGrafico = new QCheckBox(S("Mostrar gráficos"), this);
    raiz->addWidget(chkGrafico);
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    raiz->addLayout(botones);
    pBotones(this, botones);
}

void ALisLote::pCarga() {
    fMarco()->resize(fPixeles(5625), fPixeles(3195));
    pCentraForm(this);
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
    if (Index == 1 && t < Campo[0]->text().trimmed()) {
        pError(S("Código Desde tiene que ser menor que Código Hasta"));
        Ack = false;
        return;
    }
    Label2[Index]->setText(nombre);
}

void ALisLote::LPBoton(int Index) {
    if (!fBotonControl(this, Index, 1)) return;
    const QString desde = Campo[0]->text().trimmed(), hasta = Campo[1]->text().trimmed();
    for (QLineEdit* campo : Campo) campo->clear();
    for (QLabel* l : Label2) l->clear();
    fSacaListado(
        [&](QString& error) { return fImprimeCorrales(desde, hasta, chkGrafico->isChecked(), error, mRutaExporta); });
}
