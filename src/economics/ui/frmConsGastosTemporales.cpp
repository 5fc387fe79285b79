/*
 * Builds and drives a single window used for both period costs and period incomes; the class
 * record bound in the constructor decides the captions, the lookup tables and whether the fixed or
 * variable filter counts. The filter fields are gathered by fFiltro and handed to the loader,
 * which fills the grid's model; grouping, footers, printing and the double click then work from
 * that model. Clicks on the task panel arrive in pAccion as positions, so its cases depend on the
 * order in which pIniciaTaskPanel adds items. The period calculation takes its own dates from a
 * dialog, ignores the filters and the grid, and writes only when an imputation is asked for and
 * confirmed.
 */
#include "economics/ui/frmConsGastosTemporales.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "economics/ConceptosGastos.h"
#include "economics/GastosTemporales.h"
#include "economics/RegistrosGastos.h"
#include "economics/ui/frmMantGastoTemporal.h"
#include "framework/RutinasForm.h"
#include "framework/ui/CampoFiltro.h"
#include "framework/ui/DialogosNucleo.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/FFechas.h"
#include "framework/ui/Formularios.h"
#include "framework/ui/ProgresoTotal.h"
#include "masters/Comprobaciones.h"
#include "platform/clsConexionBD.h"
#include "platform/clsModeloReport.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"
#include "platform/TextoFuente.h"
#include "reports/ui/SacaListado.h"
#include "framework/ui/CabezaVentana.h"

namespace {
QString fFarm() { return gConfiguracion().Explotacion.trimmed(); }
namespace C = CeldaTemporal;
// Indexes into Campo, in the order the fields are created; kCampos is their number.
// pRellenaGastosTemporales checks from kConcepto to kSubGrupo, so a filter placed after kSubGrupo
// would be skipped there.
enum { kConcepto, kDesde, kHasta, kGrupo, kSubGrupo, kCampos };
// Serves the calculated amount, on its label and in the confirmation question; the period total
// uses the session's own amount format instead.
const QString kFormato = S("###,##0.00");
// a field is left as in every data window; Esc asks before closing (LPTecla)
constexpr clsDisenoConsulta kDiseno{.verificaAlAvanzar = false, .preguntaSalir = false};
}  // namespace

// m_clase is a reference, so the record returned by fClaseTemporal has to outlive the window. It
// is bound before pConstruye runs, which already reads it for the captions.
frmConsGastosTemporales::frmConsGastosTemporales(bool ingresos, QWidget* parent)
    : clsVentanaConsultaBase(ingresos ? S("frmConsIngresosTemporales") : S("frmConsGastosTemporales"), kDiseno,
                             parent),
      m_clase(fClaseTemporal(ingresos)) {
    pConstruye();
}

