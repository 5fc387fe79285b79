/*
 * Shows the census animals that meet the filters typed, and works on the rows found. Fields, year
 * and month lists and option boxes are gathered by fFiltro, turned by pDameSQLCenso into a query
 * with bound values, and read into the grid by pCargaGridCenso. From the grid a row opens its card
 * in fGanado, while the marked codes feed the bulk modification and the printed listing. No query
 * is built until pCarga has filled the lists and set bListo. A field is known by its number
 * throughout, so the layout, the lookups, the checks and the filter must agree on it.
 */
#include "herd/ui/frmConsCenso.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include <array>
#include <utility>
#include <vector>

#include "framework/ui/CabezaVentana.h"
#include "masters/AyudasGanado.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "common/clsRegistroVentanas.h"
#include "framework/RutinasForm.h"
#include "framework/ui/CombosAnioMes.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/FFechas.h"
#include "framework/ui/Formularios.h"
#include "herd/FichaGanado.h"
#include "herd/ui/frmConsultaCenso.h"
#include "masters/Comprobaciones.h"
#include "platform/clsConexionBD.h"
#include "platform/clsModeloReport.h"
#include "platform/ui/Medidas.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"
#include "schema/CopiaTablasBD.h"
#include "platform/TextoFuente.h"

namespace {
constexpr int kCampos = 28;  // Campo(7) is the bulk modification's value
constexpr int kValorCambio = 7;

// The lookups of the filter fields: query, table, connection (2 shared tables, 3 farm file).
const clsAyudaFiltro kAyudas[] = {
    {2, "Causas", "Causas", 2},           {3, "Razas", "Razas", 2},
    {4, "Lotes", "Lotes", 2},             {5, "Procedencias", "Procedencias", 2},
    {8, "Claves", "Claves", 2},
    {18, "TipoAnimal", "TipoAnimal", 2},  {19, "RazaTra", "RazaTra", 2},
    {22, "Granjas", "Granjas", 2},
};

// The catalogue fields: the name of the code shown in Desc, else the refusal.
const clsCatalogoFiltro kCatalogos[] = {
    {2, "Causas", "Causa...: ", "Código de Causa no Existe"},
    {3, "Razas", "Raza..: ", "Código de Raza no Existe"},
    {4, "Lotes", "Corral....: ", "Código de Corral no Existe"},
    {5, "Procedencias", "Procedencia...: ", "Código de Procedencia no Existe"},
    {8, "Claves", "Clave Control....: ", "Clave no Existe"},
    {18, "TipoAnimal", "Tipo de Animal...: ", "Tipo de Animal no Existe"},
    {19, "RazaTra", "Raza de Trabajo...: ", "Raza de Trabajo no Existe"},
};

// The grid's columns as the census query declares them: caption, width, resizable.
const std::vector<clsColumnaConsulta>& fColumnas() {
    // Built on the first call and kept for the life of the program, so the reference returned
    // stays valid.
    static const std::vector<clsColumnaConsulta> c = [] {
        std::vector<clsColumnaConsulta> l;
        for (const clsColumnaGridCenso& g : fGridCenso()) l.push_back({g.titulo, g.ancho, g.redimensiona});
        return l;
    }();
    return c;
}

// The provisional-exit picture of the legend and of the marker cell.
QIcon fIconoBaja() { return fIconoRecurso(S("GuiaBaja")); }
}  // namespace

frmConsCenso::frmConsCenso(QWidget* parent) : clsVentanaConsulta(S("frmConsCenso"), parent, "ERROR", Icono::Error) { pConstruye(); }

