/*
 * Shows the farms in a grid and sends the panel's actions to the farm window, the deletion or the
 * printed list. pCarga creates the columns and then the rows; pActualizaGrid reads the rows again
 * and is also what the farm window calls when it closes. The Id in column 0 links a row to its
 * farm, so opening and deleting both start from that cell.
 */
#include "masters/ui/frmConsExplota.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "common/Avisos.h"
#include "framework/RutinasForm.h"
#include "framework/ui/DialogosNucleo.h"
#include "framework/ui/CabezaVentana.h"
#include "framework/ui/Formularios.h"
#include "masters/Explotaciones.h"
#include "masters/ui/frmExplotacion.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"
#include "reports/clsCrystal11.h"
#include "reports/ui/SacaListado.h"
#include "common/Globales.h"
#include "platform/TextoFuente.h"

frmConsExplota::frmConsExplota(QWidget* parent)
    : clsVentanaConsultaBase(QStringLiteral("frmConsExplota"), {.verificaAlAvanzar = false, .preguntaSalir = false},
                             parent) {
    NomListado = S("LExplota");
    pConstruye();
}

void frmConsExplota::pConstruye() {
    setWindowTitle(S("Maestro de Explotaciones"));
    auto* raiz = new QHBoxLayout(this);
    TaskPanel = fNombrado<clsTaskPanel>("TaskPanel", this);
    panelDetalle = fNombrado<QWidget>("panelDetalle", this);
    pCreaPanelAcciones(TaskPanel, panelDetalle, QString());
    connect(TaskPanel, &clsTaskPanel::ItemClick, this, [this](int, int posicion) { pAccion(posicion); });
    TaskPanel->setMinimumWidth(fPixeles(2700));
    raiz->addWidget(TaskPanel);

    auto* derecha = new QVBoxLayout;
    raiz->addLayout(derecha, 1);
    auto* titulo = fNombrado<QLabel>("LabelTitulo", S("Mantenimiento de Explotaciones"), this);
    pNegrita(titulo, 1.3);
    derecha->addWidget(titulo);
    auto* comentario =
        fNombrado<QLabel>("LabelComentario", S("Introduzca los datos correspondientes para las Explotaciones"), this);
    derecha->addWidget(comentario);
    elGrid = fNombrado<clsReportControl>("elGrid", this);
    // Activating a row opens its farm, as action 2 does; a negative row means that none was hit.
    connect(elGrid, &clsReportControl::filaActivada, this, [this](int fila) {
        if (fila >= 0) pAbreFicha(elGrid->fModelo()->fTexto(fila, 0));
    });
    derecha->addWidget(elGrid, 1);
}

// The seven columns must follow the order in which fLeeListaExplotaciones gives its values, since
// the cells are copied by position.
void frmConsExplota::pCreaColumnasGrid() {
    elGrid->fAnadeColumna(S("Id"), 20, false);
    elGrid->fAnadeColumna(S("Codigo"), 1500);
    elGrid->fAnadeColumna(S("Nombre"), 3000);
    elGrid->fAnadeColumna(S("Direccion"), 2500);
    elGrid->fAnadeColumna(S("Localidad"), 2000);
    elGrid->fAnadeColumna(S("Provincia"), 1500);
    elGrid->fAnadeColumna(S("Telefono"), 1200);
    pFormateaGrid(elGrid);
}

void frmConsExplota::pCarga() {
    pCreaColumnasGrid();
    pActualizaGrid();
    fMarco()->resize(fPixeles(15200), fPixeles(6630));
    pCentraForm(this);
    PrimeraVez = true;
}

// PrimeraVez, set at the end of pCarga, lets this run once; later activations leave the size the
// user has given the window.
void frmConsExplota::pPrimeraActivacion() {
    if (!PrimeraVez) return;
    PrimeraVez = false;
    pMaximizaForm(this);
}

void frmConsExplota::pCargaGridExplotaciones() {
    elGrid->pBorraFilas();
    QVector<QVector<QVariant>> matriz;
    // When the read fails the grid stays empty, because the old rows have already been removed.
    if (fLeeListaExplotaciones(matriz)) {
        for (const QVector<QVariant>& fila : matriz) {
            QVector<QVariant> valores;
            QVector<QString> textos;
            for (int c = 0; c < 7; ++c) {
                // A row shorter than seven values gives blank cells, as value() returns an empty
                // QVariant beyond the end.
                const QVariant v = fila.value(c);
                textos << (v.isNull() ? QString() : v.toString().trimmed());
                valores << textos.last();
            }
            elGrid->fAnadeFila(valores, textos);
        }
    }
    elGrid->pRedibuja();
}

void frmConsExplota::pActualizaGrid() {
    pCargaGridExplotaciones();
}

// An empty id opens the window for a new farm. The id, the caller and the flag must be set before
// pCarga, which reads them to enable the Id box, open the record and disable this list. m_ficha is
// a QPointer, so it becomes null by itself once the window is destroyed.
void frmConsExplota::pAbreFicha(const QString& id) {
    auto* f = new frmExplotacion;
    f->laExplo = id;
    f->fForm = this;
    f->leLlaman = true;
    f->pCarga();
    f->pMuestra();
    m_ficha = f;
}

void frmConsExplota::pAccion(int posicion) {
    const int fila = elGrid->fFilaActual();
    auto celda = [this, fila](int c) { return elGrid->fModelo()->fTexto(fila, c); };
    // Modify and delete do nothing without a current row; celda is called only after this test.
    const bool hayFila = fila >= 0 && fila < elGrid->fModelo()->fNumFilas();
    switch (posicion) {
    case 1: pAbreFicha(QString()); break;
    case 2:
        if (hayFila) pAbreFicha(celda(0));
        break;
    case 3: {
        if (!hayFila) break;
        clsAvisos avisos;
        pBorraExplotacion(celda(0), celda(1), fPreguntasDialogo(), avisos);
        pMuestraAvisos(avisos);
        // The grid is read again whatever the answer or the result, so it shows what the table
        // really holds.
        pActualizaGrid();
        break;
    }
    case 4: pImprimeExplotaciones(); break;
    case 7: fMarco()->close(); break;
    default: break;
    }
}

void frmConsExplota::pImprimeExplotaciones() {
    clsCrystal11 cr;
    // The list is not filtered: the empty formula takes in all farms. The working farm's name goes
    // to the report as its Empresa parameter.
    cr.mListado = fCarpetaPrograma() + S("\\LExplota.RPT");
    cr.mFormula.clear();
    cr.pExportaPDF(mRutaExporta);
    fSacaListado([&](QString& error) {
        return cr.fnCRView({S("Empresa")}, {QString(gConfiguracion().NombreExplotacion).trimmed()}, error);
    });
}