void frmConsGastosTemporales::pConstruye() {
    const bool ing = m_clase.ingresos;
    setWindowTitle(ing ? S("Mantenimiento Ingresos Temporales") : S("Mantenimiento Gastos Temporales"));
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(2, 2, 2, 2);

    auto* filtros = new QWidget(this);
    filtros->setObjectName(S("ctlFlatBtn1"));
    auto* rejilla = new QGridLayout(filtros);
    rejilla->setContentsMargins(2, 2, 2, 2);
    for (int i = 0; i < kCampos; ++i) fAnadeCampo();
    Campo[kConcepto]->setMaxLength(4);
    Campo[kGrupo]->setMaxLength(4);
    Campo[kSubGrupo]->setMaxLength(4);
    // Ten characters hold two digits for the day, two for the month, four for the year and two
    // separators.
    Campo[kDesde]->setMaxLength(10);
    Campo[kHasta]->setMaxLength(10);
    for (QLineEdit* c : Campo) c->setParent(filtros);
    pPonFiltro(rejilla, 0, 0, ing ? S("Tipo de Ingreso..:") : S("Tipo de Gasto.....:"), Campo[kConcepto]);
    pPonFiltro(rejilla, 1, 0, ing ? S("Fecha Ingreso (D/H)...:") : S("Fecha Gasto (D/H)...:"), Campo[kDesde],
               Campo[kHasta]);
    pPonFiltro(rejilla, 0, 2, ing ? S("Grupo de Ingreso...:") : S("Grupo de Gasto.....:"), Campo[kGrupo]);
    pPonFiltro(rejilla, 1, 2, ing ? S("Sub Grupo de Ingreso..:") : S("Sub Grupo de Gasto..:"), Campo[kSubGrupo]);
    auto* tipo = new QGroupBox(filtros);
    auto* capaTipo = new QHBoxLayout(tipo);
    auto* grupoTipo = new QButtonGroup(tipo);
    const char* const textos[3] = {"Gasto Fijo", "Gasto Variable", "Todos"};
    for (int i = 0; i < 3; ++i) {
        rdoTipGasto[i] = new QRadioButton(S(textos[i]), tipo);
        rdoTipGasto[i]->setObjectName(S("rdoTipGasto_") + QString::number(i));
        grupoTipo->addButton(rdoTipGasto[i], i);
        capaTipo->addWidget(rdoTipGasto[i]);
    }
    rdoTipGasto[2]->setChecked(true);
    rejilla->addWidget(tipo, 0, 4, 2, 1);
    // The box is hidden rather than left out, so the rdoTipGasto pointers are valid for incomes
    // too; fFiltro doesn't read them in that case.
    if (ing) tipo->hide();

    // the results of the period calculation
    // a line of its own under the filters
    auto* resultados = new QHBoxLayout;
    // Adds a caption and a framed value label to the results line. The label pointer comes by
    // reference because the lambda has to set the window's member, which pCalculaImputacionPeriodo
    // writes to later.
    const auto fResultado = [&](const QString& rotulo, QLabel*& etiqueta, const char* nombre, const char* inicial) {
        resultados->addWidget(new QLabel(rotulo, filtros));
        etiqueta = new QLabel(S(inicial), filtros);
        etiqueta->setObjectName(S(nombre));
        etiqueta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        etiqueta->setMinimumWidth(70);
        etiqueta->setFrameShape(QFrame::StyledPanel);
        resultados->addWidget(etiqueta);
        resultados->addSpacing(8);
    };
    fResultado(S("Nº de Animales"), lblAni, "lblAni", "0");
    fResultado(ing ? S("Importe total de Ingresos") : S("Importe total de Gastos"), lblImpor, "lblImpor", "0,00");
    fResultado(ing ? S("Cálculo Ingreos por Animal entre fechas detarminadas")
                   : S("Cálculo Gastos Animal/Día entre fechas detarminadas"),
               lblDias, "lblDias", "0,00");
    XpGraphicalPButton1 = new QPushButton(fIconoRecurso(S("COMPUTER_16")), QString(), filtros);
    XpGraphicalPButton1->setObjectName(S("XpGraphicalPButton1"));
    // Without focus of its own, the button can be clicked while the cursor stays in the filter
    // field being edited.
    XpGraphicalPButton1->setFocusPolicy(Qt::NoFocus);
    resultados->addWidget(XpGraphicalPButton1);
    resultados->addStretch(1);
    rejilla->addLayout(resultados, 3, 0, 1, 6);

    pPonProgresoTotal(filtros, rejilla, 2, 0, 3, 3, 1, Progreso, lblTotal);
    rejilla->setColumnStretch(5, 1);
    raiz->addWidget(filtros);

    fPonCuerpo(raiz, ing ? S("Consulta de IngresosTemporales") : S("Consulta de Gastos Temporales"));

    panelDetalle = fPanelTitulo(this, txtTitulo);
    // Created here but shown inside the task panel: pIniciaTaskPanel hands it over below the two
    // imputation links, whose destination it supplies.
    pImputaGasto = new QWidget(this);
    pImputaGasto->setObjectName(S("pImputaGasto"));
    auto* pi = new QVBoxLayout(pImputaGasto);
    pi->setContentsMargins(2, 2, 2, 2);
    pi->addWidget(new QLabel(ing ? S("Destino de Ingreso Final") : S("Destino de Gasto Final"), pImputaGasto));
    cmbGasto = new QComboBox(pImputaGasto);
    cmbGasto->setObjectName(S("cmbGasto"));
    pi->addWidget(cmbGasto);

    pBotonesOcultosConsulta(this, rejilla, 2, 4, filtros);

    pMenuImprimirGrid(this, elGrid, [this] { pImprimeGrid(); });
    // A negative row means that the click was not on a record. It has to be stopped here, because
    // pAbreEntrada takes a negative row as a request for a new entry.
    connect(elGrid, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
        const int fila = elGrid->fModelo()->fFilaDe(i);
        if (fila >= 0) pAbreEntrada(fila);
    });
    connect(TaskPanel, &clsTaskPanel::ItemClick, this, [this](int, int posicion) { pAccion(posicion); });
    // Calculates and shows the figures only; with imputa false nothing is written and no
    // destination is needed.
    connect(XpGraphicalPButton1, &QPushButton::clicked, this, [this] { pCalculaImputacionPeriodo(false, false); });
}

