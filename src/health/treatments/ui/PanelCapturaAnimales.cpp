/*
 * Builds and drives the common body of the windows that capture treatments for many animals:
 * filters, grid, side menu and calendar. pConstruye must run first, since it creates the widgets
 * and sets `ventana`, which the other methods use; pCarga then sets the starting state and
 * pPonMenu the links that pAccion answers by position. A search goes from the fields to a filter
 * (fFiltro), to SQL and on to the grid model (pCargaAnimales), and fAnimales hands the rows on
 * with their marks. `codigos` is shared with the loader and has to stay in step with the grid
 * rows.
 */
#include "health/treatments/ui/PanelCapturaAnimales.h"

#include <QApplication>
#include <QCalendarWidget>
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
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/Enganches.h"
#include "framework/ui/CabezaVentana.h"
#include "masters/AyudasGanado.h"
#include "masters/Comprobaciones.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "framework/ui/CombosAnioMes.h"
#include "framework/ui/CuerpoConsulta.h"
#include "health/treatments/ui/OpcionesTratamientos.h"
#include "framework/ui/EnlacesPanel.h"
#include "framework/ui/Formularios.h"
#include "framework/ui/clsVentanaDatos.h"
#include "framework/ui/LecturaCrotalVentana.h"
#include "health/treatments/FicherosTratamiento.h"
#include "platform/clsConexionBD.h"
#include "platform/clsModeloReport.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"
#include "platform/TextoFuente.h"

namespace {

// Fields are addressed by fixed index throughout, so a new one must also be given a length, a tab
// position and a place in fFiltroAnimalDeCampos.
constexpr int kCampos = 18;  // Campo(17): the series

// The grid's columns: caption, width, resizable.
const clsColumnaConsulta kColumnas[CeldaTrat::Total] = {
    {"Num. Identificativo", 100, true}, {"F. Nac", 80, true},       {"Sexo", 80, true},
    {"Raza", 200, true},                {"F.Alta", 80, true},       {"Procedencia", 300, true},
    {"Causa", 300, true},               {"Guia Alta", 100, true},   {"N. Abre", 50, true},
    {"Edad", 50, true},                 {"", 20, false},            {"IdExp", 30, true},
};
constexpr int kTwipsColumna = 15;

// The fifth of the ten pictures of the grid's strip: the mark.
QIcon fIconoMarca() { return fIconoRecurso(S("TICK")).isNull() ? fIconoRecurso(S("VALIDAR_16")) : fIconoRecurso(S("TICK")); }

// Ack turns false only once the user has closed the message; pVerificaCampo sets it to true
// beforehand, so a check that finds nothing wrong need not touch it.
void pFalla(const QString& mensaje, bool& Ack, const QString& titulo = S("ERROR")) {
    fMuestraMensaje(mensaje, titulo, Icono::Error, QString(), QString(), Boton::Aceptar);
    Ack = false;
}

}  // namespace

