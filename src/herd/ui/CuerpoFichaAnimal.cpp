/*
 * Does the work two animal cards have in common, on the line edits of the card that calls it. The
 * body holds only references to the card's fields and its clsFormaFicha, so both must outlive it.
 * Field numbers equal in both cards are written as literals, the rest come from the forma. Figures
 * and dates are read from the fields as text and written back formatted. The weighing grid is read
 * by column position, and pPreparaPanel and pAccionPanel must agree on the order of groups and
 * links.
 */
#include "herd/ui/CuerpoFichaAnimal.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

#include "common/Avisos.h"
#include "common/Enganches.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "feeding/clsPesos.h"
#include "framework/RutinasForm.h"
#include "framework/ui/CabezaVentana.h"
#include "framework/ui/DialogosNucleo.h"
#include "framework/ui/Formularios.h"
#include "framework/ui/PiezasFicha.h"
#include "herd/GananciasAnimal.h"
#include "herd/ui/frmVerCorral.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"
#include "schema/DeclaracionTabla.h"
#include "schema/Esquema.h"
#include "platform/TextoFuente.h"

namespace {

QString fFarm() { return gConfiguracion().Explotacion; }
QString fHoy() { return QDate::currentDate().toString(S("dd/MM/yyyy")); }

// Besides being shown, this text is a marker: fPropuestaPrimeraPesada compares column 4 of the
// first row with it to recognise the weighing it added itself.
const QString kPrimera = QStringLiteral("Primera Pesada");

// The panel's pictures, counted from 1 as the links name them.
const char* const kIconos[] = {"applications_16", "Vacunas", "paste_16", "mdf_ndf_dbfiles", "Causas",
                               "Procedencias", "Razas", "REFBARH", "Claves", "DOLLAR", "situacion", "comunes",
                               "Variable", "Extraordinario", "MYDOCSDROPTARGET(.MYDOCS)", "RazasTra", "TipoAnimal"};
// There is no range check, so n must lie from 1 to 17; fIcono(2), for example, takes kIconos[1],
// "Vacunas".
QIcon fIcono(int n) { return fIconoRecurso(S(kIconos[n - 1])); }

// The master tables' group: caption, picture and the menu command that opens the table.
struct clsTablaPanel {
    const char* texto;
    int icono;
    long comando;
};
// Position matters twice. pAccionPanel finds the command as kTablas[item - 1], so link 3 sends
// 1060, and a card with tablasAsociadas at 8 shows the first eight rows, which is why the working
// breeds and animal types must stay last.
const clsTablaPanel kTablas[] = {{"Corrales/Lotes", 4, 1057},   {"Causas", 5, 1059},
                                 {"Procedencias", 6, 1060},     {"Razas", 7, 1056},
                                 {"Claves", 9, 1058},           {"Gastos Entrada", 12, 1169},
                                 {"Gastos animal/día", 13, 1170}, {"Gastos por fecha", 14, 1171},
                                 {"Razas de Trabajo", 16, 1254}, {"Tipo Animal", 17, 1255}};
constexpr int kNumTablas = static_cast<int>(sizeof(kTablas) / sizeof(kTablas[0]));

}  // namespace

void pPonEurosKilo(QLabel* rotulo, double importe, double peso) {
    clsAvisos avisos;
    // The amount is divided by the capped weight, not the one passed in: 600 euros over a capped
    // 250 kilos gives 2.4. The test for 0 below keeps a zero weight out of the division.
    const double ajustado = fAjustaPesoMaximo(peso, 1, avisos);
    pMuestraAvisos(avisos);
    if (ajustado != 0) rotulo->setText(S(" Euros/Kilo..: ") + fFormatoNumero(importe / ajustado, S("###,###,##0.000")));
}

QString clsCuerpoFicha::fT(int i) const { return fTextoCampo(m_campos, i); }

void clsCuerpoFicha::pPon(int i, const QString& t) const { pPonCampo(m_campos, i, t); }

// ---- the weighing grid ----

