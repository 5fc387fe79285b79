/*
 * Lets the user pick a pending guide, look over its provisional animals, cancel some and
 * incorporate the rest. A guide chosen in the list goes into field 0, and the check of that field
 * loads it through pCargaGuia. The loaded state lives in m_guia, m_animales and the two sex
 * counters; the grid is redrawn from m_animales, so its row numbers are also indexes into it.
 * Field 0 is disabled while a guide is loaded, which keeps the check from loading it again. After
 * a successful incorporation the window is emptied, and it closes when the focus next comes back
 * to it from outside.
 */
#include "movements/entradas/ui/AActComp.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "common/Enganches.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "framework/RutinasForm.h"
#include "framework/ui/CabezaVentana.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/DialogosNucleo.h"
#include "framework/ui/Formularios.h"
#include "movements/entradas/EntradaCompra.h"
#include "movements/entradas/ImprimeAltas.h"
#include "movements/entradas/ui/VentanaAltas.h"
#include "platform/ui/clsReportControl.h"
#include "reports/clsCrystal11.h"
#include "platform/TextoFuente.h"
#include "reports/ui/SacaListado.h"

namespace {

int fPregunta(const QString& mensaje) {
    return fMuestraMensaje(mensaje, S("ATENCIÓN"), Icono::Aviso, QString(), QString(), Boton::SiNo);
}
void pAviso(const QString& mensaje, const QString& titulo = S("ERROR"), int icono = Icono::Error) {
    fMuestraMensaje(mensaje, titulo, icono, QString(), QString(), Boton::Aceptar);
}

}  // namespace

AActComp::AActComp(QWidget* parent) : clsVentanaDatos(S("AActComp"), parent) {
    setWindowTitle(S("Actuliazción de Compras/entradas...."));
    pCreaBarras({0, 2, 7}, false);
    // Fields 0 to 4 are guide, entry date, cause, origin and observations. They must exist before
    // pCabeceraGuiaAlta, which receives them.
    for (int i = 0; i <= 4; ++i) fAnadeCampo();
    auto* raiz = new QHBoxLayout(Fondo);
    auto* fondo = new QVBoxLayout;
    raiz->addLayout(fondo, 1);
    pTituloAltas(fondo, Fondo);

    auto* cab = new QGridLayout;
    pCabeceraGuiaAlta(cab, Fondo, Campo, CampoLabel2, CampoLabel3);
    lblPendientes = fNombrado<QLabel>("lblPendientes", S("Nº Pendientes..............:"), Fondo);
    Pendientes = fNombrado<QListWidget>("Pendientes", Fondo);
    Pendientes->setMaximumHeight(90);
    cab->addWidget(lblPendientes, 0, 3);
    cab->addWidget(Pendientes, 1, 3, 4, 1);
    pRepartoCabecera(cab, 2, {1, 3});
    fondo->addLayout(cab);
    pCierraCampos();

    Grid = fNombrado<clsReportControl>("Grid", Fondo);
    const char* columnas[] = {"Num. Identificativo", "F. Nac", "Sexo", "Raza", "Lote", "Nº Abre", "Clave C."};
    const int anchos[] = {135, 66, 54, 58, 61, 62, 62};
    for (int i = 0; i < 7; ++i) Grid->fAnadeColumna(S(columnas[i]), anchos[i] * 15);
    fondo->addWidget(Grid, 1);

    auto* pie = new QHBoxLayout;
    const char* const cuentas[] = {"Total Machos......:", "Total Hembras.....:", "Total ...................:"};
    pCuentasAltas(pie, Fondo, cuentas, LabelMachos, LabelHembras, LabelTotal);
    cmdAnula = fNombrado<QPushButton>("cmdAnula", S("Anular Animal"), Fondo);
    // Stays off until pCargaGuia has loaded at least one animal.
    cmdAnula->setEnabled(false);
    pie->addWidget(cmdAnula);
    pie->addWidget(new QCheckBox(S("Imprimir Documento de Compra"), Fondo));
    Progreso = new QProgressBar(Fondo);
    pie->addWidget(Progreso, 1);
    fondo->addLayout(pie);

    // task panel
    auto* lado = new QVBoxLayout;
    raiz->addLayout(lado);
    lado->addWidget(new QLabel(S("Tablas Asociadas"), Fondo));
    pEnlacesComandos(lado, Fondo, {{"Corrales/Lotes", 1057}, {"Causas", 1059}, {"Procedencias", 1060}, {"Razas", 1056}});
    lado->addStretch(1);

    connect(cmdAnula, &QPushButton::clicked, this, &AActComp::pAnulaAnimal);
    // a guide is chosen by a click, or by Enter on the item the arrow keys reached
    for (auto senal : {&QListWidget::itemClicked, &QListWidget::itemActivated})
        connect(Pendientes, senal, this, [this](QListWidgetItem* item) {
            if (!item) return;
            // The text is copied now because the refill deletes the list's items, and the queued
            // call must not depend on one of them.
            const QString guia = item->text();
            // the list is refilled: not inside the signal of one of its items
            QTimer::singleShot(0, this, [this, guia] { pEligeGuia(guia); });
        });
    // Once a guide was incorporated the window closes the next time it is activated.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* antes, QWidget* ahora) {
        // Passes only when the focus enters this window from outside it: `antes` is null or
        // belongs to another window. Moves between the window's own fields do not close it.
        if (!m_incorporado || !ahora || !isAncestorOf(ahora) || (antes && isAncestorOf(antes))) return;
        // Queued so that the window is not closed in the middle of the focus change that is being
        // reported.
        QTimer::singleShot(0, this, [this] { fMarco()->close(); });
    });
    resize(12780 / 15, 7980 / 15);
}