// `fecha` is the caller's own string: the calendar handler keeps a reference to it, so it must
// live as long as the window. The same holds for this panel, which the handlers capture as `this`.
void clsPanelCapturaAnimales::pConstruye(clsVentanaDatos& v, const QString& rotuloFecha, QString& fecha) {
    ventana = &v;
    auto* raiz = new QVBoxLayout(&v);
    raiz->setContentsMargins(2, 2, 2, 2);

    rejilla = fRejillaFiltros(&v, SSPanel1);
    for (int i = 0; i < kCampos; ++i) v.fAnadeCampo();
    // One length per field index. An entry left out would be 0, and that field would accept no
    // text. The date fields (9 to 12, 14 and 15) take 10 characters, just enough for dd/mm/yyyy.
    const int longitudes[kCampos] = {20, 10, 4, 4, 4, 4, 18, 4, 10, 10, 10, 10, 10, 4, 10, 10, 18, 18};
    auto& Campo = v.Campo;
    for (int i = 0; i < kCampos; ++i) Campo[i]->setMaxLength(longitudes[i]);
    pPonFiltro(rejilla, 0, 0, S("Código..:"), Campo[0]);
    pPonFiltro(rejilla, 0, 2, S("Num Abre.:"), Campo[1]);
    pPonFiltro(rejilla, 0, 4, S("Causa Alta.:"), Campo[2]);
    pPonFiltro(rejilla, 0, 6, S("Raza...:"), Campo[3]);
    pPonFiltro(rejilla, 1, 0, S("Corral..:"), Campo[4]);
    pPonFiltro(rejilla, 1, 2, S("Procedencia...:"), Campo[5]);
    pPonFiltro(rejilla, 1, 4, S("Guía Alta..:"), Campo[6]);
    pPonFiltro(rejilla, 1, 6, S("Clav. Control..:"), Campo[8]);
    pPonFiltro(rejilla, 2, 0, S("Fecha Nacimiento D/H.:"), Campo[9], Campo[10]);
    pPonFiltro(rejilla, 2, 2, S("Fecha Alta D/H.:"), Campo[11], Campo[12]);
    pPonFiltro(rejilla, 2, 4, S("Lote..:"), Campo[17]);
    const clsPanelCriterios listas{&v, SSPanel1, rejilla};
    CmbAnio = listas.fPonLista(3, 0, "Año Alta..:", "CmbAnio");
    CmbMes = listas.fPonLista(3, 2, "Mes Alta..:", "CmbMes");
    // The options are given as member, object name and text, so this is a different overload from
    // the one in OpcionesTratamientos.cpp, which numbers its names.
    rejilla->addWidget(fGrupoOpciones(SSPanel1, "", "",
                                      {{&optTodos, "optTodos", "Todos"},
                                       {&optMachos, "optMachos", "Machos"},
                                       {&optHembras, "optHembras", "Hembras"}},
                                      true),
                       3, 4, 1, 2);
    chkHistor = fNombrado<QCheckBox>("chkHistor", S("Datos del Histórico.:"), SSPanel1);
    // Right-to-left layout puts the caption before the box, in line with the other filters, whose
    // labels stand on the left.
    chkHistor->setLayoutDirection(Qt::RightToLeft);
    rejilla->addWidget(chkHistor, 3, 6, 1, 2);
    // the history's filters
    pPonFiltro(rejilla, 4, 0, S("Destino.....:"), Campo[13]);
    pPonFiltro(rejilla, 4, 2, S("Causa Baja.:"), Campo[7]);
    pPonFiltro(rejilla, 4, 4, S("Fecha Baja D/H.:"), Campo[14], Campo[15]);
    pPonFiltro(rejilla, 4, 6, S("Guía de Baja..:"), Campo[16]);
    cmbAnioB = listas.fPonLista(5, 0, "Año de Baja.:", "cmbAnioB");
    cmbMesB = listas.fPonLista(5, 2, "Mes de Baja.:", "cmbMesB");
    // Labels stand in the even columns and fields in the odd ones, so extra width goes to the
    // fields.
    for (int col = 1; col <= 7; col += 2) rejilla->setColumnStretch(col, 1);
    raiz->addWidget(SSPanel1);

    auto* estado = new QHBoxLayout;
    pPonProgreso(&v, estado, Progreso, 1);
    lblTotal = fNombrado<QLabel>("lblTotal", S("Total 0"), &v);
    lblTotal->setMinimumWidth(90);
    estado->addWidget(lblTotal);
    raiz->addLayout(estado);

    // the side menu, the grid, and on the right the tree over the calendar
    auto* cuerpo = new QHBoxLayout;
    auto* caja = new QGroupBox(S("¿Que desea hacer con la vista actual?"), &v);
    auto* capaCaja = new QVBoxLayout(caja);
    capaCaja->setContentsMargins(2, 2, 2, 2);
    LISTA = fNombrado<clsTaskPanel>("LISTA", caja);
    capaCaja->addWidget(LISTA);
    cuerpo->addWidget(caja);
    elGrid = fNombrado<clsReportControl>("elGrid", &v);
    cuerpo->addWidget(elGrid, 1);
    auto* derecha = new QVBoxLayout;
    treLista = fNombrado<QTreeWidget>("treLista", &v);
    treLista->setHeaderHidden(true);
    treLista->setMinimumWidth(220);
    derecha->addWidget(treLista, 1);
    auto* marco = fNombrado<QGroupBox>("marcoFecha", rotuloFecha, &v);
    auto* capaMarco = new QVBoxLayout(marco);
    capaMarco->setContentsMargins(2, 2, 2, 2);
    DatePicker1 = fNombrado<QCalendarWidget>("DatePicker1", marco);
    DatePicker1->setDateRange(QDate(1900, 1, 1), QDate(2050, 12, 31));
    capaMarco->addWidget(DatePicker1);
    btnHoy = fNombrado<QPushButton>("btnHoy", S("Hoy"), marco);
    // Without a focus policy, a click here leaves the focus in the filter being typed, so that
    // field sees no loss of focus.
    btnHoy->setFocusPolicy(Qt::NoFocus);
    capaMarco->addWidget(btnHoy);
    derecha->addWidget(marco);
    cuerpo->addLayout(derecha);
    raiz->addLayout(cuerpo, 1);

    v.pCierraCampos();
    // Tab order follows the rows on screen, not the indexes: 8 stands in the second row and 17 in
    // the third, while 7 belongs with the history filters after 13. Each of the 18 indexes appears
    // once.
    v.pOrdenCampos({0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 17, 13, 7, 14, 15, 16});

    // The window is the context object of these connections, so Qt drops them when it is
    // destroyed.
    QObject::connect(elGrid, &QTreeView::doubleClicked, &v,
                     [this](const QModelIndex& i) { pCambiaMarca(elGrid->fModelo()->fFilaDe(i)); });
    QObject::connect(chkHistor, &QCheckBox::toggled, &v, [this](bool m) { pHistorico(m); });
    QObject::connect(DatePicker1, &QCalendarWidget::selectionChanged, &v,
                     [this, &fecha] { fecha = DatePicker1->selectedDate().toString(S("dd/MM/yyyy")); });
    // The button only moves the selection; the text in `fecha` changes through the
    // selectionChanged handler above.
    QObject::connect(btnHoy, &QPushButton::clicked, &v, [this] { DatePicker1->setSelectedDate(QDate::currentDate()); });
}

