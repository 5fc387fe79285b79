#include "health/prescriptions/ui/frmConsRecetas.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QVBoxLayout>

#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "framework/RutinasForm.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/Formularios.h"
#include "health/prescriptions/ConsultaRecetas.h"
#include "health/prescriptions/MaestroRecetas.h"
#include "health/prescriptions/ui/frmManRecetas.h"
#include "health/treatments/FicherosTratamiento.h"
#include "platform/clsConexionBD.h"
#include "platform/clsModeloReport.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"
#include "reports/clsCrystal11.h"

namespace {
QString S(const char* t) { return QString::fromUtf8(t); }
namespace C = CeldaConsReceta;
enum { kAnimal, kDesde, kHasta, kColegiado, kMedicamento, kNumero, kCompraDesde, kCompraHasta, kCampos };

void pError(const QString& mensaje) {
    fMuestraMensaje(mensaje, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
}

// Icon n (1 to 10) of the grid's icon strip.
QIcon fIconoTira(int n) {
    const QPixmap tira(S(":/temas/bmreport.bmp"));
    if (tira.isNull()) return QIcon();
    return QIcon(tira.copy((n - 1) * 16, 0, 16, 16));
}
}  // namespace

frmConsRecetas::frmConsRecetas(QWidget* parent) : clsVentanaDatos(S("frmConsRecetas"), parent) {
    setWindowTitle(S("Consulta de Recetas"));
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(2, 2, 2, 2);
    auto* filtros = new QWidget(this);
    filtros->setObjectName(S("SSPanel1"));
    auto* rejilla = new QGridLayout(filtros);
    rejilla->setContentsMargins(2, 2, 2, 2);
    const int largos[kCampos] = {20, 10, 10, 4, 4, 60, 10, 10};
    for (int i = 0; i < kCampos; ++i) {
        QLineEdit* c = fAnadeCampo();
        c->setObjectName(S("Campo") + QString::number(i));
        c->setMaxLength(largos[i]);
        c->setParent(filtros);
    }
    pPonFiltro(rejilla, 0, 0, S("Nº Crotal......:"), Campo[kAnimal]);
    pPonFiltro(rejilla, 1, 0, S("Fecha tratamiento"), Campo[kDesde], Campo[kHasta]);
    pPonFiltro(rejilla, 0, 2, S("Colegiado....:"), Campo[kColegiado]);
    pPonFiltro(rejilla, 1, 2, S("Medicamento..:"), Campo[kMedicamento]);
    pPonFiltro(rejilla, 0, 4, S("Nº Receta.....:"), Campo[kNumero]);
    pPonFiltro(rejilla, 1, 4, S("Fecha Adquisición"), Campo[kCompraDesde], Campo[kCompraHasta]);
    // a date field wide enough for its whole date
    for (int i : {kDesde, kHasta, kCompraDesde, kCompraHasta}) Campo[i]->setMinimumWidth(Campo[i]->fontMetrics().horizontalAdvance(S("00/00/00000")));
    rejilla->setColumnStretch(6, 1);
    raiz->addWidget(filtros);

    const clsCuerpoConsulta cuerpo = fCuerpoConsulta(this, raiz, S("Consulta de Recetas"));
    TaskPanel = cuerpo.TaskPanel;
    captionTitle = cuerpo.captionTitle;
    elGrid = cuerpo.elGrid;

    m_panelDetalle = new QWidget(this);
    m_panelDetalle->setObjectName(S("panelDetalle"));
    auto* capa = new QVBoxLayout(m_panelDetalle);
    capa->setContentsMargins(2, 2, 2, 2);
    capa->addWidget(new QLabel(S("Orden del Listado"), m_panelDetalle));
    cmbOrden = new QComboBox(m_panelDetalle);
    cmbOrden->setObjectName(S("cmbOrden"));
    cmbOrden->addItems(fOrdenesConsRecetas());
    cmbOrden->setCurrentIndex(0);
    capa->addWidget(cmbOrden);
    capa->addWidget(new QLabel(S("Título del Listado"), m_panelDetalle));
    txtTitulo = new QLineEdit(m_panelDetalle);
    txtTitulo->setObjectName(S("txtTitulo"));
    capa->addWidget(txtTitulo);

    pBotonesOcultosConsulta(this, rejilla, 2, 5, filtros);
    pOrdenCampos({kAnimal, kDesde, kHasta, kColegiado, kMedicamento, kNumero, kCompraDesde, kCompraHasta});

    connect(elGrid, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
        const clsModeloReport* m = elGrid->fModelo();
        const int fila = m->fFilaDe(i);
        // the row's prescription (the grid holds no animal to open a treatment on)
        if (fila >= 0 && !m->fTexto(fila, C::Numero).trimmed().isEmpty())
            frmManRecetas::fAbre(this, m->fTexto(fila, C::Numero).trimmed());
    });
    connect(TaskPanel, &clsTaskPanel::ItemClick, this, [this](int, int posicion) { pAccion(posicion); });
}