void clsCuerpoFicha::pColumnas(clsReportControl* grid, std::initializer_list<clsColumna> columnas) {
    grid->pBorraFilas();
    grid->fModelo()->pBorraColumnas();
    for (const clsColumna& c : columnas) grid->fAnadeColumna(S(c.titulo), c.ancho, false);
    pFormateaGrid(grid);
}

void clsCuerpoFicha::pAnadeFilas(clsReportControl* grid, const QVector<QVector<QVariant>>& filas,
                                 const std::function<QString(int, const QVariant&)>& texto) {
    for (const auto& r : filas) {
        QVector<QVariant> v;
        QVector<QString> textos;
        for (int k = 0; k < r.size(); ++k) {
            const QString t = texto(k, r[k]);
            v << t;
            textos << t;
        }
        grid->fAnadeFila(v, textos);
    }
    grid->pRedibuja();
}

void clsCuerpoFicha::pColumnasPesadas(clsReportControl* grid) {
    // Widths are twips written as pixels times 15, so 150 * 15 is 150 pixels at 96 dots per inch.
    // The two columns of width 0 still count, which keeps the date at index 2, the kilos at 3 and
    // the description at 4 for the routines below.
    pColumnas(grid, {{"IdExp", 0}, {"Codigo", 0}, {"Fecha Pesada", 150 * 15}, {"Kilos", 150 * 15}, {"Pesada", 200 * 15}});
}

int clsCuerpoFicha::fConfirmaLinea(clsReportControl* grid, const QString& pregunta, const QString& titulo) {
    const int fila = grid->fFilaActual();
    if (fila < 0) return -1;
    clsModeloReport* m = grid->fModelo();
    if (fMuestraMensaje(pregunta, titulo, Icono::Informacion,
                        S("Fecha: ") + m->fTexto(fila, 2) + S(" / Pesada: ") + m->fTexto(fila, 3), QString(),
                        Boton::SiNo) != Boton::Si)
        return -1;
    return fila;
}

void clsCuerpoFicha::pEliminaLinea(clsReportControl* grid) {
    const int fila = fConfirmaLinea(grid, S("¿Desea Eliminar esta Linea?"), S("¿Eliminar Linea?"));
    if (fila < 0) return;
    grid->fModelo()->pBorraFila(fila);
    grid->pRedibuja();
}

// Works in three stages: correct the row already taken, see whether the first row allows an offer,
// then ask. With an entry on 10/03, an undescribed first weighing on 15/03 is cleared and the
// question follows; one dated 10/03, one with a description or one with an unreadable date returns
// false without asking. An empty grid goes straight to the question.
bool clsCuerpoFicha::fPropuestaPrimeraPesada(clsReportControl* grid, const QString& kilos,
                                            const std::function<void()>& recarga, bool tomada) const {
    clsModeloReport* m = grid->fModelo();
    // The flag alone is not enough: the row may have been deleted from the grid since, so the
    // marker text must still be found in the first row.
    if (tomada && m->fNumFilas() > 0 && m->fTexto(0, 4) == kPrimera) {
        m->pPonValor(0, 3, kilos, kilos);
        grid->pRedibuja();
        return true;
    }
    bool vaciada = false;
    if (m->fNumFilas() > 0) {
        const QDate primera = fFechaDeTexto(m->fTexto(0, 2));
        const QDate alta = fFechaDeTexto(fT(5));
        if (!m->fTexto(0, 4).trimmed().isEmpty() || !primera.isValid() || !alta.isValid() || primera <= alta)
            return false;
        grid->pBorraFilas();
        vaciada = true;
    }
    if (fMuestraMensaje(S("¿Desea Incluir este Peso como ''Primera Pesada''?"), S("¿Incluir?"), Icono::Informacion,
                        QString(), QString(), Boton::SiNo) != Boton::Si)
        return false;
    const QVector<QString> t = {fFarm(), fT(0), fT(5), kilos, kPrimera};
    grid->fAnadeFila(QVector<QVariant>(t.cbegin(), t.cend()), t);
    if (vaciada && recarga) recarga();
    grid->pRedibuja();
    return true;
}

