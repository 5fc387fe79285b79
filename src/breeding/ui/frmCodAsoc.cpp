/*
 * Shows one row of codes in seventeen fields and writes it back after checking each field. pCarga
 * opens the table and the farm list, and LPCargaDatos or LPIniciaTodo then fills or empties the
 * fields. LPVerifCampo judges one field at a time, and pGraba runs it over the whole row before
 * storing. The farm list feeds only the lookup: m_ayuda, m_filaAyuda and m_visitaAbierta describe
 * the same farm and have to change together.
 */
#include "breeding/ui/frmCodAsoc.h"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "breeding/CodigosAsociados.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "framework/RutinasForm.h"
#include "framework/ui/CabezaVentana.h"
#include "framework/ui/FilaBotones.h"
#include "framework/ui/Formularios.h"
#include "framework/ui/RotuloNegrita.h"
#include "framework/ui/TamanoFijo.h"
#include "masters/Explotaciones.h"
#include "platform/clsConexionBD.h"
#include "platform/clsTablaBD.h"
#include "platform/TextoFuente.h"

namespace {

constexpr long kAlto = 4890, kAncho = 8370;
QString fExplotacion() { return gConfiguracion().Explotacion.trimmed(); }

}  // namespace

using namespace CodigosAsociados;

frmCodAsoc::frmCodAsoc(QWidget* parent) : clsVentanaDatos(S("frmCodAsoc"), parent) {
    setWindowTitle(S("Códigos Asociados."));
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(fRotuloNegrita(S("Mantenimiento de Código Asociados"), this, S("lblTitulo")));
    auto* subtitulo = fNombrado<QLabel>("lblSubtitulo", S("Introduzca los datos de los Código Asociados"), this);
    raiz->addWidget(subtitulo);

    // Field 0 is the main code; from field 1 on the meaning repeats every four fields. Field 6
    // gives (6 - 1) % 4 = 1, the date of the second group, and so takes 10 characters.
    for (int i = 0; i < NumCampos; ++i) {
        QLineEdit* c = fAnadeCampo(fColumna(i));
        switch (i == 0 ? 0 : (i - 1) % 4) {
        case 0: c->setMaxLength(20); break;
        case 1: c->setMaxLength(10); break;
        case 2: c->setMaxLength(100); break;
        default: c->setMaxLength(1); break;
        }
    }
    auto* principal = new QHBoxLayout;
    auto* etiqueta = new QLabel(S("Código Principal.....:"), this);
    etiqueta->setBuddy(Campo[0]);
    Label.append(etiqueta);
    principal->addWidget(etiqueta);
    principal->addWidget(Campo[0], 1);
    principal->addStretch(1);
    raiz->addLayout(principal);

    auto* cuerpo = new QHBoxLayout;
    raiz->addLayout(cuerpo, 1);
    auto* rejilla = new QGridLayout;
    cuerpo->addLayout(rejilla, 3);
    const char* const cabeceras[] = {"CODIGO", "FEC. CAMBIO", "MOTIVO", "ACT."};
    for (int k = 0; k < 4; ++k) {
        QLabel* l = fRotuloNegrita(S(cabeceras[k]), this);
        Label.append(l);
        rejilla->addWidget(l, 0, k);
    }
    for (int g = 1; g <= 4; ++g) {
        rejilla->addWidget(Campo[fCampoCodigo(g)], g, 0);
        rejilla->addWidget(Campo[fCampoFecha(g)], g, 1);
        rejilla->addWidget(Campo[fCampoCausa(g)], g, 2);
        rejilla->addWidget(Campo[fCampoActual(g)], g, 3);
        Campo[fCampoFecha(g)]->setMaximumWidth(fPixeles(1200));
        Campo[fCampoActual(g)]->setMaximumWidth(fPixeles(450));
    }
    rejilla->setColumnStretch(0, 2);
    rejilla->setColumnStretch(2, 3);
    rejilla->setRowStretch(5, 1);

    auto* lista = new QVBoxLayout;
    cuerpo->addLayout(lista, 1);
    auto* rotulo = new QLabel(S("Elija explotación para las Ayudas"), this);
    rotulo->setWordWrap(true);
    lista->addWidget(rotulo);
    LISTA = fNombrado<QListWidget>("LISTA", this);
    LISTA->setFocusPolicy(Qt::ClickFocus);
    lista->addWidget(LISTA, 1);

    auto* botones = new QHBoxLayout;
    raiz->addLayout(botones);
    botones->addStretch(1);
    const QPair<int, const char*> textos[] = {{0, "      Cancelar"}, {2, "      Aceptar"}, {7, "      Ayuda"},
                                              {3, "      Borrar"}};
    for (const auto& [i, texto] : textos) Boton[i] = fBotonVentana(*this, this, botones, i, S(texto), S("Boton"));
    pCierraCampos();
    // PrimeraVez holds this back while pCarga selects the initial row, so filling the list doesn't
    // count as the user choosing a farm.
    connect(LISTA, &QListWidget::currentRowChanged, this, [this](int fila) {
        if (!PrimeraVez) pEligeExplotacion(fila);
    });
}