void frmConsGastosTemporales::pCarga() {
    pIniciaGrid();
    pIniciaTaskPanel();
    pMaximizaForm(this);
}

void frmConsGastosTemporales::pPrimeraActivacion() { pPrimeraActivacionConsulta(*this, kConcepto); }

void frmConsGastosTemporales::pIniciaGrid() {
    pColumnasTemporales(*elGrid->fModelo());
    elGrid->pRedibuja();
    pFormateaGrid(elGrid);
    // The font is read after pFormateaGrid has run, so only the family changes and the other
    // attributes set by then are kept.
    QFont f = elGrid->font();
    f.setFamily(S("Tahoma"));
    elGrid->setFont(f);
    // Hidden columns still carry data in use: pAbreEntrada reads NumReg to find the record, and
    // the list is grouped by Grupo.
    for (int c : {C::NumReg, C::Grupo, C::SubGrupo, C::ImpSubG, C::ImpGrupo}) elGrid->setColumnHidden(c, true);
    // the per-day items of the farm, the destinations of an imputation
    cmbGasto->clear();
    const QString destino = m_clase.ingresos ? S("IngresoConstante") : S("GastoVariable");
    // The bar after the code is a separator that pCalculaImputacionPeriodo relies on to split the
    // item again, so the two places must change together.
    for (const auto& [codigo, nombre] : fConceptosGranja(destino, fFarm()))
        cmbGasto->addItem(codigo.trimmed() + S("| ") + nombre.trimmed());
    // Nothing is preselected, so an imputation can't start until the user has picked a
    // destination.
    cmbGasto->setCurrentIndex(-1);
}

// Positions count texts and embedded controls as well as links. Going by the cases in pAccion, the
// empty control is 7, "Mostrar Datos" 8, "Salir" 9, the blank text 10, the bold heading 11, the
// two imputation links 12 and 13, and the destination control 14. Adding or removing an item here
// shifts those after it, and the numbers in pAccion must follow.
void frmConsGastosTemporales::pIniciaTaskPanel() {
    const bool ing = m_clase.ingresos;
    const int g = fNuevoGrupoAcciones();
    pPonGrupoDetalles(g);
    TaskPanel->fAnadeControl(g, new QWidget(this));
    TaskPanel->fAnadeEnlace(g, S("Mostrar Datos"), fIconoRecurso(S("COMPUTER_16")));
    TaskPanel->fAnadeEnlace(g, S("Salir"), fIconoRecurso(S("CANCELA_16")));
    TaskPanel->fAnadeTexto(g, QString());
    const int negrita = TaskPanel->fAnadeTexto(g, ing ? S("Asignación de Ingreso ") : S("Asignación de Gasto "));
    if (QWidget* w = TaskPanel->fWidgetItem(g, negrita)) pNegrita(w);
    TaskPanel->fAnadeEnlace(g, ing ? S("Imputación de Ingreso Final") : S("Imputación de Gasto Final"),
                            fIconoRecurso(S("IMPUTAR")));
    TaskPanel->fAnadeEnlace(g, ing ? S("Eliminar Ingreso Final") : S("Eliminar Gasto Final"),
                            fIconoRecurso(S("DESIMPUTA")));
    TaskPanel->fAnadeControl(g, pImputaGasto);
    pColoresPanel();
}

