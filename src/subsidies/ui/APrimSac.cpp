/*
 * Window that gathers the animals of a slaughter premium application, lets the user correct the
 * list and its carcass weights, then saves and prints it. LPCargaDatos fills the grid from the
 * criteria, pAccionSeleccion removes, adds or weighs single animals, and pGuardaImprime reads the
 * grid back to store the application before printing. Buttons and task links meet in LPBoton,
 * which tells the actions apart by number. The grid is the working list, and m_totales must follow
 * its changes because accepting relies on it. `m_tablas.calidad` selects the quality-beef
 * behaviour throughout.
 */
#include "subsidies/ui/APrimSac.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QInputDialog>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/Enganches.h"
#include "framework/ui/CabezaVentana.h"
#include "framework/ui/DialogosNucleo.h"
#include "framework/ui/CuerpoConsulta.h"
#include "masters/AyudasGanado.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "framework/RutinasForm.h"
#include "framework/ui/Formularios.h"
#include "masters/Fichas.h"
#include "platform/clsConexionBD.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"
#include "subsidies/SolicitudPrimas.h"
#include "subsidies/ui/CPrimSac.h"
#include "platform/TextoFuente.h"

namespace {

// Positions in the order pColumnasGrid adds the columns. LPCargaDatos and pAnadeLinea also use the
// bare positions 0, 1, 3, 6 and 8, so moving a column means changing all these places.
constexpr int kColCodigo = 0, kColRaza = 2, kColEdad = 4, kColSexo = 5, kColPeso = 7;

// An invalid date gives an empty text, so its label or cell stays blank.
QString fTextoFecha(const QDate& d) { return d.isValid() ? d.toString(S("dd/MM/yyyy")) : QString(); }

// A blank code returns at once without a lookup. The found flag is not examined, so the label
// shows whatever name the lookup returned.
QString fNombre(const char* tabla, const QString& codigo) {
    if (codigo.trimmed().isEmpty()) return QString();
    bool encontrado = false;
    return fNombreMaestro(S(tabla), codigo.trimmed(), encontrado).trimmed().toUpper();
}
}  // namespace

// Building is left to the body of the constructor that delegates, not to the one delegated to. A
// derived class can thus pass its own tables and call pConstruye itself, when any virtual hook
// called from there already resolves to that class.
APrimSac::APrimSac(QWidget* parent) : APrimSac(fPrimaSacrificio(), S("APrimSac"), kCamposPrimaSacrificio, parent) {
    pConstruye(S("Solicitud de Prima Especial por Sacrificio de Animales"),
               S("Prima Especial por Sacrificio de Animales"));
}

// Prepares tables and field limits but creates no layout: pConstruye must still run before the
// grid, labels or totals are touched, since they are created there.
APrimSac::APrimSac(const clsTablasPrima& tablas, const QString& nombre, int campos, QWidget* parent)
    : clsVentanaCriterios(nombre, fGruposPrima(), campos, parent), m_tablas(tablas) {
    mOpcionesAlEntrar = true;
    // setMaxLength also cuts text set from code, so a drawn file number longer than 18 characters
    // would be shortened as well.
    Campo[CampoPrima::Titulo]->setMaxLength(50);
    Campo[CampoPrima::Expediente]->setMaxLength(18);
    Campo[CampoPrima::Crotal]->setMaxLength(20);
    Campo[CampoPrima::Peso]->setMaxLength(20);
}

// The file number comes before the title, and pConstruye hands them to pFilaCampo in this order.
QVector<int> APrimSac::fOrdenFinal() const { return {CampoPrima::Expediente, CampoPrima::Titulo}; }

