/*
 * Queries disease records by a large set of filters and shows them in a grid, from which rows can
 * be deleted or changed in bulk, printed, or followed to the record or the animal's card. The
 * constructor builds the widgets; pCarga then fills the lists, the default options, the columns
 * and the task panel. LPVerifCampo checks one field at a time, and fFiltro turns the widgets into
 * the tFiltroEnfermedades that both the grid and the printed listing use. Bulk deletion and change
 * work on the marked rows and reload the grid when they succeed.
 */
#include "health/diseases/ui/frmConstEnfermedades.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "masters/Comprobaciones.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "framework/RutinasForm.h"
#include "framework/ui/CombosAnioMes.h"
#include "framework/ui/FFechas.h"
#include "framework/ui/Formularios.h"
#include "health/diseases/LibroEnfermedades.h"
#include "health/diseases/ui/frmManEnfermedades.h"
#include "health/treatments/FicherosTratamiento.h"
#include "health/treatments/ui/OpcionesTratamientos.h"
#include "platform/clsConexionBD.h"
#include "platform/clsModeloReport.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"
#include "masters/AyudasGanado.h"
#include "platform/TextoFuente.h"
#include "reports/ui/SacaListado.h"

namespace {
namespace C = CeldaEnfermedad;
// Campo(0) ... Campo(35); Campo(8) holds the mass change's value
constexpr int kCampos = 36;
constexpr int kValor = 8;  // the mass change's value

const clsAyudaFiltro kAyudas[] = {
    {4, "TipEnfermedades", "TipEnfermedades", 2}, {5, "procedencias", "procedencias", 2},
    {7, "Veterinarios", "Veterinarios", 2},       {9, "Granjas", "Granjas", 2},
    {10, "Razas", "Razas", 2},                    {11, "Claves", "Claves", 2},
    {18, "Causas", "Causas", 2},                  {22, "procedencias", "procedencias", 2},
    {24, "Causas", "Causas", 2},                  {25, "Lotes", "Lotes", 2},
    {34, "RazaTra", "RazaTra", 2},                {35, "TipoAnimal", "TipoAnimal", 2},
};
// The fields checked against a shared table; the name goes to Desc after the prefix.
const clsCatalogoFiltro kCatalogos[] = {
    {4, "TipEnfermedades", "", "Código de Enfermedad no existe"},
    {5, "Procedencias", "Procedencia...: ", "Código de Procedencia no Existe"},
    {7, "Veterinarios", "", "Código de Veterinario no existe"},
    {10, "Razas", "Raza..: ", "Código de Raza no Existe"},
    {11, "Claves", "Clave Control....: ", "Clave no Existe"},
    {18, "Causas", "Causa...: ", "Código de Causa no Existe"},
    {22, "Procedencias", "Procedencia...: ", "Código de Procedencia no Existe"},
    {24, "Causas", "Causa...: ", "Código de Causa no Existe"},
    {25, "Lotes", "Lote....: ", "Código de Lote no Existe"},
    {34, "RazaTra", "Raza de Trabajo...: ", "Raza de Trabajo no Existe"},
    {35, "TipoAnimal", "Tipo de Animal...: ", "Tipo de Animal no Existe"},
};
// The fields whose text is put in capitals when checked.
bool fMayusculas(int i) {
    switch (i) {
    case 0: case 5: case 10: case 11: case 18: case 22: case 24: case 25: case 34: case 35: return true;
    default: return false;
    }
}
// The "from" field of each "to" field of the animal's dates, whose empty "to" takes the "from".
int fDesdeAnimal(int hasta) {
    switch (hasta) {
    case 13: return 12;
    case 15: return 14;
    case 20: return 19;
    // -1 is no index of Campo. LPVerifCampo asks only for 13, 15 and 20, so a new pair of animal
    // dates needs its case both here and there.
    default: return -1;
    }
}

}  // namespace