// ---- gains ----

void clsCuerpoFicha::pGananciaReal() const {
    double g = 0;
    if (!fGananciaReal(fT(0), g)) return;
    const QString formato = gSesion().formatoCantidad.isEmpty() ? S("###,###,##0.00") : gSesion().formatoCantidad;
    pPon(m_forma.gananciaReal, fFormatoNumero(g, formato));
    if (fT(m_forma.ganancia).trimmed().isEmpty()) pPon(m_forma.ganancia, S("0"));
    // The difference is formatted and read back so that the sign is decided on the figure as
    // formatted, not on decimals beyond it. A real 1.35 against an expected 1.20 leaves 0.15 and
    // gets a plus; zero gets one too, and a negative difference gets no prefix here.
    const double desviacion = fValorNumero(fFormatoNumero(g - fValorNumero(fT(m_forma.ganancia)), formato));
    pPon(m_forma.desviacion, (desviacion < 0 ? QString() : S("+")) + m_forma.fDesviacion(desviacion));
}

void clsCuerpoFicha::pFechaEstimada() const {
    // All three figures are needed; with one of them blank, the estimate already in the card
    // stays. The same happens below when the calculation gives no valid date.
    if (fT(m_forma.pesoCopia).trimmed().isEmpty() || fT(m_forma.ganancia).trimmed().isEmpty() ||
        fT(m_forma.pesoSalida).trimmed().isEmpty())
        return;
    const QDate d = fFechaEstimadaBaja(fFechaDeTexto(fT(5)), fValorNumero(fT(m_forma.pesoCopia)),
                                       fValorNumero(fT(m_forma.ganancia)), fValorNumero(fT(m_forma.pesoSalida)));
    if (d.isValid()) pPon(m_forma.fechaEstimada, d.toString(S("dd/MM/yyyy")));
}

bool clsCuerpoFicha::fPonGananciaRaza(const QString& sexo) const {
    const QString trabajo = fT(m_forma.razaTrabajo).trimmed();
    double ganancia = 0, pesoSalida = 0;
    // A working breed found with a gain of 0 counts as not set, and the second lookup then takes
    // the figures of the breed in field 3. When that fails as well, nothing is written to the
    // card.
    const bool deTrabajo = !trabajo.isEmpty() && fGananciaPesoRaza(S("RazaTra"), trabajo, sexo, ganancia, pesoSalida) &&
                           ganancia != 0;
    if (!deTrabajo && !fGananciaPesoRaza(S("Razas"), fT(3).trimmed(), sexo, ganancia, pesoSalida)) return false;
    pPon(m_forma.ganancia, m_forma.fNumero(ganancia));
    pPon(m_forma.pesoSalida, m_forma.fNumero(pesoSalida));
    // Must follow the two writes above, because the estimate reads the gain and the exit weight
    // back from the fields.
    pFechaEstimada();
    return true;
}

namespace {
// The declared width of a text column of `tabla`; 0 for any other column, or none.
int fAnchoTexto(const clsTablaDecl* t, const QString& columna) {
    const clsColumnaDecl* c = t && !columna.isEmpty() ? t->fColumna(columna) : nullptr;
    return c && c->tipo == TipoCampo::Texto && c->tamano > 0 ? c->tamano : 0;
}
}  // namespace

void clsCuerpoFicha::pAnchosDeColumnas(const QVector<QLineEdit*>& campos, const std::function<QString(int)>& columna,
                                       const QString& tabla, std::initializer_list<int> libres) {
    const clsTablaDecl* t = fTablaDeclarada(tabla);
    if (!t) return;
    for (int i = 0; i < campos.size(); ++i) {
        if (std::find(libres.begin(), libres.end(), i) != libres.end()) continue;
        // A width of 0 leaves the field's limit alone. QLineEdit also cuts text already present to
        // the new maximum, so this call affects fields that were filled before it.
        if (const int ancho = fAnchoTexto(t, columna(i)); ancho > 0) campos[i]->setMaxLength(ancho);
    }
}

