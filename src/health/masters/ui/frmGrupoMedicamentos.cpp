/*
 * Edits a medicine group as a code, a description and a grid of medicines. Leaving the medicine
 * field runs LPVerifCampo, which adds a line to the grid or replaces the one chosen with
 * pEligeLinea; the stored group changes only when LPBoton saves or deletes it. A save writes the
 * codes now in the grid, so the grid must hold the whole group. Whether the code field is enabled
 * tells a new group from a stored one, and m_cambioLinea with m_lineaCambio tells a replacement
 * from an addition.
 */
#include "health/masters/ui/frmGrupoMedicamentos.h"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/ConsultasCatalogo.h"
#include "framework/ui/RotuloNegrita.h"
#include "framework/ui/VerificaCampo.h"
#include "masters/Comprobaciones.h"
#include "common/DBAccess.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "framework/RutinasForm.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/Formularios.h"
#include "health/masters/MaestrosSanidad.h"
#include "platform/ui/clsReportControl.h"
#include "platform/TextoFuente.h"

namespace {
}  // namespace

frmGrupoMedicamentos::frmGrupoMedicamentos(QWidget* parent) : clsVentanaDatos(S("frmGrupoMedicamentos"), parent) {
    NomListado = S("LGrupoMed");
    setWindowTitle(S("Grupo de Medicamentos"));
    auto* raiz = new QVBoxLayout(this);
    Fondo = new QWidget(this);
    Fondo->setObjectName(S("Fondo"));
    raiz->addWidget(Fondo);
    auto* fondo = new QVBoxLayout(Fondo);
    fondo->addWidget(fRotuloNegrita(S("Consulta Grupos de Medicamentos"), Fondo, S("lblTitulo")));
    fondo->addWidget(new QLabel(S("Introduzca los diferentes datos"), Fondo));

    auto* rejilla = new QGridLayout;
    fondo->addLayout(rejilla);
    // The order here fixes the indexes used throughout the class: Campo(0) is the code, Campo(1)
    // the description and Campo(2) the medicine, which has no column of its own.
    const struct {
        const char* columna;
        const char* etiqueta;
        int max;
    } campos[] = {{"Codigo", "Codigo............:", 4}, {"Descripcion", "Descripcion..:", 100}, {"", "Medicamento..:", 4}};
    for (int i = 0; i < 3; ++i) {
        QLineEdit* c = fAnadeCampo(S(campos[i].columna));
        c->setMaxLength(campos[i].max);
        auto* l = new QLabel(S(campos[i].etiqueta), Fondo);
        l->setBuddy(c);
        Label.append(l);
        rejilla->addWidget(l, i, 0);
        rejilla->addWidget(c, i, 1);
    }
    CampoLabel2 = new QLineEdit(Fondo);
    CampoLabel2->setObjectName(S("CampoLabel2"));
    CampoLabel2->setReadOnly(true);
    CampoLabel2->setFocusPolicy(Qt::NoFocus);
    rejilla->addWidget(CampoLabel2, 2, 2);
    // Campo(3): out of sight, it takes the focus when Campo(2) is left forward, so that leaving
    // Campo(2) adds the medicine without reaching the end of the fields
    QLineEdit* tercero = fAnadeCampo();
    tercero->setGeometry(-1000, -1000, 1, 1);

    elGrid = new clsReportControl(Fondo);
    elGrid->setObjectName(S("elGrid"));
    fondo->addWidget(elGrid, 1);
    connect(elGrid, &clsReportControl::filaActivada, this, &frmGrupoMedicamentos::pEligeLinea);

    auto* botones = new QHBoxLayout;
    fondo->addLayout(botones);
    BotLinea = new QPushButton(S("Eliminar Línea"), Fondo);
    BotLinea->setObjectName(S("BotLinea"));
    BotLinea->setFocusPolicy(Qt::NoFocus);
    connect(BotLinea, &QPushButton::clicked, this, &frmGrupoMedicamentos::pQuitaLinea);
    botones->addWidget(BotLinea);
    // The numbers are the cases LPBoton switches on, not positions on the screen.
    const struct {
        int i;
        const char* texto;
    } lista[] = {{0, "Cancelar"}, {2, "Aceptar"}, {3, "Borrar"}, {7, "Ayuda"}};
    for (const auto& b : lista) {
        auto* p = new QPushButton(S(b.texto), Fondo);
        p->setObjectName(S("Boton"));
        p->setProperty("Index", b.i);
        // A click leaves the focus in the field being edited, so it does not set off the checks of
        // leaving that field; LPBoton therefore checks the code itself.
        p->setFocusPolicy(Qt::NoFocus);
        // The index is copied into the lambda because b is gone once the loop ends.
        connect(p, &QPushButton::clicked, this, [this, i = b.i] { LPBoton(i); });
        Boton[b.i] = p;
        botones->addWidget(p);
    }
    Boton[7]->setEnabled(false);
    pCierraCampos();
}