void AActComp::pCarga() {
    pMuestraCuentas();
    pRellenaPendientes();
}

// Only the two coded fields, cause (2) and origin (3), have a lookup here.
bool AActComp::fAyudaCampo(int Index) {
    if (Index == 2) {
        return fPonAyuda(*this, S("Causas"), S("Causas"), 2);
    }
    if (Index == 3) {
        return fPonAyuda(*this, S("Procedencias"), S("Procedencias"), 2);
    }
    return false;
}

// Run after each step that can change what is pending. The label turns red while guides remain and
// yellow when there are none, and the list is disabled when empty.
void AActComp::pRellenaPendientes() {
    const QStringList guias = fGuiasPendientes();
    Pendientes->clear();
    const bool hay = !guias.isEmpty();
    lblPendientes->setEnabled(hay);
    lblPendientes->setStyleSheet(hay ? S("background-color: red;") : S("background-color: yellow;"));
    Pendientes->setEnabled(hay);
    Pendientes->addItems(guias);
}

// The field is enabled first because a loaded or refused guide leaves it disabled, and a disabled
// widget cannot take the focus; the check in LPVerifCampo also loads a guide only from an enabled
// field.
void AActComp::pEligeGuia(const QString& guia) {
    Campo[0]->setEnabled(true);
    Campo[0]->setText(guia);
    Campo[0]->setFocus();
    pRellenaPendientes();
}

void AActComp::pMuestraCuentas() {
    LabelMachos->setText(QString::number(m_machos));
    LabelHembras->setText(QString::number(m_hembras));
    LabelTotal->setText(QString::number(m_machos + m_hembras));
}

// Adds the rows in the order of m_animales; pAnulaAnimal relies on that to find the animal of the
// current row.
void AActComp::pRellenaGrid() {
    Grid->pBorraFilas();
    for (const tAnimalProvisional& a : m_animales)
        Grid->fAnadeFila({a.Codigo, a.FechaNac, a.Sexo, a.Raza, a.NumLote, a.NumAbre, a.ClavControl});
    if (!m_animales.isEmpty()) Grid->pSeleccionaFila(0);
}

// Leaves the observations in field 4 and the counters m_machos and m_hembras alone: only the
// labels go to 0, and a caller that needs the rest reset does it itself.
void AActComp::pVaciaCabecera() {
    for (int i = 0; i <= 3; ++i) Campo[i]->clear();
    CampoLabel2->clear();
    CampoLabel3->clear();
    for (QLabel* l : {LabelMachos, LabelHembras, LabelTotal}) l->setText(S("0"));
}

