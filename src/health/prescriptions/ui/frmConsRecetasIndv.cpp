/*
 * Runs the prescription master: it searches by eleven filter fields, shows the prescriptions with
 * their treatments as child rows, and opens, deletes or prints them. The constructor builds the
 * filters and connects the grid, while pCarga creates the tables, the columns and the action
 * links. The search and the listing share fFiltro, whereas the delete and the printed
 * prescriptions work on the ticked rows of the grid. A double click goes through pAbreFila, which
 * leads to the prescription form or to the card of an animal. The average of animals uses only the
 * two dates and leaves the grid alone.
 */
#include "health/prescriptions/ui/frmConsRecetasIndv.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Avisos.h"
#include "framework/ui/DialogosNucleo.h"
#include "masters/Comprobaciones.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "common/clsRegistroVentanas.h"
#include "framework/RutinasForm.h"
#include "framework/ui/Formularios.h"
#include "health/prescriptions/MaestroRecetas.h"
#include "health/prescriptions/ui/frmManRecetas.h"
#include "health/treatments/FicherosTratamiento.h"
#include "platform/clsConexionBD.h"
#include "platform/clsModeloReport.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"
#include "schema/ActualizaRecetas.h"
#include "masters/AyudasGanado.h"
#include "platform/TextoFuente.h"

namespace {
namespace C = CeldaReceta;
// Index of each field in Campo and of its length in largos; the two must change together. kCampos
// is the count, eleven, and stays last.
enum {
    kNumero, kDesde, kHasta, kMedicamento, kDps, kNaturaleza, kProveedor, kLaboratorio, kColegiado, kObservaciones,
    kCategoria, kCampos
};

// The six fields that hold a code, each with the catalogue it is looked for in and its own refusal
// text. The number, the dates, the dosage and the remarks have no row, being free of any
// catalogue.
const clsCatalogoFiltro kCatalogos[] = {
    {kMedicamento, "Medicamentos", "", "Código de Medicamento no existe"},
    {kNaturaleza, "Naturaleza", "", "Naturaleza no existe"},
    {kProveedor, "Proveedor", "", "Proveedor no existe"},
    {kLaboratorio, "Laboratorios", "", "Laboratorio no existe"},
    {kColegiado, "Veterinarios", "", "Colegiado no existe"},
    {kCategoria, "CategoriaMed", "", "Categoría no existe"},
};

// The same six fields with the lookup each one opens. A field added to the catalogue table above
// needs its row here too if the user is to choose its code from a list.
const clsAyudaFiltro kAyudas[] = {
    {kMedicamento, "Medicamentos", "Medicamentos"},
    {kNaturaleza, "Naturaleza", "Naturaleza"},
    {kProveedor, "Proveedor", "Proveedor"},
    {kLaboratorio, "Laboratorios", "Laboratorios"},
    {kColegiado, "VETERINARIOS", "Veterinarios"},
    {kCategoria, "CATEGORIAMED", "CategoriaMed"},
};

}  // namespace

frmConsRecetasIndv::frmConsRecetasIndv(QWidget* parent) : clsConsultaSanidad(S("frmConsRecetasIndv"), parent) {
    setWindowTitle(S("Maestro de Recetas"));
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(2, 2, 2, 2);
    // Lengths by enum position, not by place on the screen: the second and third are the dates,
    // with 10 each, and the codes have 4.
    static const int largos[kCampos] = {0, 10, 10, 4, 0, 4, 4, 4, 4, 0, 4};
    static const clsCriterioFiltro criterios[] = {
        {0, 0, "Nº Receta..:", kNumero},         {0, 2, "Fecha.......:", kDesde, kHasta},
        {0, 4, "Medicamiento...:", kMedicamento}, {0, 6, "Dosificación.:", kDps},
        {1, 0, "Naturaleza..:", kNaturaleza},    {1, 2, "Proveedor..:", kProveedor},
        {1, 4, "Laboratorio:", kLaboratorio},    {1, 6, "Colegiado..:", kColegiado},
        {2, 0, "Observaiones..:", kObservaciones}, {2, 2, "Categoría...:", kCategoria},
    };
    const clsPanelCriterios p = fPonFiltros(largos, criterios);
    QWidget* filtros = p.panel;
    QGridLayout* rejilla = p.rejilla;
    chkDetalle = new QCheckBox(S("Mostrar Detalles"), filtros);
    chkDetalle->setObjectName(S("chkDetalle"));
    // In row 2 the criteria start at columns 0 and 2, which leaves columns 4 and 5 for this box
    // and column 6 for the button.
    rejilla->addWidget(chkDetalle, 2, 4, 1, 2);
    btCalculo = new QPushButton(S("..."), filtros);
    btCalculo->setObjectName(S("btCalculo"));
    btCalculo->setToolTip(S("Calcula la media por día de Animales en la explotación entre las fechas seleccionadas."));
    btCalculo->setFocusPolicy(Qt::ClickFocus);
    rejilla->addWidget(btCalculo, 2, 6);
    lblTotalExis = new QLabel(filtros);
    lblTotalExis->setObjectName(S("lblTotalExis"));
    // Spans the three rows of criteria in column 8, since pCalculaMedia writes a text of several
    // lines into it.
    rejilla->addWidget(lblTotalExis, 0, 8, 3, 1);
    pPonProgreso(rejilla, 3, 4, 2);
    // a date field wide enough for its whole date
    for (int i : {kDesde, kHasta}) Campo[i]->setMinimumWidth(Campo[i]->fontMetrics().horizontalAdvance(S("00/00/00000")));
    rejilla->setColumnStretch(9, 1);
    raiz->addWidget(filtros);

    pPonCuerpo(raiz, S("Maestro de Recetas"));

    pBotonesOcultosConsulta(this, rejilla, 3, 7, filtros);
    pOrdenCampos({kNumero, kDesde, kHasta, kMedicamento, kDps, kNaturaleza, kProveedor, kLaboratorio, kColegiado,
                  kObservaciones, kCategoria});
    pPonComprobaciones({kDesde}, kCatalogos, kAyudas);
    pListasEnteras(filtros);

    pMenuImprimirGrid(this, elGrid, [this] { pImprimeGrid(); });
    // The whole index is passed on and not just a row number, because pAbreFila needs the parent
    // to tell a treatment from a prescription.
    connect(elGrid, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) { pAbreFila(i); });
    connect(btCalculo, &QPushButton::clicked, this, [this] { pCalculaMedia(); });
}

