#include "health/prescriptions/ui/frmConsRecetasIndv.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "masters/Comprobaciones.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "common/clsRegistroVentanas.h"
#include "framework/RutinasForm.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/Formularios.h"
#include "health/prescriptions/MaestroRecetas.h"
#include "health/prescriptions/ui/frmManRecetas.h"
#include "health/treatments/FicherosTratamiento.h"
#include "platform/clsConexionBD.h"
#include "platform/clsModeloReport.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"
#include "reports/clsCrystal11.h"
#include "schema/ActualizaRecetas.h"

namespace {
QString S(const char* t) { return QString::fromUtf8(t); }
namespace C = CeldaReceta;
enum {
    kNumero, kDesde, kHasta, kMedicamento, kDps, kNaturaleza, kProveedor, kLaboratorio, kColegiado, kObservaciones,
    kCategoria, kCampos
};

const clsCatalogoFiltro kCatalogos[] = {
    {kMedicamento, "Medicamentos", "", "Código de Medicamento no existe"},
    {kNaturaleza, "Naturaleza", "", "Naturaleza no existe"},
    {kProveedor, "Proveedor", "", "Proveedor no existe"},
    {kLaboratorio, "Laboratorios", "", "Laboratorio no existe"},
    {kColegiado, "Veterinarios", "", "Colegiado no existe"},
    {kCategoria, "CategoriaMed", "", "Categoría no existe"},
};

const clsAyudaFiltro kAyudas[] = {
    {kMedicamento, "Select * From Medicamentos", "Medicamentos"},
    {kNaturaleza, "Select * From Naturaleza", "Naturaleza"},
    {kProveedor, "Select * From  Proveedor", "Proveedor"},
    {kLaboratorio, "Select * From Laboratorios", "Laboratorios"},
    {kColegiado, "Select * From  VETERINARIOS", "Veterinarios"},
    {kCategoria, "Select * From  CATEGORIAMED", "CategoriaMed"},
};

void pError(const QString& mensaje) {
    fMuestraMensaje(mensaje, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
}

}  // namespace

frmConsRecetasIndv::frmConsRecetasIndv(QWidget* parent) : clsVentanaDatos(S("frmConsRecetasIndv"), parent) {
    setWindowTitle(S("Maestro de Recetas"));
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(2, 2, 2, 2);
    auto* filtros = new QWidget(this);
    filtros->setObjectName(S("SSPanel1"));
    auto* rejilla = new QGridLayout(filtros);
    rejilla->setContentsMargins(2, 2, 2, 2);
    const int largos[kCampos] = {0, 10, 10, 4, 0, 4, 4, 4, 4, 0, 4};
    for (int i = 0; i < kCampos; ++i) {
        QLineEdit* c = fAnadeCampo();
        c->setObjectName(S("Campo") + QString::number(i));
        if (largos[i] > 0) c->setMaxLength(largos[i]);
        c->setParent(filtros);
    }
    pPonFiltro(rejilla, 0, 0, S("Nº Receta..:"), Campo[kNumero]);
    pPonFiltro(rejilla, 0, 2, S("Fecha.......:"), Campo[kDesde], Campo[kHasta]);
    pPonFiltro(rejilla, 0, 4, S("Medicamiento...:"), Campo[kMedicamento]);
    pPonFiltro(rejilla, 0, 6, S("Dosificación.:"), Campo[kDps]);
    pPonFiltro(rejilla, 1, 0, S("Naturaleza..:"), Campo[kNaturaleza]);
    pPonFiltro(rejilla, 1, 2, S("Proveedor..:"), Campo[kProveedor]);
    pPonFiltro(rejilla, 1, 4, S("Laboratorio:"), Campo[kLaboratorio]);
    pPonFiltro(rejilla, 1, 6, S("Colegiado..:"), Campo[kColegiado]);
    pPonFiltro(rejilla, 2, 0, S("Observaiones..:"), Campo[kObservaciones]);
    pPonFiltro(rejilla, 2, 2, S("Categoría...:"), Campo[kCategoria]);
    chkDetalle = new QCheckBox(S("Mostrar Detalles"), filtros);
    chkDetalle->setObjectName(S("chkDetalle"));
    rejilla->addWidget(chkDetalle, 2, 4, 1, 2);
    btCalculo = new QPushButton(S("..."), filtros);
    btCalculo->setObjectName(S("btCalculo"));
    btCalculo->setToolTip(S("Calcula la media por día de Animales en la explotación entre las fechas seleccionadas."));
    btCalculo->setFocusPolicy(Qt::ClickFocus);
    rejilla->addWidget(btCalculo, 2, 6);
    lblTotalExis = new QLabel(filtros);
    lblTotalExis->setObjectName(S("lblTotalExis"));
    rejilla->addWidget(lblTotalExis, 0, 8, 3, 1);
    Progreso = new QProgressBar(filtros);
    Progreso->setObjectName(S("Progreso"));
    Progreso->setMaximumHeight(14);
    Progreso->setValue(0);
    rejilla->addWidget(Progreso, 3, 0, 1, 4);
    lblTotal = new QLabel(S("Total 0"), filtros);
    lblTotal->setObjectName(S("lblTotal"));
    rejilla->addWidget(lblTotal, 3, 4, 1, 2);
    // a date field wide enough for its whole date
    for (int i : {kDesde, kHasta}) Campo[i]->setMinimumWidth(Campo[i]->fontMetrics().horizontalAdvance(S("00/00/00000")));
    rejilla->setColumnStretch(9, 1);
    raiz->addWidget(filtros);

    const clsCuerpoConsulta cuerpo = fCuerpoConsulta(this, raiz, S("Maestro de Recetas"));
    TaskPanel = cuerpo.TaskPanel;
    captionTitle = cuerpo.captionTitle;
    elGrid = cuerpo.elGrid;
    m_panelDetalle = fPanelTitulo(this, txtTitulo);

    pBotonesOcultosConsulta(this, rejilla, 3, 7, filtros);
    pOrdenCampos({kNumero, kDesde, kHasta, kMedicamento, kDps, kNaturaleza, kProveedor, kLaboratorio, kColegiado,
                  kObservaciones, kCategoria});
    pEstrechaListas(filtros);

    pMenuImprimirGrid(this, elGrid, [this] { pImprimeGrid(); });
    connect(elGrid, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) { pAbreFila(i); });
    connect(TaskPanel, &clsTaskPanel::ItemClick, this, [this](int, int posicion) { pAccion(posicion); });
    connect(btCalculo, &QPushButton::clicked, this, [this] { pCalculaMedia(); });
}

