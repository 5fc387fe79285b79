/*
 * Edits one service of a suckler cow, from the service date to its calving or abortion, together
 * with the calves born. The caller sets the dam and the service date first; pCarga then opens the
 * record and LPCargaDatos spreads it over numbered fields, the hidden state and the calves grid.
 * Typing passes through pSalidaDeCampo into LPVerifCampo, which completes, checks, opens and
 * closes fields. The calf fields are a typing line for the grid, and pPasaCriaGrid and pEligeFila
 * move a calf between the two. pGraba checks the service fields again and hands them with the
 * grid's rows to fGrabaParto; closing refreshes the calling window.
 */
#include "breeding/ui/frmPartos.h"
#include "breeding/ui/AyudasMadres.h"

#include <QCloseEvent>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <optional>

#include "book/ServiciosLibro.h"
#include "book/ValoresHistorico.h"
#include "breeding/PartosMadre.h"
#include "breeding/clsMadres.h"
#include "common/Avisos.h"
#include "common/DBAccess.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "feeding/clsPesadas.h"
#include "framework/RutinasForm.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/DialogosNucleo.h"
#include "framework/ui/Formularios.h"
#include "framework/ui/TamanoFijo.h"
#include "framework/ui/PiezasFicha.h"
#include "framework/ui/TitulosBarra.h"
#include "framework/ui/LecturaCrotalVentana.h"
#include "masters/AyudasGanado.h"
#include "platform/TiposBD.h"
#include "platform/clsConexionBD.h"
#include "platform/clsModeloReport.h"
#include "platform/clsTablaBD.h"
#include "platform/ui/Medidas.h"
#include "platform/ui/clsReportControl.h"
#include "platform/TextoFuente.h"

using namespace PartosMadre;

namespace {

QString fFarm() { return gConfiguracion().Explotacion.trimmed(); }
QString fDia(const QDate& d) { return d.isValid() ? d.toString(S("dd/MM/yyyy")) : QString(); }
// Window size in the units that fPixeles turns into pixels.
constexpr long kAlto = 7905, kAncho = 8280;
const char* kFormatoPeso = "###,##0.000";
// The calves grid: ear tag, sex, entry document, birth weight, weaning date, weaning weight.
constexpr int kColumnas = 6;

}  // namespace