QString clsCuerpoFicha::fExcedeAncho(const QString& tabla, const QString& columna, const QString& texto) {
    const int ancho = fAnchoTexto(fTablaDeclarada(tabla), columna);
    if (ancho <= 0 || texto.trimmed().size() <= ancho) return QString();
    return S("Este dato no puede tener más de %1 caracteres").arg(ancho);
}

QString clsCuerpoFicha::fTextoEstancia(const QDate& alta, const QDate& fin) {
    // The first day is not counted: 01/03 to 31/03 gives 30. The number is negative when `fin`
    // comes before the entry, and 0 when either date is invalid.
    return QString::number(alta.daysTo(fin)) + S(" días de estancia en al explotación ");
}

// ---- the sex combo ----

QComboBox* clsCuerpoFicha::fComboSexo(QWidget* padre, QObject* filtro) {
    auto* c = fNombrado<QComboBox>("CmbSexo", padre);
    c->setEditable(true);
    c->addItems({S("MACHO"), S("HEMBRA")});
    // Adding items to an empty combo selects the first, so the selection is removed afterwards;
    // otherwise the combo would start out as MACHO.
    c->setCurrentIndex(-1);
    c->installEventFilter(filtro);
    return c;
}

QString clsCuerpoFicha::fCodigoSexo(const QString& combo) {
    // Matches exactly and in capitals, so typed text has to pass through fSexoDigitado first: "
    // hembra" is trimmed and upper-cased there and only then yields "H".
    if (combo == QLatin1String("HEMBRA")) return S("H");
    if (combo == QLatin1String("MACHO")) return S("M");
    return QString();
}

bool clsCuerpoFicha::fSexoDigitado(QComboBox* combo) {
    const QString t = combo->currentText().trimmed().toUpper();
    combo->setEditText(t);
    if (!fCodigoSexo(t).isEmpty()) return true;
    fMuestraMensaje(S("Solo puede digitar MACHO o HEMBRA"), S("ERROR"), Icono::Error, QString(), QString(),
                    Boton::Aceptar);
    return false;
}

void clsCuerpoFicha::pMuestraSexo(QComboBox* combo, const QString& codigo) {
    if (codigo == QLatin1String("M")) combo->setEditText(S("MACHO"));
    else if (codigo == QLatin1String("H")) combo->setEditText(S("HEMBRA"));
}

// ---- the task panel ----

void clsCuerpoFicha::pPreparaPanel(clsTaskPanel* panel) const {
    panel->pBorra();
    panel->pColores(QColor(207, 225, 248), Qt::white, QColor(112, 135, 169));
    // The order of these calls is the contract with pAccionPanel: links count from 1 as added, so
    // "Tratamientos" is item 1 of group 1 and "Consutla Gast. por Fecha" item 6. Moving one means
    // changing the switch there and the enabling calls below.
    const int g1 = panel->fAnadeGrupo(S(m_forma.grupoOpciones[0]), S(m_forma.grupoOpciones[1]));
    panel->fAnadeEnlace(g1, S("Tratamientos"), fIcono(2));
    panel->fAnadeEnlace(g1, S("Seguimiento de Corrales"), fIcono(8));
    panel->fAnadeEnlace(g1, S("Imputación Gast. Entrada"), fIcono(12));
    panel->fAnadeEnlace(g1, S("Imputación Gast. Animal/Día"), fIcono(13));
    panel->fAnadeEnlace(g1, S("Imputación Gast. por Fecha"), fIcono(14));
    panel->fAnadeEnlace(g1, S("Consutla Gast. por Fecha"), fIcono(15));
    const int g2 = panel->fAnadeGrupo(S("Tablas Asociadas"), S("Tablas Asociadas"));
    for (int i = 0; i < m_forma.tablasAsociadas && i < kNumTablas; ++i)
        panel->fAnadeEnlace(g2, S(kTablas[i].texto), fIcono(kTablas[i].icono));
    const int g3 = panel->fAnadeGrupo(S("Gastos"), S("Balance Económico"));
    panel->fAnadeEnlace(g3, S("Situación Actual"), fIcono(4));
    if (m_forma.bGrupoPesos) {
        const int g4 = panel->fAnadeGrupo(S("Pesos"), S("Pesos"));
        panel->fAnadeEnlace(g4, S("Situación Actual"), fIcono(11));
        panel->fAnadeEnlace(g4, S("Consulta/Modif Pesos salida"), fIcono(11));
    }
    if (!m_forma.bHabilitaEnganches) return;
    // the windows of subsystems not installed cannot be opened
    const clsEnganches& e = gEnganches();
    // Link 2 is left out because pAccionPanel opens the pen window directly and needs no hook for
    // it.
    panel->pHabilitaEnlace(g1, 1, static_cast<bool>(e.pMuesTratamiento));
    panel->pHabilitaEnlace(g1, 3, static_cast<bool>(e.frmConsGastComunes));
    panel->pHabilitaEnlace(g1, 4, static_cast<bool>(e.frmConsGastVariables));
    panel->pHabilitaEnlace(g1, 5, static_cast<bool>(e.frmConsGastExtra));
    panel->pHabilitaEnlace(g1, 6, static_cast<bool>(e.frmConsGastExtra));
    for (int i = 1; i <= m_forma.tablasAsociadas; ++i) panel->pHabilitaEnlace(g2, i, static_cast<bool>(e.pEjecutaOpcion));
    panel->pHabilitaEnlace(g3, 1, static_cast<bool>(e.pEstadoActualEstructuraGastos));
}