void frmConsRecetasIndv::pCarga() {
    pCreaTablasRecetas();
    pColumnasRecetas(*elGrid->fModelo());
    elGrid->pRedibuja();
    pFormateaGrid(elGrid);
    TaskPanel->pBorra();
    const int g = fAnadeGrupoAcciones(TaskPanel);
    TaskPanel->fAnadeTexto(g, S("Detales del Listado:"));
    TaskPanel->fAnadeControl(g, m_panelDetalle);
    TaskPanel->fAnadeEnlace(g, S("Mostrar Datos"), fIconoRecurso(S("COMPUTER_16")));
    TaskPanel->fAnadeEnlace(g, S("Imprimir Recetas"), fIconoRecurso(S("HISTORICOCROTAL")));
    TaskPanel->fAnadeEnlace(g, S("Salir"), fIconoRecurso(S("CANCELA_16")));
    pCierraPanelConsulta(*this, TaskPanel);
}

void frmConsRecetasIndv::pPrimeraActivacion() { pPrimeraActivacionConsulta(*this, kNumero); }

void frmConsRecetasIndv::pAccion(int posicion) {
    switch (posicion) {
    case 1: pAbreFicha(-1); break;
    case 2:
        if (const int fila = elGrid->fFilaActual(); fila >= 0) pAbreFicha(fila);
        break;
    case 3: pBorraMarcadas(); break;
    case 4: pImprimeListado(); break;
    case 7: pMuestraRecetas(); break;
    case 8: pImprimeRecetas(); break;
    case 9:
        if (QWidget* m = fMarco()) m->close();
        break;
    default: break;
    }
}