// Defined here because the header only declares clsTablaBD, and the unique_ptr needs the complete
// type to delete it.
frmCodAsoc::~frmCodAsoc() = default;

void frmCodAsoc::pCarga() {
    // a window opened without a row names a new one
    ElCodigo = fSeleccionCodAsoc(ElCodigo);
    m_tabla = std::make_unique<clsTablaBD>();
    if (fAbreCodAsoc(*m_tabla, ElCodigo, fExplotacion())) {
        ElUltimo->move(ElUltimo->x(), fPixeles(99999));
        NomListado = S("LCodAso");
        PrimeraVez = true;
        // the farms of the installation, the working farm's entry chosen: its census is the
        // lookup's at first
        QVector<QVector<QVariant>> filas;
        QStringList entradas;
        if (fLeeExplotaciones(filas))
            for (const auto& f : filas) {
                // A farm without a code or a name gets no entry in the list.
                if (f.value(0).isNull() || f.value(1).isNull()) continue;
                const QString id = f.value(0).toString().trimmed();
                const QString codigo = fCodigoFicheroExplotacion(id);
                // The code has to stay at the front: the row is matched, and the chosen farm read
                // back, from the first two characters of this text.
                entradas << (codigo.isEmpty() ? id : codigo) + S(" ") + f.value(1).toString().trimmed();
            }
        // Sorting comes before the rows are looked up, since m_filaAyuda is a position in the
        // finished list.
        std::sort(entradas.begin(), entradas.end());
        LISTA->addItems(entradas);
        m_ayuda = fCodigoFicheroExplotacion(fExplotacion());
        if (m_ayuda.isEmpty()) m_ayuda = fExplotacion();
        // If no entry matches, m_filaAyuda stays at -1 and the list starts with nothing selected.
        for (int i = 0; i < LISTA->count(); ++i)
            if (LISTA->item(i)->text().left(2) == m_ayuda) m_filaAyuda = i;
        LISTA->setCurrentRow(m_filaAyuda);
        m_visitaAbierta = m_visita.fAbre(m_ayuda);
    }
    pIniciaForm(this, kAlto, kAncho);
}

void frmCodAsoc::pPrimeraActivacion() {
    // When the window sits inside a frame, the frame is the one that gets the fixed size.
    if (fMarco() != this)
        pFijaTamano(fMarco(), QSize(fPixeles(kAncho), fPixeles(kAlto)), Qt::WindowMaximized | Qt::WindowMinimized);
    clsVentanaDatos::pPrimeraActivacion();
    PrimeraVez = false;
}

// Moves the lookup to another farm. Choosing the present row again does nothing, and m_ayuda and
// m_filaAyuda change only once the new file is open, so a failure still knows which farm and row
// to go back to.
void frmCodAsoc::pEligeExplotacion(int fila) {
    if (fila < 0 || fila >= LISTA->count() || fila == m_filaAyuda) return;
    const QString codigo = LISTA->item(fila)->text().left(2);
    const bool hayFichero = fExisteBaseExplotacion(codigo);
    if (!hayFichero || !m_visita.fAbre(codigo)) {
        // the lookup stays on the farm it was on (a visit that failed to open let it go)
        if (hayFichero) m_visitaAbierta = m_visita.fAbre(m_ayuda);
        // Without the blocker, putting the selection back would emit another row change from
        // inside this handler.
        const QSignalBlocker bloqueo(LISTA);
        LISTA->setCurrentRow(m_filaAyuda);
        fMuestraMensaje(S("No Existe la Explotacion: ") + codigo, S("ERROR"), Icono::Error, QString(), QString(),
                        Boton::Aceptar);
        return;
    }
    m_visitaAbierta = true;
    m_ayuda = codigo;
    m_filaAyuda = fila;
    // The main code is enabled only on a new row; on a stored one the focus stays where it is.
    if (Campo[0]->isEnabled()) Campo[0]->setFocus(Qt::OtherFocusReason);
}

// Gives null while no farm file is open for the lookup.
clsConexionBD* frmCodAsoc::fConexionAyuda() { return m_visitaAbierta ? &m_visita.fConexion() : nullptr; }