// Only builds and connects the controls; the lists, the grid's header and the action panel are
// filled later by pCarga.
void frmConsCenso::pConstruye() {
    setWindowTitle(S("Consultas de Censo Actual."));
    // One entry for each field number, in order: Campo[0] has 20, Campo[1] has 10, Campo[7] has
    // 100. If kCampos grows without a new entry here, the language fills the gap with 0.
    static const int longitudes[kCampos] = {20, 10, 4, 4, 4, 4, 18, 100, 10, 10, 10, 10, 10, 20,
                                            20, 20, 20, 18, 4, 4, 4, 4, 4, 10, 10, 100, 4, 4};
    QVBoxLayout* raiz = nullptr;
    QWidget* SSPanel1 = nullptr;
    QGridLayout* rejilla = fPonPanelFiltros(raiz, SSPanel1, longitudes);
    // Puts a label at the given column and its field in the next one. With a second field, both
    // share that cell: fPon(2, 0, "Fecha Nac..:", 9, 10) sets the label in column 0 of row 2 and
    // fields 9 and 10 side by side in column 1. etiqueta2 marks the label as one that answers to
    // the mouse.
    const auto fPon = [&](int fila, int col, const char* rotulo, int campo, int campo2 = -1, bool etiqueta2 = false) {
        auto* l = fNombrado<QLabel>("Label1", S(rotulo), SSPanel1);
        if (etiqueta2) {
            l->setObjectName(S("Label2"));
            // A label marked this way is more than a caption: pressing it starts the process in
            // eventFilter, which finds it through Label2.
            l->installEventFilter(this);
            Label2 << l;
        }
        rejilla->addWidget(l, fila, col);
        if (campo2 >= 0) {
            auto* par = new QHBoxLayout;
            par->setSpacing(2);
            par->addWidget(Campo[campo]);
            par->addWidget(Campo[campo2]);
            rejilla->addLayout(par, fila, col + 1);
        } else {
            rejilla->addWidget(Campo[campo], fila, col + 1);
        }
    };
    // four columns of a label and its field, so that the panel fits a screen of 1024 x 768
    fPon(0, 0, "Código..:", 0, -1, true);
    fPon(0, 2, "Num Abre..:", 1, -1, true);
    fPon(0, 4, "Causas..:", 2);
    fPon(0, 6, "Raza..:", 3);
    fPon(1, 0, "Corral..:", 4);
    fPon(1, 2, "Procedencia..:", 5);
    fPon(1, 4, "Guia Alta..:", 6, -1, true);
    fPon(1, 6, "Clav. Control..:", 8);
    fPon(2, 0, "Fecha Nac..:", 9, 10);
    fPon(2, 2, "Fecha Alta..:", 11, 12);
    fPon(2, 4, "Nº Lidia..:", 13);
    fPon(2, 6, "Cod. Asoc. 1.:", 14);
    fPon(3, 0, "Cod. Asoc. 2.:", 15);
    fPon(3, 2, "Cod. Explot. Origen.:", 16);
    fPon(3, 4, "Lote..:", 17, -1, true);
    fPon(3, 6, "Tipo de Animal..:", 18);
    fPon(4, 0, "Raza de Trabajo..:", 19);
    fPon(4, 2, "Edad..:", 20, 21);
    fPon(4, 4, "Granja.:", 22);
    fPon(4, 6, "Fecha Destete..:", 23, 24);
    fPon(5, 0, "Observaciones..:", 25, -1, true);
    fPon(5, 2, "Meses en Explotación.:", 26, 27);
    for (int i : {0, 16}) pAnchoCrotal(Campo[i]);
    CmbAnio = fNombrado<QComboBox>("CmbAnio", SSPanel1);
    rejilla->addWidget(new QLabel(S("Año Alta...:"), SSPanel1), 5, 4);
    rejilla->addWidget(CmbAnio, 5, 5);
    CmbMes = fNombrado<QComboBox>("CmbMes", SSPanel1);
    CmbMes->setEditable(true);
    // Enter on a typed text must not add it to the list of months.
    CmbMes->setInsertPolicy(QComboBox::NoInsert);
    rejilla->addWidget(new QLabel(S("Meses Alta..:"), SSPanel1), 5, 6);
    rejilla->addWidget(CmbMes, 5, 7);
    // below them, four to a row, a field for each later attribute of the animal's line that the
    // census filters on; its text applies once it is left
    for (const clsColumnaAnimal& a : fColumnasAnimalFiltro()) {
        // n is the field's place among these, counted from 0. Rows 0 to 5 are taken by the fixed
        // fields, so n = 5 goes to row 6 + 5 / 4 = 7, with its label in column 2 and its field in
        // column 3.
        const int n = int(mCamposLinea.size());
        auto* campo = fNombrado<QLineEdit>("CampoLinea", SSPanel1);
        // A size of 0 leaves the line edit's own default limit in place.
        if (a.tamano > 0) campo->setMaxLength(a.tamano);
        rejilla->addWidget(new QLabel(S(a.rotulo), SSPanel1), 6 + n / 4, (n % 4) * 2);
        rejilla->addWidget(campo, 6 + n / 4, (n % 4) * 2 + 1);
        connect(campo, &QLineEdit::editingFinished, this, [this] { pCargaGridCenso(); });
        mCamposLinea.append({a.censo, campo});
    }
    // the field columns share the width; the labels keep theirs
    for (int col = 1; col <= 7; col += 2) rejilla->setColumnStretch(col, 1);
    raiz->addWidget(SSPanel1);

    // the options and selection buttons over the legend and the mean per day
    const clsFilasOpciones opciones = fPanelOpciones();
    QWidget* ssBotones = opciones.panel;
    QHBoxLayout* abajo = opciones.abajo;
    pPonMarcas(opciones, opciones.arriba);
    imagen = fNombrado<QLabel>("imagen", ssBotones);
    abajo->addWidget(imagen);
    auto* Label4 = fNombrado<QLabel>("Label4", S("Incluido en Salida Provisional"), ssBotones);
    abajo->addWidget(Label4);
    pCierraPanelOpciones(raiz, opciones);

    pConstruyeCuerpo(raiz, ssBotones, S("Consultas de Censo Actual."), S("Impresión"), false);

    // the tab order: the filter panel's fields, then the bulk modification's value
    pPonOrdenTab({0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27,
                  kValorCambio});
    // the line's fields, left to the mouse and Tab past the bulk change's value, stay outside the
    // fields' own walk (Enter, the checks as a field is left)
    QWidget* antes = Campo[kValorCambio];
    // exchange hands over the previous field and leaves the current one for the next turn. With
    // two fields A and B the links are Campo[7] to A and A to B, and the line after closes the
    // chain from B to ElUltimo. With none, the order set above stays as it is.
    for (const auto& [columna, campo] : mCamposLinea) setTabOrder(std::exchange(antes, campo), campo);
    if (!mCamposLinea.isEmpty()) setTabOrder(antes, ElUltimo);

    connect(TaskPanel, &clsTaskPanel::ItemClick, this, [this](int, int posicion) { pAccion(posicion); });
    connect(elGrid, &clsReportControl::filaActivada, this, [this](int fila) { pAbreFicha(fila, false); });
    // activated comes only from a choice made by the user, so filling the lists in pCarga does not
    // start a query through it.
    connect(CmbAnio, QOverload<int>::of(&QComboBox::activated), this, [this](int) { pCargaGridCenso(); });
    connect(CmbMes, QOverload<int>::of(&QComboBox::activated), this, [this](int) { pCargaGridCenso(); });
    connect(CmbMes, &QComboBox::editTextChanged, this, [this](const QString&) {
        // The edit counts as modified only when the user has typed in it. A text set by the
        // program, or by choosing from the list, clears that mark, so a choice is loaded by
        // activated alone and not a second time from here.
        if (CmbMes->lineEdit() && CmbMes->lineEdit()->isModified()) pCargaGridCenso();
    });
}