// Reads into local variables first, so a failed read leaves the animals already in the window
// untouched. Ack set to false tells the caller that the field is refused.
void AActComp::pCargaGuia(bool& Ack) {
    const QString guia = Campo[0]->text().trimmed();
    tGuiaProvisional cabecera;
    QVector<tAnimalProvisional> animales;
    if (QString error; !fLeeGuiaProvisional(guia, cabecera, animales, error)) {
        pAviso(error);
        Ack = false;
        return;
    }
    // No provisional animals under this guide: the user decides whether the field is accepted, and
    // the loaded data does not change.
    if (animales.isEmpty()) {
        if (fPregunta(S("Desea Modificar ésta ficha")) != Boton::Si) Ack = false;
        return;
    }
    Campo[1]->setText(cabecera.FechaAlt);
    Campo[2]->setText(cabecera.CausaAlt);
    Campo[3]->setText(cabecera.Procedencia);
    Campo[4]->setText(cabecera.Observa);
    Grid->setEnabled(true);
    // the sex of every animal against the farm's book
    m_guia = guia;
    // Emptied before the sex check, so a refused guide leaves no animals behind and pIncorpora
    // stops at its empty-list test.
    m_animales.clear();
    m_machos = m_hembras = 0;
    QString mensaje;
    if (!pCompruebaSexoGuia(animales, mensaje)) {
        fMuestraMensaje(mensaje, S("ATENCIÓN"), Icono::Aviso, QString(), QString(), Boton::Aceptar);
        pVaciaCabecera();
        pRellenaGrid();
        // the window waits for a guide chosen again from the list
        Campo[0]->setEnabled(false);
        Pendientes->setFocus();
        return;
    }
    m_animales = animales;
    // The conditional picks the counter itself, which is then incremented. Sexo holds MACHO or
    // HEMBRA here, as fLeeGuiaProvisional writes nothing else.
    for (const tAnimalProvisional& a : m_animales) (a.Sexo == QLatin1String("MACHO") ? m_machos : m_hembras)++;
    pRellenaGrid();
    pMuestraCuentas();
    cmdAnula->setEnabled(!m_animales.isEmpty());
    bool ok = true;
    // Called just to show the names of cause and origin beside their codes. "Combo" keeps the
    // check silent, and its verdict in `ok` is not used.
    LPVerifCampo(S("Combo"), 2, ok);
    LPVerifCampo(S("Combo"), 3, ok = true);
    // Done last: the guide cannot be changed while its animals are loaded.
    Campo[0]->setEnabled(false);
}

// Tipo tells why the field is checked: "LostFocus" first lets pending events run, "Combo" shows no
// messages for cause and origin, and "Actua" does not load the guide.
void AActComp::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    Ack = true;
    if (Tipo == QLatin1String("LostFocus")) QApplication::processEvents();
    // value() gives a null pointer for an index outside the list, so such an index reads as empty
    // text.
    const QString texto = Campo.value(Index) ? Campo[Index]->text().trimmed() : QString();
    // Shared check of a code against its master table. The label is cleared first, so a refused
    // code never keeps the name of the one before.
    auto maestro = [&](const char* tabla, QLabel* etiqueta, const char* mensaje) {
        etiqueta->clear();
        if (texto.isEmpty()) {
            if (Tipo != QLatin1String("Combo")) pAviso(S("Este campo no Puede ser vacío"));
            Ack = false;
            return;
        }
        bool hay = false;
        const QString nombre = fNombreMaestro(S(tabla), texto, hay);
        if (!hay) {
            if (Tipo != QLatin1String("Combo")) pAviso(S(mensaje));
            Ack = false;
            return;
        }
        etiqueta->setText(nombre.toUpper().left(29));
    };
    switch (Index) {
    case 0:
        if (Tipo != QLatin1String("Actua") && Campo[0]->isEnabled()) pCargaGuia(Ack);
        return;
    case 1: {
        // An empty date is not refused: today's date is put in its place.
        if (texto.isEmpty()) {
            Campo[1]->setText(QDate::currentDate().toString(S("dd/MM/yyyy")));
            return;
        }
        // pValidaFecha works on a copy; the field gets the text back only once the date is valid.
        QString fecha = texto;
        bool valida = false;
        pValidaFecha(fecha, valida);
        if (!valida) {
            pAviso(S("Formato de Fecha Invalido"));
            Ack = false;
            return;
        }
        Campo[1]->setText(fecha);
        return;
    }
    case 2:
        return maestro("Causas", CampoLabel2, "Código de Causa Incorrecta");
    case 3:
        return maestro("Procedencias", CampoLabel3, "Código de Procedencia Incorrecta");
    default:
        return;
    }
}

// The numbers are those given to pCreaBarras in the constructor: 0 closes, 2 incorporates and 7
// goes to the standard handler.
void AActComp::LPBoton(int Index) {
    if (Index == 0) {
        fMarco()->close();
    } else if (Index == 2) {
        pIncorpora();
    } else if (Index == 7) {
        pBotonEstandar(this, nullptr, 7, 4);
    }
}