// Only the main code has a lookup, and its query follows the farm chosen in the list at that
// moment.
bool frmCodAsoc::fAyudaCampo(int Index) {
    if (Index != 0) return false;
    SQLAyuda = fSqlAyudaHembras(m_ayuda);
    TablaAyuda = S("Ganado");
    TipoHelp = 5;
    return true;
}

void frmCodAsoc::LPIniciaTodo() {
    for (QLineEdit* c : Campo) c->clear();
    Campo[0]->setEnabled(true);
}

// The main code identifies the stored row, so it's locked here; LPIniciaTodo unlocks it for a new
// one.
void frmCodAsoc::LPCargaDatos() {
    Campo[0]->setEnabled(false);
    pCargaCampos(this, m_tabla.get(), UltimoCampo);
}

QStringList frmCodAsoc::fCampos() const {
    QStringList r;
    for (const QLineEdit* c : Campo) r << c->text();
    return r;
}

// Checks one field on a copy of all the texts, because the check may rewrite the value. Ack is
// only ever lowered here, so the caller has to pass it in as true, as pGraba does.
void frmCodAsoc::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    if (Index < 0 || Index > UltimoCampo) return;
    QStringList campos = fCampos();
    QString mensaje, errorLectura;
    const Verificacion r = fVerificaCampo(campos, Index, fTieneBit(Tag, EstadoTag::Alta), Tipo, mensaje, errorLectura);
    if (!errorLectura.isEmpty())
        fMuestraMensaje(errorLectura, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar, 0);
    QLineEdit* c = Campo[Index];
    // Written back only when the check changed it, which leaves the cursor and the text alone
    // otherwise.
    if (c->text() != campos[Index]) c->setText(campos[Index]);
    if (r == Verificacion::Rechazado) {
        Ack = false;
        fMuestraMensaje(mensaje, S("ERROR"), Icono::Aviso, QString(), QString(), Boton::Aceptar);
        if (Tipo == QLatin1String("Actua") && c->isEnabled()) c->setFocus(Qt::OtherFocusReason);
    } else if (r == Verificacion::PideAceptar) {
        // an empty further code ends the entry: the window asks to accept it
        c->setFocus(Qt::OtherFocusReason);
        pTeclaEstandar(this, gConfiguracion().Teclas(1));
    }
}

void frmCodAsoc::LPBoton(int Index) {
    switch (Index) {
    case 2: pGraba(); return;
    case 3:
        // a new row has nothing stored to delete
        if (fTieneBit(Tag, EstadoTag::Alta)) return;
        break;
    default: break;
    }
    pBotonEstandar(this, m_tabla.get(), Index, UltimoCampo);
}

// Stores the row in three stages: one code must be marked as current, then the fields are checked
// from 0 to 16 up to the first refusal, then the row is written. The texts are read again for the
// write because the checks may have changed them.
void frmCodAsoc::pGraba() {
    if (!fTieneCodigoActual(fCampos())) {
        fMuestraMensaje(fMensajeSinActual(), S("ATENCIÓN"), Icono::Aviso, QString(), QString(), Boton::Aceptar);
        return;
    }
    for (int i = 0; i <= UltimoCampo; ++i) {
        bool ack = true;
        LPVerifCampo(S("Actua"), i, ack);
        if (!ack) return;
    }
    const bool nueva = fTieneBit(Tag, EstadoTag::Alta);
    int error = 0;
    QString descripcion;
    if (!fGraba(fCampos(), nueva, error, descripcion)) {
        // A failure that brings no error number is reported as unknown instead of as 0.
        pMensajeErrorBD(error ? error : ErrorBD::Desconocido, S("Códigos Asociados"), descripcion);
        return;
    }
    if (!gMensajePendiente.isEmpty()) {
        fMuestraMensaje(gMensajePendiente, S("ATENCIÓN"), Icono::Informacion, QString(), QString(), Boton::Aceptar);
        // Cleared once shown, or the next save would show the same message again.
        gMensajePendiente.clear();
    }
    // This has to come before the fields are emptied, as it takes the code from the first one.
    pRegistroGrabado(Campo[0]->text());
    // After a new row the window is ready for the next one; after a change the stored row stays on
    // screen.
    if (nueva) {
        LPIniciaTodo();
        Campo[0]->setFocus(Qt::OtherFocusReason);
    }
}

// Registers only the way to build the window. The table is registered each time a window is asked
// for, and if that fails the user sees the error and no window is created.
void pRegistraCodAsoc() {
    // the catalogue must know the table before the generic window names its row
    pRegistraVentana(S("frmCodAsoc"), []() -> clsVentanaDatos* {
        QString error;
        if (!fRegistraTabla(error)) {
            fMuestraMensaje(error, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
            return nullptr;
        }
        return new frmCodAsoc;
    });
}