// The order matters: the year and month lists and chkTodos are set while bListo is still false, so
// a load asked for in the meantime gets an empty query and stops.
void frmConsCenso::pCarga() {
    pLlenaAniosMeses(CmbAnio, CmbMes);
    chkTodos->setChecked(true);
    bListo = true;
    pCreaPanel(this, QString());
    imagen->setPixmap(fIconoBaja().pixmap(16, 16));
    LPCArgacmd();
    LPCabeceraGrid();
    pMaximizaForm(this);
}

// Both parameters are left unused; the link is added to a new group of the window's own TaskPanel.
void frmConsCenso::pCreaPanel(QWidget*, const QString&) {
    const int g = fNuevoGrupoAcciones();
    TaskPanel->fAnadeEnlace(g, S("Consulta por Sexo y Razas"), fIconoRecurso(S("GRUPOSEXO")));
    pCierraPanelAcciones(g);
}

void frmConsCenso::LPCArgacmd() {
    pCargaListas(fEntradasCambioCenso(), fOrdenesCenso());
}

void frmConsCenso::LPCabeceraGrid() {
    pPonCabeceraGrid(elGrid, fColumnas(), CeldaCenso::Marca);
    elGrid->fModelo()->pMarcaColumna(CeldaCenso::fBajaProvisional(), S("."), fIconoBaja(), S("Incluido en Baja Provisional"));
}