frmPartos::frmPartos(QWidget* parent) : clsVentanaDatos(QStringLiteral("frmPartos"), parent) {
    setWindowTitle(S("Historico Partos"));
    pCreaBarras({0, 2, 3, 7}, false);
    pTitulosBarra(BarraSup, 3000, S("Historico Partos"), S("Introduzca los datos correspondientes para el Historico"),
                  S("lblSubtitulo"));

    // Fields and labels are created in the order of fCampos(), and the rest of the class reaches
    // them by that position: 1 is the service date, 6 the calving date, 13 the abortion date and
    // 15 to 20 the calf. Inserting a field in the middle shifts the numbers used in the layout,
    // the checks and the grid.
    for (const clsCampo& c : fCampos()) {
        QLineEdit* e = fAnadeCampo(S(c.columna));
        if (c.largo > 0) e->setMaxLength(c.largo);
        auto* l = new QLabel(S(c.etiqueta), Fondo);
        l->setObjectName(S("Label"));
        Label.append(l);
    }
    LabelTipo = new QLabel(Fondo);
    LabelTipo->setObjectName(S("LabelTipo"));
    lblRaza = new QLabel(Fondo);
    lblRaza->setObjectName(S("lblRaza"));
    for (QLabel* l : {LabelTipo, lblRaza}) pCajaHundida(l, 1500, true);

    auto* raiz = new QVBoxLayout(Fondo);
    auto* datos = new QGridLayout;
    raiz->addLayout(datos);
    // Places a label and its field side by side, with the extra widget in the cell after them. A
    // second pair on the same row therefore starts at column 3, as field 2 does next to field 1.
    auto fila = [&](int r, int col, int campo, QWidget* extra = nullptr) {
        datos->addWidget(Label[campo], r, col);
        datos->addWidget(Campo[campo], r, col + 1);
        if (extra) datos->addWidget(extra, r, col + 2);
    };
    fila(0, 0, 0);
    fila(1, 0, 1);
    fila(1, 3, 2);
    fila(2, 0, 3, LabelTipo);
    fila(3, 0, 4);
    fila(3, 3, 5);
    auto* estado = new QGroupBox(Fondo);
    auto* capaEstado = new QHBoxLayout(estado);
    optEstado[0] = new QRadioButton(S("Vacía"), estado);
    optEstado[1] = new QRadioButton(S("Llena"), estado);
    for (int i = 0; i < 2; ++i) {
        optEstado[i]->setObjectName(S("optEstado"));
        optEstado[i]->setFocusPolicy(Qt::ClickFocus);
        capaEstado->addWidget(optEstado[i]);
        // The signal is clicked and not toggled, because setChecked in LPCargaDatos would also
        // fire toggled. A load would then run pEstado with its default argument, as if the user
        // had picked the option.
        connect(optEstado[i], &QRadioButton::clicked, this, [this, i] { pEstado(i); });
    }
    datos->addWidget(estado, 4, 0, 1, 3);
    fila(5, 0, 6);
    fila(5, 3, 13);
    auto* cuentas = new QHBoxLayout;
    for (int i = 7; i <= 10; ++i) {
        cuentas->addWidget(Label[i]);
        cuentas->addWidget(Campo[i]);
        Campo[i]->setMaximumWidth(fPixeles(800));
        Campo[i]->setAlignment(Qt::AlignRight);
    }
    datos->addLayout(cuentas, 6, 0, 1, 6);
    fila(7, 0, 11, lblRaza);
    auto* porciento = new QLabel(S("%"), Fondo);
    fila(7, 3, 12, porciento);
    Campo[12]->setAlignment(Qt::AlignRight);
    // the state is kept in a hidden field that the options write
    Campo[14]->hide();
    Label[14]->hide();
    datos->setColumnStretch(2, 1);
    pAnchoCrotal(Campo[0]);
    pAnchoCrotal(Campo[2]);

    auto* crias = new QGroupBox(S("Crías"), Fondo);
    auto* capaCrias = new QGridLayout(crias);
    // The calf fields sit directly above the grid in the same order as its columns: field 15 goes
    // to column 0 and field 20 to column 5, which leaves column 6 for the button.
    for (int i = 15; i <= 20; ++i) {
        Campo[i]->setParent(crias);
        Label[i]->setParent(crias);
        capaCrias->addWidget(Label[i], 0, i - 15);
        capaCrias->addWidget(Campo[i], 1, i - 15);
    }
    pAnchoCrotal(Campo[15]);
    for (int i : {18, 20}) Campo[i]->setAlignment(Qt::AlignRight);
    cmdDetalle = new QPushButton(S("Detalle"), crias);
    cmdDetalle->setObjectName(S("cmdDetalle"));
    cmdDetalle->setFocusPolicy(Qt::NoFocus);
    capaCrias->addWidget(cmdDetalle, 1, 6);
    raiz->addWidget(crias);
    Grid = new clsReportControl(Fondo);
    Grid->setObjectName(S("Grid"));
    raiz->addWidget(Grid, 1);

    pCierraCampos();
    connect(cmdDetalle, &QPushButton::clicked, this, [this] { pDetalle(); });
    // The index clicked is turned into a row of the model, since pEligeFila and m_filaEditada
    // count in model rows. A negative result is no row and is ignored.
    connect(Grid, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
        const int f = Grid->fModelo()->fFilaDe(i);
        if (f >= 0) pEligeFila(f);
    });
}

frmPartos::~frmPartos() = default;

int frmPartos::fUltimoCampo() const { return UltimoCampo; }

void frmPartos::pError(const QString& mensaje) {
    fMuestraMensaje(mensaje, S("Error"), Icono::Error, QString(), QString(), Boton::Aceptar);
}

// Relies on laMadre, LaFecha and ElCodigo being set before the window loads. A failed opening is
// reported and the window still comes up; LPCargaDatos copes with a missing table by leaving the
// fields as they are.
void frmPartos::pCarga() {
    m_ayudas = std::make_unique<clsAyudasMadres>(3);
    pCreaColumnasCrias();
    // the service of the dam on that date (none for a new one); values bound
    const QDate cubricion = fFechaDeTexto(LaFecha);
    // The caller marks a new service by a code that contains NULL, in upper or lower case.
    const bool nueva = ElCodigo.contains(QLatin1String("NULL"), Qt::CaseInsensitive);
    if (clsErrorBD error; !fAbrePartos(m_tabla, laMadre, cubricion, nueva, fFarm(), error))
        pMensajeErrorBD(error, S("Historico Partos"));
    pPon(0, laMadre);
    Campo[0]->setEnabled(false);
    // The last widget of the tab order is put out of sight but can still receive the focus.
    // pSalidaDeCampo recognises by it that the user has gone past the last calf field, so it must
    // not be hidden or disabled.
    ElUltimo->move(-1000, -1000);
    PrimeraVez = true;
    pIniciaForm(this, kAlto, kAncho);
    // a window of fixed size
    if (fMarco() != this)
        pFijaTamano(fMarco(), QSize(fPixeles(kAncho), fPixeles(kAlto)), Qt::WindowMaximized | Qt::WindowMinimized);
}