frmGrupoMedicamentos::~frmGrupoMedicamentos() {
    if (m_registros) m_registros->pCierra();
}

void frmGrupoMedicamentos::pCarga() {
    // On a failed open the method ends before mTabla and the grid's columns are set up.
    if (clsErrorBD error; !fAbreGruposMedicamentos(m_registros, ElCodigo, error)) {
        pMensajeErrorBD(error, S("GrupoMed (Form Load)"));
        return;
    }
    if (m_registros->fHayRegistros()) m_registros->pPrimero();
    // A plain pointer to the records; m_registros stays their owner, so mTabla is good only as
    // long as it holds them.
    mTabla = m_registros.get();
    PrimeraVez = true;
    pColumnasGrid();
    pIniciaForm(this, 5520, 8370);
}

// Does nothing once the columns exist, so a repeated load does not double them. Their order must
// match fValores, and column 0 must stay the code, which fCodigosGrid and pEligeLinea read back.
void frmGrupoMedicamentos::pColumnasGrid() {
    if (elGrid->fModelo()->columnCount() > 0) return;
    elGrid->fAnadeColumna(S("Codigo"), 50 * 15);
    elGrid->fAnadeColumna(S("Descripcion"), 150 * 15);
    elGrid->fAnadeColumna(S("Naturaleza"), 100 * 15);
    elGrid->fAnadeColumna(S("Dias Espera"), 50 * 15, true, Qt::AlignRight | Qt::AlignVCenter);
    pFormateaGrid(elGrid);
}

// Prepares a new group. Enabling Campo(0) is more than looks: LPBoton reads it as "new", which
// makes the save refuse a stored code. A pending line change is dropped along with the rows it
// pointed into.
void frmGrupoMedicamentos::LPIniciaTodo() {
    for (int i = 0; i <= 2; ++i) {
        Campo[i]->clear();
        Campo[i]->setEnabled(true);
    }
    CampoLabel2->clear();
    m_cambioLinea = false;
    m_lineaCambio = -1;
    elGrid->pBorraFilas();
    elGrid->pRedibuja();
}

// The fields are filled first because the lines are then looked up by the code in Campo(0).
// Disabling that field marks the group as stored, so a save rewrites it.
void frmGrupoMedicamentos::LPCargaDatos() {
    if (m_registros && m_registros->fHayRegistros()) pCargaCampos(this, m_registros.get(), 2);
    Campo[0]->setEnabled(false);
    pCargaMedicamentosGrupo();
}

namespace {
QVector<QVariant> fValores(const clsLineaGrupoMed& l) { return {l.codigo, l.descripcion, l.naturaleza, l.diasEspera}; }
}  // namespace

void frmGrupoMedicamentos::pCargaMedicamentosGrupo() {
    elGrid->pBorraFilas();
    QVector<clsLineaGrupoMed> lineas;
    clsErrorBD error;
    const bool leidas = fLineasGrupoMed(Campo[0]->text().trimmed(), lineas, error);
    // Whatever lines were read are shown even when the read failed.
    for (const clsLineaGrupoMed& l : lineas) elGrid->fAnadeFila(fValores(l));
    elGrid->pRedibuja();
    // the grid is what a save writes: without the group's lines it would empty the group
    Boton[2]->setEnabled(leidas);
    if (!leidas) pMensajeErrorBD(error, S("GrupoMed (Form Load)"));
}