// ---- fields ----

bool frmConsCenso::eventFilter(QObject* obj, QEvent* ev) {
    // The cast gives null for an object that is not a label, and Label2 never holds null, so other
    // controls go on to the base class.
    if (ev->type() == QEvent::MouseButtonPress && Label2.contains(qobject_cast<QLabel*>(obj))) {
        // every table of the farm file takes the working farm's code
        QString error;
        // Three outcomes: success shows the closing message, a failure with a text shows it, and a
        // failure without a text ends in silence.
        if (fAsignaIdExpTablas(error))
            fMuestraMensaje(S("Proceso finalizado correctamente"), S("Atención"), Icono::Informacion, QString(),
                            QString(), Boton::Aceptar, 0);
        else if (!error.isEmpty())
            fMuestraMensaje(error, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar, 0);
        // The press is consumed whatever the outcome.
        return true;
    }
    return clsVentanaConsulta::eventFilter(obj, ev);
}

// Field 7 has a lookup that depends on the bulk change, fields 0 and 17 look in the farm file's
// own Ganado table, and the rest go by their row in kAyudas. TipoAyuda is cleared first so that
// nothing remains from the previous lookup.
bool frmConsCenso::fAyudaCampo(int Index) {
    TipoAyuda.clear();
    if (Index == kValorCambio) return fAyudaCambio(fAyudaCambioCenso);
    if (Index == 0)
        return fPonAyuda(*this, fAyudaAnimalesCenso(gConfiguracion().Explotacion.trimmed()), S("Ganado"), 3);
    if (Index == 17) return fPonAyuda(*this, fAyudaSeriesCenso(), S("Ganado"), 3);
    return fPonAyudaFiltro(*this, Index, kAyudas);
}

// Checks a field by its number. A field with neither a catalogue nor a case here, such as the
// remarks in 25, passes unchecked.
void frmConsCenso::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    Q_UNUSED(Tipo);
    QLineEdit* c = fCampoVerificado(Index, Ack);
    if (!c) return;
    const QString t = c->text();
    const QString farm = gConfiguracion().Explotacion.trimmed();
    if (Index == 1) {
        // An empty short number is proposed from the code in field 0: a code ending in 567890
        // gives 7890. A code of fewer than four characters is taken whole, and an empty one leaves
        // the field empty.
        if (t.isEmpty()) c->setText(Campo[0]->text().trimmed().right(4));
        return;
    }
    // Goes before the switch: a true result means the field was dealt with against its catalogue,
    // so the cases below serve only the others.
    if (fVerificaCatalogo(Index, t, kCatalogos, Ack)) return;
    switch (Index) {
    case 6:
    case 17: {
        // A blank means no filter and is accepted. Otherwise the value must appear in the working
        // farm's census, in GuiaAlta for field 6 or SerieLote for field 17. The field labelled
        // "Lote" is this last one; the Lotes table belongs to field 4, labelled "Corral".
        if (t.trimmed().isEmpty()) return;
        const QString columna = Index == 6 ? S("GuiaAlta") : S("SerieLote");
        if (fEnCenso(farm, t.trimmed(), columna))
            Desc->setText(t.trimmed());
        else
            pFalla(Index == 6 ? S("Guia de Alta no exite") : S("Lote NO Existe"), Ack);
        return;
    }
    case 9:
    case 11:
    case 23: pVerificaFechaDesde(c, Ack); return;
    case 10:
    case 12:
    // The closing date is checked against the field just before it: 10 against 9, 12 against 11,
    // 24 against 23. The two dates of a range must therefore keep consecutive numbers.
    case 24: pVerificaFechaHasta(Campo[Index - 1], c, false, Ack); return;
    case 20:
    case 21:
    case 26:
    case 27: pVerificaNumero(t, Ack); return;
    case kValorCambio: pVerificaCambio(fValidaCambioCenso, c, Ack); return;
    default:
        return;
    }
}