void frmConsRecetasIndv::LPBoton(int Index) { pBotonConsulta(*this, Index, kCampos - 1); }

void frmConsRecetasIndv::LPTecla(int tecla) { pTeclaConsulta(*this, tecla); }

bool frmConsRecetasIndv::fAyudaCampo(int Index) {
    mTipoFiltro.clear();
    TipoAyuda.clear();
    return fPonAyudaFiltro(*this, Index, kAyudas);
}

void frmConsRecetasIndv::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    Ack = true;
    QLineEdit* c = fCampoMayusculas(*this, Tipo, Index);
    if (!c) return;
    const QString t = c->text().trimmed();
    const auto falla = [&](const QString& m) {
        pError(m);
        Ack = false;
    };
    switch (Index) {
    case kDesde:
        if (!t.isEmpty() && !fCompletaFechaCampo(c)) falla(S("Formato de Fecha no Válido"));
        return;
    case kHasta: {
        if (t.isEmpty()) return;
        if (!fCompletaFechaCampo(c)) return falla(S("Formato de Fecha no Válido"));
        const QDate desde = fFechaDeTexto(Campo[kDesde]->text());
        if (desde.isValid() && desde > fFechaDeTexto(c->text()))
            falla(S("Fecha desde debe ser menor o igual que fecha hasta"));
        return;
    }
    default:
        if (const clsCatalogoFiltro* k = fCatalogoFiltro(Index, kCatalogos))
            if (!t.isEmpty() && !fExisteCatalogo(S(k->tabla), t)) falla(S(k->mensaje));
        return;
    }
}

bool frmConsRecetasIndv::fVerificaTodos() { return fVerificaCamposConsulta(*this, kCampos); }

tFiltroRecetas frmConsRecetasIndv::fFiltro() const {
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
    int n = 0;
    double envases = 0, miligramos = 0;
    QString error;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = fCargaRecetas(*elGrid->fModelo(), fFiltro(), chkDetalle->isChecked(), n, envases, miligramos, error,
                                  [this](int hechas, int previstas) {
                                      Progreso->setMaximum(qMax(1, previstas));
                                      Progreso->setValue(hechas);
                                      QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                                  });
    QApplication::restoreOverrideCursor();
    Progreso->setValue(0);
    elGrid->pRedibuja();
    if (chkDetalle->isChecked()) elGrid->expandAll();
    lblTotal->setText(S("Total..: ") + QString::number(n));
    if (!ok) pError(error);
}

void frmConsRecetasIndv::pBorraMarcadas() {
    if (elGrid->fModelo()->fNumFilas() == 0) return;
    if (fMuestraMensaje(S("¿  DESEA ELIMINAR LOS REGISTROS SELECCIONADOS (S/N)? "), S("ATENCIÓN"), Icono::Aviso, QString(),
                        QString(), Boton::SiNo) != Boton::Si)
        return;
    int borradas = 0, error = 0;
    QString descripcion;
    if (!fBorraRecetasSinUso(fRecetasMarcadas(*elGrid->fModelo()), borradas, error, descripcion)) {
        pMensajeErrorBD(error, S("Borrado de Recetas"), descripcion);
        return;
    }
    fMuestraMensaje(S("Proceso Finalizado"), S("ATENCIÓN"), Icono::Informacion, QString(), QString(), Boton::Aceptar);
    pMuestraRecetas();
}