// Creates the controls from top to bottom. The order counts in places: the columns must exist
// before pFormateaGrid, and Boton must have room for index 4 before that button is stored.
void APrimSac::pConstruye(const QString& caption, const QString& cabecera) {
    setWindowTitle(caption);
    QVBoxLayout* raiz = fCabecera(cabecera, S("Selecione Criterios para rellenar Prima, introduzca sus pesos en canal "
                                              "o añada nuevos crotales"));
    auto* arriba = new QHBoxLayout;
    raiz->addLayout(arriba);
    auto* izquierda = new QVBoxLayout;
    arriba->addLayout(izquierda, 1);

    auto* rejilla = new QGridLayout;
    rejilla->setVerticalSpacing(2);
    izquierda->addLayout(rejilla);
    pFilaCriterio(rejilla, 0, S("Raza.............:"), CampoPrima::Raza);
    pFilaCriterio(rejilla, 1, S("Destino.........:"), CampoPrima::Destino);
    pFilaCriterio(rejilla, 2, S("Causa...........:"), CampoPrima::Causa);
    pFilaCriterio(rejilla, 3, S("&Fecha Baja..:"), CampoPrima::Fecha);
    // Fields with a single box, placed in rows 4 to 6 below the four criteria rows 0 to 3. `fila`
    // advances only with the box, so label and box share a row.
    const struct {
        int i;
        const char* rotulo;
    } libres[] = {{CampoPrima::Expediente, "Expediente...:"},
                  {CampoPrima::Titulo, "Título............:"},
                  {CampoPrima::Crotal, "Nº. Identificativo....:"}};
    int fila = 4;
    for (const auto& l : libres) {
        rejilla->addWidget(new QLabel(S(l.rotulo), this), fila, 0);
        rejilla->addWidget(Campo[l.i], fila++, 1, 1, 5);
    }
    for (int i : fOrdenFinal()) pFilaCampo(i);
    pControlesPropios(izquierda, rejilla);

    // the entry and exit data of the focused animal
    auto* datos = new QHBoxLayout;
    izquierda->addLayout(datos);
    // The first four captions belong to the entry frame, the last four to the exit frame. The
    // index is marco * 4 + j, so the third line of the exit frame is 1 * 4 + 2 = 6, "Destino:".
    // Label2 grows in the same order, which pMuestraFila and pAnadeLinea rely on.
    const char* rotulos[] = {"Fecha:", "Causa:", "Procedencia:", "Guía:", "Fecha:", "Causa:", "Destino:", "Guía:"};
    for (int marco = 0; marco < 2; ++marco) {
        auto* caja = new QGroupBox(marco == 0 ? S("Datos Alta :") : S("Datos Baja :"), this);
        auto* g = new QGridLayout(caja);
        g->setVerticalSpacing(1);
        for (int j = 0; j < 4; ++j) {
            const int i = marco * 4 + j;
            g->addWidget(new QLabel(S(rotulos[i]), caja), j, 0);
            auto* l = new QLabel(caja);
            l->setObjectName(S("Label2_") + QString::number(i));
            Label2 << l;
            g->addWidget(l, j, 1);
        }
        // The names sit in the third column beside the codes they explain: cause in row 1, place
        // in row 2.
        auto* causa = new QLabel(caja);
        auto* lugar = new QLabel(caja);
        g->addWidget(causa, 1, 2);
        g->addWidget(lugar, 2, 2);
        if (marco == 0) {
            lblCausaAlt = causa;
            lbProcedencia = lugar;
        } else {
            lblCausaBaj = causa;
            lblDestino = lugar;
        }
        datos->addWidget(caja);
    }

    TaskPanel = fNombrado<clsTaskPanel>("TaskPanel", this);
    // pPulsaTarea recognises links only by group and position, counting positions from 1. A link
    // inserted or moved here shifts the action of those after it.
    const int opciones = TaskPanel->fAnadeGrupo(S("Opciones"), S("Opciones"));
    TaskPanel->fAnadeEnlace(opciones, S("Borrar Linea"), fIconoRecurso(S("BorrarLinea")));
    TaskPanel->fAnadeEnlace(opciones, S("Añadir Crotal"), fIconoRecurso(S("AnadirCrotal")));
    TaskPanel->fAnadeEnlace(opciones, S("Añadir Peso Canal"), fIconoRecurso(S("PesoCanal")));
    TaskPanel->fAnadeEnlace(opciones, S("Soporte Magnético"), fIconoRecurso(S("Soporte")));
    TaskPanel->fAnadeEnlace(opciones, S("Imprimir"), fIconoRecurso(S("Imprimir")));
    const int tablas = TaskPanel->fAnadeGrupo(S("Tablas"), S("Tablas Asociadas"));
    TaskPanel->fAnadeEnlace(tablas, S("Causas"), fIconoRecurso(S("Causas")));
    TaskPanel->fAnadeEnlace(tablas, S("Procedencias"), fIconoRecurso(S("Procedencias")));
    TaskPanel->fAnadeEnlace(tablas, S("Razas"), fIconoRecurso(S("Razas")));
    connect(TaskPanel, &clsTaskPanel::ItemClick, this, &APrimSac::pPulsaTarea);
    arriba->addWidget(TaskPanel);

    Grid = fNombrado<clsReportControl>("Grid", this);
    pColumnasGrid();
    pFormateaGrid(Grid);
    raiz->addWidget(Grid, 1);
    // Tied to the selection model the grid has at this moment; giving the view another model later
    // would replace that selection model and lose the connection.
    connect(Grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& actual) { pMuestraFila(Grid->fModelo()->fFilaDe(actual)); });

    auto* pie = new QHBoxLayout;
    raiz->addLayout(pie);
    const char* totales[] = {"Total Machos...:", "Total Hembras......:", "Total...........:"};
    for (int i = 0; i < 3; ++i) {
        pie->addWidget(new QLabel(S(totales[i]), this));
        Total[i] = new QLabel(S("0"), this);
        Total[i]->setObjectName(S("Total_") + QString::number(i));
        pie->addWidget(Total[i]);
    }
    pie->addStretch(1);
    chkTerceros = fNombrado<QCheckBox>("chkTerceros", S("Prima de Terceros Paises"), this);
    pie->addWidget(chkTerceros);
    // Both buttons have the window as parent, which makes them exclude each other without a button
    // group; another radio button with the same parent would join them.
    optOrden[0] = new QRadioButton(S("Ordenar por Fecha"), this);
    optOrden[1] = new QRadioButton(S("Ordenar por Codigo"), this);
    for (int i = 0; i < 2; ++i) {
        optOrden[i]->setObjectName(S("optOrden_") + QString::number(i));
        pie->addWidget(optOrden[i]);
    }
    optOrden[1]->setChecked(true);

    Progreso = fNombrado<QProgressBar>("Progreso", this);
    Progreso->setValue(0);
    Progreso->setMaximumHeight(12);
    raiz->addWidget(Progreso);

    // the carcass weight of the focused animal, shown when asked
    SSPanel = fNombrado<QFrame>("SSPanel", this);
    SSPanel->setFrameShape(QFrame::Panel);
    auto* panel = new QHBoxLayout(SSPanel);
    panel->addWidget(new QLabel(S("Introduzca el Peso Canal"), SSPanel));
    // The weight box moves into the panel so that it is shown and hidden with it.
    Campo[CampoPrima::Peso]->setParent(SSPanel);
    panel->addWidget(Campo[CampoPrima::Peso]);
    // Index 4 has to exist before it is assigned. The same number goes to LPBoton, whose case 4
    // stores the weight in the grid.
    Boton.resize(8);
    Boton[4] = fNombrado<QPushButton>("Boton4", S("Aceptar"), SSPanel);
    connect(Boton[4], &QAbstractButton::clicked, this, [this] { LPBoton(4); });
    panel->addWidget(Boton[4]);
    raiz->addWidget(SSPanel);
    SSPanel->hide();

    pPieBotones(raiz, S("Aceptar"));
    pOrdenCriterios();
}