frmConstEnfermedades::frmConstEnfermedades(QWidget* parent) : clsConsultaSanidad(S("frmConstEnfermedades"), parent) {
    setWindowTitle(S("Consulta de Enfermedades"));
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(2, 2, 2, 2);
    // One entry per field index, kCampos in all: the date fields 1, 2, 12 to 15, 19 and 20 have
    // 10, the length of dd/mm/yyyy. A field added without its entry would get 0.
    static const int longitudes[kCampos] = {20, 10, 10, 0, 4,  4, 0,  4,  0,  4,  4,  10, 10, 10, 10, 10, 5, 5,
                                            4,  10, 10, 18, 4, 20, 4, 4,  18, 18, 5,  5,  18, 20, 20, 20, 4, 4};
    // Grid row, grid column, caption and one or two field indexes: the entry with 14 and 15 puts
    // the pair of entry dates in row 2, column 0. Columns go up in twos, which gives four criteria
    // a row. The fields need not follow the order of their indexes.
    static const clsCriterioFiltro criterios[] = {
        {0, 0, "Nº identificación..: ", 0},     {0, 2, "Fecha.......:", 1, 2},
        {0, 4, "Sintomatología......:", 3},     {0, 6, "Enfermedad......:", 4},
        {1, 0, "Medidas....:", 6},              {1, 2, "Veterinario..:", 7},
        {1, 4, "Procedencia..:", 5},            {1, 6, "Granja.:", 9},
        // the date pairs in the first two columns, the widest, so that each shows its whole
        // dates in a screen's width
        {2, 0, "Fecha Alta D/H...:", 14, 15},   {2, 2, "Fecha Nacimiento D/H...:", 12, 13},
        {2, 4, "Raza..:", 10},                  {2, 6, "Clav. Control...:", 11},
        {3, 0, "Edad..:", 16, 17},              {3, 2, "Fecha Baja D/H:", 19, 20},
        {3, 4, "Causa Baja..:", 18},            {3, 6, "Guia Baja:", 21},
        {4, 0, "Destino........:", 22},         {4, 2, "Cod. Explot. Origen..:", 23},
        {4, 4, "Causa Alt..:", 24},             {4, 6, "Corral..:", 25},
        {5, 0, "Num Abre", 26},                 {5, 2, "Meses en Explotación.:", 28, 29},
        {5, 4, "Lote..:", 27},                  {5, 6, "Guia Alta.......:", 30},
        {6, 0, "Nº Lidia....................:", 31}, {6, 2, "Cod. Asoc. 1.:", 32},
        {6, 4, "Cod. Asoc. 2............:", 33}, {6, 6, "Raza de Trabajo..:", 34},
        {7, 0, "Tipo de Animal..:", 35},
    };
    const clsPanelCriterios p = fPonFiltros(longitudes, criterios);
    // four criteria a row with their long captions: close together, to fit a 1024-pixel screen
    p.rejilla->setHorizontalSpacing(3);
    // the lists in rows of their own, each as wide as its longest item
    QHBoxLayout* listas = p.fPonFilaListas(7, 2, 6);
    CmbAnio = p.fPonLista(listas, "Año de Alta...:", "CmbAnio");
    CmbMes = p.fPonLista(listas, "Meses de Alta...:", "CmbMes");
    cmbAnioBaj = p.fPonLista(listas, "Año de Baja..:", "cmbAnioBaj");
    QHBoxLayout* bajas = p.fPonFilaListas(8, 4, 4);
    chNotFecBaja = new QCheckBox(S("Not Fecha Baja"), p.panel);
    chNotFecBaja->setObjectName(S("chNotFecBaja"));
    clsPanelCriterios::pPonEnFila(bajas, chNotFecBaja);
    cmbMesBaj = p.fPonLista(bajas, "Meses de Baja..:", "cmbMesBaj");

    // the kind of disease
    p.rejilla->addWidget(fGrupoOpciones(p.panel, "", "fraEnfermedad",
                                        {"Enfermedad infecciosa", "Enfermedad Parasitaria", "Todas", "Otra Enfermedad"},
                                        lblEnferme, "lblEnferme"),
                         8, 0, 1, 4);
    p.rejilla->addWidget(fGrupoSexo(p.panel, chkMacho, chkHembras, chkTodos, false), 9, 0, 1, 2);
    p.rejilla->addWidget(fGrupoOpciones(p.panel, "", "fraMuertes", {"Muertes", "No Muertes", "Todos"}, rdoMuertes,
                                        "rdoMuertes"),
                         9, 2, 1, 2);
    Desc = fPonDesc(p.rejilla, 9, 4);
    pPonTotalProgreso(p.panel, p.rejilla, 9, 6, 2, lblTotal, Progreso);
    pListasEnteras(p.panel);
    raiz->addWidget(p.panel);

    pPonCuerpo(raiz, S("Consulta de Enfermedades"));
    elgrid->setObjectName(S("elgrid"));
    // the mass change: the column, the value (Campo(8)) and "Iniciar"
    panelModif = fPonCambio("panelModif", fTextosCambioEnfermedad(), kValor, [this] { pCambioMasivoEnfermedades(); });

    pBotonesOcultosConsulta(this, p.rejilla, 9, 8, p.panel);
    // The order becomes 0 to 7, 9 to 35 and then 8, so the mass change's value comes after the
    // filters although its index lies among them.
    QVector<int> orden;
    for (int i = 0; i < kCampos; ++i)
        if (i != kValor) orden << i;
    orden << kValor;
    pOrdenCampos(orden);
    pAjustaOpciones(this);

    pMenuImprimirGrid(this, elgrid, [this] { pImprimeGrid(); });
    pAbreAlDobleClic([this](int fila) { pAbreFicha(fila); });
}