void frmConsRecetasIndv::pCarga() {
    {
        // The tables are created before any search of this window can read them, and what the
        // creation had to tell is shown at once. The block ends the life of the notices there.
        clsAvisos avisos;
        pCreaTablasRecetas(avisos);
        pMuestraAvisos(avisos);
    }
    pPonColumnas(pColumnasRecetas);
    // The opening callback hands its row to pAbreFicha, where a negative one means a new
    // prescription.
    const int g = fPonGrupoAcciones([this](int fila) { pAbreFicha(fila); }, [this] { pBorraMarcadas(); },
                                    [this] { pImprimeListado(); });
    fPonEnlace(g, S("Mostrar Datos"), S("COMPUTER_16"), [this] { pMuestraRecetas(); });
    fPonEnlace(g, S("Imprimir Recetas"), S("HISTORICOCROTAL"), [this] { pImprimeRecetas(); });
    pCierraPanel(g);
}

tFiltroRecetas frmConsRecetasIndv::fFiltro() const {
    // Read from the fields at each call, so a search and a later listing can differ if a field was
    // changed between them. The two dates are trimmed and converted, the rest goes as typed.
    tFiltroRecetas f;
    f.numero = Campo[kNumero]->text();
    f.desde = fFechaDeTexto(Campo[kDesde]->text().trimmed());
    f.hasta = fFechaDeTexto(Campo[kHasta]->text().trimmed());
    f.medicamento = Campo[kMedicamento]->text();
    f.dps = Campo[kDps]->text();
    f.naturaleza = Campo[kNaturaleza]->text();
    f.proveedor = Campo[kProveedor]->text();
    f.laboratorio = Campo[kLaboratorio]->text();
    f.colegiado = Campo[kColegiado]->text();
    f.observaciones = Campo[kObservaciones]->text();
    f.categoria = Campo[kCategoria]->text();
    return f;
}

void frmConsRecetasIndv::pMuestraRecetas() {
    if (!fVerificaTodos()) return;
    double envases = 0, miligramos = 0;
    QString error;
    const bool ok = fBusca(
        [&](int& n, QString& e, const fnProgreso& progreso) {
            // The detail box decides whether the treatments are loaded under each prescription.
            // The progress callback is handed on so that the loader can report while it works.
            return fCargaRecetas(*elGrid->fModelo(), fFiltro(), chkDetalle->isChecked(), n, envases, miligramos, e,
                                 progreso);
        },
        error);
    // The treatments are child rows, so they are unfolded for the user who asked for them. This
    // comes before the error message, and what was loaded is already open behind it.
    if (chkDetalle->isChecked()) elGrid->expandAll();
    if (!ok) pError(error);
}

void frmConsRecetasIndv::pBorraMarcadas() {
    if (!fConfirmaBorrado()) return;
    int borradas = 0, error = 0;
    QString descripcion;
    // Only ticked prescriptions are handed over. On failure the database error is told and the
    // method ends without the finished notice or a new search, so the grid keeps its rows.
    if (!fBorraRecetasSinUso(fRecetasMarcadas(*elGrid->fModelo()), borradas, error, descripcion)) {
        pMensajeErrorBD(error, S("Borrado de Recetas"), descripcion);
        return;
    }
    pAvisoFinalizado();
    // Searches again so that the deleted rows leave the grid. It uses the filter as it stands now,
    // which must pass the checks again.
    pMuestraRecetas();
}