// Eight columns, positions 0 to 7. The methods that fill rows test for more than eight, so a
// window that adds a ninth at position 8 gets it filled too.
void APrimSac::pColumnasGrid() {
    Grid->fAnadeColumna(S("Num. Identificativo"), 135 * 15);
    Grid->fAnadeColumna(S("Nº Abrev."), 50 * 15);
    Grid->fAnadeColumna(S("Raza"), 34 * 15);
    Grid->fAnadeColumna(S("Descripcion"), 135 * 15);
    Grid->fAnadeColumna(S("Edad"), 34 * 15, true, Qt::AlignRight | Qt::AlignVCenter);
    Grid->fAnadeColumna(S("Sexo"), 34 * 15);
    Grid->fAnadeColumna(S("F. Nac."), 64 * 15);
    Grid->fAnadeColumna(S("Peso"), 64 * 15, true, Qt::AlignRight | Qt::AlignVCenter);
}

QString APrimSac::fTituloSinBanda(bool alAnadir) const { return alAnadir ? S("Atención") : S("ATENCIÓN"); }

// The criteria defaults are set before pIniciaCriterios. The date criterion starts as "D" with its
// two limit boxes active, the ones pGuardaImprime later reads as the period's start and end.
void APrimSac::pCarga() {
    PrimeraVez = true;
    mCriterios.mCampo[CampoPrima::Fecha] = S("D");
    mCriterios.mActivo[CampoPrima::Fecha + 1] = true;
    mCriterios.mActivo[CampoPrima::Fecha + 2] = true;
    pIniciaCriterios();
    QString error;
    // A failed read is reported but does not stop the window; mCarpetas is not needed until
    // pCopiaFichero.
    if (!fLeeInterfac(fRutaInterfacDatos(), mCarpetas, error))
        pMensajeErrorBD(0, windowTitle() + S(" (Form Load)"), error);
    // Offered only outside the quality variant and in region 0. pGuardaImprime reads the box even
    // when hidden, and it then counts as unticked unless something else sets it.
    chkTerceros->setVisible(!m_tablas.calidad && fValorNumero(fDameComunidad()) == 0);
    pMaximizaForm(this);
}

// Gives the codes as the grid shows them, for fCompruebaAnadirPrima to compare a new animal with
// those already listed.
QStringList APrimSac::fCodigosGrid() const {
    QStringList r;
    clsModeloReport* m = Grid->fModelo();
    for (int i = 0; i < m->fNumFilas(); ++i) r << m->fTexto(i, kColCodigo);
    return r;
}

// Any row whose sex is not "M" counts as female, a blank one included: 5 rows with 3 "M" give 3, 2
// and 5. To be called after each change of rows, since LPBoton loads the list again when
// m_totales[2] is 0 and the printed count comes from Total[2].
void APrimSac::pPonTotales() {
    clsModeloReport* m = Grid->fModelo();
    int machos = 0;
    for (int i = 0; i < m->fNumFilas(); ++i)
        if (m->fTexto(i, kColSexo).trimmed() == QLatin1String("M")) ++machos;
    m_totales[0] = machos;
    m_totales[1] = m->fNumFilas() - machos;
    m_totales[2] = m->fNumFilas();
    for (int i = 0; i < 3; ++i) Total[i]->setText(QString::number(m_totales[i]));
}

void APrimSac::pLimpiaDatos() {
    for (QLabel* l : Label2) l->clear();
    for (QLabel* l : {lblCausaAlt, lbProcedencia, lblCausaBaj, lblDestino}) l->clear();
}