// ---- the grid ----

clsFiltroCenso frmConsCenso::fFiltro() const {
    // Ties each part of the common animal filter to a field number. Renumbering a field means
    // changing it here as well as in pConstruye, kAyudas, kCatalogos and LPVerifCampo; a number
    // left behind would filter one column by another's text without any error.
    static constexpr clsCamposAnimal campos{
        .codigo = 0, .numAbre = 1, .causaAlta = 2, .raza = 3, .corral = 4, .procedencia = 5, .guiaAlta = 6,
        .clavControl = 8, .nacDesde = 9, .nacHasta = 10, .altaDesde = 11, .altaHasta = 12, .numLidia = 13, .codAsoc1 = 14,
        .codAsoc2 = 15, .explotaOrigen = 16, .serieLote = 17, .razaTrabajo = 19, .tipoAnimal = 18, .granja = 22,
        .edadDesde = 20, .edadHasta = 21, .mesesDesde = 26, .mesesHasta = 27};
    clsFiltroCenso f;
    pLeeFiltroAnimal(campos, CmbAnio, CmbMes, f);
    // The weaning dates and the remark have no entry in campos, so they are read one by one.
    f.desteteDesde = fFechaFiltro(23);
    f.desteteHasta = fFechaFiltro(24);
    f.observa = fTextoFiltro(25);
    // Each later attribute is entered under its census column even when its text is blank.
    for (const auto& [columna, campo] : mCamposLinea) f.columnas.insert(S(columna), campo->text().trimmed());
    // The same mHoy is passed to fLeeGridCenso, so the filter and the rows read start from one
    // date.
    f.hoy = mHoy;
    return f;
}

// Clears both results before anything else, so the caller never sees those of an earlier query.
// The leading :: in the last line is needed: without it the name would be taken as this method and
// not as the free function that writes the query.
void frmConsCenso::pDameSQLCenso(QString& sql, QVariantList& valores) const {
    sql.clear();
    valores.clear();
    if (!bListo) return;
    ::pDameSQLCenso(fFiltro(), sql, valores);
}

void frmConsCenso::pCargaGridCenso() {
    QString sql;
    QVariantList valores;
    pDameSQLCenso(sql, valores);
    clsModeloReport* m = elGrid->fModelo();
    // With chkMantaner ticked the rows found are added to those already in the grid. The clearing
    // comes before the test of the query, so without the tick an empty query still leaves an empty
    // grid.
    if (!chkMantaner->isChecked()) m->pBorraFilas();
    if (sql.isEmpty()) return;
    QString error;
    int leidas = 0;
    const bool ok = fLeeConProgreso([&](const std::function<void(int, int)>& progreso) {
        return fLeeGridCenso(sql, valores, mHoy, *m, leidas, error, progreso);
    });
    elGrid->pRedibuja();
    // Counts the rows the grid holds, kept ones included, and not just those of this reading. With
    // 30 rows kept and 12 added it shows 42. It is also updated after a failed read, before the
    // error message.
    lblTotal->setText(S("Total ") + QString::number(m->fNumFilas()));
    if (!ok)
        fMuestraMensaje(S("Ocurrió un error en la carga de Datos"), S("ERROR"), Icono::Error, error, QString(),
                        Boton::Aceptar);
}

// Opens fGanado on a new animal or on the one in the given row; with nuevo the row is not looked
// at, which is why pAccion can pass -1.
void frmConsCenso::pAbreFicha(int fila, bool nuevo) {
    QString elCodigo;
    if (nuevo) {
        elCodigo = fSeleccionGanadoNuevo();
    } else {
        const clsModeloReport* m = elGrid->fModelo();
        // Also covers a grid without a current row, provided its number falls outside the rows
        // held.
        if (fila < 0 || fila >= m->fNumFilas()) return;
        const QString codigo = m->fTexto(fila, CeldaCenso::Codigo).trimmed();
        if (codigo.isEmpty()) return;
        // The entry date goes with the code in the selection handed to the card, so both columns
        // must be present in the grid.
        const QDate alta = m->fValor(fila, CeldaCenso::FechaAlta).toDate();
        elCodigo = fSeleccionFichaCensoAlta(codigo, alta);
    }
    pAbreVentana(S("fGanado"), elCodigo);
}