// Positions without a case, such as the texts and the embedded controls, do nothing. Cases 2 and 3
// behave alike, both opening the chosen row.
void frmConsGastosTemporales::pAccion(int posicion) {
    switch (posicion) {
    case 1: pAbreEntrada(-1); break;
    case 2:
    case 3:
        // a row chosen; a group row or none opens nothing
        if (const int fila = elGrid->fFilaActual(); fila >= 0) pAbreEntrada(fila);
        break;
    case 4: pImprimeGastosTemporales(); break;
    case 8: pRellenaGastosTemporales(); break;
    case 9: fMarco()->close(); break;
    case 12: pCalculaImputacionPeriodo(true, true); break;
    case 13: pCalculaImputacionPeriodo(true, false); break;
    default: break;
    }
}

// Index 0 closes the window and 7 goes to the framework's standard handling; other indexes are
// ignored.
void frmConsGastosTemporales::LPBoton(int Index) {
    if (Index == 0) {
        fMarco()->close();
        return;
    }
    if (Index == 7) pBotonEstandar(this, nullptr, Index, kSubGrupo);
}

// The order counts: exit keys are consumed first, F5 and F6 are dropped next, and what is left
// gets the standard treatment.
void frmConsGastosTemporales::LPTecla(int tecla) {
    if (fTeclaSalida(*this, tecla)) return;
    // no lookup table's maintenance from here
    if (tecla == Tecla::F5 || tecla == Tecla::F6) return;
    pTeclaEstandar(this, tecla);
}

bool frmConsGastosTemporales::fAyudaCampo(int Index) {
    // Cleared before the switch so that a field without a lookup, such as a date, doesn't keep the
    // settings of the field asked about before.
    mTipoFiltro.clear();
    TipoAyuda.clear();
    const QString farm = fFarm();
    switch (Index) {
    case kConcepto: return fPonAyuda(*this, fAyudaConceptosConsultaTemporales(m_clase, farm), m_clase.conceptos, 3);
    case kGrupo: return fPonAyuda(*this, fAyudaGruposConsultaTemporales(m_clase, farm), S("GrupoGastos"), 3);
    case kSubGrupo: return fPonAyuda(*this, fAyudaSubgruposConsultaTemporales(farm), S("SubGrupoGastos"), 3);
    default: return false;
    }
}