void frmConstEnfermedades::pCarga() {
    pLlenaAniosMeses(CmbAnio, CmbMes);
    pLlenaAniosMeses(cmbAnioBaj, cmbMesBaj);
    // With these three defaults fFiltro leaves infeciosa, sexo and muerte as null strings, so no
    // kind, sex or death is asked for.
    lblEnferme[2]->setChecked(true);
    chkTodos->setChecked(true);
    rdoMuertes[2]->setChecked(true);
    pColumnasEnfermedades(*elgrid->fModelo());
    elgrid->pRedibuja();
    pFormateaGrid(elgrid);
    const int g = fPonGrupoAcciones([this](int fila) { pAbreFicha(fila); }, [this] { pBorraMarcados(); },
                                    [this] { pImprimeListadoEnfermedades(); }, panelModif);
    fPonEnlace(g, S("Mostrar Datos"), S("COMPUTER_16"), [this] { pCargaGridEnfermedades(); });
    // The link's number is kept because fWidgetItem needs it, with the group's, to find the button
    // whose caption is rewritten below.
    const int libro = fPonEnlace(g, S("Imprimir ANEXO XV HOJA DE ENFERMEDADES INFECCIOSAS Y PARASITARIAS"), S("Libro"),
                                 [this] { pImprimeLibroEnfermedades(); });
    // the book's long caption on two lines, so that the panel leaves the grid its room
    if (auto* b = qobject_cast<QToolButton*>(TaskPanel->fWidgetItem(g, libro)))
        b->setText(S("Imprimir ANEXO XV HOJA DE ENFERMEDADES\nINFECCIOSAS Y PARASITARIAS"));
    fPonEnlace(g, S("Ir ficha Animal"), S("HISTORICOCROTAL"), [this] { pFichaAnimal(); });
    fPonEnlace(g, S("Salir"), S("CANCELA_16"), [this] { pSalir(); });
    lblTotal->setText(S("Total..: 0"));
    pCierraPanel();
}