// Codes in grid order, the order in which a save inserts them; they also serve as the list for the
// duplicate test in LPVerifCampo.
QStringList frmGrupoMedicamentos::fCodigosGrid() const {
    QStringList r;
    const clsModeloReport* m = elGrid->fModelo();
    for (int i = 0; i < m->fNumFilas(); ++i) r << m->fValor(i, 0).toString().trimmed();
    return r;
}

void frmGrupoMedicamentos::pListoParaOtro() {
    elGrid->pRedibuja();
    Campo[2]->clear();
    CampoLabel2->clear();
    Campo[2]->setFocus(Qt::OtherFocusReason);
}

// LPVerifCampo calls it once the medicine is known to exist and not to be in the grid. No line is
// added when its data cannot be built.
void frmGrupoMedicamentos::pAnadeMedicamentoGrid() {
    clsLineaGrupoMed l;
    if (fLineaGrupoMed(Campo[2]->text().trimmed(), l)) elGrid->fAnadeFila(fValores(l));
    pListoParaOtro();
}

void frmGrupoMedicamentos::LPModificar() {
    clsLineaGrupoMed l;
    clsModeloReport* m = elGrid->fModelo();
    // The row is checked again against the grid before its four values are overwritten. A row
    // outside the grid, or a medicine whose line cannot be built, leaves the grid as it was.
    if (fLineaGrupoMed(Campo[2]->text().trimmed(), l) && m_lineaCambio >= 0 && m_lineaCambio < m->fNumFilas()) {
        const QVector<QVariant> v = fValores(l);
        for (int c = 0; c < v.size(); ++c) m->pPonValor(m_lineaCambio, c, v[c]);
    }
    // the change of the line ends with this replacement: the next medicine is a new line
    m_cambioLinea = false;
    m_lineaCambio = -1;
    pListoParaOtro();
}

// Changes no line yet: it copies the row's medicine into Campo(2) and remembers the row, and the
// replacement happens when that field is left with an accepted code.
void frmGrupoMedicamentos::pEligeLinea(int fila) {
    const clsModeloReport* m = elGrid->fModelo();
    if (fila < 0 || fila >= m->fNumFilas()) return;
    Campo[2]->setText(m->fValor(fila, 0).toString().trimmed());
    CampoLabel2->setText(m->fValor(fila, 1).toString().trimmed());
    m_cambioLinea = true;
    m_lineaCambio = fila;
    Campo[2]->setFocus(Qt::OtherFocusReason);
}

void frmGrupoMedicamentos::pQuitaLinea() {
    clsModeloReport* m = elGrid->fModelo();
    const int fila = elGrid->fFilaActual();
    if (m->fNumFilas() == 0 || fila < 0) return;
    if (fMuestraMensaje(S("¿Desea Eliminar esta Linea?"), S("¿Eliminar Linea?"), Icono::Informacion,
                        m->fValor(fila, 0).toString().trimmed(), QString(), Boton::SiNo) != Boton::Si)
        return;
    // Only the grid loses the line; the stored group keeps it until the next save.
    m->pBorraFila(fila);
    // The pending change must follow its row: with row 4 chosen, removing row 1 moves it to row 3.
    // If the chosen row itself goes, the change is cancelled and the next medicine becomes a new
    // line.
    if (m_lineaCambio == fila) {
        m_cambioLinea = false;
        m_lineaCambio = -1;
    } else if (m_lineaCambio > fila) {
        --m_lineaCambio;
    }
    elGrid->pRedibuja();
}