void frmPartos::pPrimeraActivacion() { pFocoPrimerCampo(this, UltimoServicio); }

// Column c stands for field 15 + c. pEligeFila, pPasaCriaGrid and fCrias count on this match, so a
// change of column order has to be made in the fields as well. Old columns are removed first so
// that a second call does not double them.
void frmPartos::pCreaColumnasCrias() {
    clsModeloReport* m = Grid->fModelo();
    m->pBorraColumnas();
    static const int anchos[kColumnas] = {135, 54, 135, 54, 64, 54};
    // each column headed by the caption of the calf's field it is typed in, so that the grid's
    // figures can be told apart
    for (int c = 0; c < kColumnas; ++c)
        Grid->fAnadeColumna(Label[15 + c]->text(), anchos[c] * 15, true,
                            ((c == 3 || c == 5) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    pFormateaGrid(Grid);
}

// Shows the stored service. With no record, as for a new service, it stops after dropping the edit
// mark, and the dam set by pCarga stays in place with the service date open for typing.
void frmPartos::LPCargaDatos() {
    m_editando = false;
    m_filaEditada = -1;
    if (!m_tabla || !m_tabla->fHayRegistros() || m_tabla->fEsFin()) return;
    pCargaCampos(this, m_tabla.get(), UltimoServicio);
    // a date the window never wrote (the column's default) shows empty
    for (const clsCampo& c : fCampos())
        if (c.tipo == TipoBD::Fecha && !fFechaPuesta(fFechaDeTexto(fT(c.indice))).isValid()) pPon(c.indice, QString());
    // The counts and the breed percentage are shown as whole numbers: a stored 2.000 appears as 2.
    for (int i = 7; i <= 10; ++i) pPon(i, QString::number(qRound(fValorNumero(fT(i)))));
    pPon(12, QString::number(qRound(fValorNumero(fT(12)))));
    pPon(0, laMadre);
    // The dam and the service date identify a stored service, so both are closed. LPVerifCampo
    // skips disabled fields, which also keeps its test for an existing service from rejecting the
    // record being edited.
    Campo[0]->setEnabled(false);
    Campo[1]->setEnabled(false);
    // Keeps the calving date as stored, before the user can retype it. pGraba and pBorra pass it
    // on next to the current data, as field 6 may hold another date by then.
    m_partoGuardado = fFechaDeTexto(fT(6));
    const int estado = fT(14).trimmed().toUpper() == S("S") ? 1 : 0;
    optEstado[estado]->setChecked(true);
    // nothing stored is emptied by the load: a service kept without its state still shows its
    // calving and its abortion date (the empty option clears them only when the user picks it)
    if (estado == 1 || fT(6).trimmed().isEmpty()) pEstado(estado, false);
    if (!fT(6).trimmed().isEmpty()) {
        QVector<clsCria> crias;
        fLeeCrias(fT(0), fFechaDeTexto(fT(6)), crias);
        clsModeloReport* m = Grid->fModelo();
        Grid->pBorraFilas();
        const QString formato = gSesion().formatoCantidad;
        for (const clsCria& c : crias) {
            const QString destete = fDia(c.fecDestete);
            // Each row takes the values first and the texts shown second. The weights stay numbers
            // here, which lets fCrias read them back without parsing the formatted text.
            m->fAnadeFila({c.codigo, c.sexo, c.dsoa, c.pesoNac, destete, c.pesoDestete},
                          {c.codigo, c.sexo, c.dsoa, fFormatoNumero(c.pesoNac, formato), destete,
                           fFormatoNumero(c.pesoDestete, formato)});
        }
    }
    // The order matters: pHabilitaCamposParto opens the fields from 7 on when there is a calving,
    // and pCompruebaAnimalesParto then closes the weaning date again if no calf was born alive or
    // adopted.
    pHabilitaCamposParto();
    pCompruebaAnimalesParto();
}

bool frmPartos::fAyudaCampo(int Index) {
    switch (Index) {
    case 2: return fPonAyuda(*this, fAyudaMachosCenso(fFarm()), S("Ganado"), 3);
    case 3: return fPonAyuda(*this, S("TipoCubricion"), S("TipoCubricion"), 2);
    case 11: return fPonAyuda(*this, S("Razas"), S("Razas"), 2);
    case 15: return fPonAyuda(*this, fAyudaSinMadreCenso(fFarm()), S("Ganado"), 3);
    // The numeric fields have no list to choose from. They set the filter type and return false,
    // like a field without help.
    case 7:
    case 8:
    case 9:
    case 10:
    case 12:
        mTipoFiltro = S("N");
        return false;
    default:
        return false;
    }
}

// Runs when field i loses the focus to the widget ahora. If the focus goes nowhere or outside this
// window nothing is checked, so switching to another window raises no error message.
void frmPartos::pSalidaDeCampo(int i, QWidget* ahora) {
    if (!ahora || !isAncestorOf(ahora)) return;
    // a calving date typed on a service without one: the calving fields open first
    if (i == 6 && Campo[6]->isEnabled() && !fT(6).trimmed().isEmpty() && !Campo[7]->isEnabled()) {
        // With the calving fields still closed, the tab order would jump over them. They are
        // opened before the date is checked, and the focus is then put on the live count by hand,
        // or back on the date if it is refused.
        pColorCampo(Campo[6]);
        pHabilitaCamposParto();
        bool ack = true;
        LPVerifCampo(S("LostFocus"), 6, ack);
        if (!ack) Campo[6]->setFocus(Qt::OtherFocusReason);
        else if (Campo[7]->isEnabled()) Campo[7]->setFocus(Qt::OtherFocusReason);
        return;
    }
    // past the last calf field: the calf goes into the grid and the next one is typed
    if (ahora == ElUltimo && i >= 15 && Campo[i]->isEnabled()) {
        pColorCampo(Campo[i]);
        bool ack = true;
        // The check can open message boxes, whose event loop may let the window be destroyed
        // meanwhile. The guarded pointer then reads null and the method leaves without touching
        // its own members again.
        QPointer<QLineEdit> campo(Campo[i]);
        LPVerifCampo(S("LostFocus"), i, ack);
        if (!campo) return;
        if (!ack) {
            campo->setFocus(Qt::OtherFocusReason);
            return;
        }
        // The order is needed: the row is written and the typing line emptied before the focus
        // returns to the ear tag, ready for the next calf.
        pPasaCriaGrid();
        Campo[15]->setFocus(Qt::OtherFocusReason);
        return;
    }
    pSalidaCampo(this, i, ahora);
}

// Opens or closes the fields that depend on a calving, according to whether field 6 holds a date.
// Calving and abortion exclude each other: with a calving date the abortion date is emptied and
// closed, without one it is the field left open. The hidden state, field 14, is not touched.
void frmPartos::pHabilitaCamposParto() {
    for (int i = 7; i <= UltimoCampo; ++i)
        if (i != 14) Campo[i]->setEnabled(true);
    if (!fT(6).trimmed().isEmpty()) {
        pPon(13, QString());
        Campo[13]->setEnabled(false);
        Campo[11]->setEnabled(true);
        Campo[12]->setEnabled(true);
        return;
    }
    pPon(11, QString());
    lblRaza->clear();
    for (int i = 7; i <= UltimoCampo; ++i) {
        if (i == 13 || i == 14) continue;
        if (i != 12) pPon(i, QString());
        Campo[i]->setEnabled(false);
    }
    // The loop leaves the percentage alone because it goes back to 0 and not to an empty text,
    // which LPVerifCampo would turn into 100.
    pPon(12, S("0"));
}

// A calving needs at least one animal among the four counts; if all are zero the focus goes back
// to the calving date. Weaning depends on live or adopted calves: 1 live opens the weaning date,
// while 0 live and 1 dead empties and closes it.
void frmPartos::pCompruebaAnimalesParto() {
    if (fT(6).trimmed().isEmpty()) return;
    const double vivos = fValorNumero(fT(7)), muertos = fValorNumero(fT(8)), adoptados = fValorNumero(fT(9)),
                 retirados = fValorNumero(fT(10));
    if (vivos == 0 && muertos == 0 && adoptados == 0 && retirados == 0) {
        fMuestraMensaje(S("Si existe una fecha de Parto, ha de haber algun animal:"), S("ERROR"), Icono::Error,
                        S("Vivo,Muerto,Adoptado o Retirado"), QString(), Boton::Aceptar);
        Campo[6]->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (vivos != 0 || adoptados != 0) {
        Campo[19]->setEnabled(true);
        Campo[13]->setEnabled(false);
    } else {
        pPon(19, QString());
        Campo[19]->setEnabled(false);
    }
}

// Index 0 is the empty cow, stored as N, and 1 the pregnant one, stored as S. Everything from the
// calving date on is opened or closed with it. Data is cleared only for the empty state with vacia
// set; the load passes false so that stored values survive.
void frmPartos::pEstado(int Index, bool vacia) {
    pPon(14, Index == 0 ? S("N") : S("S"));
    for (int i = 6; i <= UltimoCampo; ++i) {
        if (i == 14) continue;
        if (Index == 0 && vacia) pPon(i, QString());
        Campo[i]->setEnabled(Index != 0);
    }
    if (Index == 0 && vacia) {
        Grid->pBorraFilas();
        lblRaza->clear();
        // The grid has just lost its rows, so a row marked for editing no longer exists.
        m_editando = false;
    }
}

// Fills the sex and the entry document from the livestock history for the ear tag typed. Returns
// false both when the query fails and when the animal is not there, leaving the fields unchanged.
bool frmPartos::pCargaDatosCria() {
    QString sexo, guia;
    bool hay = false;
    if (!fDatosCria(fT(15), sexo, guia, hay) || !hay) return false;
    pPon(16, sexo.toUpper() == S("M") ? S("MACHO") : S("HEMBRA"));
    pPon(17, guia);
    return true;
}

// Brings a row back to the typing line. The row stays in the grid and is overwritten by
// pPasaCriaGrid, which finds it through m_filaEditada. Nothing happens while the calf fields are
// closed.
void frmPartos::pEligeFila(int fila) {
    clsModeloReport* m = Grid->fModelo();
    if (fila < 0 || fila >= m->fNumFilas() || !Campo[15]->isEnabled()) return;
    for (int c = 0; c < kColumnas; ++c) pPon(15 + c, m->fTexto(fila, c));
    m_editando = true;
    m_filaEditada = fila;
    Campo[15]->setFocus(Qt::OtherFocusReason);
}

// Writes the typing line to the grid, over the row being edited or in a new one. With an abortion
// date or without an ear tag it does nothing.
void frmPartos::pPasaCriaGrid() {
    if (!fT(13).trimmed().isEmpty()) return;
    if (fT(15).trimmed().isEmpty()) return;
    clsModeloReport* m = Grid->fModelo();
    int fila = m_editando ? m_filaEditada : -1;
    // A marked row that is no longer within the grid is treated as a new calf, which avoids
    // writing outside the rows.
    if (fila < 0 || fila >= m->fNumFilas()) fila = m->fAnadeFila(QVector<QVariant>(kColumnas), QVector<QString>(kColumnas));
    for (int c = 0; c < kColumnas; ++c) {
        const QString t = fT(15 + c);
        // Typed calves are stored as text, value included, unlike those loaded from the database.
        // The weight reader in fCrias handles both.
        m->pPonValor(fila, c, t, t);
        pPon(15 + c, QString());
    }
    Grid->pRedibuja();
    m_editando = false;
    m_filaEditada = -1;
}

QVector<clsCria> frmPartos::fCrias() const {
    QVector<clsCria> r;
    const clsModeloReport* m = Grid->fModelo();
    // A loaded weight is a number and is taken as it is; a typed one is text and has to be parsed.
    auto numero = [m](int f, int c) {
        const QVariant v = m->fValor(f, c);
        return v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Int ? v.toDouble() : fValorNumero(m->fTexto(f, c));
    };
    for (int f = 0; f < m->fNumFilas(); ++f) {
        clsCria c;
        c.codigo = m->fTexto(f, 0).trimmed();
        c.sexo = m->fTexto(f, 1).trimmed();
        c.dsoa = m->fTexto(f, 2).trimmed();
        c.pesoNac = numero(f, 3);
        c.fecDestete = fFechaDeTexto(m->fTexto(f, 4).trimmed());
        c.pesoDestete = numero(f, 5);
        r << c;
    }
    return r;
}

void frmPartos::pDetalle() {
    clsModeloReport* m = Grid->fModelo();
    if (m->fNumFilas() == 0) return;
    // With no row selected, the first one in the order shown is used, which need not be row 0 of
    // the model.
    int fila = Grid->fFilaActual();
    if (fila < 0) fila = m->fFilasOrdenadas().value(0, -1);
    if (fila < 0) return;
    fAbreVentanaRegistrada(S("frmHistor"), fSeleccionFichaHistorico(m->fTexto(fila, 0).trimmed()), nullptr);
}

// Checks one field for one of three occasions: Carga while loading, LostFocus when leaving the
// field and Actua when saving. Ack goes out false if the value is refused. A disabled field
// returns before Ack is touched, so the caller must start with it true.
void frmPartos::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    QLineEdit* campo = Campo.value(Index);
    if (!campo || !campo->isEnabled()) return;
    Ack = true;
    const bool actua = Tipo == QLatin1String("Actua");
    const bool carga = Tipo == QLatin1String("Carga");
    const bool soloLA = !carga;  // rules that act on "LostFocus" and "Actua" only
    pPon(Index, fT(Index).toUpper());
    // Empty counts become 0 whichever field is being checked, so the sums and the saved record
    // find a figure in them.
    for (int i = 7; i <= 10; ++i)
        if (fT(i).trimmed().isEmpty()) pPon(i, S("0"));
    QString mensaje;
    auto falla = [&](const char* m) {
        Ack = false;
        mensaje = S(m);
    };
    // a date completed in place; false when it is not one
    auto fecha = [&](int i) {
        QString t = fT(i).trimmed();
        bool ok = true;
        pValidaFecha(t, ok);
        if (!ok || !fFechaDeTexto(t).isValid()) return false;
        pPon(i, t);
        return true;
    };
    // an empty service date taken 280 days before the date of the field
    auto servicioDesde = [&](int i) {
        if (!fT(1).trimmed().isEmpty()) return;
        const QDate d = fFechaDeTexto(fT(i));
        pPon(1, fDia(d.addDays(-280)));
        pPon(4, fDia(d));
    };
    // Read before the switch, so it does not see a service date that servicioDesde fills in later.
    // The case of the calving date reads field 1 again for that reason.
    const QDate cubricion = fFechaDeTexto(fT(1));
    switch (Index) {
    case 0:
        if (soloLA && fT(0).trimmed().isEmpty()) falla("Este campo no puede ser vacio");
        break;
    case 1:
        if (!soloLA) break;
        if (fT(1).trimmed().isEmpty()) {
            pPon(4, QString());
        } else if (!fecha(1)) {
            falla("Formato de Fecha no Válido");
        } else if (fExisteServicio(fT(0), fFechaDeTexto(fT(1)))) {
            falla("Este código y fecha de Cubricion ya existe");
        } else {
            // The expected calving follows the service by 280 days: 01/01/2024 gives 07/10/2024.
            pPon(4, fDia(fFechaDeTexto(fT(1)).addDays(280)));
        }
        break;
    case 3: {
        // This case also runs on load, since it is what puts the description beside the code.
        const QString t = fT(3).trimmed();
        if (t.isEmpty()) {
            falla("Este campo no puede ser vacio");
            break;
        }
        QString descripcion;
        const bool hay = fTipoCubricion(t, descripcion);
        LabelTipo->setText(hay ? descripcion.toUpper() : QString());
        if (!hay || descripcion.isEmpty()) falla("Este código no existe");
        break;
    }
    case 5:
        if (!soloLA || fT(5).trimmed().isEmpty()) break;
        if (!fecha(5)) falla("Formato de Fecha Incorrecto");
        else if (cubricion.isValid() && fFechaDeTexto(fT(5)) < cubricion)
            falla("Fecha de Control Inferior a Fecha de Cubrición");
        break;
    case 6: {
        if (!soloLA || fT(6).trimmed().isEmpty()) break;
        if (!fecha(6)) {
            falla("Formato de Fecha no Válido");
            break;
        }
        servicioDesde(6);
        const QDate parto = fFechaDeTexto(fT(6));
        if (parto < fFechaDeTexto(fT(1))) {
            falla("La Fecha de Parto no puede ser anterior a la de Cubricion");
            break;
        }
        // For a new service, the dam herself is checked as of the calving date. The reasons for a
        // refusal are shown here, so only Ack is set and mensaje stays empty, which keeps the end
        // of the method from opening a second box.
        if (fTieneBit(Tag, EstadoTag::Alta)) {
            clsMadres madre;
            madre.mCodMadre = fT(0).trimmed();
            madre.mFecAlta = fDia(parto);
            const bool admite = madre.fCompruebaMadre(fPreguntasDialogo());
            pMuestraErrores(madre.pSueltaErrores());
            if (!admite) {
                Ack = false;
                break;
            }
        }
        if (!actua) pHabilitaCamposParto();
        break;
    }
    case 11: {
        const QString t = fT(11).trimmed();
        // Without a breed the percentage has no meaning and goes to 0. The breed may be missing
        // only while there is no calving date.
        if (t.isEmpty()) {
            pPon(12, S("0"));
            if (!fT(6).trimmed().isEmpty()) {
                falla("Raza incorrecta");
            } else {
                lblRaza->clear();
                Campo[12]->setEnabled(false);
            }
            break;
        }
        Campo[12]->setEnabled(true);
        QString nombre;
        if (fNombreRaza(t, nombre)) {
            lblRaza->setText(nombre);
        } else {
            pPon(12, S("0"));
            lblRaza->clear();
            falla("Raza incorrecta");
        }
        break;
    }
    case 12: {
        // A breed given without a percentage counts as pure, 100.
        if (fT(12).trimmed().isEmpty()) pPon(12, S("100"));
        double v = 0;
        if (!fNumeroTecleado(fT(12).trimmed(), v)) {
            falla("Este dato debe ser numérico");
            break;
        }
        // the load tests the counts itself, once every field is shown
        if (!actua && !carga) pCompruebaAnimalesParto();
        break;
    }
    case 13:
        if (!soloLA || fT(13).trimmed().isEmpty()) break;
        if (!fecha(13)) {
            falla("Formato de Fecha no Válido");
            break;
        }
        if (fT(1).trimmed().isEmpty()) {
            servicioDesde(13);
            if (Tipo == QLatin1String("LostFocus")) Campo[15]->setFocus(Qt::OtherFocusReason);
        } else if (fFechaDeTexto(fT(13)) < fFechaDeTexto(fT(1))) {
            falla("La Fecha de Aborto no puede ser anterior a la de Cubricion");
        }
        break;
    case 15: {
        const QString texto = fT(15).trimmed();
        // an abortion has no calf to type
        if (texto.isEmpty() && !fT(13).trimmed().isEmpty()) break;
        if (texto.isEmpty()) {
            falla("Debe digitar un Nº de Crotal");
            break;
        }
        // The text may be a reader's output and not a plain ear tag. If it can be interpreted the
        // code found replaces it, otherwise the text stays as typed.
        QString lectura = texto, codigo = texto, nac, sexo, raza, resto;
        if (fLeeCrotalVentana(lectura, codigo, nac, sexo, raza, false, resto) && !codigo.trimmed().isEmpty())
            pPon(15, codigo.trimmed().toUpper());
        else
            pPon(15, texto);
        const QString crotal = fT(15).trimmed();
        // Skipped while a grid row is being edited, because that row would be found as a duplicate
        // of itself. For a new calf the grid is searched first and then the calves already
        // registered with a dam; the line reported counts from 1.
        if (!m_editando) {
            const clsModeloReport* m = Grid->fModelo();
            for (int f = 0; f < m->fNumFilas(); ++f)
                if (m->fTexto(f, 0).trimmed().compare(crotal, Qt::CaseInsensitive) == 0) {
                    Ack = false;
                    mensaje = S("Nº de Crotal ya introducido en la línea nº ") + QString::number(f + 1);
                    break;
                }
            if (!Ack) break;
            const QString otra = fMadreDeCria(crotal);
            if (!otra.isEmpty()) {
                Ack = false;
                mensaje = S("Nº de Crotal dado de alta con la madre ") + otra;
                break;
            }
        }
        QString s, g;
        bool hay = false;
        // An ear tag that is not in the history is accepted and its details are typed by hand.
        // Only a failed query is an error here.
        if (!fDatosCria(crotal, s, g, hay)) {
            falla("Error en el Histórico de Ganado");
            break;
        }
        if (hay && !pCargaDatosCria()) {
            falla("Error en el Histórico de Ganado");
            break;
        }
        // The details of an edited calf are already filled in, so the focus goes straight to the
        // birth weight.
        if (m_editando && Tipo == QLatin1String("LostFocus")) Campo[18]->setFocus(Qt::OtherFocusReason);
        break;
    }
    case 16: {
        QString t = fT(16).trimmed().toUpper();
        // The initials are accepted and written out in full. The first letter, M or H, is what
        // goes to the check against the herd book, whose own message is shown on a refusal.
        if (t == S("M")) t = S("MACHO");
        else if (t == S("H")) t = S("HEMBRA");
        pPon(16, t);
        if (t != S("MACHO") && t != S("HEMBRA")) {
            falla("Sexo Incorrecto");
            break;
        }
        bool correcto = true;
        QString libro;
        pCompruebaSexoLibro(t.left(1), correcto, libro);
        if (!correcto) {
            Ack = false;
            mensaje = libro;
        }
        break;
    }
    case 18:
    case 20: {
        const QString t = fT(Index).trimmed();
        if (t.isEmpty()) break;
        double v = 0;
        if (!fNumeroTecleado(t, v)) falla("Este dato debe ser numérico");
        else pPon(Index, fFormatoNumero(v, S(kFormatoPeso)));
        break;
    }
    case 19: {
        if (!soloLA || fT(19).trimmed().isEmpty()) break;
        if (!fecha(19)) {
            falla("Formato de Fecha no Válido");
            break;
        }
        const QDate destete = fFechaDeTexto(fT(19));
        const QDate parto = fFechaDeTexto(fT(6));
        if (parto.isValid() && destete < parto) {
            falla("La Fecha de Destete no puede ser anterior a la de Parto");
            break;
        }
        // Days are counted from the calving: 01/03 to 26/03 is 25 days and still asks, 27/03 does
        // not.
        if (parto.isValid() && parto.daysTo(destete) <= 25 &&
            fMuestraMensaje(S("La fecha de destete es inferior a 25 dias."), S("¿Continuar?"), Icono::Aviso,
                            S("¿Desea Continuar?"), QString(), Boton::SiNo) != Boton::Si)
            Campo[19]->setFocus(Qt::OtherFocusReason);
        break;
    }
    default:
        break;
    }
    // An empty mensaje with Ack false means that the reason has already been shown.
    if (Ack || mensaje.isEmpty()) return;
    pError(mensaje);
}

void frmPartos::LPBoton(int Index) {
    pBotonMadres(this, m_ayudas.get(), Index, {[this] { pGraba(); }, [this] { pBorra(); }, nullptr, m_tabla.get(), UltimoServicio});
}

// Saves in a fixed order: check, collect, ask, write, report. The first field refused stops it
// before anything is collected. The calves come from the grid, so the typing line is not part of
// what is saved.
void frmPartos::pGraba() {
    for (int i = 0; i <= UltimoServicio; ++i) {
        bool ack = true;
        LPVerifCampo(S("Actua"), i, ack);
        if (!ack) {
            // the field that failed takes the focus
            if (Campo[i]->isEnabled() && Campo[i]->isVisible()) Campo[i]->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    clsParto p;
    for (int i = 0; i <= UltimoServicio; ++i) p.campos << fT(i);
    p.nueva = fTieneBit(Tag, EstadoTag::Alta);
    // A new service has no earlier calving date, so it passes a null one.
    p.partoGuardado = p.nueva ? QDate() : m_partoGuardado;
    p.crias = fCrias();
    // asked before anything is written
    const bool incluir =
        !p.crias.isEmpty() && !fT(6).trimmed().isEmpty() &&
        fMuestraMensaje(S("¿Desea Incluir estas crias en el Censo Actual?"), S("Incluir Censo"), Icono::Aviso,
                        S("Esta acción rellenara automaticamente los datos en el censo actual"), QString(),
                        Boton::SiNo) == Boton::Si;
    clsAvisos avisos;
    std::optional<QString> codigoPesada;
    // The weighing code is optional and is reported only if the save handed one back. The notices
    // are shown whether or not the save succeeded, so the user sees why it was undone.
    const bool grabado = fGrabaParto(p, incluir, avisos, codigoPesada);
    if (codigoPesada) clsPesadas::pAvisoCodPesada(*codigoPesada, avisos);
    pMuestraAvisos(avisos);
    // undone, the window keeps what was typed
    if (!grabado) return;
    fMarco()->close();
}

void frmPartos::pBorra() {
    // a new service is not stored yet: there is nothing to delete
    if (fTieneBit(Tag, EstadoTag::Alta)) return;
    if (fMuestraMensaje(S("¿Desea Borrar esta Ficha?"), S("¿Eliminar?"), Icono::Aviso, QString(), QString(),
                        Boton::SiNo) != Boton::Si)
        return;
    clsAvisos avisos;
    // The record is found by the date the window was opened with and not by the text of field 1.
    // The number of grid rows tells the deletion whether there are calves to deal with.
    fBorraParto(fT(0), fFechaDeTexto(LaFecha), m_partoGuardado, Grid->fModelo()->fNumFilas() > 0, avisos);
    pMuestraAvisos(avisos);
    fMarco()->close();
}

void frmPartos::closeEvent(QCloseEvent* ev) {
    // The caller is taken before the base class handles the closing, and held by a guarded pointer
    // in case it disappears meanwhile. A null pointer or another kind of window fails the cast and
    // is not refreshed.
    QPointer<QWidget> llamador = leLlaman ? fForm : nullptr;
    clsVentanaDatos::closeEvent(ev);
    if (auto* v = qobject_cast<clsVentanaDatos*>(llamador.data())) v->pActualizaGrid();
}
