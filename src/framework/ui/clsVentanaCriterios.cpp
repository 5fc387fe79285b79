/*
 * Runs the windows where the criteria of a listing are typed: a group is one mode field followed
 * by its n value fields, with the rules in mCriterios and the controls here. Campo[i] and
 * mCriterios.mCampo[i] stand for the same field: pLeeCriterios copies the texts in, mCriterios
 * works on them, and pAplicaCriterios puts texts and enabled states back. Rows are added first,
 * pOrdenCriterios then fixes the tab order, and pCargaFija sets the starting state. Printing, by
 * button 2 or from the last field, passes through fVerificaTodos before pImprime.
 */
#include "framework/ui/clsVentanaCriterios.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "framework/ui/CabezaVentana.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "framework/RutinasForm.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/Formularios.h"
#include "platform/TextoFuente.h"

namespace {
QString fPista(clsGrupoCriterio::Clase c) {
    switch (c) {
    case clsGrupoCriterio::TDA: return S("(T/D/A)");
    case clsGrupoCriterio::TD: return S("(T/D)");
    case clsGrupoCriterio::TA: return S("(T/A)");
    }
    return QString();
}
}  // namespace

clsVentanaCriterios::clsVentanaCriterios(const QString& nombre, QVector<clsGrupoCriterio> grupos, int campos,
                                         QWidget* parent)
    : clsVentanaDatos(nombre, parent), mCriterios(std::move(grupos), campos) {
    for (int i = 0; i < campos; ++i) {
        QLineEdit* c = fAnadeCampo();
        // A length of 0 or less sets no limit of its own, and the control keeps its default one.
        if (mCriterios.mLongitud[i] > 0) c->setMaxLength(mCriterios.mLongitud[i]);
    }
    NomGen = fNombrado<QLabel>("NomGen", this);
    // The place in this list is the number that LPBoton receives; pCreaBotones fills places 0, 2
    // and 7.
    Boton.resize(8);
}

// Here k must be the group's mode field: fGrupoDe also answers for value fields, and the values
// are counted from k. With k = 4 and n = 2, field 4 goes in column 1, the hint in column 2, fields
// 5 and 6 in columns 3 and 4, and the tab order gains 4, 5, 6.
void clsVentanaCriterios::pFilaCriterio(QGridLayout* rejilla, int fila, const QString& rotulo, int k) {
    const clsGrupoCriterio* g = mCriterios.fGrupoDe(k);
    if (!g) return;
    auto* etiqueta = new QLabel(rotulo, this);
    rejilla->addWidget(etiqueta, fila, 0);
    QLineEdit* modo = Campo[k];
    // a caption's "&" marks the letter that takes the focus to its mode field
    etiqueta->setBuddy(modo);
    modo->setFixedWidth(fPixeles(400));
    rejilla->addWidget(modo, fila, 1);
    const QString pista = fPistaGrupo(g->clase);
    if (!pista.isEmpty()) rejilla->addWidget(new QLabel(pista, this), fila, 2);
    m_orden << k;
    for (int i = k + 1; i <= k + g->n; ++i) {
        rejilla->addWidget(Campo[i], fila, 3 + i - k - 1);
        m_orden << i;
    }
}

QString clsVentanaCriterios::fPistaGrupo(clsGrupoCriterio::Clase clase) const { return fPista(clase); }

QGridLayout* clsVentanaCriterios::fRejillaCriterios(QVBoxLayout* raiz, const QVector<clsFilaCriterio>& filas) {
    auto* rejilla = new QGridLayout;
    rejilla->setVerticalSpacing(2);
    raiz->addLayout(rejilla);
    int fila = 0;
    for (const clsFilaCriterio& r : filas) pFilaCriterio(rejilla, fila++, QString::fromUtf8(r.rotulo), r.k);
    return rejilla;
}

// Call it once the rows are in, since it works from the m_orden that pFilaCriterio fills. The last
// field of that order is the one eventFilter watches; with no rows, -1 turns that off.
void clsVentanaCriterios::pOrdenCriterios() {
    m_ultimoTab = m_orden.isEmpty() ? -1 : m_orden.last();
    pCierraCampos();
    pOrdenCampos(m_orden);
}

void clsVentanaCriterios::pCreaBotones(QBoxLayout* fila, const QString& imprimir) {
    Boton[0] = new QPushButton(S("Cancelar"), this);
    Boton[2] = new QPushButton(imprimir, this);
    Boton[7] = new QPushButton(S("Ayuda"), this);
    for (int i : {0, 2, 7}) {
        Boton[i]->setObjectName(S("Boton") + QString::number(i));
        fila->addWidget(Boton[i]);
        connect(Boton[i], &QAbstractButton::clicked, this, [this, i] { LPBoton(i); });
    }
}

QVBoxLayout* clsVentanaCriterios::fCabeceraCriterios(const QString& titulo, const QString& segunda,
                                                     const QVector<clsFilaCriterio>& filas) {
    QVBoxLayout* raiz = fCabecera(titulo, segunda);
    fRejillaCriterios(raiz, filas);
    pOrdenCriterios();
    raiz->addWidget(NomGen);
    return raiz;
}