bool frmConstEnfermedades::fAyudaCampo(int Index) {
    mTipoFiltro.clear();
    TipoAyuda.clear();
    if (Index == 0)
        return fPonAyuda(*this, fAyudaAltasHistorico(), S("HistGana"), 3);
    if (Index == 27)
        return fPonAyuda(*this,
                         fAyudaSeriesBajasHistorico(fExplotacionActual()),
                         S("HistGana"), 3);
    // The value's lookup follows the column picked in cmdCambio, whose positions are read as
    // CambioEnfermedad values. A column other than disease type and veterinarian has no lookup and
    // gives false.
    if (Index == kValor) {
        const int c = cmdCambio->currentIndex();
        if (c == int(CambioEnfermedad::TipEnfermedad))
            return fPonAyuda(*this, S("TipEnfermedades"), S("TipEnfermedades"), 2);
        if (c == int(CambioEnfermedad::Veterinario))
            return fPonAyuda(*this, S("Veterinarios"), S("Veterinarios"), 2);
        return false;
    }
    return fPonAyudaFiltro(*this, Index, kAyudas);
}

void frmConstEnfermedades::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    Ack = true;
    QLineEdit* c = Campo.value(Index, nullptr);
    if (!c) return;
    // Pending events are handled before the check, but mouse and keyboard input is held back, so
    // the user cannot type or click in the middle of it.
    if (Tipo == QLatin1String("LostFocus")) QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Capitals come first, so that the checks below search with the same text that the field then
    // shows and fFiltro reads.
    if (fMayusculas(Index)) c->setText(c->text().toUpper());
    // the record's dates: a "to" left empty stays empty
    if (fVerificaRango(Index, {1}, Ack)) return;
    const QString t = c->text().trimmed();
    const auto falla = [&](const QString& m) { pRechaza(Ack, m); };
    QString mensaje;
    switch (Index) {
    case 12:
    case 14:
    case 19:
        if (!fVerificaFechaDesde(c, mensaje)) falla(mensaje);
        return;
    case 13:
    case 15:
    case 20:
        if (!fVerificaFechaHasta(Campo[fDesdeAnimal(Index)], c, mensaje)) falla(mensaje);
        return;
    case 30:
        if (t.isEmpty()) return;
        if (!fExisteEnFicheros({.columna = S("GuiaAlta"), .valor = t})) return falla(S("Guia de Alta no exite"));
        Desc->setText(t.toUpper());
        return;
    case kValor:
        // The combo's position is read as the column to change. An empty disease type is refused,
        // whereas an empty date is first replaced by today's and then checked like a typed one.
        switch (CambioEnfermedad(cmdCambio->currentIndex())) {
        case CambioEnfermedad::TipEnfermedad:
            if (t.isEmpty() || !fExisteCatalogo(S("TipEnfermedades"), t)) falla(S("Codigo Incorrecto"));
            return;
        case CambioEnfermedad::Fecha:
            if (t.isEmpty()) c->setText(QDate::currentDate().toString(S("dd/MM/yyyy")));
            if (!fCompletaFechaCampo(c)) falla(S("Formato de Fecha Incorrecto"));
            return;
        default:
            return;
        }
    default:
        break;
    }
    const clsCatalogoFiltro* k = fCatalogoFiltro(Index, kCatalogos);
    if (!k || t.isEmpty()) return;
    QString nombre;
    if (!fNombreCatalogo(S(k->tabla), t, nombre)) {
        if (Index == 5 || Index == 22) Desc->clear();
        return falla(S(k->mensaje));
    }
    nombre = nombre.trimmed();
    // For field 10 and the name "Retinta " the result is "Raza..: RETINTA": trimmed, put in
    // capitals, cut to 29 characters and only then given its prefix, which therefore does not
    // count towards the 29.
    if (Index == 4 || Index == 7 || Index == 5 || Index == 22 || Index == 10) nombre = nombre.toUpper();
    if (Index == 10) nombre = nombre.left(29);
    Desc->setText(S(k->prefijo) + nombre);
}