void frmConsRecetas::pCarga() {
    pColumnasConsRecetas(*elGrid->fModelo());
    elGrid->fModelo()->pMarcaColumna(C::Icono, 1, fIconoTira(7), QString());
    elGrid->pRedibuja();
    pFormateaGrid(elGrid);
    TaskPanel->pBorra();
    const int g = TaskPanel->fAnadeGrupo(S("Acciones"), S("Acciones a realizar"));
    TaskPanel->fAnadeEnlace(g, S("Nueva Receta"), fIconoRecurso(S("HISTORICOCROTAL")));
    TaskPanel->fAnadeEnlace(g, S("Mostar Datos"), fIconoRecurso(S("COMPUTER_16")));
    TaskPanel->fAnadeEnlace(g, S("Eliminar Datos"), fIconoRecurso(S("CANCELA_16_2")));
    TaskPanel->fAnadeEnlace(g, S("Imprimir Listado"), fIconoRecurso(S("PRINT_16")));
    TaskPanel->fAnadeTexto(g, S("Detales del Listado:"));
    TaskPanel->fAnadeControl(g, m_panelDetalle);
    TaskPanel->fAnadeEnlace(g, S("Imprimir Recetas"), fIconoRecurso(S("DOCCOMPRA_16")));
    TaskPanel->fAnadeEnlace(g, S("Salir"), fIconoRecurso(S("CANCELA_16")));
    pCierraPanelConsulta(*this, TaskPanel);
}

void frmConsRecetas::pPrimeraActivacion() { pPrimeraActivacionConsulta(*this, kAnimal); }

void frmConsRecetas::pAccion(int posicion) {
    switch (posicion) {
    case 1: frmManRecetas::fAbre(this, QString()); break;
    case 2: pMuestraDatos(); break;
    case 3:
        elGrid->fModelo()->pBorraFilas();
        elGrid->pRedibuja();
        break;
    case 4: pImprimeListado(); break;
    case 7: pImprimeRecetas(); break;
    case 8:
        if (QWidget* m = fMarco()) m->close();
        break;
    default: break;
    }
}

void frmConsRecetas::LPBoton(int Index) { pBotonConsulta(*this, Index, kCampos - 1); }

void frmConsRecetas::LPTecla(int tecla) { pTeclaConsulta(*this, tecla); }

bool frmConsRecetas::fAyudaCampo(int Index) {
    mTipoFiltro.clear();
    TipoAyuda.clear();
    switch (Index) {
    case kColegiado: return fPonAyuda(*this, S("Select codigo, Nombre From Veterinarios "), S("Veterinarios"), 2);
    case kMedicamento: return fPonAyuda(*this, S("Select codigo, Descripcion From medicamentos "), S("Medicamentos"), 2);
    case kNumero:
        // the farm's own prescriptions
        return fPonAyuda(*this,
                         S("Select NumReceta, Fecha From Recetas Where IdExp = ") + fEntreComillas(fExplotacionActual()),
                         S("Recetas"), 3);
    default: return false;
    }
}