void clsPanelCapturaAnimales::pCarga() {
    pLlenaAniosMeses(CmbAnio, CmbMes);
    pLlenaAniosMeses(cmbAnioB, cmbMesB);
    optTodos->setChecked(true);
    // A check box emits toggled only when its state changes. Going on and then off makes sure that
    // pHistorico(false) runs and disables the history filters, even if the box was already clear.
    chkHistor->setChecked(true);
    chkHistor->setChecked(false);
    DatePicker1->setSelectedDate(QDate::currentDate());
}

// The menu is rebuilt from empty, so it can be set again. The order of the links is a contract
// with pAccion, which knows them only by group and position counted from 1: moving "Borrar Línea"
// here would mean moving its case there.
void clsPanelCapturaAnimales::pPonMenu(const clsMenuCaptura& m) {
    menu = m;
    LISTA->pBorra();
    fPonGrupoEnlaces(LISTA, "applications_16", "Opciones",
                     {{"Mostrar Datos", "COMPUTER_16"}, {"Eliminar Todo", "CANCELA_16_2"},
                      {"Iniciar Captura", "PROJECT_WIZ_VB7"}, {"Borrar Línea", "Borrar_16"}, {"Salir", "CANCELA_16"}});
    const int t = LISTA->fAnadeGrupo(S("paste_16"), S("Tablas Asociadas"));
    for (const clsTablaAsociada& a : menu.tablas) LISTA->fAnadeEnlace(t, S(a.texto), fIconoRecurso(S(a.icono)));
    LISTA->fAnadeEnlace(t, S("Ir Ficha Crotal"), fIconoRecurso(S("REFBARH")));
}

// Group 0 holds the five fixed options; any other group is taken as the associated tables. The
// link to the animal's record follows the tables, so its position depends on how many there are:
// with three tables, 1 to 3 open tables and 4 opens the record; with none, 1 does.
void clsPanelCapturaAnimales::pAccion(int grupo, int posicion) {
    if (grupo == 0) {
        switch (posicion) {
        case 1: menu.muestra(); break;
        case 2: menu.vacia(); break;
        case 3: menu.captura(); break;
        case 4: pBorraLin(); break;
        case 5: ventana->fMarco()->close(); break;
        default: break;
        }
        return;
    }
    const int n = int(menu.tablas.size());
    // Only the first table is opened through pAbreTabla, which runs `recarga` when its window
    // closes; the others are just opened.
    if (posicion == 1 && n > 0) {
        pAbreTabla(menu.tablas[0].comando, menu.recarga);
    } else if (posicion > 1 && posicion <= n) {
        if (const auto& ejecuta = gEnganches().pEjecutaOpcion) ejecuta(menu.tablas[posicion - 1].comando);
    } else if (posicion == n + 1) {
        pIrFicha();
    }
}