// Reads the widgets as they stand and checks nothing, so both callers run fVerificaTodos first. Of
// the helpers, t takes the text as typed, dia makes a date of it and meses a number. Index 8 is
// left out because it holds the mass change's value, not a condition.
tFiltroEnfermedades frmConstEnfermedades::fFiltro() const {
    tFiltroEnfermedades f;
    const auto t = [this](int i) { return Campo[i]->text(); };
    const auto dia = [this](int i) { return fFechaDeTexto(Campo[i]->text().trimmed()); };
    const auto meses = [this](int i) { return fNumeroFiltro(Campo[i]->text()); };
    f.codigo = t(0);
    f.fechaDesde = dia(1);
    f.fechaHasta = dia(2);
    f.sintomas = t(3);
    f.tipo = t(4);
    f.procedencia = t(5);
    f.medidas = t(6);
    f.veterinario = t(7);
    f.granja = t(9);
    f.raza = t(10);
    f.clavControl = t(11);
    f.nacDesde = dia(12);
    f.nacHasta = dia(13);
    f.altaDesde = dia(14);
    f.altaHasta = dia(15);
    f.edadDesde = meses(16);
    f.edadHasta = meses(17);
    f.causaBaja = t(18);
    f.bajaDesde = dia(19);
    f.bajaHasta = dia(20);
    f.guiaBaja = t(21);
    f.destino = t(22);
    f.explotaOrigen = t(23);
    f.causaAlta = t(24);
    f.corral = t(25);
    f.numAbre = t(26);
    f.serieLote = t(27);
    f.estanciaDesde = meses(28);
    f.estanciaHasta = meses(29);
    f.guiaAlta = t(30);
    f.numLidia = t(31);
    f.codAsoc1 = t(32);
    f.codAsoc2 = t(33);
    f.razaTrabajo = t(34);
    f.tipoAnimal = t(35);
    // Button 2, "Todas", gives a null string and button 3 gives N. The order is not that of the
    // capture dialog, where button 2 is the other kind.
    f.infeciosa = lblEnferme[0]->isChecked() ? S("I") : lblEnferme[1]->isChecked() ? S("P")
                                               : lblEnferme[3]->isChecked() ? S("N")
                                                                            : QString();
    f.sexo = chkMacho->isChecked() ? S("M") : chkHembras->isChecked() ? S("H") : QString();
    f.muerte = rdoMuertes[0]->isChecked() ? S("S") : rdoMuertes[1]->isChecked() ? S("N") : QString();
    f.notFecBaja = chNotFecBaja->isChecked();
    pPonAniosMeses(f, CmbAnio, CmbMes, cmbAnioBaj, cmbMesBaj);
    return f;
}

// The grid is emptied before the fields are checked, so that a refused filter does not leave the
// rows of an earlier search looking like its answer. fBusca receives the load as a function that
// fills a count and an error text and reports progress; the text is shown only when fBusca gives
// false.
void frmConstEnfermedades::pCargaGridEnfermedades() {
    pVaciaGrid();
    lblTotal->setText(S("Total..: 0"));
    if (!fVerificaTodos()) return;
    QString error;
    if (!fBusca([this](int& n, QString& e, const fnProgreso& progreso) {
            return fCargaEnfermedades(*elgrid->fModelo(), fFiltro(), n, e, progreso);
        }, error))
        pError(error);
}

void frmConstEnfermedades::pBorraMarcados() {
    if (!fConfirmaBorrado()) return;
    int error = 0;
    QString descripcion;
    // On failure the method returns without reloading, so the grid still shows the rows from
    // before the attempt. On success the reload reads the records again without the deleted ones.
    if (!fBorraEnfermedades(fEnfermedadesMarcadas(*elgrid->fModelo()), error, descripcion)) {
        pError(S("Proceso finalizado con errores"));
        return;
    }
    pAvisoFinalizado();
    pCargaGridEnfermedades();
}

void frmConstEnfermedades::pCambioMasivoEnfermedades() {
    if (!fCambioListo(kValor)) return;
    const int i = cmdCambio->currentIndex();
    // currentIndex is -1 when no column is chosen; that is turned into Ninguno instead of being
    // cast to the enum.
    const CambioEnfermedad columna = i < 0 ? CambioEnfermedad::Ninguno : CambioEnfermedad(i);
    int error = 0;
    QString descripcion;
    if (!fCambioMasivoEnfermedades(columna, Campo[kValor]->text(), fEnfermedadesMarcadas(*elgrid->fModelo()), error,
                                   descripcion)) {
        pError(S("La Actualización no ha sido posible"));
        return;
    }
    pAvisoCambio(columna == CambioEnfermedad::Fecha);
    // The reload applies the filters again, so a changed row may leave the grid: with the type
    // filter on 1, rows changed to type 2 no longer match.
    pCargaGridEnfermedades();
}