void clsCuerpoFicha::pAccionPanel(QWidget* ventana, int grupo, int item) const {
    const clsEnganches& e = gEnganches();
    const QString codigo = fT(0).trimmed();
    if (grupo == 1) {
        switch (item) {
        case 1:
            if (!codigo.isEmpty() && e.pMuesTratamiento) e.pMuesTratamiento(fT(0), fHoy());
            return;
        case 2:
            if (!codigo.isEmpty()) {
                // The window lives on the stack, so this case must not return while it is open.
                // The loop below keeps handling events, sleeping between them, until the window is
                // no longer visible, which gives the effect of a modal call.
                frmVerCorral v(ventana);
                if (m_forma.bCorralDialogo) v.setWindowFlags(Qt::Dialog);
                v.setWindowModality(Qt::ApplicationModal);
                v.pTomaCrie(codigo, fT(13).trimmed());
                v.show();
                while (v.isVisible()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
            }
            return;
        case 3:
            if (e.frmConsGastComunes) e.frmConsGastComunes(fT(0), fT(m_forma.explotacion));
            return;
        case 4:
            if (e.frmConsGastVariables) e.frmConsGastVariables();
            return;
        case 5:
        case 6:
            if (e.frmConsGastExtra) e.frmConsGastExtra(fT(0), item == 6);
            return;
        default:
            return;
        }
    }
    if (grupo == 2) {
        if (item >= 1 && item <= m_forma.tablasAsociadas && item <= kNumTablas && e.pEjecutaOpcion)
            e.pEjecutaOpcion(kTablas[item - 1].comando);
        return;
    }
    if (grupo == 3 && item == 1) {
        if (e.pEstadoActualEstructuraGastos)
            e.pEstadoActualEstructuraGastos(fT(0), fT(5), m_forma.bFinEsBaja ? fT(9) : fHoy(), fT(6));
        return;
    }
    // Item 1 runs in clsPesos and then shows the notices it gathered; item 2 goes through a hook
    // and does nothing when that is not installed.
    if (grupo == 4 && m_forma.bGrupoPesos) {
        clsPesos p;
        p.mCodigo = codigo;
        p.mGuiaB = fT(10).trimmed();
        if (item == 1) {
            clsAvisos avisos;
            p.fMuestraEstado(avisos);
            pMuestraAvisos(avisos);
        }
        else if (item == 2 && e.pCapturaPesosSalida)
            e.pCapturaPesosSalida(p.mCodigo, p.mGuiaB);
    }
}