// The farm column can be left out by cutting the table short because it is the last one. Columns
// have to exist before the mark column is set up or the grouping by farm is asked for.
void clsPanelCapturaAnimales::pPreparaGrid(bool conExplotacion) {
    const int columnas = conExplotacion ? CeldaTrat::Total : CeldaTrat::IdExp;
    pPonColumnas(elGrid, std::span(kColumnas).first(std::size_t(columnas)), kTwipsColumna);
    clsModeloReport* m = elGrid->fModelo();
    m->pMarcaColumna(CeldaTrat::Marca, fMarcado(), fIconoMarca(), QString());
    pFormateaGrid(elGrid);
    if (conExplotacion) elGrid->pAgrupa(CeldaTrat::IdExp);
}

// Disabling a filter does not clear it: fFiltro still sends its text, along with the `historico`
// flag. The focus moves only when the window is visible, so the toggling in pCarga before the
// window is shown does not take it.
void clsPanelCapturaAnimales::pHistorico(bool marcado) {
    for (int i : {7, 13, 14, 15, 16}) ventana->Campo[i]->setEnabled(marcado);
    cmbAnioB->setEnabled(marcado);
    cmbMesB->setEnabled(marcado);
    if (marcado && ventana->isVisible()) ventana->Campo[13]->setFocus(Qt::OtherFocusReason);
}

// These are the same seven indexes as in fCatalogosCaptura, so each field that offers a list also
// has a catalogue to be checked against. A change to one table usually needs the same change in
// the other.
bool clsPanelCapturaAnimales::fPonAyudaCatalogo(int Index) const {
    static const clsAyudaFiltro ayudas[] = {
        {2, "Causas", "Causas", 2},        {3, "Razas", "Razas", 2},
        {4, "Lotes", "Lotes", 2},          {5, "Procedencias", "Procedencias", 2},
        {7, "Causas", "Causas", 2},        {8, "Claves", "Claves", 2},
        {13, "Procedencias", "Procedencias", 2},
    };
    return fPonAyudaFiltro(*ventana, Index, ayudas);
}

// Checks one field in three stages, the first that recognises the index ending the work: catalogue
// codes, then date pairs, then the special cases. The text is put in upper case whatever the
// outcome. An index without a field leaves Ack true.
void clsPanelCapturaAnimales::pVerificaCampo(const QString& Tipo, int Index, bool& Ack,
                                             std::span<const clsCatalogoFiltro> catalogos, const QString& tituloFR) {
    Ack = true;
    QLineEdit* c = ventana->Campo.value(Index, nullptr);
    if (!c) return;
    c->setText(c->text().toUpper());
    // The text is read after the pending events have run, so a change they make to the field is
    // the one checked. User input stays queued, so no key or click can get in halfway through.
    if (Tipo == QLatin1String("LostFocus")) QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    const QString t = c->text();
    const QString farm = fExplotacionActual();
    if (const clsCatalogoFiltro* cat = fCatalogoFiltro(Index, catalogos)) {
        QString nombre;
        // An empty or blank code means no filter and is accepted without a lookup.
        if (!t.trimmed().isEmpty() && !fNombreCatalogo(S(cat->tabla), t.trimmed(), nombre)) pFalla(S(cat->mensaje), Ack);
        return;
    }
    QString mensaje;
    // 9, 11 and 14 are the first fields of the from/to pairs 9-10, 11-12 and 14-15. A true result
    // without a message means that the field was a date and nothing is to be reported.
    if (fFechaDePares(ventana->Campo, Index, {9, 11, 14}, mensaje)) {
        if (!mensaje.isEmpty()) pFalla(mensaje, Ack);
        return;
    }
    switch (Index) {
    case 0: {
        if (t.isEmpty()) return;
        // Length is tested before any lookup: "FR12345678" has 10 characters and is refused under
        // the caller's title, while "FR1234567890" has 12 and goes on.
        if (t.size() < 12 && t.startsWith(S("FR"))) {
            pFalla(S("Crotal Incorrecto, compruebe el D.I.B. antes de continuar"), Ack, tituloFR);
            return;
        }
        // the reading rules, for their own messages only
        QString lectura = t.trimmed(), codigo = t.trimmed(), fechaNac, sexo, raza, resto;
        // What this reading puts in the local variables is not used afterwards: the lookup below
        // takes the text as it stands in the field.
        fLeeCrotalVentana(lectura, codigo, fechaNac, sexo, raza, false, resto);
        if (!fExisteEnFicheros({.valor = t, .idExp = farm}))
            pFalla(S("Código no exite"), Ack);
        return;
    }
    case 1:
        // Only an empty field is filled, so a typed number is kept. With "ES123456789012" in the
        // code field it becomes "9012"; a code shorter than four characters is copied whole.
        if (t.isEmpty()) c->setText(ventana->Campo[0]->text().trimmed().right(4));
        return;
    case 6:
    case 16:
    case 17: {
        if (t.trimmed().isEmpty()) return;
        // One lookup serves three fields: 16 searches GuiaBaja with type "B", while 6 and 17
        // search GuiaAlta and SerieLote with type "A".
        const QString columna = Index == 6 ? S("GuiaAlta") : Index == 16 ? S("GuiaBaja") : S("SerieLote");
        const QString tipo = Index == 16 ? S("B") : S("A");
        if (!fExisteEnFicheros({.columna = columna, .valor = t.trimmed(), .idExp = farm, .altaBaja = tipo}))
            pFalla(Index == 17 ? S("Lote NO Existe") : S("Guia de Alta no exite"), Ack);
        return;
    }
    default:
        return;
    }
}