// Accepts by default, so the description and the hidden Campo(3) pass unchecked. For Campo(2) this
// is also where an accepted medicine enters the grid, so calling it has an effect beyond the
// check.
void frmGrupoMedicamentos::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    Ack = true;
    if (Index == 2) {
        const QString codigo = Campo[2]->text().trimmed();
        // Leaving the medicine blank is accepted and adds nothing, which lets the user move on.
        if (codigo.isEmpty()) {
            CampoLabel2->clear();
            return;
        }
        QString descripcion;
        if (!fValorCatalogo(S("Medicamentos"), S("Descripcion"), codigo, descripcion)) {
            CampoLabel2->clear();
            pRechazaCampo(S("Medicamento NO Existe"), Ack);
            return;
        }
        CampoLabel2->setText(descripcion.trimmed().toUpper());
        // a medicine is once in a group: a changed line may not take another line's medicine
        // either (the save would be refused by the table's key)
        QStringList otras = fCodigosGrid();
        // The line being changed is left out of the comparison, so its own code can be typed
        // again: with A, B, C and B chosen, B is compared with A and C only.
        if (m_cambioLinea && m_lineaCambio >= 0 && m_lineaCambio < otras.size()) otras.removeAt(m_lineaCambio);
        if (otras.contains(codigo, Qt::CaseInsensitive)) {
            pRechazaCampo(S("Este código ya se ha introducido"), Ack);
        } else if (m_cambioLinea) {
            LPModificar();
        } else {
            pAnadeMedicamentoGrid();
        }
        return;
    }
    if (Index == 0) {
        if (Campo[0]->text().trimmed().isEmpty()) {
            Campo[0]->setText(fPrimerCodigoLibre(S("GrupoMed"), 4, false));
        } else if (Tipo == QLatin1String("LostFocus")) {
            Campo[0]->setText(Campo[0]->text().toUpper());
            if (fExisteEnCatalogo(S("GrupoMed"), Campo[0]->text()))
                pRechazaCampo(S("Este código ya existe"), Ack);
        }
    }
}

// The lookup is offered for the medicine field alone; its settings are filled in before the true
// that announces it.
bool frmGrupoMedicamentos::fAyudaCampo(int Index) {
    if (Index != 2) return false;
    SQLAyuda = S("Medicamentos");
    TablaAyuda = S("Medicamentos");
    TipoHelp = 2;
    return true;
}

void frmGrupoMedicamentos::LPTecla(int tecla) {
    // fTeclaSalida gets the key first, and the base class sees just those it does not take.
    if (!fTeclaSalida(*this, tecla)) clsVentanaDatos::LPTecla(tecla);
}

void frmGrupoMedicamentos::LPBoton(int Index) {
    switch (Index) {
    case 0:
        fMarco()->close();
        return;
    case 2: {
        if (!Boton[2]->isEnabled()) return;  // the group's lines could not be read
        // Read before the code field is disabled further down. After a first save the field is
        // disabled, so saving again rewrites the group instead of being refused as a duplicate.
        const bool nuevo = Campo[0]->isEnabled();
        // a blank code takes the first free one
        bool ack = true;
        LPVerifCampo(S("Actua"), 0, ack);
        const QString codigo = Campo[0]->text().trimmed();
        // Still blank when no free code was obtained; nothing is written.
        if (codigo.isEmpty()) return;
        int error = 0;
        QString descripcion;
        // The grid's codes replace the group's stored rows. A refusal or an error returns with the
        // window open and what was typed still in place.
        switch (fGuardaGrupoMed(codigo, Campo[1]->text(), fCodigosGrid(), nuevo, error, descripcion)) {
        case ResultadoGrupoMed::CodigoExiste:
            fMuestraMensaje(S("Este código ya existe"), S("Error"), Icono::Error, QString(), QString(), Boton::Aceptar);
            Campo[0]->setFocus(Qt::OtherFocusReason);
            return;
        case ResultadoGrupoMed::Error:
            pMensajeErrorBD(error, S("GrupoMed"), descripcion);
            return;
        case ResultadoGrupoMed::Correcto:
            break;
        }
        // the window stays open on the saved group
        ElCodigo = fSeleccionDelCodigo(codigo);
        // Subtracted only when the bit is set; otherwise the subtraction would alter the other
        // bits of Tag.
        if (fTieneBit(Tag, EstadoTag::Alta)) Tag -= EstadoTag::Alta;
        Campo[0]->setEnabled(false);
        pRegistroGrabado(codigo);
        return;
    }
    case 3: {
        int error = 0;
        QString descripcion;
        // The window closes only after a delete that succeeded; on an error it stays open on the
        // group.
        if (!fBorraGrupoMed(Campo[0]->text().trimmed(), error, descripcion)) {
            pMensajeErrorBD(error, S("GrupoMed"), descripcion);
            return;
        }
        fMarco()->close();
        return;
    }
    default:
        // Button numbers not handled above go to the shared handler, together with the group's
        // open records.
        pBotonEstandar(this, m_registros.get(), Index, 2);
    }
}