void frmConstEnfermedades::pImprimeListadoEnfermedades() {
    if (!fVerificaTodos()) return;
    // The filter is built from the fields when the listing is made, not taken from the grid, so
    // the listing follows the present fields even if the grid still shows an earlier search.
    fSacaListado(
        [&](QString& error) { return fImprimeListadoEnfermedades(fFiltro(), txtTitulo->text(), error, mRutaExporta); });
}

void frmConstEnfermedades::pImprimeLibroEnfermedades() {
    int lineas = 0, error = 0;
    QString descripcion;
    // The book is filled before any dates are asked for; the range goes to the printing alone.
    // With no lines the method ends here, without a prompt or a message.
    if (!fLlenaLibroEnfermedades(lineas, error, descripcion)) {
        pMensajeErrorBD(error, S("pImprimeLibroEnfermedades"), descripcion);
        return;
    }
    if (lineas == 0) return;
    const QDate hoy = QDate::currentDate();
    QString desde, hasta;
    FFechas prompt(this);
    prompt.DameFechas(QString::number(hoy.year()), QString::number(hoy.month()), desde, hasta);
    // t is taken by value because replace changes the string: "01-03-2024" becomes "01/03/2024"
    // while desde and hasta keep their text.
    const auto fecha = [](QString t) { return fFechaDeTexto(t.replace(QLatin1Char('-'), QLatin1Char('/'))); };
    if (desde.trimmed().isEmpty() || hasta.trimmed().isEmpty()) return;
    // desde, hasta and fecha are captured by reference, so the printing has to be done before this
    // method returns.
    fSacaListado(
        [&](QString& error) { return fImprimeLibroEnfermedades(fecha(desde), fecha(hasta), error, mRutaLibro); });
}

// The record opened from the query; once it closes (a line saved or deleted) the query shows
// the lines again under its filters.
void frmConstEnfermedades::pAbreFicha(int fila) {
    // A negative row stands for no row, and the record is then opened with an empty key. A real
    // row whose key is not valid opens nothing.
    const tClaveEnfermedad clave = fila < 0 ? tClaveEnfermedad{} : fClaveFila(*elgrid->fModelo(), fila);
    if (fila >= 0 && !clave.fValida()) return;
    frmManEnfermedades* ficha = frmManEnfermedades::fAbre(this, clave);
    if (!ficha) return;
    // The reload waits for the event loop, so it runs outside the record's closing signal. The
    // query itself may be gone by then: the connection and the timer are both tied to it, and yo
    // is tested once more before use.
    QPointer<frmConstEnfermedades> yo(this);
    connect(ficha, &clsVentanaDatos::cerrada, this, [yo] {
        QTimer::singleShot(0, yo, [yo] {
            if (yo) yo->pCargaGridEnfermedades();
        });
    });
}

void frmConstEnfermedades::pFichaAnimal() {
    const clsModeloReport* m = elgrid->fModelo();
    const int fila = elgrid->fFilaActual();
    if (m->fNumFilas() == 0 || fila < 0) return;
    const QString codigo = m->fTexto(fila, C::Codigo).trimmed();
    if (codigo.isEmpty()) return;
    const QString farm = fExplotacionActual();
    // The working farm's census is tried first. An animal not found there opens the history
    // window, whose selection takes the code alone, without the farm.
    if (fEnCenso(farm, codigo)) {
        fAbreVentanaRegistrada(S("fGanado"), fSeleccionFichaCensoEnfermedades(codigo, farm),
                               this);
        return;
    }
    fAbreVentanaRegistrada(S("frmHistor"), fSeleccionFichaHistoricoCodigo(codigo), this);
}