std::span<const clsCatalogoFiltro> fCatalogosCaptura() {
    static const clsCatalogoFiltro catalogos[] = {
        {2, "Causas", "", "Código de Causa no Existe"},
        {3, "Razas", "", "Código de Raza no Existe"},
        {4, "Lotes", "", "Código de Corral no Existe"},
        {5, "Procedencias", "", "Código de Procedencia no Existe"},
        {7, "Causas", "", "Código de Causa no Existe"},
        {8, "Claves", "", "Clave no Existe"},
        {13, "Procedencias", "", "Código de Procedencia no Existe"},
    };
    return catalogos;
}

// Reads the fields by position, so a window that uses it must number its first 17 fields as
// pConstruye does. Only the place of the series is free, hence `campoSerie`; this panel passes 17.
clsFiltroAnimalTrat fFiltroAnimalDeCampos(const QVector<QLineEdit*>& campo, int campoSerie) {
    // An index beyond the list, or a null entry, counts as an empty text, so a window with fewer
    // fields can still use this.
    const auto t = [&](int i) { return campo.value(i) ? campo[i]->text() : QString(); };
    const auto d = [&](int i) { return fFechaDeTexto(t(i).trimmed()); };
    clsFiltroAnimalTrat a;
    a.codigo = t(0);
    a.numAbre = t(1);
    a.causaAlta = t(2);
    a.raza = t(3);
    a.lote = t(4);
    a.procedencia = t(5);
    a.guiaAlta = t(6);
    a.causaBaja = t(7);
    a.clavControl = t(8);
    a.nacDesde = d(9);
    a.nacHasta = d(10);
    a.altaDesde = d(11);
    a.altaHasta = d(12);
    a.destino = t(13);
    a.bajaDesde = d(14);
    a.bajaHasta = d(15);
    a.guiaBaja = t(16);
    a.serieLote = t(campoSerie);
    return a;
}

clsFiltroTratMasivos clsPanelCapturaAnimales::fFiltro() const {
    clsFiltroTratMasivos f;
    f.animal = fFiltroAnimalDeCampos(ventana->Campo, kCampos - 1);
    f.sexo = optMachos->isChecked() ? S("M") : optHembras->isChecked() ? S("H") : QString();
    f.anio = fAnioElegido(CmbAnio);
    f.mes = fMesElegido(CmbMes);
    f.anioB = fAnioElegido(cmbAnioB);
    f.mesB = fMesElegido(cmbMesB);
    f.historico = chkHistor->isChecked();
    return f;
}

void clsPanelCapturaAnimales::pTotal() { lblTotal->setText(S("Total ") + QString::number(elGrid->fModelo()->fNumFilas())); }