// posicion is the number given by the panel's ItemClick, so the links must keep the numbers used
// here. Both 2 and 3 open the card of the current row, and a number without a case does nothing.
void frmConsCenso::pAccion(int posicion) {
    switch (posicion) {
    case 1: pAbreFicha(-1, true); break;
    case 2:
    case 3:
        if (elGrid->fModelo()->fNumFilas() > 0) pAbreFicha(elGrid->fFilaActual(), false);
        break;
    case 4: pImprimeCenso(); break;
    case 5: pConsultaSexoRaza(); break;
    case 10: fMarco()->close(); break;
    default: break;
    }
}

// ---- bulk modification ----

void frmConsCenso::pModificacionMasivaCenso() {
    // The empty value is tested first, so the user is not asked to accept a change that has
    // nothing to write.
    if (Campo[kValorCambio]->text().isEmpty() || !fCambioAceptado()) return;
    // The entry, the marked codes and the value are copied before the run, so the change works on
    // what was chosen when it was accepted, whatever happens to the controls later.
    const int entrada = cmdCambio->currentIndex();
    const QStringList codigos = fCodigosMarcados();
    const QString valor = Campo[kValorCambio]->text();
    // The lambda holds the census's own part of the change; a false result ends here, without the
    // closing message or the reminder below.
    if (!fEjecutaCambio(int(codigos.size()), [&](bool& cuentaFallida, QString& error, const auto& hechos) {
            return fModificaCenso(entrada, valor, codigos, cuentaFallida, error, hechos);
        }))
        return;
    fMuestraMensaje(S("Proceso Finalizado Correctamente"), S("INFORMACION"), Icono::Informacion, QString(), QString(),
                    Boton::Aceptar);
    const QString nombre = cmdCambio->currentText();
    // Compares the text shown in the list, not its position, so renaming either entry would
    // silence the reminder.
    if (nombre == S("Sexo") || nombre == S("FechaAlt"))
        fMuestraMensaje(S("Recuerde que para que estos cambios surjan efectos,\rdeberá abrir y volver a regenerar el libro."),
                        S("INFORMACION"), Icono::Informacion, QString(), QString(), Boton::Aceptar);
}

// ---- printing ----

void frmConsCenso::pRellenaTempCensoGana(bool& ok) {
    // Only the codes marked in the grid are handed to the temporary table. The result of filling
    // it comes back to the caller in ok.
    pRellenaTemp(ok, [this](bool& hecho, QString& error) {
        pCreaTempCensoGana(S("TempCensoGana"), hecho, fCodigosMarcados(), &error);
    });
}

void frmConsCenso::pImprimeCenso() {
    bool ok = true;
    // The table is filled again for each printing, and the listing is not started if that fails.
    pRellenaTempCensoGana(ok);
    if (ok)
        pImprimeListado(
            [](bool barras, int orden, const QString& titulo, bool graficos, QString& error, const QString& ruta) {
                return fImprimeCenso(barras, orden, titulo, graficos, error, ruta);
            });
}

// ---- summaries ----

void frmConsCenso::pConsultaSexoRaza() {
    // Before pCarga has finished filling the lists there is no filter worth passing on, the same
    // rule pDameSQLCenso follows.
    if (!bListo) return;
    // Created without a parent and on the heap, because the window has to outlive this method.
    auto* w = new frmConsultaCenso;
    // The summary gets the condition and its bound values from the current fields, not from the
    // rows in the grid: a filter typed but not yet loaded counts, and rows kept by chkMantaner do
    // not.
    pDameSQLSexoRaza(fFiltro(), w->mCrite, w->mValoresCrite);
    // True as soon as either sex box is ticked.
    w->booSexo = chkMacho->isChecked() || chkHembras->isChecked();
    w->leLlaman = true;
    w->fForm = this;
    // Called after the criteria and the flags are set, so that they are in place while the summary
    // loads.
    w->pCarga();
    w->pMuestra();
}