// Reads the animal's exit line again by its code rather than keeping it in the grid. A row out of
// range or a failed read returns early, leaving the previous animal's data on display.
void APrimSac::pMuestraFila(int fila) {
    clsModeloReport* m = Grid->fModelo();
    if (fila < 0 || fila >= m->fNumFilas()) return;
    clsLineaBajaPrima l;
    if (!fLineaBajaPrima(m->fTexto(fila, kColCodigo), l)) return;
    Campo[CampoPrima::Crotal]->setText(l.codigo.trimmed());
    // The order must match Label2: date, cause, place and document of the entry, then the same
    // four of the exit.
    const QString valores[8] = {fTextoFecha(l.fechaAlta), l.causaAlta, l.procedencia, l.guiaAlta,
                                fTextoFecha(l.fechaBaja), l.causaBaja, l.destino,     l.guiaBaja};
    for (int i = 0; i < 8; ++i) Label2[i]->setText(valores[i]);
    lblCausaAlt->setText(fNombre("Causas", l.causaAlta));
    lblCausaBaj->setText(fNombre("Causas", l.causaBaja));
    // Origin and destination are both looked up in Procedencias, just as both causes come from
    // Causas.
    lbProcedencia->setText(fNombre("Procedencias", l.procedencia));
    lblDestino->setText(fNombre("Procedencias", l.destino));
}

QString APrimSac::pMontaCriterio(int k, int n, const QString& columna, QVariantList& valores) {
    QString condicion;
    mCriterios.pCondicionCriterio(k, n, columna, condicion, valores);
    return condicion;
}

// `ok` starts true and comes back by reference, so a check that leaves it alone counts as passed.
bool APrimSac::pValidaTipoCriterio(int Index, QString& mensaje) {
    bool ok = true;
    mCriterios.pVerifModoTDA(Index, 4, mensaje, ok);
    return ok;
}

bool APrimSac::pValidaTipoFecha(int Index, QString& mensaje) {
    bool ok = true;
    mCriterios.pVerifModoTD(Index, 2, mensaje, ok);
    return ok;
}

bool APrimSac::pValidaCodigoCriterio(int Index, QString& mensaje) { return mCriterios.fVerificaCampo(Index, mensaje); }
bool APrimSac::pValidaDesdeHasta(int Index, QString& mensaje) { return mCriterios.fVerificaCampo(Index, mensaje); }

// The message and the result are dropped; what matters is the help type, which can be copied only
// after the call has set it.
void APrimSac::pAyudaCriterio(int Index) {
    QString mensaje;
    bool ok = true;
    mCriterios.pAyudaOpciones(S("GotFocus"), Index, mensaje, ok);
    TipoAyuda = mCriterios.mTipoAyuda;
}

// Answers true where a help query has been prepared, as for the ear tag. The weight and, in the
// quality variant, the number of animals only set a typing filter and answer false; other fields
// go to the base class.
bool APrimSac::fAyudaCampo(int Index) {
    if (Index == CampoPrima::Crotal) {
        SQLAyuda = fAyudaLineasHistorico(QLatin1Char('B'), gConfiguracion().Explotacion.trimmed());
        TablaAyuda = S("HistGana");
        TipoHelp = 3;
        return true;
    }
    if (Index == CampoPrima::Peso) {
        mTipoFiltro = S("R");
        return false;
    }
    if (Index == CampoPrima::Animales && m_tablas.calidad) {
        mTipoFiltro = S("N");
        return false;
    }
    return clsVentanaCriterios::fAyudaCampo(Index);
}

// `Ack` starts true and `falla` is the usual way to refuse, setting it false and showing the
// reason. The base class checks only the fields that no rule here has settled.
void APrimSac::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    Ack = true;
    const auto falla = [&](const QString& mensaje) {
        Ack = false;
        fMuestraMensaje(mensaje, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
    };
    switch (Index) {
    case CampoPrima::Expediente: {
        QString expediente = Campo[Index]->text();
        // Noted before the call, because fVerificaExpedientePrima receives `expediente` by
        // reference and can put a drawn number into a blank one. Afterwards a typed number could
        // not be told from a drawn one.
        const bool tecleado = !expediente.trimmed().isEmpty();
        int error = 0;
        QString descripcion;
        switch (fVerificaExpedientePrima(m_tablas, expediente, error, descripcion)) {
        case ExpedientePrima::Correcto:
            Campo[Index]->setText(expediente);
            return;
        case ExpedientePrima::SinContador:
            falla(S("Debe Iniciar contadores de Expedientes"));
            return;
        case ExpedientePrima::Usado:
            falla(S("Nº de Expediente ya ha sido utilizado anteriormente.\rUtilice Otro....."));
            return;
        case ExpedientePrima::NoNumerico:
            falla(S("Este campo debe ser numérico"));
            return;
        case ExpedientePrima::Error:
            Ack = false;
            // a typed number stays to be checked again; a drawn one was never taken
            if (!tecleado) Campo[Index]->clear();
            pMensajeErrorBD(error, windowTitle(), descripcion);
            return;
        }
        return;
    }
    case CampoPrima::Peso: {
        QLineEdit* c = Campo[Index];
        // A blank weight is accepted here; LPBoton turns it into 0 when storing it.
        if (c->text().trimmed().isEmpty()) return;
        double peso = 0;
        if (!fNumeroTecleado(c->text().trimmed(), peso)) {
            falla(S("Este campo debe ser numérico"));
            return;
        }
        // The box keeps the formatted text, so 250 gains two decimals, and that is the text
        // LPBoton then writes into the grid.
        c->setText(fFormatoNumero(peso, S("###,##0.00")));
        return;
    }
    case CampoPrima::Titulo:
    case CampoPrima::Crotal:
        return;
    default:
        break;
    }
    // Kept outside the switch because the rule holds only in the quality variant; otherwise the
    // field goes on to the base class. A blank becomes 200 and then passes the digit test, which
    // refuses signs and decimals such as "12,5".
    if (Index == CampoPrima::Animales && m_tablas.calidad) {
        QLineEdit* c = Campo[Index];
        if (c->text().trimmed().isEmpty()) c->setText(S("200"));
        for (QChar ch : c->text().trimmed())
            if (!ch.isDigit()) {
                falla(S("Este campo debe ser numérico"));
                return;
            }
        return;
    }
    clsVentanaCriterios::LPVerifCampo(Tipo, Index, Ack);
}