// Neither the grid nor `codigos` is emptied here; a caller that wants a fresh list calls
// pVaciaGrid first. The total is refreshed after a failure too, so it matches the rows the grid
// then holds.
void clsPanelCapturaAnimales::pCargaAnimales(FormaTratMasivos forma, const QString& explotacion, const QDate& hoy) {
    QString sql;
    QVariantList valores;
    pDameSQLTratMasivos(fFiltro(), forma, explotacion, sql, valores);
    clsModeloReport* m = elGrid->fModelo();
    int anadidas = 0;
    long numero = 0;
    QString error;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = fLeeAnimalesTratamiento(sql, valores, hoy, *m, codigos, anadidas, numero, error,
                                            [this](int hechas, int total) {
                                                // The maximum grows if the rows read pass the
                                                // announced total: with 100 announced and 120 read
                                                // it becomes 120, so the value never exceeds it.
                                                Progreso->setMaximum(qMax(total, hechas));
                                                Progreso->setValue(hechas);
                                                // Lets the bar repaint during the load while clicks
                                                // and keys wait, so the user cannot start a second
                                                // load or delete a row in the middle of this one.
                                                QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                                            });
    // The wait cursor is taken off before the error message below, which needs the normal pointer.
    QApplication::restoreOverrideCursor();
    elGrid->pRedibuja();
    pTotal();
    pTerminaProgreso(Progreso, ok);
    if (!ok) pMensajeErrorBD(numero, S("pCargaAnimales"), error);
}

void clsPanelCapturaAnimales::pBorraLin() {
    const int fila = elGrid->fFilaActual();
    clsModeloReport* m = elGrid->fModelo();
    if (fila < 0 || fila >= m->fNumFilas()) return;
    // The code has to be read from the row before the row is deleted. Left in `codigos`, it would
    // stand for an animal no longer in the grid.
    codigos.remove(m->fTexto(fila, CeldaTrat::Codigo).trimmed());
    m->pBorraFila(fila);
    m->pPuebla();
    pTotal();
}

void clsPanelCapturaAnimales::pVaciaGrid() {
    elGrid->pBorraFilas();
    codigos.clear();
    pTotal();
}

// Any text other than the mark counts as unmarked, so the first double click on a row marks it.
// Rows out of range, negative ones included, are ignored.
void clsPanelCapturaAnimales::pCambiaMarca(int fila) {
    clsModeloReport* m = elGrid->fModelo();
    if (fila < 0 || fila >= m->fNumFilas()) return;
    const bool marcado = m->fTexto(fila, CeldaTrat::Marca) == fMarcado();
    m->pPonValor(fila, CeldaTrat::Marca, marcado ? fDesmarcado() : fMarcado(), marcado ? fDesmarcado() : fMarcado());
}

// The command returns no window, so the new one is found by comparison: with A and B open before
// and A, B and C after, C is the one whose closing runs `recarga`. A window that was already open
// gets no connection, which also keeps repeated calls from adding several. It must exist by the
// time the command returns.
void clsPanelCapturaAnimales::pAbreTabla(long comando, std::function<void()> recarga) {
    const auto& ejecuta = gEnganches().pEjecutaOpcion;
    if (!ejecuta) return;
    QSet<clsVentanaDatos*> antes;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* v = qobject_cast<clsVentanaDatos*>(w)) antes.insert(v);
    ejecuta(comando);
    for (QWidget* w : QApplication::allWidgets())
        if (auto* v = qobject_cast<clsVentanaDatos*>(w); v && v != ventana && !antes.contains(v))
            QObject::connect(v, &clsVentanaDatos::cerrada, ventana, recarga);
}

void clsPanelCapturaAnimales::pIrFicha() {
    const clsModeloReport* m = elGrid->fModelo();
    const int fila = elGrid->fFilaActual();
    if (m->fNumFilas() == 0 || fila < 0 || fila >= m->fNumFilas()) return;
    const QString codigo = m->fTexto(fila, CeldaTrat::Codigo).trimmed();
    if (codigo.isEmpty()) return;
    fAbreVentanaRegistrada(S("frmHistor"), fSeleccionFichaHistorico(codigo), nullptr);
}

// Gives all rows, marked or not, in grid order and with the mark as a flag, so the choice is left
// to the caller. The result is a separate list that later changes to the grid do not alter.
QVector<clsAnimalCaptura> clsPanelCapturaAnimales::fAnimales() const {
    const clsModeloReport* m = elGrid->fModelo();
    QVector<clsAnimalCaptura> r;
    r.reserve(m->fNumFilas());
    for (int f = 0; f < m->fNumFilas(); ++f)
        r.append({m->fTexto(f, CeldaTrat::Codigo), m->fTexto(f, CeldaTrat::FechaNac), m->fTexto(f, CeldaTrat::IdExp),
                  m->fTexto(f, CeldaTrat::Marca) == fMarcado()});
    return r;
}