void frmConsRecetasIndv::pImprimeListado() {
    if (!fVerificaTodos()) return;
    const QStringList e = fDatosExplotacion(S("Codigo_oficial, NombreResp"), 2);
    // The ticks play no part here: the filter selects what is listed. The detail box travels to
    // the report as the text S or N.
    pImprimeInforme(S("LLisRecetasNew.RPT"), fFormulaListadoRecetas(fFiltro()), mRutaExporta,
                    {S("Explotcion"), S("CodigoExp"), S("Responsable"), S("Titulo"), S("Detalle")},
                    {QString(gConfiguracion().NombreExplotacion).trimmed(), e[0], e[1], txtTitulo->text(),
                     chkDetalle->isChecked() ? S("S") : S("N")});
}

void frmConsRecetasIndv::pImprimeRecetas() {
    clsErrorBD error;
    // Only the ticked prescriptions go to the work table that the report reads, unlike the
    // listing, which follows the filter.
    if (!fLlenaTempRecetas(fRecetasMarcadas(*elGrid->fModelo()), error)) pErrorTemporal(error);
    // Five names, five values: e[3] is the official code, printed as Explotacion, and e[4] the
    // species.
    const QStringList e = fDatosExplotacion(S("NombreResp, Direccion_1, Localidad, Codigo_oficial, Especie"), 5);
    // the numbers of the work table are the working farm's
    pImprimeInforme(S("LRecetasNew.RPT"), S("{Recetas.IdExp} = ") + fEntreComillas(fExplotacionActual()), mRutaRecetas,
                    {S("Propietario"), S("Direccion"), S("Localidad"), S("Explotacion"), S("Especie")},
                    {e[0], e[1], e[2], e[3], e[4]});
}

void frmConsRecetasIndv::pCalculaMedia() {
    // Either date may be left empty for a search, but the average needs both ends of the interval.
    if (Campo[kDesde]->text().trimmed().isEmpty() || Campo[kHasta]->text().trimmed().isEmpty()) {
        fMuestraMensaje(S("Para esta opción se necesita un intervalo de fechas"), S("Atención"), Icono::Aviso,
                        S("Introduzca fecha desde hasta"), QString(), Boton::Aceptar);
        return;
    }
    // The dates are checked one at a time, and the first one refused ends the calculation before
    // the database is read.
    for (int i : {int(kDesde), int(kHasta)}) {
        bool ok = true;
        LPVerifCampo(S("Actua"), i, ok);
        if (!ok) return;
    }
    qint64 dias = 0, media = 0;
    QString error;
    // The override is undone right after the calculation and before its result is looked at, so
    // that no message appears under a waiting cursor and each path leaves the cursor as it was.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = fMediaAnimales(Campo[kDesde]->text(), Campo[kHasta]->text(), dias, media, error);
    QApplication::restoreOverrideCursor();
    if (!ok) {
        // no day of the interval within the farm's movements: the label keeps its text
        if (!error.isEmpty()) pError(error);
        return;
    }
    lblTotalExis->setText(S("\n   Total días...............: ") + QString::number(dias) +
                          S("\n   Total Media Animales: ") + QString::number(media));
}

void frmConsRecetasIndv::pAbreFicha(int fila) {
    // No row means a new prescription, which the form recognises by its empty number.
    if (fila < 0) {
        frmManRecetas::fAbre(this, QString());
        return;
    }
    const clsModeloReport* m = elGrid->fModelo();
    // A row past the end opens nothing. The number is then tested as well, because an empty one
    // would start a new prescription instead of showing this row's.
    if (fila >= m->fNumFilas()) return;
    const QString numero = m->fTexto(fila, C::Numero).trimmed();
    if (!numero.isEmpty()) frmManRecetas::fAbre(this, numero);
}

void frmConsRecetasIndv::pAbreFila(const QModelIndex& indice) {
    const clsModeloReport* m = elGrid->fModelo();
    if (!indice.isValid() || m->fNumFilas() == 0) return;
    // An index without a parent is a prescription; one with a parent is a treatment under it.
    if (!indice.parent().isValid()) {
        const int fila = m->fFilaDe(indice);
        if (fila >= 0) pAbreFicha(fila);
        return;
    }
    // a treatment row: the card of its animal, the history card when it has left the farm
    const int fila = m->fFilaDe(indice.parent());
    // Child rows share the columns of the grid with other contents: in a treatment row the
    // Medicamento column holds the animal.
    const QString animal = m->fTextoHija(fila, indice.row(), C::Medicamento).trimmed();
    if (animal.isEmpty()) return;
    clsPeticionVentana p;
    p.leLlaman = true;
    p.fForm = this;
    // The window and the selection given in ElCodigo are chosen together, since each card has its
    // own selection function. An animal not found with the mark B goes to the card of the present
    // census.
    if (fExisteEnFicheros({.valor = animal, .idExp = fExplotacionActual(), .altaBaja = S("B")})) {
        p.ventana = S("frmHistor");
        p.ElCodigo = fSeleccionFichaHistoricoCodigo(animal);
    } else {
        p.ventana = S("fGanado");
        p.ElCodigo = fSeleccionFichaCensoCodigo(animal);
    }
    fAbreVentanaRegistrada(p);
}