// An empty field passes without a check, as each filter may be left blank. A failed check shows
// its message and sets Ack to false, which is also what stops pRellenaGastosTemporales.
void frmConsGastosTemporales::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    QLineEdit* c = fCampoFiltro(*this, Tipo, Index, Ack);
    if (!c) return;
    const QString t = c->text().trimmed();
    if (t.isEmpty()) return;
    const auto falla = [&](const char* mensaje) {
        fMuestraMensaje(S(mensaje), S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
        Ack = false;
    };
    switch (Index) {
    case kConcepto:
        if (!fExisteEnFicheros({.valor = t, .idExp = fFarm(), .tabla = m_clase.conceptos}))
            falla("Código no existe");
        return;
    case kDesde:
    case kHasta: {
        // a date alone is accepted; "to" not before "from"
        QString mensaje;
        if (!(Index == kDesde ? fVerificaFechaDesde(c, mensaje) : fVerificaFechaHasta(Campo[kDesde], c, mensaje))) {
            fMuestraMensaje(mensaje, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
            Ack = false;
        }
        return;
    }
    // Concepts are looked up within the current farm, but groups and subgroups without it. A
    // subgroup is searched by its SubCodigo column, and the group typed in the other field plays
    // no part in the check.
    case kGrupo:
        if (!fExisteEnFicheros({.valor = t, .tabla = S("GrupoGastos")})) falla("Grupo de Gastos no existe");
        return;
    case kSubGrupo:
        if (!fExisteEnFicheros({.columna = S("SubCodigo"), .valor = t, .tabla = S("SubGrupoGastos")}))
            falla("Sub Grupo de Gastos no existe");
        return;
    default:
        return;
    }
}

clsFiltroTemporal frmConsGastosTemporales::fFiltro() const {
    clsFiltroTemporal f;
    f.codigo = Campo[kConcepto]->text();
    f.desde = Campo[kDesde]->text();
    f.hasta = Campo[kHasta]->text();
    f.grupo = Campo[kGrupo]->text();
    f.subgrupo = Campo[kSubGrupo]->text();
    // Button 0 gives "F", button 1 "V" and button 2 an empty text, meaning both kinds. For incomes
    // the member keeps its initial value.
    if (!m_clase.ingresos) f.tipo = rdoTipGasto[0]->isChecked() ? S("F") : rdoTipGasto[1]->isChecked() ? S("V") : QString();
    return f;
}

void frmConsGastosTemporales::pRellenaGastosTemporales() {
    // Checks the fields again because a load can be requested while one is still being edited. The
    // first failure ends the method with the current list untouched.
    for (int i = kConcepto; i <= kSubGrupo; ++i) {
        bool ack = true;
        LPVerifCampo(S("Actua"), i, ack);
        if (!ack) return;
    }
    clsModeloReport* m = elGrid->fModelo();
    int n = 0;
    double total = 0;
    QString error;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The callback gets the rows done and the rows expected, the latter negative when unknown; the
    // maximum then follows the rows done, so 40 done with -1 expected shows 40 of 40. The floor of
    // 1 matters because a QProgressBar whose range is 0 to 0 turns into a busy indicator.
    const bool ok = fCargaTemporales(*m, m_clase, fFiltro(), n, total, error, [this](int hechas, int previstas) {
        Progreso->setMaximum(qMax(1, previstas < 0 ? hechas : previstas));
        Progreso->setValue(hechas);
        // Lets the window repaint during the load but holds back clicks and keys, which could
        // otherwise start a second load on the same model.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    QApplication::restoreOverrideCursor();
    pTerminaProgreso(Progreso, ok);
    // Grouping is applied only to a successful load with rows. After a failure the footers and the
    // count are set to zero, so no figure of a partial load is presented as a total, and the error
    // is shown last, with the cursor and the bar already restored.
    if (ok && n > 0) elGrid->pAgrupa(C::Grupo);
    pPiesTemporales(*m, m_clase, ok ? total : 0);
    lblTotal->setText(S("Total..: ") + QString::number(ok ? n : 0));
    if (!ok) fMuestraMensaje(error, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
}

// Takes a row of the model, not a position on screen. A negative row opens a new entry, and a row
// past the end opens nothing.
void frmConsGastosTemporales::pAbreEntrada(int fila) {
    QString elCodigo = fSeleccionTemporalNueva();
    if (fila >= 0) {
        const clsModeloReport* m = elGrid->fModelo();
        if (fila >= m->fNumFilas()) return;
        elCodigo = fSeleccionTemporal(m->fValor(fila, C::NumReg).toDouble(), fFarm());
    }
    frmMantGastoTemporal* v = m_clase.ingresos ? new frmMantIngresoTemporal : new frmMantGastoTemporal;
    // The caller and the selection are set before pCarga so that they are in place when the entry
    // window loads. This window keeps no pointer to it.
    v->fForm = this;
    v->leLlaman = true;
    v->ElCodigo = elCodigo;
    v->pCarga();
    v->pMuestra();
}

// Called in three ways: (false, false) only calculates, (true, true) imputes and (true, false)
// removes. The destination is demanded before the dates, so the user isn't led through the dialog
// for nothing.
void frmConsGastosTemporales::pCalculaImputacionPeriodo(bool imputa, bool alta) {
    if (imputa && cmbGasto->currentIndex() < 0) {
        fMuestraMensaje(alta ? S("Debe elegir el tipo gasto donde se va a descargar la imputación animal día")
                             : S("Debe elegir el tipo gasto donde se va a quitar la imputación animal día"),
                        S("Atención"), Icono::Aviso, S("Eliga gasto en el desplegable inferior"), QString(), Boton::Aceptar);
        return;
    }
    // Reset before the dates are asked for, so a dialog left without dates or a failed calculation
    // shows zeros and not the figures of an earlier period.
    lblDias->setText(S("0,00"));
    lblImpor->setText(S("0,00"));
    lblAni->setText(S("0"));
    const QDate hoy = QDate::currentDate();
    QString desde, hasta;
    FFechas prompt(this);
    prompt.DameFechas(QString::number(hoy.year()), QString::number(hoy.month()), desde, hasta);
    if (desde.isEmpty() || hasta.isEmpty()) return;
    // The same texts go to fFechaDeTexto and to the mass insert or delete, so dashes are turned
    // into slashes once, ahead of both.
    desde.replace(QLatin1Char('-'), QLatin1Char('/'));
    hasta.replace(QLatin1Char('-'), QLatin1Char('/'));
    clsCalculoPeriodo r;
    int error = 0;
    QString descripcion;
    if (!fCalculaPeriodo(m_clase, fFechaDeTexto(desde), fFechaDeTexto(hasta), r, error, descripcion)) {
        // a total or a count that cannot be read imputes nothing
        pMensajeErrorBD(error, windowTitle(), descripcion);
        return;
    }
    lblImpor->setText(fFormatoNumero(r.total, gSesion().formatoImporte));
    lblAni->setText(QString::number(r.animales));
    lblDias->setText(fFormatoNumero(r.importe, kFormato));
    if (!imputa) return;
    const QString texto = cmbGasto->currentText();
    // Undoes the join made in pIniciaGrid: "0012| Pienso" has its bar at 4, giving the code "0012"
    // and, from position 5 on and trimmed, the name "Pienso".
    const int barra = texto.indexOf(QLatin1Char('|'));
    const QString codigo = texto.left(barra).trimmed();
    const QString nombre = texto.mid(barra + 1).trimmed();
    // This text is only for the question; fInserMasivo receives r.importe itself, not the
    // formatted amount.
    const QString cantidad = fFormatoNumero(r.importe, kFormato);
    const QString pregunta =
        alta ? S("Se va a proceder a imputar el importe de ") + cantidad +
                   (m_clase.ingresos ? S("€ por animal, en concepto de ") : S("€/día, en concepto de ")) + nombre
             : S("Se va a proceder a Eliminar el gasto de ") + cantidad +
                   (m_clase.ingresos ? S("€ por animal, en concepto de ") : S("€/día, en concepto de ")) + nombre;
    if (fMuestraMensaje(pregunta, S("Atención"), Icono::Aviso, S("¿Desea continuar (S/N)?"), QString(), Boton::SiNo) !=
        Boton::Si)
        return;
    clsIngresoConst ingreso;
    clsGastoVariable gasto;
    // One of the two objects is used and the other stays idle. The cast gives both branches the
    // common base type, without which the conditional expression would not compile.
    clsDiarioEstancia& d = m_clase.ingresos ? static_cast<clsDiarioEstancia&>(ingreso) : gasto;
    // Removal goes by dates and concept alone; the amount shown in the question doesn't select
    // what is deleted.
    if (alta) d.fInserMasivo(desde, hasta, r.importe, codigo);
    else d.fDeleteMasivo(desde, hasta, codigo);
    pMuestraAvisos(d.fAvisos());
}

// Prints the rows now in the grid, even if the filters have been changed since they were loaded.
// The rows are first copied to the temporary table the listing reads, so a failed copy must stop
// here; an empty grid returns silently.
void frmConsGastosTemporales::pImprimeGastosTemporales() {
    const clsModeloReport* m = elGrid->fModelo();
    if (m->fNumFilas() == 0) return;
    QString error;
    if (!fVuelcaTempGastosTemp(*m, error)) {
        fMuestraMensaje(S("Ocurrió un error en la inserción de temporal"), S("Atención"), Icono::Error,
                        S("El proceeso se abortará"), QString(), Boton::Aceptar);
        return;
    }
    fSacaListado(
        [&](QString& error) { return fImprimeGastosTemporales(m_clase, txtTitulo->text(), error, mRutaExporta); });
}

void frmConsGastosTemporales::pImprimeGrid() { pImprimeGridConsulta(elGrid, txtTitulo->text(), mRutaGrid, this); }