void AActComp::pAnulaAnimal() {
    const int fila = Grid->fFilaActual();
    if (fila < 0 || fila >= m_animales.size()) return;
    const tAnimalProvisional a = m_animales[fila];
    if (fPregunta(S("Desea realmente anular codigo ") + a.Codigo) != Boton::Si) return;
    clsAvisos avisos;
    // When the delete is refused the grid and the counters stay as they are, in step with the
    // census.
    if (!fAnulaProvisional(a.Codigo, avisos)) return pMuestraAvisos(avisos);
    m_animales.removeAt(fila);
    m_machos = m_hembras = 0;
    for (const tAnimalProvisional& b : m_animales) (b.Sexo == QLatin1String("MACHO") ? m_machos : m_hembras)++;
    pRellenaGrid();
    cmdAnula->setEnabled(!m_animales.isEmpty());
    pVaciaCabecera();
    // With the last animal gone, field 0 opens again for another guide.
    if (m_animales.isEmpty()) Campo[0]->setEnabled(true);
    pRellenaPendientes();
}

// Needs valid fields, at least one animal and two confirmations; the second question is asked only
// after a yes to the first.
void AActComp::pIncorpora() {
    if (!fVerificaCamposConFoco(*this, 5)) return;
    if (m_animales.isEmpty()) return;
    if (fPregunta(S("Va a incorporal en el Histórico ") + QString::number(m_animales.size()) + S(" Animales")) !=
            Boton::Si ||
        fPregunta(S("Está Seguro de la Incorporación")) != Boton::Si)
        return;
    tGuiaProvisional c;
    // pVaciaCabecera empties field 0 after a cancellation, so the guide remembered at load time is
    // preferred to the field's text.
    c.GuiaAlta = m_guia.isEmpty() ? Campo[0]->text().trimmed() : m_guia;
    c.FechaAlt = Campo[1]->text().trimmed();
    c.CausaAlt = Campo[2]->text().trimmed();
    c.Procedencia = Campo[3]->text().trimmed();
    c.Observa = Campo[4]->text().trimmed();
    Progreso->setMaximum(int(m_animales.size()));
    Progreso->setValue(0);
    clsAvisos avisos;
    const bool ok = pIncorporaProvisionales(c, m_animales, avisos, [this](int hechos) {
        Progreso->setValue(hechos);
        // Events are handled every 50 animals: with 120, at 50 and at 100. That keeps the window
        // painting without paying the cost for each animal.
        if (hechos % 50 == 0) QApplication::processEvents();
    });
    // Shown only after the call has returned, when the unit of work is over.
    pMuestraAvisos(avisos);
    pTerminaProgreso(Progreso, ok);
    pRellenaPendientes();
    if (!ok) return;  // the guide stays provisional, as it was; the window keeps it
    m_incorporado = true;
    // The listing comes before the clearing below because it reads the sex counters and the cause
    // and origin labels.
    if (fPregunta(S("¿Desea ver listado de altas?")) == Boton::Si) pImprimeListado(c, m_animales);
    pVaciaCabecera();
    // pVaciaCabecera stops at field 3, so the observations are emptied here.
    Campo[4]->clear();
    m_machos = m_hembras = 0;
    m_animales.clear();
    m_guia.clear();
    pRellenaGrid();
    cmdAnula->setEnabled(false);
    Campo[0]->setEnabled(true);
}

// The animals first go through fLlenaLinGanTemp1, which returns their total or a negative number
// on failure; the report runs only after that. Just code, birth date and sex are filled in for
// each line.
void AActComp::pImprimeListado(const tGuiaProvisional& c, const QVector<tAnimalProvisional>& animales) {
    QVector<tLineaAlta> lineas;
    for (const tAnimalProvisional& a : animales) {
        tLineaAlta l;
        l.Codigo = a.Codigo;
        l.FechaNac = a.FechaNac;
        l.Sexo = a.Sexo;
        lineas << l;
    }
    tImpresoAlta d;
    clsErrorBD error;
    d.Total = fLlenaLinGanTemp1(lineas, c.GuiaAlta, c.FechaAlt, error);
    if (d.Total < 0) {
        pMensajeErrorBD(error, S("Listado de Altas"));
        return;
    }
    d.Machos = QString::number(m_machos);
    d.Hembras = QString::number(m_hembras);
    d.Guia = c.GuiaAlta;
    d.FechaAlt = c.FechaAlt;
    d.NombreCausa = CampoLabel2->text();
    d.NombreProcedencia = CampoLabel3->text();
    d.Observa = c.Observa;
    clsCrystal11 informe;
    fSacaListado([&](QString& error) { return fImprimeListadoAltas(informe, d, error); });
}