void APrimSac::LPCargaDatos() {
    bool resultado = false;
    LPCargaDatos(resultado);
}

// Replaces the whole grid with the animals that meet the criteria, so hand-made additions and
// weights are lost. `Resultado` is true only when at least one animal was listed. m_cargaDetenida
// marks a stop for missing bands or an error, already reported here, so that accepting ends
// without a second message.
void APrimSac::LPCargaDatos(bool& Resultado) {
    Resultado = false;
    m_cargaDetenida = false;
    pLeeCriterios();
    Grid->pBorraFilas();
    pLimpiaDatos();
    pPonTotales();
    // processEvents can run handlers that destroy the window, even with user input excluded. The
    // guarded pointer turns null in that case and is tested before members are used again.
    QPointer<APrimSac> yo(this);
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (!yo) return;
    QVector<clsAnimalPrima> animales;
    clsErrorBD error;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const CargaPrima r = fCargaPrima(m_tablas, mCriterios, fFiltro(), animales, error, [this](int hechas, int total) {
        // The maximum grows with the work done, so the bar never gets a value beyond its range: 12
        // done of an announced 10 sets the maximum to 12.
        Progreso->setMaximum(qMax(total, hechas));
        Progreso->setValue(hechas);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    // Restored before the test below, because the cursor belongs to the whole application and
    // would stay as a wait cursor if the method returned first.
    QApplication::restoreOverrideCursor();
    if (!yo) return;
    pTerminaProgreso(Progreso, r == CargaPrima::Listados);
    switch (r) {
    case CargaPrima::SinFilas:
        fMuestraMensaje(S("No existen Cabezas de Ganado con el criterio elegido"), S("ERROR"), Icono::Error, QString(),
                        QString(), Boton::Aceptar);
        return;
    case CargaPrima::SinBanda:
        m_cargaDetenida = true;
        fMuestraMensaje(S("Debe rellenar correctamente la Tabla de Grupos de Retención"), fTituloSinBanda(false),
                        m_tablas.calidad ? Icono::Error : Icono::Aviso, QString(), QString(), Boton::Aceptar);
        return;
    case CargaPrima::Error:
        m_cargaDetenida = true;
        pMensajeErrorBD(error, windowTitle() + S(" (Form Load)"));
        return;
    // No message for NingunApto here: an empty list leaves `Resultado` false and the caller
    // decides what to say.
    case CargaPrima::NingunApto:
    case CargaPrima::Listados:
        break;
    }
    clsModeloReport* m = Grid->fModelo();
    const int columnas = static_cast<int>(m->fColumnas().size());
    // Rows are added in bulk between pInicia and pPuebla, and the totals are counted once the
    // batch is closed.
    m->pInicia();
    for (const clsAnimalPrima& a : animales) {
        const clsModeloReport::Celdas c = m->fNuevaFila(columnas);
        c.pValor(0, a.codigo);
        c.pValor(1, a.numAbre);
        c.pValor(kColRaza, a.raza);
        c.pValor(3, a.nombreRaza);
        c.pValor(kColEdad, static_cast<double>(a.edad));
        c.pValor(kColSexo, a.sexo);
        // The cell keeps the date itself as its value and gets the dd/MM/yyyy form as separate
        // text; the weight below is likewise a number with its own text.
        c.pValor(6, a.fecNac);
        c.pTexto(6, fTextoFecha(a.fecNac));
        c.pValor(kColPeso, 0.0);
        c.pTexto(kColPeso, S("0"));
        if (columnas > 8) c.pValor(8, a.seCertifica);
    }
    m->pPuebla();
    pPonTotales();
    Resultado = !animales.isEmpty();
}

// Appends one animal from its exit line. Duplicates and age bands are not checked here, so the
// caller must have passed fCompruebaAnadirPrima first. When the line cannot be read, grid and
// `contador` stay as they were and `Resultado` is false.
void APrimSac::pAnadeLinea(const QString& crotal, bool& Resultado, int& contador) {
    Resultado = false;
    clsLineaBajaPrima l;
    if (!fLineaBajaPrima(crotal, l)) return;
    // One entry per column, in grid order, with `textos` matching position by position. The
    // breed's description stays blank, unlike in LPCargaDatos, and the weight starts at 0.
    QVector<QVariant> valores{crotal, l.numAbre, l.raza, QString(), static_cast<double>(l.edad), l.sexo, l.fecNac, 0.0};
    QVector<QString> textos{crotal,   l.numAbre, l.raza,  QString(),
                            QString::number(l.edad), l.sexo, fTextoFecha(l.fecNac), S("0")};
    // The ninth column is added blank so that both lists stay as long as the grid is wide.
    if (Grid->fModelo()->fColumnas().size() > 8) {
        valores << QString();
        textos << QString();
    }
    Grid->fAnadeFila(valores, textos);
    const QString datos[8] = {fTextoFecha(l.fechaAlta), l.causaAlta, l.procedencia, l.guiaAlta,
                              fTextoFecha(l.fechaBaja), l.causaBaja, l.destino,     l.guiaBaja};
    for (int i = 0; i < 8; ++i) Label2[i]->setText(datos[i]);
    pPonTotales();
    ++contador;
    Resultado = true;
}

// Actions on the list: 0 removes the current row, 1 adds the ear tag in the box, 2 opens the
// weight panel. They change the grid alone; nothing is stored until pGuardaImprime.
void APrimSac::pAccionSeleccion(int accion) {
    clsModeloReport* m = Grid->fModelo();
    const QString atencion = S("ATENCIÓN");
    switch (accion) {
    case 0: {
        const int fila = Grid->fFilaActual();
        if (fila < 0) return;
        if (fMuestraMensaje(S("¿Quiere eliminar de la Selección el Animal señalado?"), atencion, Icono::Aviso, QString(),
                            QString(), Boton::SiNo) != Boton::Si)
            return;
        m->pBorraFila(fila);
        pPonTotales();
        // Cleared after the deletion, because a change of current row calls pMuestraFila, which
        // would fill these labels and the ear tag box again.
        pLimpiaDatos();
        Campo[CampoPrima::Crotal]->clear();
        return;
    }
    case 1: {
        QLineEdit* c = Campo[CampoPrima::Crotal];
        const QString crotal = c->text().trimmed();
        if (crotal.isEmpty()) return;
        if (fMuestraMensaje(S("¿Quiere añadir a la Selección el Animal  ") + crotal + S("?"), atencion, Icono::Aviso,
                            QString(), QString(), Boton::SiNo) != Boton::Si)
            return;
        clsLineaBajaPrima linea;
        QString mensaje;
        const AnadePrima r = fCompruebaAnadirPrima(m_tablas, c->text(), fCodigosGrid(), linea, mensaje);
        // Without a band the ear tag stays in the box, so the user can try again once the bands
        // are filled in; the other refusals below clear it.
        if (r == AnadePrima::SinBanda) {
            fMuestraMensaje(mensaje, fTituloSinBanda(true), m_tablas.calidad ? Icono::Error : Icono::Aviso, QString(),
                            QString(), Boton::Aceptar);
            return;
        }
        if (r != AnadePrima::Correcto) {
            // The messages for Estancia and Error are shown as they come, without the closing
            // phrase the other refusals get.
            if (r != AnadePrima::Estancia && r != AnadePrima::Error) mensaje += S("\r¡No puede Añadirlo!");
            fMuestraMensaje(mensaje, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
            c->clear();
            return;
        }
        // Asked for each animal that passes the checks: the exit date is not compared with the
        // chosen period here, so the user has to decide.
        if (fMuestraMensaje(S("Es posible que la Fecha de Baja de este Animal no se encuentre en el intervalo "
                              "seleccionado.\r¿Quiere Continuar Añadiéndolo?"),
                            atencion, Icono::Aviso, QString(), QString(), Boton::SiNo) != Boton::Si) {
            c->clear();
            return;
        }
        bool bien = false;
        int contador = 0;
        pAnadeLinea(crotal, bien, contador);
        return;
    }
    case 2: {
        const int fila = Grid->fFilaActual();
        if (fila < 0) return;
        clsBandasPrima bandas;
        QString error;
        bandas.fLee(error);
        const clsBandaPrima* grupo = bandas.fGrupo(static_cast<int>(m->fValor(fila, kColEdad).toDouble()));
        // Only a known band other than "02" is refused. An age that belongs to no band gives a
        // null `grupo` and may still receive a weight.
        if (grupo && grupo->codigo != QLatin1String("02")) {
            fMuestraMensaje(S("Este Animal no necesita Peso"), S("ERROR"), Icono::Error, QString(), QString(),
                            Boton::Aceptar);
            return;
        }
        if (fMuestraMensaje(S("¿Quiere Introducir el Peso Canal del Animal Seleccionado?\rEl Proceso es reversible."),
                            atencion, Icono::Aviso, QString(), QString(), Boton::SiNo) != Boton::Si)
            return;
        // The panel does not remember the row: LPBoton(4) writes the weight into whichever row is
        // current when it is accepted.
        SSPanel->show();
        Campo[CampoPrima::Peso]->setFocus(Qt::OtherFocusReason);
        return;
    }
    default:
        return;
    }
}

void APrimSac::pPulsaTarea(int grupo, int posicion) {
    if (grupo == 1) {
        // Positions count from 1, so link 2, "Procedencias", runs comandos[1] = 1060. The hook is
        // tested first because calling it unset would fail.
        const long comandos[] = {1059, 1060, 1056};
        if (posicion >= 1 && posicion <= 3 && gEnganches().pEjecutaOpcion) gEnganches().pEjecutaOpcion(comandos[posicion - 1]);
        return;
    }
    // An empty grid disables all five options, adding an ear tag included, so at least one animal
    // has to be listed first.
    if (Grid->fModelo()->fNumFilas() == 0) return;
    switch (posicion) {
    case 1: pAccionSeleccion(0); return;
    case 2: pAccionSeleccion(1); return;
    case 3: pAccionSeleccion(2); return;
    case 4: LPBoton(3); return;
    case 5:
        // without a file number the accept's checks run first and draw it; a number already
        // there (the application being printed again) is used as it stands
        if (!Campo[CampoPrima::Expediente]->text().trimmed().isEmpty() || fVerificaTodos()) LPBoton(1);
        return;
    default: return;
    }
}

// Common entry for buttons and task links: 0 closes, 1 saves and prints, 2 accepts, 3 copies the
// file, 4 stores a weight, and other numbers go to the base class. Accepting validates, loads if
// needed and then runs 1.
void APrimSac::LPBoton(int Index) {
    switch (Index) {
    case 0:
        fMarco()->close();
        return;
    case 2: {
        const bool calidad = m_tablas.calidad;
        if (fMuestraMensaje(S("¿Conforme con los datos?"), S("ATENCIÓN"), calidad ? Icono::Aviso : Icono::Informacion,
                            QString(), QString(), Boton::SiNo) != Boton::Si)
            return;
        QPointer<APrimSac> yo(this);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (!yo || !fVerificaTodos()) return;
        // Loads only when nothing is listed. With rows on screen a reload would discard the
        // animals removed or added by hand and the weights typed in.
        if (m_totales[2] == 0) {
            bool hay = false;
            LPCargaDatos(hay);
            // The pointer is tested first, so m_cargaDetenida is not read from a window destroyed
            // during the load.
            if (!yo || m_cargaDetenida) return;
            if (!hay) {
                fMuestraMensaje(S("No hay animales que cumplan la selección"), calidad ? S("ERROR") : S("ATENCIÓN"),
                                calidad ? Icono::Error : Icono::Aviso, QString(), QString(), Boton::Aceptar);
                return;
            }
        }
        LPBoton(1);
        return;
    }
    case 4: {
        const int fila = Grid->fFilaActual();
        bool ack = true;
        // Must run before the text is read, since the check also rewrites it in its final format.
        LPVerifCampo(S("Actua"), CampoPrima::Peso, ack);
        if (!ack) return;
        QLineEdit* c = Campo[CampoPrima::Peso];
        const QString texto = c->text().trimmed().isEmpty() ? S("0") : c->text().trimmed();
        // With no current row (-1) nothing is written, but the box is still emptied and the panel
        // closed.
        if (fila >= 0) Grid->fModelo()->pPonValor(fila, kColPeso, fValorNumero(texto), texto);
        c->clear();
        SSPanel->hide();
        return;
    }
    case 1:
        pGuardaImprime();
        return;
    case 3:
        pCopiaFichero();
        return;
    default:
        clsVentanaCriterios::LPBoton(Index);
        return;
    }
}

// Stores the application from what the grid shows, then prints it. Saving comes first and a
// failure returns, so no paper is printed for an application that was not stored.
void APrimSac::pGuardaImprime() {
    const bool calidad = m_tablas.calidad;
    if (fMuestraMensaje(S("¿Quiere listar los animales que tiene en pantalla?"), S("ATENCIÓN"),
                        calidad ? Icono::Aviso : Icono::Informacion, QString(), QString(), Boton::SiNo,
                        calidad ? Boton::No : 0) != Boton::Si)
        return;
    // "Imprimir" can arrive here without fVerificaTodos when a file number is already present, so
    // the criteria boxes needed are tested again; a blank one ends the method without a message.
    for (int i : {CampoPrima::Raza, CampoPrima::Destino, CampoPrima::Fecha})
        if (Campo[i]->text().trimmed().isEmpty()) return;
    clsModeloReport* m = Grid->fModelo();
    QVector<clsAnimalSolicitud> animales;
    for (int i = 0; i < m->fNumFilas(); ++i) {
        const QVariant peso = m->fValor(i, kColPeso);
        clsAnimalSolicitud a{m->fTexto(i, kColCodigo).trimmed(), std::nullopt};
        // A cell without a value leaves the weight unset, which keeps it distinct from a weight of
        // 0.
        if (!peso.isNull()) a.peso = peso.toDouble();
        animales.append(a);
    }
    clsPeriodoSolicitud periodo;
    // "T" in either case means no date limits. A limit box that does not hold a dd/MM/yyyy date
    // gives an invalid QDate.
    periodo.todas = Campo[CampoPrima::Fecha]->text().trimmed().toUpper() == QLatin1String("T");
    periodo.desde = QDate::fromString(Campo[CampoPrima::Fecha + 1]->text().trimmed(), S("dd/MM/yyyy"));
    periodo.hasta = QDate::fromString(Campo[CampoPrima::Fecha + 2]->text().trimmed(), S("dd/MM/yyyy"));
    const QString expediente = Campo[CampoPrima::Expediente]->text().trimmed();
    int escritas = 0, error = 0;
    QString descripcion;
    // At least 1, because a QProgressBar with minimum and maximum both 0 shows a busy indicator
    // instead of progress.
    Progreso->setMaximum(qMax(1, static_cast<int>(animales.size())));
    const auto avance = [this](int hechas, int) {
        Progreso->setValue(hechas);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    // the quality rows carry the documents as the boxes show them now
    const QStringList documentos = fDocumentosSolicitud();
    // Read before saving and handed to the quality printing afterwards, so the paper shows the
    // boxes as they stood when the rows were written.
    const QVector<bool> cajas = fCajasSolicitud();
    const bool ok = calidad ? fGuardaSolicitudCalidad(expediente, periodo, documentos, animales, escritas, error,
                                                      descripcion, avance)
                            : fGuardaSolicitudPrima(expediente, periodo, animales, escritas, error, descripcion, avance);
    pTerminaProgreso(Progreso, ok);
    if (!ok) {
        pMensajeErrorBD(error, windowTitle(), descripcion);
        return;
    }
    // Rows the save marked with `pesoCero` go back to 0 on screen. Index i fits both lists because
    // `animales` was built with one entry per grid row, in the same order.
    for (int i = 0; i < animales.size(); ++i)
        if (animales[i].pesoCero) m->pPonValor(i, kColPeso, 0.0, S("0"));

    clsImpresionSolicitud s;
    s.expediente = expediente;
    s.desde = Campo[CampoPrima::Fecha + 1]->text();
    s.hasta = Campo[CampoPrima::Fecha + 2]->text();
    s.titulo = Campo[CampoPrima::Titulo]->text();
    s.terceros = chkTerceros->isChecked();
    s.porFecha = optOrden[0]->isChecked();
    s.animales = Total[2]->text();
    // Takes `s` after its fields are filled and before either print routine uses it, so the
    // answers given here can still reach the paper.
    pPreguntasPapelesPrima(this, s);
    if (calidad)
        pImprimeSolicitudCalidad(s, cajas);
    else
        pImprimeSolicitudPrima(s);
}

// Copies the file of the application whose number is in the box. Nothing is generated here: a file
// not yet created ends in the "no está creado" message, shared by a missing number and a missing
// source.
void APrimSac::pCopiaFichero() {
    const bool calidad = m_tablas.calidad;
    const QString expediente = Campo[CampoPrima::Expediente]->text().trimmed();
    if (expediente.isEmpty()) {
        if (calidad)
            fMuestraMensaje(S("Debe seleccionar un Fichero con un Doble Click"), S("ERROR"), Icono::Error,
                            S("Disquette"), QString(), Boton::Aceptar);
        else
            fMuestraMensaje(S("Debe seleccionar un Fichero con un Doble Click"), S("ATENCIÓN"), Icono::Aviso,
                            QString(), QString(), Boton::Aceptar);
        return;
    }
    if (fMuestraMensaje(S("¿Quiere copiar el fichero generado?"), S("ATENCIÓN"), Icono::Aviso, QString(), QString(),
                        Boton::SiNo) != Boton::Si)
        return;
    QString error;
    // value(0) gives an empty entry instead of reading out of range when pCarga obtained no
    // folders.
    switch (fCopiaFicheroPrima(expediente, mCarpetas.value(0), error)) {
    case CopiaPrima::Correcto:
        fMuestraMensaje(S("La operación ha resultado satisfactoria"), S("ATENCIÓN"), Icono::Informacion,
                        calidad ? S(" ") : QString(), QString(), Boton::Aceptar);
        return;
    case CopiaPrima::SinExpediente:
    case CopiaPrima::SinOrigen:
        fMuestraMensaje(S("Este Fichero no está creado"), S("ERROR"), Icono::Error,
                        calidad ? QString() : S("Error en Disquette"), QString(), Boton::Aceptar);
        return;
    case CopiaPrima::SinDestino:
        fMuestraMensaje(S("¡¡No se ha encontrado la ruta de acceso!!\rPor favor, compruebe y vuelva a intentarlo."),
                        S("ATENCIÓN"), Icono::Aviso, QString(), QString(), Boton::Aceptar);
        return;
    case CopiaPrima::Error:
        pMensajeErrorBD(0, windowTitle(), error);
        return;
    }
}