void frmConsRecetas::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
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
    case kCompraDesde:
        if (!t.isEmpty() && !fCompletaFechaCampo(c)) falla(S("Formato de Fecha no Válido"));
        return;
    case kHasta:
    case kCompraHasta: {
        if (t.isEmpty()) return;
        if (!fCompletaFechaCampo(c)) return falla(S("Formato de Fecha no Válido"));
        const QDate desde = fFechaDeTexto(Campo[Index - 1]->text());
        if (desde.isValid() && desde > fFechaDeTexto(c->text()))
            falla(S("Fecha desde debe ser menor o igual que fecha hasta"));
        return;
    }
    case kColegiado:
        if (!t.isEmpty() && !fExisteCatalogo(S("Veterinarios"), t)) falla(S("Código de Colegiado no existe"));
        return;
    case kMedicamento:
        if (!t.isEmpty() && !fExisteCatalogo(S("Medicamentos"), t)) falla(S("Medicamento no existe"));
        return;
    default: return;
    }
}

bool frmConsRecetas::fVerificaTodos() { return fVerificaCamposConsulta(*this, kCampos); }

tFiltroConsRecetas frmConsRecetas::fFiltro() const {
    tFiltroConsRecetas f;
    f.numIden = Campo[kAnimal]->text();
    f.desde = fFechaDeTexto(Campo[kDesde]->text().trimmed());
    f.hasta = fFechaDeTexto(Campo[kHasta]->text().trimmed());
    f.colegiado = Campo[kColegiado]->text();
    f.medicamento = Campo[kMedicamento]->text();
    f.numero = Campo[kNumero]->text();
    f.compraDesde = fFechaDeTexto(Campo[kCompraDesde]->text().trimmed());
    f.compraHasta = fFechaDeTexto(Campo[kCompraHasta]->text().trimmed());
    return f;
}

void frmConsRecetas::pMuestraDatos() {
    if (!fVerificaTodos()) return;
    int n = 0;
    QString error;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = fCargaConsRecetas(*elGrid->fModelo(), fFiltro(), n, error);
    QApplication::restoreOverrideCursor();
    elGrid->pRedibuja();
    if (!ok) pError(error);
}

void frmConsRecetas::pImprimeListado() {
    if (!fVerificaTodos()) return;
    QString tabla, campo;
    pOrdenConsRecetas(cmbOrden->currentIndex(), tabla, campo);
    clsCrystal11 informe;
    informe.mListado = fCarpetaPrograma() + S("/LLisRecetas.RPT");
    informe.mFormula = fFormulaConsRecetas(fFiltro());
    if (!mRutaExporta.isEmpty()) {
        informe.bExporta = true;
        informe.mRuta = mRutaExporta;
    }
    informe.fnCRView({S("Empresa"), S("Titulo")}, {QString(gConfiguracion().NombreExplotacion).trimmed(), txtTitulo->text()},
                     {tabla}, {campo}, {1});
}

void frmConsRecetas::pImprimeRecetas() {
    QString error;
    if (!fLlenaTempRecetas(fRecetasConsulta(*elGrid->fModelo()), error))
        fMuestraMensaje(S("Ha ocurrido un error al General el Temporal.") + QLatin1Char('\r') + S("Error Nº..: ") +
                            QString::number(gConFiches2().fUltimoError()) + QLatin1Char(' ') + error,
                        S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
    const QStringList e = fDatosExplotacion(S("NombreResp, Direccion_1, Localidad"), 3);
    clsCrystal11 informe;
    informe.mListado = fCarpetaPrograma() + S("/LRecetas.RPT");
    // the numbers of the work table are the working farm's
    informe.mFormula = S("{Recetas.IdExp} = ") + fEntreComillas(fExplotacionActual());
    if (!mRutaRecetas.isEmpty()) {
        informe.bExporta = true;
        informe.mRuta = mRutaRecetas;
    }
    informe.fnCRView({S("Propietario"), S("Direccion"), S("Localidad"), S("Explotacion"), S("Especie")},
                     {e[0], e[1], e[2], QString(gConfiguracion().NombreExplotacion).trimmed(), S("Vacuna")});
}