void clsVentanaCriterios::pPieBotones(QVBoxLayout* raiz, const QString& imprimir) {
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    raiz->addLayout(botones);
    pCreaBotones(botones, imprimir);
}

void clsVentanaCriterios::pCargaFija(long alto, long ancho) {
    PrimeraVez = true;
    pIniciaCriterios();
    pFijaTamanoForm(this, alto, ancho);
    pCentraForm(this);
}

QVBoxLayout* clsVentanaCriterios::fCabecera(const QString& titulo, const QString& segunda) {
    auto* raiz = new QVBoxLayout(this);
    fTituloVentana(raiz, this, titulo, segunda);
    return raiz;
}

// The array behind opciones must have room for one pointer per text in ordenes. The buttons fill
// two columns row by row, so option 3 lands in row 1, column 1. An elegida out of range leaves
// none checked, and fOpcionElegida then gives its defecto.
QGroupBox* clsVentanaCriterios::fCajaOrdenes(const QStringList& ordenes, QRadioButton** opciones, int elegida) {
    auto* caja = new QGroupBox(S(" Ordenado Por "), this);
    auto* o = new QGridLayout(caja);
    o->setVerticalSpacing(2);
    for (int i = 0; i < ordenes.size(); ++i) {
        opciones[i] = new QRadioButton(ordenes[i], caja);
        opciones[i]->setObjectName(S("Option1_") + QString::number(i));
        o->addWidget(opciones[i], i / 2, i % 2);
    }
    if (elegida >= 0 && elegida < ordenes.size()) opciones[elegida]->setChecked(true);
    return caja;
}

int clsVentanaCriterios::fOpcionElegida(QRadioButton* const* opciones, int n, int defecto) {
    for (int i = 0; i < n; ++i)
        if (opciones[i] && opciones[i]->isChecked()) return i;
    return defecto;
}

// The load pass runs over each field before anything is shown, and its message and result are not
// used. The texts and enabled states reach the controls together at the end, in pAplicaCriterios.
void clsVentanaCriterios::pIniciaCriterios() {
    for (int i = 0; i < Campo.size(); ++i) {
        QString mensaje;
        bool ok = true;
        mCriterios.pAyudaOpciones(S("Load"), i, mensaje, ok);
        if (!mCriterios.mToolTip[i].isEmpty()) Campo[i]->setToolTip(mCriterios.mToolTip[i]);
    }
    pAplicaCriterios();
}

void clsVentanaCriterios::pLeeCriterios() {
    for (int i = 0; i < Campo.size(); ++i) mCriterios.mCampo[i] = Campo[i]->text();
}

void clsVentanaCriterios::pAplicaCriterios() {
    // every text first: a field disabled under the focus moves it on, and entering the next field
    // reads the texts back, which must be the new ones by then
    for (int i = 0; i < Campo.size(); ++i) {
        // An equal text is not written again, because setText would move the cursor to the end and
        // drop the undo history.
        if (Campo[i]->text() == mCriterios.mCampo[i]) continue;
        // the length limits what the user types: a text the check writes (a "from" copied into a
        // shorter "to", a code replaced by a longer one) is kept whole, not cut
        const int largo = mCriterios.mLongitud[i];
        // With a limit of 4, a written text of 6 characters raises it to 6; a later written text
        // of 3 brings it back to 4.
        if (largo > 0) Campo[i]->setMaxLength(qMax(largo, static_cast<int>(mCriterios.mCampo[i].size())));
        Campo[i]->setText(mCriterios.mCampo[i]);
    }
    for (int i = 0; i < Campo.size(); ++i) Campo[i]->setEnabled(mCriterios.mActivo[i]);
}