void frmConsRecetasIndv::pImprimeListado() {
    if (!fVerificaTodos()) return;
    const QStringList e = fDatosExplotacion(S("Codigo_oficial, NombreResp"), 2);
    clsCrystal11 informe;
    informe.mListado = fCarpetaPrograma() + S("/LLisRecetasNew.RPT");
    informe.mFormula = fFormulaListadoRecetas(fFiltro());
    if (!mRutaExporta.isEmpty()) {
        informe.bExporta = true;
        informe.mRuta = mRutaExporta;
    }
    informe.fnCRView({S("Explotcion"), S("CodigoExp"), S("Responsable"), S("Titulo"), S("Detalle")},
                     {QString(gConfiguracion().NombreExplotacion).trimmed(), e[0], e[1], txtTitulo->text(),
                      chkDetalle->isChecked() ? S("S") : S("N")});
}

void frmConsRecetasIndv::pImprimeRecetas() {
    QString error;
    if (!fLlenaTempRecetas(fRecetasMarcadas(*elGrid->fModelo()), error))
        fMuestraMensaje(S("Ha ocurrido un error al General el Temporal.") + QLatin1Char('\r') + S("Error Nº..: ") +
                            QString::number(gConFiches2().fUltimoError()) + QLatin1Char(' ') + error,
                        S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
    const QStringList e = fDatosExplotacion(S("NombreResp, Direccion_1, Localidad, Codigo_oficial, Especie"), 5);
    clsCrystal11 informe;
    informe.mListado = fCarpetaPrograma() + S("/LRecetasNew.RPT");
    // the numbers of the work table are the working farm's
    informe.mFormula = S("{Recetas.IdExp} = ") + fEntreComillas(fExplotacionActual());
    if (!mRutaRecetas.isEmpty()) {
        informe.bExporta = true;
        informe.mRuta = mRutaRecetas;
    }
    informe.fnCRView({S("Propietario"), S("Direccion"), S("Localidad"), S("Explotacion"), S("Especie")},
                     {e[0], e[1], e[2], e[3], e[4]});
}

void frmConsRecetasIndv::pImprimeGrid() { pImprimeGridConsulta(elGrid, txtTitulo->text(), mRutaGrid, this); }

void frmConsRecetasIndv::pCalculaMedia() {
    if (Campo[kDesde]->text().trimmed().isEmpty() || Campo[kHasta]->text().trimmed().isEmpty()) {
        fMuestraMensaje(S("Para esta opción se necesita un intervalo de fechas"), S("Atención"), Icono::Aviso,
                        S("Introduzca fecha desde hasta"), QString(), Boton::Aceptar);
        return;
    }
    for (int i : {int(kDesde), int(kHasta)}) {
        bool ok = true;
        LPVerifCampo(S("Actua"), i, ok);
        if (!ok) return;
    }
    qint64 dias = 0, media = 0;
    QString error;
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
    if (fila < 0) {
        frmManRecetas::fAbre(this, QString());
        return;
    }
    const clsModeloReport* m = elGrid->fModelo();
    if (fila >= m->fNumFilas()) return;
    const QString numero = m->fTexto(fila, C::Numero).trimmed();
    if (!numero.isEmpty()) frmManRecetas::fAbre(this, numero);
}

void frmConsRecetasIndv::pAbreFila(const QModelIndex& indice) {
    const clsModeloReport* m = elGrid->fModelo();
    if (!indice.isValid() || m->fNumFilas() == 0) return;
    if (!indice.parent().isValid()) {
        const int fila = m->fFilaDe(indice);
        if (fila >= 0) pAbreFicha(fila);
        return;
    }
    // a treatment row: the card of its animal, the history card when it has left the farm
    const int fila = m->fFilaDe(indice.parent());
    const QString animal = m->fTextoHija(fila, indice.row(), C::Medicamento).trimmed();
    if (animal.isEmpty()) return;
    clsPeticionVentana p;
    p.leLlaman = true;
    p.fForm = this;
    if (fExisteEnFicheros({.valor = animal, .idExp = fExplotacionActual(), .altaBaja = S("B")})) {
        p.ventana = S("frmHistor");
        p.ElCodigo = S(" And codigo = ") + fEntreComillas(animal);
    } else {
        p.ventana = S("fGanado");
        p.ElCodigo = S(" Where codigo = ") + fEntreComillas(animal);
    }
    fAbreVentanaRegistrada(p);
}