void clsVentanaCriterios::LPVerifCampo(const QString& /*Tipo*/, int Index, bool& Ack) {
    Ack = true;
    // A disabled field counts as accepted, so fVerificaTodos passes over the value fields that the
    // chosen mode does not use.
    if (Index < 0 || Index >= Campo.size() || !Campo[Index]->isEnabled()) return;
    pLeeCriterios();
    QString mensaje;
    // Emptied before the check, so that a name found afterwards comes from this field; when there
    // is none, the label keeps the name it was showing.
    mCriterios.mNomGen.clear();
    Ack = mCriterios.fVerificaCampo(Index, mensaje);
    // Done on a refusal too, so the controls show whatever the check left in mCriterios.
    pAplicaCriterios();
    if (!mCriterios.mNomGen.isEmpty()) NomGen->setText(mCriterios.mNomGen);
    if (!Ack && !mensaje.isEmpty())
        fMuestraMensaje(mensaje, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
    // checking every field before a print moves no focus (the first refused one takes it)
    const int foco = Ack && !m_verificando ? mCriterios.mFoco : -1;
    if (foco >= 0 && foco < Campo.size() && Campo[foco]->isEnabled()) Campo[foco]->setFocus(Qt::OtherFocusReason);
}

// Stops at the first refused field and gives it the focus, so the user sees one message at a time.
// The flag covers just the check itself, in which LPVerifCampo must not move the focus.
bool clsVentanaCriterios::fVerificaTodos() {
    for (int i = 0; i < Campo.size(); ++i) {
        bool ack = true;
        m_verificando = true;
        LPVerifCampo(S("Verifi"), i, ack);
        m_verificando = false;
        if (!ack) {
            Campo[i]->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    return true;
}

void clsVentanaCriterios::LPBoton(int Index) {
    if (Index == 0) {
        fMarco()->close();
        return;
    }
    if (Index != 2) {
        pBotonEstandar(this, nullptr, Index, fUltimoCampo());
        return;
    }
    if (!fVerificaTodos()) return;
    pImprime();
}

// On a mode field the result is false even when options are found: they reach the user through
// TipoAyuda. On a value field the typed texts are read first, so that pEntraCampo works on current
// ones, and the next field is enabled or disabled before any help is set, as the user may move
// there next.
bool clsVentanaCriterios::fAyudaCampo(int Index) {
    const clsGrupoCriterio* g = mCriterios.fGrupoDe(Index);
    if (!g) return false;
    if (Index == g->k) {
        if (!mOpcionesAlEntrar || g->opciones.isEmpty()) return false;
        QString mensaje;
        bool ok = true;
        mCriterios.pAyudaOpciones(S("GotFocus"), Index, mensaje, ok);
        TipoAyuda = mCriterios.mTipoAyuda;
        return false;
    }
    pLeeCriterios();
    mCriterios.pEntraCampo(Index);
    if (Index + 1 < Campo.size()) Campo[Index + 1]->setEnabled(mCriterios.mActivo[Index + 1]);
    if (g->ayuda.isEmpty()) return false;
    return fPonAyuda(*this, g->ayuda, g->tablaAyuda, g->tipoHelp);
}

// Does not read the controls: it works on what mCriterios holds, so a text typed since the last
// pLeeCriterios is not taken in. An empty campo stands for the group's own column.
QString clsVentanaCriterios::fFormulaGrupo(int k, const QString& campo) const {
    const clsGrupoCriterio* g = mCriterios.fGrupoDe(k);
    if (!g) return QString();
    QString condicion;
    mCriterios.pFormulaCriterio(k, g->n, campo.isEmpty() ? g->campo : campo, condicion);
    return condicion;
}

// Return, Enter or Down on the last criteria field checks it and offers to print, when the window
// has a question for that. Ctrl, Alt or Shift held down leaves the key to the base class.
bool clsVentanaCriterios::eventFilter(QObject* obj, QEvent* ev) {
    if (ev->type() == QEvent::KeyPress && m_ultimoTab >= 0 && obj == Campo.value(m_ultimoTab) &&
        !fPreguntaImprimir().isEmpty()) {
        auto* k = static_cast<QKeyEvent*>(ev);
        const bool sinModificador = !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier));
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Down) && sinModificador) {
            bool ack = true;
            // Both the check and the question can run events that destroy the window, so the
            // pointer is tested after each of them before a member is used.
            QPointer<clsVentanaCriterios> yo(this);
            LPVerifCampo(S("Actua"), m_ultimoTab, ack);
            if (yo && ack &&
                fMuestraMensaje(fPreguntaImprimir(), S("ATENCIÓN"), Icono::Aviso, QString(), QString(),
                                Boton::SiNo) == Boton::Si &&
                yo)
                LPBoton(2);
            // The key is used up even after a refusal or a "no"; passed on, it could still move
            // the focus out of the field.
            return true;
        }
    }
    return clsVentanaDatos::eventFilter(obj, ev);
}

void clsVentanaCriterios::showEvent(QShowEvent* ev) {
    clsVentanaDatos::showEvent(ev);
    pContexto();
    if (m_conectada) return;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        connect(sub, &QMdiSubWindow::aboutToActivate, this, [this] { pContexto(); });
        // Set just when a subwindow was found, so a window shown before it has one tries again at
        // its next showing, and one already connected is not connected twice.
        m_conectada = true;
    }
}

// Tab passes over disabled fields, so from a mode field the focus can land on the last stop while
// the group's values are still to be typed. With a mode of D or A that the group admits, the exit
// is handled as one towards the first value field: " d " in a TD group counts, A in that group
// does not.
void clsVentanaCriterios::pSalidaDeCampo(int i, QWidget* ahora) {
    const clsGrupoCriterio* g = mCriterios.fGrupoDe(i);
    if (ahora && ahora == ElUltimo && g && g->k == i && g->n > 0 && Campo[i]->isEnabled()) {
        const QString modo = Campo[i]->text().trimmed().toUpper();
        if ((modo == S("D") && g->clase != clsGrupoCriterio::TA) || (modo == S("A") && g->clase != clsGrupoCriterio::TD)) {
            pSalidaCampo(this, i, Campo[i + 1]);
            return;
        }
    }
    clsVentanaDatos::pSalidaDeCampo(i, ahora);
}

// The menu context of the listing windows behind the user's menu group.
void clsVentanaCriterios::pContexto() { gGrupoUsuario() = gGrupoUsuario().left(2) + S("00580"); }
