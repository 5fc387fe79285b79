/*
 * Gives the data windows their shared behaviour: placing and closing them, loading and checking
 * fields, standard buttons and keys, bar layout and grid looks. A static initialiser puts the
 * handlers into a table kept by clsVentanaDatos, and the handlers call back into the window's LP
 * methods, so a key can end in LPBoton. Bits in the window's Tag hold its mode (new row,
 * filtered); the button and key handlers read and change them. Record windows come from a registry
 * of factories, and closing one gives control back to the window that opened it.
 */
#include "framework/ui/Formularios.h"

#include <memory>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFrame>
#include <QHeaderView>
#include <QEvent>
#include <QEventLoop>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QXmlStreamReader>
#include <memory>

#include "framework/ConsultasCatalogo.h"
#include "framework/RutinasForm.h"
#include "framework/ui/FFechas.h"
#include "framework/ui/IconosPrograma.h"
#include "framework/ui/TeclasAcceso.h"
#include "framework/ui/GAyudaI2.h"
#include "framework/ui/GAyudaIn.h"
#include "framework/ui/GCalenda.h"
#include "framework/ui/clsVentanaDatos.h"
#include "platform/ui/xpMenuSupKlimo.h"
#include "framework/ui/frmHelp.h"
#include "framework/ui/xpKlimoToolTip.h"
#include "platform/clsTablaBD.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/Medidas.h"
#include "platform/ui/clsTaskPanel.h"
#include "platform/ui/xpMenuSupKlimo.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"

namespace {

// The data windows' defaults hand on to the shared handlers of this file.
[[maybe_unused]] const bool kRutinasInstaladas = [] {
    // Filled while static objects are initialised, so a window made once the program runs finds
    // the handlers in place without installing anything itself.
    clsVentanaDatos::tRutinasEstandar& r = clsVentanaDatos::sRutinas();
    r.pCargaCampos = &pCargaCampos;
    r.pBotonEstandar = &pBotonEstandar;
    r.pBotonesDatos = &pBotonesDatos;
    r.pTeclaEstandar = [](clsVentanaDatos* f, int tecla) { pTeclaEstandar(f, tecla); };
    r.pDisponeBarraBotones = [](clsVentanaDatos* f) { pDisponeBarraBotones(f); };
    r.pCierraForm = &pCierraForm;
    r.pFocoPrimerCampo = &pFocoPrimerCampo;
    r.pSalidaCampo = &pSalidaCampo;
    r.pCampoConAyuda = &pCampoConAyuda;
    r.pCampoSinAyuda = &pCampoSinAyuda;
    return true;
}();

const QColor kColorAyuda(255, 221, 166);
const QString kTipAyuda = QStringLiteral("F1 Ayuda, F5 Nuevo, F6 Abrir");

QColor fColor(double v) { return QColor::fromRgb(fColorRGB(v)); }

bool fSinBarras() { return gConfiguracion().SinBarras != 0; }

// A null window, an index past the end and an empty place all give nullptr, so callers have one
// test to make before they touch the button.
QAbstractButton* fBoton(clsVentanaDatos* f, int i) { return f ? f->Boton.value(i, nullptr) : nullptr; }
QAbstractButton* fNav(clsVentanaDatos* f, int i) { return f ? f->DataMov.value(i, nullptr) : nullptr; }

// The program's icon `ruta` on a button, where the program has it.
void pIconoBoton(QAbstractButton* b, const QString& ruta) {
    const QIcon icono = fIconoPrograma(ruta);
    if (!icono.isNull()) b->setIcon(icono);
}

// Button 7 doubles as the state of the lookup: pCampoConAyuda enables it, pCampoSinAyuda disables
// it, and F1, F5 and F6 ask here whether they apply. A window without that button counts as having
// no lookup.
bool fAyudaActiva(clsVentanaDatos* f) {
    QAbstractButton* b = fBoton(f, 7);
    return b && b->isEnabled();
}

// A static inside the function is built at first use, so a window may register from a static
// initialiser of another source whatever the order these run in. The keys are lower case; whoever
// searches the table must lower the name too.
QHash<QString, FabricaVentana>& fFabricas() {
    static QHash<QString, FabricaVentana> fabricas;
    return fabricas;
}

// The QPointer turns null by itself when the help window is deleted, so the test for an open one
// in pBotonEstandar does not meet a dangling pointer.
QPointer<frmHelp>& fAyudaAbierta() {
    static QPointer<frmHelp> ayuda;
    return ayuda;
}

void pPonFiltro(clsVentanaDatos* f, bool filtrado) {
    QAbstractButton* b = fNav(f, 3);
    if (!b) return;
    if (filtrado) {
        b->setText(QStringLiteral("Todo"));
        pIconoBoton(b, QStringLiteral("\\Iconos\\Todo.ico"));
    } else {
        b->setText(QStringLiteral("&Filtro"));
        pIconoBoton(b, QStringLiteral("\\Iconos\\Filtro.ico"));
    }
}

}  // namespace

// Drops the first two characters of the group, so "XXR" gives "R", the value for which F3 and F4
// do nothing in pTeclaEstandar. A group of two characters or fewer gives an empty text.
QString fContextoUsuario() { return gGrupoUsuario().mid(2); }

// Both results are in twips. The session's size counts only when height and width are both
// positive, and it is capped by the MDI area that holds the window: a stored height of 12000 over
// a viewport worth 9000 gives 9000. Without a usable stored size the viewport decides, or the
// primary screen for a window outside an MDI area.
void pAreaPrincipal(clsVentanaDatos* f, long& alto, long& ancho) {
    alto = gSesion().altoPrincipal;
    ancho = gSesion().anchoPrincipal;
    QSize s;
    QMdiSubWindow* sub = fMarcoMdi(f);
    if (sub && sub->mdiArea()) {
        // the main window's working size, but never more than its MDI area really has
        const QSize area = sub->mdiArea()->viewport()->size();
        if (alto > 0 && ancho > 0 && area.isValid() && !area.isEmpty()) {
            alto = qMin(alto, fTwips(area.height()));
            ancho = qMin(ancho, fTwips(area.width()));
            return;
        }
    }
    if (alto > 0 && ancho > 0) return;
    if (sub && sub->mdiArea())
        s = sub->mdiArea()->viewport()->size();
    else if (QScreen* pantalla = QGuiApplication::primaryScreen())
        s = pantalla->availableGeometry().size();
    alto = fTwips(s.height());
    ancho = fTwips(s.width());
}

// ---- geometry, opening and closing ----

namespace {

void pCentraMarco(clsVentanaDatos* f) {
    long alto = 0, ancho = 0;
    pAreaPrincipal(f, alto, ancho);
    QWidget* m = f->fMarco();
    // The frame's outer size is measured, title bar and borders included, and the sums are done in
    // twips; only the final place is turned into pixels. pAjustaAlArea follows the move so that it
    // works on the place just given.
    const long h = fTwips(m->frameGeometry().height()), w = fTwips(m->frameGeometry().width());
    m->move(fPixeles(fIzquierdaCentrada(ancho, w, 180)), fPixeles(fArribaCentrada(alto, h, 1500, 120)));
    pAjustaAlArea(m);
}

// A window centred while it loads, before the dispatcher has put it into the work area (which
// places a new frame at its top left): at its first show, if that is inside a frame, the frame
// takes the size the window set for itself (within what its contents need and the area holds)
// and is centred in the area.
class clsCentraAlMostrar : public QObject {
public:
    // The window is the QObject parent, so this object goes when the window does, and pCentraForm
    // can find it again among the window's children.
    explicit clsCentraAlMostrar(clsVentanaDatos* f) : QObject(f), m_ventana(f) {}
    void pTamano(const QSize& tamano) { m_tamano = tamano; }

    bool eventFilter(QObject* obj, QEvent* ev) override {
        if (obj != m_ventana || ev->type() != QEvent::Show) return false;
        m_ventana->removeEventFilter(this);
        QMdiSubWindow* marco = fMarcoMdi(m_ventana);
        // A maximised or minimised frame is left as it is. An invalid size means the window set
        // none for itself, and the frame then keeps the one it has before it is adjusted and
        // centred.
        if (marco && !marco->isMaximized() && !marco->isMinimized()) {
            if (m_tamano.isValid()) marco->resize(m_tamano);
            // centred as it is shown: no smaller than its contents, no larger than the area
            pAjustaAlArea(marco);
            pCentraMarco(m_ventana);
        }
        // The filter serves one show and then goes. The deletion is deferred because this very
        // object's method is still running, and returning false lets the window receive its show
        // event as usual.
        deleteLater();
        return false;
    }

private:
    QPointer<clsVentanaDatos> m_ventana;
    QSize m_tamano;
};

}  // namespace

// Centres the frame at once and, for a window that is neither in an MDI frame nor visible yet,
// leaves a filter that centres it again at its first show. Repeated calls before that show reuse
// the one filter, and the last call decides the size.
void pCentraForm(clsVentanaDatos* f) {
    if (!f) return;
    pCentraMarco(f);
    if (fMarcoMdi(f) || f->isVisible()) return;
    clsCentraAlMostrar* espera = nullptr;
    // The waiting class has no Q_OBJECT, so qobject_cast cannot recognise it and dynamic_cast is
    // needed.
    for (QObject* o : f->children())
        if ((espera = dynamic_cast<clsCentraAlMostrar*>(o))) break;
    if (!espera) {
        espera = new clsCentraAlMostrar(f);
        f->installEventFilter(espera);
    }
    // the size it set for itself is the size of its frame, as for a window sized inside the area
    espera->pTamano(f->testAttribute(Qt::WA_Resized) ? f->size() : QSize());
}

// Sizes and centres the frame, disables the opener if it waits for this window (pCierraForm
// enables it again), and then picks the mode from ElCodigo. A condition such as "Codigo IS NULL"
// contains NULL, so Tag gets the new-row bit and LPIniciaTodo runs; "Codigo = 12" gives Tag 0 and
// LPCargaDatos. The parameters come height first, whereas resize takes the width first.
void pIniciaForm(clsVentanaDatos* f, long alto, long ancho) {
    if (!f) return;
    f->fMarco()->resize(fPixeles(ancho), fPixeles(alto));
    pCentraForm(f);
    if (f->leLlaman && f->fForm) f->fForm->setEnabled(false);
    f->Tag = f->ElCodigo.contains(QLatin1String("NULL"), Qt::CaseInsensitive) ? EstadoTag::Alta : 0;
    if (fTieneBit(f->Tag, EstadoTag::Alta)) f->LPIniciaTodo();
    else f->LPCargaDatos();
}

// A maximised frame is only brought back to its normal state, with the size it had there; the size
// given is not applied in that call. A minimised frame is not touched.
void pFijaTamanoForm(clsVentanaDatos* f, long alto, long ancho) {
    if (!f) return;
    QWidget* m = f->fMarco();
    if (m->isMaximized()) {
        m->showNormal();
        return;
    }
    if (m->isMinimized()) return;
    m->resize(fPixeles(ancho), fPixeles(alto));
    pAjustaAlArea(m);
}

// Fills the work area by place and size without setting the maximised state, so for a frame in its
// normal state a later pFijaTamanoForm still takes its resizing path.
void pMaximizaForm(clsVentanaDatos* f) {
    if (!f) return;
    long alto = 0, ancho = 0;
    pAreaPrincipal(f, alto, ancho);
    f->fMarco()->move(0, 0);
    f->fMarco()->resize(fPixeles(ancho), fPixeles(alto));
    pAjustaAlArea(f->fMarco());
}

namespace {
// The frames open now (windows and the work area's children).
QList<QPointer<QWidget>> fMarcosAbiertos() {
    // QPointers are kept because pVuelveAlLlamador compares this list later, when some frames may
    // be gone. A deleted one leaves a null entry, so a new window created at the same address is
    // not mistaken for it.
    QList<QPointer<QWidget>> r;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible()) continue;
        r << w;
        for (QMdiArea* area : w->findChildren<QMdiArea*>())
            for (QMdiSubWindow* s : area->subWindowList())
                if (s->isVisible()) r << s;
    }
    return r;
}

// The window that opened a record window: on top again and active once the closing window has
// gone; opened from one of its fields, the focus in that field, which takes the code saved.
// Opened from elsewhere it gives way to a window the user has opened since. The windows that
// wait for it in turn (the list that opened it, and so on) come back with it, just under it.
void pVuelveAlLlamador(clsVentanaDatos* llama, int campo, const QString& codigo) {
    QPointer<clsVentanaDatos> v(llama);
    // The frames are listed now, before control returns to the event loop; in the deferred step
    // below, a frame missing from this list is one opened in the meantime.
    const QList<QPointer<QWidget>> abiertos = fMarcosAbiertos();
    // A zero timer runs once the event loop has control again, after the close in progress.
    // `llama` is the context object, so the call is dropped if that window is destroyed first.
    QTimer::singleShot(0, llama, [v, campo, codigo, abiertos] {
        if (!v) return;
        QWidget* marco = v->fMarco();
        // A negative `campo` means the window was not opened from a field. Tooltips and popups do
        // not count as windows opened since, otherwise a passing balloon would keep the opener
        // from coming back.
        if (campo < 0)
            for (const QPointer<QWidget>& m : fMarcosAbiertos())
                if (m && m->windowType() != Qt::ToolTip && m->windowType() != Qt::Popup && !abiertos.contains(m)) return;
        if (QMdiSubWindow* sub = fMarcoMdi(v); sub && sub->mdiArea()) sub->mdiArea()->setActiveSubWindow(sub);
        marco->raise();
        // each window that waits for the one above it goes just under that one
        QWidget* encima = marco;
        QList<QWidget*> puestos{marco};
        // Climbs from opener to opener while each one waits. If list A opened B and B opened C,
        // closing C raises B and puts A just under it. The climb ends at an opener that is not a
        // data window, is enabled and so not waiting, or has been placed already, which stops a
        // circle of openers from looping for ever.
        for (clsVentanaDatos* w = v; w->leLlaman;) {
            auto* abre = qobject_cast<clsVentanaDatos*>(w->fForm.data());
            if (!abre || abre->isEnabled() || puestos.contains(abre->fMarco())) break;
            puestos << abre->fMarco();
            abre->fMarco()->stackUnder(encima);
            encima = abre->fMarco();
            w = abre;
        }
        marco->activateWindow();
        if (campo < 0) return;
        QLineEdit* c = v->Campo.value(campo, nullptr);
        if (!c) return;
        // An empty code leaves the text of the field alone; the focus goes to the field either
        // way.
        if (!codigo.isEmpty() && c->isEnabled()) c->setText(codigo);
        c->setFocus(Qt::OtherFocusReason);
    });
}
}  // namespace

// Gives control back to the opener in one of two ways. With leLlaman unset the opener is only
// brought forward again, with no field to fill. With it set, the opener was disabled by
// pIniciaForm and must be released here, or the user could not work in it any more.
void pCierraForm(clsVentanaDatos* f) {
    if (!f) return;
    if (!f->leLlaman) {
        // a window opened from another one that did not wait for it: the opener comes back in
        // front all the same, unless the user has opened another window since. Its frame is the
        // active one at once, before the closing frame leaves the area, which would otherwise
        // activate the next window in the order they were opened.
        auto* llama = qobject_cast<clsVentanaDatos*>(f->fForm.data());
        if (!llama || !llama->isVisible()) return;
        if (QMdiSubWindow* sub = fMarcoMdi(llama); sub && sub->mdiArea() && llama->isEnabled())
            sub->mdiArea()->setActiveSubWindow(sub);
        pVuelveAlLlamador(llama, -1, QString());
        return;
    }
    if (f->fForm) {
        // Enabling comes first, because a disabled window cannot take the focus that
        // pVuelveAlLlamador sets later. An opener named frmGenerico is also asked to update its
        // grid before it comes back.
        f->fForm->setEnabled(true);
        if (f->fForm->objectName() == QLatin1String("frmGenerico"))
            if (auto* g = qobject_cast<clsVentanaDatos*>(f->fForm.data())) g->pActualizaGrid();
        if (auto* llama = qobject_cast<clsVentanaDatos*>(f->fForm.data()))
            pVuelveAlLlamador(llama, f->mCampoLlamada, f->mCodigoGrabado);
    }
    // Cleared at the end, so a second call finds no opener and does not fill its field or move the
    // focus again.
    f->fForm = nullptr;
}

// Only the direct parent is looked at: a widget placed straight into an MDI frame is closed
// through that frame, anything else by itself.
void pCierraVentana(QWidget* w) {
    if (!w) return;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) sub->close();
    else w->close();
}

void pFocoPrimerCampo(clsVentanaDatos* f, int ultimo) {
    if (!f || !f->PrimeraVez) return;
    // Cleared before the search, so this acts once per window even when no field can take the
    // focus; later calls leave the focus where the user put it. `ultimo` is the last index
    // included.
    f->PrimeraVez = false;
    for (int i = 0; i <= ultimo && i < f->Campo.size(); ++i) {
        QLineEdit* c = f->Campo[i];
        if (c && c->isEnabled() && c->isVisible()) {
            c->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

// ---- fields ----

static bool fEsConfirmacion(clsVentanaDatos* f) {
    // The active window is tested as well as `f`, so the lookup state of the window below does not
    // change while a confirmation is in front.
    QWidget* activa = QApplication::activeWindow();
    return (f && f->objectName() == QLatin1String("frmConfirm")) ||
           (activa && activa->objectName() == QLatin1String("frmConfirm"));
}

void pCampoSinAyuda() {
    if (fSinBarras()) return;
    clsVentanaDatos* f = clsVentanaDatos::fVentanaActiva();
    if (!f || fEsConfirmacion(f)) return;
    if (QAbstractButton* b = fBoton(f, 7)) b->setEnabled(false);
}

// Works on the active window: the lookup button is enabled, and the focused control gets the
// lookup colour and a tip with the keys. pSalidaCampo calls pColorCampo on the field when the
// focus leaves it. With SinBarras set neither the button nor the colour changes.
void pCampoConAyuda() {
    if (fSinBarras()) return;
    clsVentanaDatos* f = clsVentanaDatos::fVentanaActiva();
    if (!f || fEsConfirmacion(f)) return;
    if (QAbstractButton* b = fBoton(f, 7)) b->setEnabled(true);
    QWidget* control = QApplication::focusWidget();
    // The focus may be nowhere or in another window; then only the button is changed and no
    // foreign control is coloured.
    if (!control || !f->isAncestorOf(control)) return;
    QPalette p = control->palette();
    p.setColor(QPalette::Base, kColorAyuda);
    control->setPalette(p);
    control->setToolTip(kTipAyuda);
}

// Runs the check of the field just left and decides where the focus ends. Moves to another window,
// moves back and exits from a disabled field are not checked, so the user can go back and correct
// something without being held. `index` must be the place of an existing field, since it is used
// without a null test.
void pSalidaCampo(clsVentanaDatos* f, int index, QWidget* nuevoFoco) {
    if (!f || index < 0 || index >= f->Campo.size()) return;
    // the focus went to another window
    if (!nuevoFoco || !f->isAncestorOf(nuevoFoco)) return;
    QLineEdit* campo = f->Campo[index];
    pColorCampo(campo);
    // a field the window itself disabled was not left by the user
    if (!campo->isEnabled()) return;
    const int destino = f->fIndiceCampo(nuevoFoco);
    const bool alUltimo = nuevoFoco == f->ElUltimo;
    // Tab positions decide, not the indices in Campo: going from position 3 to 5 is checked, from
    // 5 to 3 is not. A target outside Campo has no position to compare, so ElUltimo and the
    // control named CMBSEXO are named here as forward moves.
    const bool adelante = (destino >= 0 && f->fPosicionTab(destino) >= f->fPosicionTab(index)) || alUltimo ||
                          nuevoFoco->objectName().toUpper() == QLatin1String("CMBSEXO");
    if (!adelante) return;
    bool ack = true;
    // The check can show a message or even close the window, so both fields are held by QPointer
    // and tested after it.
    QPointer<QLineEdit> vuelta(campo);
    // the field entered: what the user types into it from now on marks it modified
    QPointer<QLineEdit> siguiente(destino >= 0 ? f->Campo[destino] : nullptr);
    if (siguiente) siguiente->setModified(false);
    f->LPVerifCampo(QStringLiteral("LostFocus"), index, ack);
    if (!vuelta) return;
    if (!ack) {
        // the field entered gives the focus back: its colours go with it (the check's message,
        // another window, stood between its entry and this)
        if (siguiente && siguiente != campo) pColorCampo(siguiente);
        // A refused check sends the user back to the field left, and the return below skips the
        // selection and the accept key, which are meant for an accepted value.
        campo->setFocus(Qt::OtherFocusReason);
        return;
    }
    // the check may have written the field entered: its text is selected again (or the caret put
    // after it), as it is on entering, so that typing replaces it; not when the user typed there
    if (siguiente && QApplication::focusWidget() == siguiente && !siguiente->isModified()) {
        if (f->fCaretAlFinal(destino)) siguiente->end(false);
        else siguiente->selectAll();
    }
    // past the last field: back to it and the accept key, unless its check sent the user on to
    // another field (the exit weight that adds the animal goes back to the code for the next one)
    if (alUltimo && QApplication::focusWidget() == f->ElUltimo) {
        campo->setFocus(Qt::OtherFocusReason);
        pTeclaEstandar(f, gConfiguracion().Teclas(1));
    }
}

// Fills the fields up to `ultimo`, included, from the current row and then runs their checks. Two
// passes are needed: a check that reads another field must find that field's value from the new
// row, not from the former one.
void pCargaCampos(clsVentanaDatos* f, clsTablaBD* tabla, int ultimo) {
    if (!f || !tabla) return;
    const QString formato = gSesion().formatoCantidad;
    for (int i = 0; i <= ultimo && i < f->Campo.size(); ++i) {
        const QString columna = f->fDataField(i);
        if (columna.isEmpty() || !f->Campo[i]) continue;
        clsCampoBD& c = tabla->fDameCampo(columna);
        if (c.mNombreCampo().isEmpty()) continue;  // no such column in the set
        f->Campo[i]->setText(fTextoDeValor(c.mTipoCampo(), c.mValorCampo(), formato));
    }
    for (int i = 0; i <= ultimo && i < f->Campo.size(); ++i) {
        bool ack = true;
        // The answer in `ack` is not looked at: while loading, a refusal neither stops the loop
        // nor moves the focus.
        f->LPVerifCampo(QStringLiteral("Carga"), i, ack);
    }
}

// Only a plain identifier is passed on as table name: letters, digits and underscores, not
// beginning with a digit. "Razas" goes through; an empty name or "Razas R" gives false, and F6
// then treats the code as one that does not exist.
bool fExisteCodigoAyuda(clsVentanaDatos* f, const QString& texto) {
    if (!f) return false;
    static const QRegularExpression identificador(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!identificador.match(f->TablaAyuda.trimmed()).hasMatch()) return false;
    return fExisteCodigoDeAyuda(f->TipoHelp, f->TablaAyuda.trimmed(), texto);
}

// ---- toolbar modes ----

// A button's caption with its access key on the first letter, and the caption as its tip.
static void pRotulaBoton(QAbstractButton* b, const QString& rotulo) {
    b->setText(QLatin1Char('&') + rotulo);
    b->setToolTip(rotulo);
}

// The record buttons (3 .. 6) and the navigation bar, usable or not.
static void pActivaBotonesRegistro(clsVentanaDatos* f, bool activos) {
    for (int i = 3; i <= 6; ++i)
        if (QAbstractButton* b = fBoton(f, i)) b->setEnabled(activos);
    for (QAbstractButton* b : f->DataMov)
        if (b) b->setEnabled(activos);
}

// Returns the bar to browsing, with the record buttons usable and button 1 offering a new row. The
// order counts: laying out the bar clears captions and sets pictures, so button 1 gets its icon
// and its room for the text after that, and the access keys are assigned when the captions are
// final.
void pModoNuevo(clsVentanaDatos* f) {
    if (!f || fSinBarras()) return;
    pActivaBotonesRegistro(f, true);
    if (QAbstractButton* b = fBoton(f, 1)) pRotulaBoton(b, QStringLiteral("Nuevo"));
    pDisponeBarraBotones(f);
    if (QAbstractButton* b = fBoton(f, 1)) {
        pIconoBoton(b, QStringLiteral("\\Iconos\\Nuevo.ico"));
        pCabeTexto(b);
    }
    if (QAbstractButton* b = fBoton(f, 5)) b->hide();
    pAsignaTeclasAcceso(f);
}

// Sets the bar for a row being entered: buttons 3 to 6 and the navigation are off, so the user
// cannot move to another row or delete one meanwhile. Button 1 reads "Cancelar", and
// pBotonEstandar gives the same index that meaning because the new-row bit is in Tag.
void pModoCancelar(clsVentanaDatos* f) {
    if (!f || fSinBarras()) return;
    pActivaBotonesRegistro(f, false);
    if (QAbstractButton* b = fBoton(f, 1)) {
        pRotulaBoton(b, QStringLiteral("Cancelar"));
        pIconoBoton(b, QStringLiteral("\\Iconos\\Cancelar.ico"));
    }
    pAsignaTeclasAcceso(f);
}

void pModoNuevo() { pModoNuevo(clsVentanaDatos::fVentanaActiva()); }
void pModoCancelar() { pModoCancelar(clsVentanaDatos::fVentanaActiva()); }

// For a window that shows few buttons: 1, 2, 3, 4 and 7 are hidden while 0, 5 and 6 keep the
// visibility they had. Button 1 still gets its caption, so it reads right if something shows it
// later.
void pModoNuevoSinBotones() {
    clsVentanaDatos* f = clsVentanaDatos::fVentanaActiva();
    if (!f || fSinBarras()) return;
    pActivaBotonesRegistro(f, true);
    if (QAbstractButton* b = fBoton(f, 1)) {
        b->setText(QStringLiteral("&Nuevo"));
        pCabeTexto(b);
    }
    for (int i : {1, 2, 3, 4, 7})
        if (QAbstractButton* b = fBoton(f, i)) b->hide();
    pAsignaTeclasAcceso(f);
}

void pBotonAceptar(clsVentanaDatos* f) {
    const QIcon icono = fIconoPrograma(QStringLiteral("\\Iconos\\Actualizar.ico"));
    // Without the picture the tip is left alone too, so icon and tip change together or not at
    // all.
    if (icono.isNull()) return;
    if (QAbstractButton* b = fBoton(f, 2)) {
        b->setIcon(icono);
        b->setToolTip(QStringLiteral("Aceptar"));
    }
}

// ---- styling ----

static void pColoreaFondo(clsVentanaDatos* f, int ultimoCampo, int ultimaEtiqueta, bool fuenteFija) {
    const tConfiguracion& c = gConfiguracion();
    for (int i = 0; i <= ultimoCampo && i < f->Campo.size(); ++i) {
        if (!f->Campo[i]) continue;
        pColorCampo(f->Campo[i]);
        if (fuenteFija && c.FuenteFija == QLatin1String("S")) {
            QFont fuente(QStringLiteral("Courier New"), 8);
            fuente.setBold(true);
            f->Campo[i]->setFont(fuente);
        }
    }
    if (f->Fondo) {
        QPalette p = f->Fondo->palette();
        p.setColor(QPalette::Window, fColor(c.ColorFondo));
        f->Fondo->setPalette(p);
        f->Fondo->setAutoFillBackground(true);
    }
    for (int i = 0; i <= ultimaEtiqueta && i < f->Label.size(); ++i) {
        QLabel* l = f->Label[i];
        if (!l) continue;
        QPalette p = l->palette();
        p.setColor(QPalette::Window, fColor(c.ColorFondo));
        p.setColor(QPalette::WindowText, fColor(c.ColorTextoEtiqueta));
        l->setPalette(p);
        // The label does not paint its own background, so the colour of the panel behind it shows
        // through.
        l->setAutoFillBackground(false);
    }
}

// qobject_cast accepts a null pointer and gives null for it, so callers may pass empty places of
// Boton and DataMov. The outline is kept only when BotonesContorno is "S".
static void pBordeBoton(QAbstractButton* b) {
    if (auto* pb = qobject_cast<QPushButton*>(b))
        pb->setFlat(gConfiguracion().BotonesContorno != QLatin1String("S"));
}

// Styles, sizes and places a record window. The height is what the contents ask for plus 350
// twips, and 880 more when the bars are shown: contents of 4000 give 4350 without bars and 5230
// with them. A width of 6000 becomes 6100.
void pEstiloMantenimiento(clsVentanaDatos* f, int ultimoCampo, int ultimaEtiqueta, long ancho) {
    if (!f) return;
    const tConfiguracion& c = gConfiguracion();
    long alto = fTwips(f->Fondo ? f->Fondo->sizeHint().height() : f->sizeHint().height()) + 350;
    const long w = ancho + 100;
    pColoreaFondo(f, ultimoCampo, ultimaEtiqueta, true);
    if (c.SinBarras != 0) {
        if (f->BarraSup) f->BarraSup->hide();
        if (f->BarraInf) f->BarraInf->hide();
    } else {
        for (auto [barra, color] : {std::pair{f->BarraSup, c.ColorBarraSup}, std::pair{f->BarraInf, c.ColorBarraInf}}) {
            if (!barra) continue;
            QPalette p = barra->palette();
            p.setColor(QPalette::Window, fColor(color));
            barra->setPalette(p);
            barra->setAutoFillBackground(true);
        }
        alto += 880;
        for (QAbstractButton* b : f->Boton) pBordeBoton(b);
        for (QAbstractButton* b : f->DataMov) pBordeBoton(b);
    }
    QWidget* m = f->fMarco();
    // The frame is not made smaller than its contents need, whatever the sums say. The place is
    // worked out afterwards from the size really obtained, which may be larger than the one asked
    // for.
    m->resize(qMax(fPixeles(w), m->minimumSizeHint().width()), qMax(fPixeles(alto), m->minimumSizeHint().height()));
    long altoP = 0, anchoP = 0;
    pAreaPrincipal(f, altoP, anchoP);
    m->move(fPixeles(fIzquierdaCentrada(anchoP, fTwips(m->width()), 120)),
            fPixeles(fArribaCentrada(altoP, fTwips(m->height()), 1500, 300)));
    // The fields start locked. Button 1 in pBotonEstandar and the navigation in pBotonesDatos
    // unlock the panel, so a window with neither has to do it itself.
    if (f->Fondo) f->Fondo->setEnabled(false);
}

// The counterpart of pEstiloMantenimiento for dialogs: the fixed font is not applied, only the
// lower bar is coloured, and the panel stays enabled. The frame is placed before the 540 twips of
// that bar are added, so contents of 3000 are centred as 3400 high and sized as 3940.
void pEstiloDialogo(clsVentanaDatos* f, int ultimoCampo, int ultimaEtiqueta, long ancho) {
    if (!f) return;
    const tConfiguracion& c = gConfiguracion();
    long alto = fTwips(f->Fondo ? f->Fondo->sizeHint().height() : f->sizeHint().height()) + 400;
    const long w = ancho + 100;
    QWidget* m = f->fMarco();
    long altoP = 0, anchoP = 0;
    pAreaPrincipal(f, altoP, anchoP);
    m->move(fPixeles(fIzquierdaCentrada(anchoP, w, 120)), fPixeles(fArribaCentrada(altoP, alto, 1500, 40)));
    pColoreaFondo(f, ultimoCampo, ultimaEtiqueta, false);
    if (f->BarraInf) {
        QPalette p = f->BarraInf->palette();
        p.setColor(QPalette::Window, fColor(c.ColorBarraInf));
        f->BarraInf->setPalette(p);
        f->BarraInf->setAutoFillBackground(true);
    }
    alto += 540;
    for (int i : {0, 2, 7}) pBordeBoton(fBoton(f, i));
    m->resize(qMax(fPixeles(w), m->minimumSizeHint().width()), qMax(fPixeles(alto), m->minimumSizeHint().height()));
}

// ---- pictures, tips and files ----

void pGlobosBarra(xpMenuSupKlimo* barra) {
    // Both handlers share this flag, which lives as long as the connections. The first entry shows
    // the balloon and repeated entry signals do not restart it; SaleBoton has to arrive before
    // another button can show its own.
    auto mostrado = std::make_shared<bool>(false);
    QObject::connect(barra, &xpMenuSupKlimo::EntraBoton, barra, [mostrado](bool, QWidget* boton, const QString& texto) {
        if (*mostrado) return;
        *mostrado = true;
        pMuestraGlobo(boton, texto);
    });
    QObject::connect(barra, &xpMenuSupKlimo::SaleBoton, barra, [mostrado] {
        *mostrado = false;
        gToolTip().Terminar();
    });
}

namespace {
void pPreparaGlobo(QWidget* control, const QString& texto, int icono, const QString& titulo) {
    // The balloon object is shared by the whole program, so each use sets every property again;
    // otherwise the icon and title of an error would remain on the next plain tip. Iniciar comes
    // last, when text and looks are complete.
    xpKlimoToolTip& tip = gToolTip();
    tip.setColorFondo(0xE1FFFF);
    tip.setColorFuente(0);
    tip.setEstilo(1);
    tip.setIcono(icono);
    tip.setTitulo(titulo);
    tip.setTexto(texto);
    tip.Iniciar(control);
}
}  // namespace

void pMuestraGlobo(QWidget* control, const QString& texto) { pPreparaGlobo(control, texto, 1, QStringLiteral("Klimo ")); }

void pMuestraGloboError(QWidget* control, const QString& texto) {
    pPreparaGlobo(control, texto, 3, QStringLiteral("ERROR"));
    gToolTip().pMuestra();
}

// A file that is missing or cannot be opened gives an empty text. fDialogoXml finds no dialog in
// it, and fDialogoTarea then returns the internal one.
QString fLeeDialogosXml() {
    QFile f(fRutaEnCarpeta(fCarpetaPrograma().trimmed(), QStringLiteral("Dialogs.xml")));
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(f.readAll());
}

// Reads the document in one pass; `dentro` is true between the start of the wanted Dialog and its
// end, so elements of other dialogs are skipped. A repeated instruction or content replaces the
// earlier one, while buttons are added up. On false `d` may be partly filled and must be
// discarded, as fDialogoTarea does.
bool fDialogoXml(const QString& xml, const QString& nombre, clsDialogo& d) {
    QXmlStreamReader r(xml);
    bool dentro = false, hallado = false;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            if (r.name() == QLatin1String("Dialog")) {
                dentro = r.attributes().value(QLatin1String("Name")) == nombre;
                hallado = hallado || dentro;
            } else if (dentro && r.name() == QLatin1String("MainInstruction")) {
                d.mensaje = r.readElementText();
            } else if (dentro && r.name() == QLatin1String("Content")) {
                d.texto = r.readElementText();
            } else if (dentro && r.name() == QLatin1String("Button")) {
                // The ID has to be read first, because readElementText moves the reader on to the
                // end tag, where the attributes are gone. An ID that is not a number becomes 0.
                const int id = r.attributes().value(QLatin1String("ID")).toInt();
                d.botonesPropios << qMakePair(id, r.readElementText());
            }
        } else if (r.isEndElement() && r.name() == QLatin1String("Dialog")) {
            dentro = false;
        }
    }
    // A document that breaks off after the wanted dialog counts as a failure as well, even though
    // the dialog itself was read.
    return hallado && !r.hasError();
}

clsDialogo fDialogoTarea(const QString& nombre, const clsDialogo& interno) {
    clsDialogo d;
    // The dialog from the file is taken whole or not at all: with no buttons of its own it would
    // leave the user nothing to press, so the internal one is used and nothing is mixed.
    if (!fDialogoXml(fLeeDialogosXml(), nombre, d) || d.botonesPropios.isEmpty()) return interno;
    return d;
}

// ---- standard handlers ----

static void pAyudaFija(clsVentanaDatos* f, QDialog& picker) {
    // The first entry of IndexAyu is the field that receives the choice, or -1 when there is none.
    // gEstadoAyuda is reset before the picker runs, so a 2 found afterwards comes from this picker
    // and not from an earlier one.
    const int destino = f->IndexAyu.value(0, -1);
    const QString antes = gValorAyuda;
    gEstadoAyuda = 0;
    QPointer<clsVentanaDatos> yo(f);
    picker.exec();
    // exec() runs its own event loop, in which the window may have been destroyed; nothing of `f`
    // may be touched before this test.
    if (!yo) return;
    QLineEdit* campo = (destino >= 0 && destino < f->Campo.size()) ? f->Campo[destino] : nullptr;
    if (!campo) return;
    // a picker closed without a choice leaves the field as it was
    if (gEstadoAyuda == 2) campo->setText(gValorAyuda);
    else gValorAyuda = antes;
    f->fMarco()->activateWindow();
    campo->setFocus(Qt::OtherFocusReason);
}

// A lookup whose table has no row opens no list: the user is told so and, when the table has a
// record window, offered it for a first row (as F5 would); the field keeps the focus.
static void pAyudaVacia(clsVentanaDatos* f) {
    const QString tabla = f->TablaAyuda.trimmed();
    QLineEdit* campo = f->Campo.value(f->IndexAyu.value(0, -1), nullptr);
    const QString mensaje = QStringLiteral(" No existen registros en la Tabla") +
                            (tabla.isEmpty() ? QStringLiteral(" consultada.") : QLatin1Char(' ') + tabla + QLatin1Char('.'));
    // HistGana gets no offer because pAbreMantenimiento opens nothing for that table without a
    // condition, and here the condition is empty. The record window must also be registered,
    // otherwise a yes would have no effect.
    const bool conFicha = !tabla.isEmpty() && tabla.compare(QLatin1String("HistGana"), Qt::CaseInsensitive) != 0 &&
                          fVentanaRegistrada(fVentanaDeTabla(tabla, true));
    QPointer<clsVentanaDatos> yo(f);
    if (!conFicha) {
        fMuestraMensaje(mensaje, QStringLiteral("ATENCIÓN"), Icono::Informacion, QString(), QString(), Boton::Aceptar);
    } else if (fMuestraMensaje(mensaje, QStringLiteral("ATENCIÓN"), Icono::Informacion,
                               QStringLiteral("¿Desea dar alguno de Alta ahora (S/N)?"), QString(),
                               Boton::SiNo) == Boton::Si) {
        if (!yo) return;
        QString condicion;
        // The window opened has `f` as its opener, so closing it leads back through pCierraForm to
        // the field of the lookup; that is why the focus is not set here.
        pAbreMantenimiento(tabla, condicion, f, QString());
        return;
    }
    if (yo && campo) campo->setFocus(Qt::OtherFocusReason);
}

// Runs the standard action of a button: 0 closes, 1 starts or cancels a new row, 2 saves, 3
// deletes, 7 opens the lookup, and other indices do nothing. `ultimo` is the last field that takes
// part in saving. The new-row bit in Tag decides what 1 and 2 mean.
void pBotonEstandar(clsVentanaDatos* f, clsTablaBD* tabla, int Index, int ultimo) {
    if (!f) return;
    switch (Index) {
    case 0:
        f->fMarco()->close();
        return;
    case 1: {
        if (f->Fondo && !f->Fondo->isEnabled()) f->Fondo->setEnabled(true);
        if (!fTieneBit(f->Tag, EstadoTag::Alta)) {
            f->LPIniciaTodo();
            // Adding works as setting the bit only because the test above found it clear; adding
            // it twice would carry into the next bit. The same holds for the subtractions, made
            // where the bit is known to be set.
            f->Tag += EstadoTag::Alta;
            pModoCancelar(f);
            if (!f->Campo.isEmpty() && f->Campo[0]) f->Campo[0]->setFocus(Qt::OtherFocusReason);
        } else if (!tabla || !tabla->fHayRegistros()) {
            fMuestraMensaje(QStringLiteral(" No existen registros en la Tabla consultada.") + QLatin1Char('\r') +
                                QStringLiteral(" Debe dar alguno de Alta."),
                            QStringLiteral("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
            if (!f->Campo.isEmpty() && f->Campo[0]) f->Campo[0]->setFocus(Qt::OtherFocusReason);
        } else {
            f->Tag -= EstadoTag::Alta;
            pModoNuevo(f);
            f->LPDataMov(0);
        }
        return;
    }
    case 2: {
        // All the fields pass their check before the table is touched, so a refused value leaves
        // no row begun. The check itself is expected to tell the user why.
        for (int i = 0; i <= ultimo && i < f->Campo.size(); ++i) {
            bool ack = true;
            f->LPVerifCampo(QStringLiteral("Actua"), i, ack);
            if (!ack) return;
        }
        if (!tabla) return;
        const bool alta = fTieneBit(f->Tag, EstadoTag::Alta);
        // The new row must be begun before the loop writes values, since these go into the table's
        // current row.
        if (alta) tabla->pNuevo();
        for (int i = 0; i <= ultimo && i < f->Campo.size(); ++i) {
            const QString columna = f->fDataField(i);
            if (columna.isEmpty() || !f->Campo[i]) continue;
            clsCampoBD& c = tabla->fDameCampo(columna);
            if (c.mNombreCampo().isEmpty()) continue;
            bool ok = true;
            const QVariant valor = fValorDeTexto(c.mTipoCampo(), f->Campo[i]->text(), &ok);
            // A text that does not convert to the column's type ends the action before fAnade or
            // fModifica is reached, with the focus in the field at fault.
            if (!ok) {
                fMuestraMensaje(QStringLiteral("Valor no válido para el campo ") + columna,
                                QStringLiteral("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
                f->Campo[i]->setFocus(Qt::OtherFocusReason);
                return;
            }
            c.mValorCampo(valor);
        }
        const bool guardado = alta ? tabla->fAnade() : tabla->fModifica();
        if (!guardado) {
            // the store refused the row: the fields and the mode stay as they are
            pMensajeErrorBD(tabla->fUltimoError(), QString(), tabla->fUltimaDescripcion());
            return;
        }
        // A message left pending is shown once the row is stored, and cleared so that the next
        // save does not show it again.
        if (!gMensajePendiente.isEmpty()) {
            fMuestraMensaje(gMensajePendiente, QStringLiteral("ATENCIÓN"), Icono::Informacion, QString(), QString(),
                            Boton::Aceptar);
            gMensajePendiente.clear();
        }
        // The text of the first field stands for the row saved. It is reported while the window is
        // still open, because the close below already leads back to the opener.
        if (!f->Campo.isEmpty() && f->Campo[0]) f->pRegistroGrabado(f->Campo[0]->text());
        if (alta && f->mCampoLlamada >= 0) {
            // opened from a field for a new row: the row goes back to that field
            f->fMarco()->close();
            return;
        }
        // The new-row bit stays set, so after each save the window is ready for another row and
        // several can be entered one after the other.
        if (alta) {
            f->LPIniciaTodo();
            if (!f->Campo.isEmpty() && f->Campo[0]) f->Campo[0]->setFocus(Qt::OtherFocusReason);
        }
        return;
    }
    case 3: {
        const int r = fMuestraMensaje(QStringLiteral("¿Desea Borrar esta Ficha (S/N)?"), QStringLiteral("ATENCIÓN"),
                                      Icono::Aviso, QString(), QString(), Boton::SiNo);
        if (r != Boton::Si || !tabla) return;
        if (!tabla->fBorra()) {
            pMensajeErrorBD(tabla->fUltimoError(), QString(), tabla->fUltimaDescripcion());
            return;
        }
        if (!tabla->fQuedanRegistros() && fTieneBit(f->Tag, EstadoTag::Filtro)) {
            f->Tag -= EstadoTag::Filtro;
            pPonFiltro(f, false);
        }
        if (!f->LPDataMov(0)) f->fMarco()->close();
        return;
    }
    case 7: {
        // ALPHA and CALENDAR open a modal picker whose choice pAyudaFija writes into the field.
        // Any other type, an empty one included, opens the list of a query.
        const QString tipo = f->TipoAyuda.trimmed().toUpper();
        if (tipo == QLatin1String("ALPHA")) {
            GAyudaI2 picker(f);
            pAyudaFija(f, picker);
        } else if (tipo == QLatin1String("CALENDAR")) {
            GCalenda picker(f);
            pAyudaFija(f, picker);
        } else {
            // One list at a time is shown in the whole program; a second request is ignored while
            // the first is visible.
            if (fAyudaAbierta() && fAyudaAbierta()->isVisible()) return;
            auto* ayuda = new frmHelp();
            ayuda->strForm = f->objectName().trimmed();
            ayuda->mVentana = f;
            ayuda->inCampo = f->IndexAyu.value(0, 0);
            ayuda->stQuery = fConsultaAyuda(f->SQLAyuda);
            ayuda->inTipoAyu = f->TipoHelp;
            ayuda->mConexion = f->fConexionAyuda();
            // The list is shown and remembered only when its query gave rows. Otherwise it is
            // still owned here and has to be deleted here.
            if (ayuda->hayReg()) {
                fAyudaAbierta() = ayuda;
                ayuda->pMuestra();
            } else {
                // The outcome must be read before the delete. A failed query is kept apart from an
                // empty one, so the user is not told that the table has no rows when it could not
                // be read.
                const bool fallida = ayuda->fConsultaFallida();
                delete ayuda;
                if (!fallida) pAyudaVacia(f);
            }
        }
        return;
    }
    default:
        return;
    }
}

void pTeclaEstandar(int tecla) { pTeclaEstandar(clsVentanaDatos::fVentanaActiva(), tecla); }

// Turns a standard key into the button or window it stands for, going through LPBoton so that a
// window's own version of a button is respected. Questions to the user are asked here, before the
// button runs.
void pTeclaEstandar(clsVentanaDatos* f, int tecla) {
    if (!f) return;
    const bool alta = fTieneBit(f->Tag, EstadoTag::Alta);
    const QString nombre = f->objectName();
    switch (tecla) {
    // A yes runs button 1, which cancels the new row, or button 0, which closes. In a new row with
    // mCampoLlamada at -1 it is 1; with mCampoLlamada at 2, or outside a new row, it is 0.
    case Tecla::Esc: {
        const int r = fMuestraMensaje(alta ? QStringLiteral("¿Desea Interrumpir el Alta (S/N)?")
                                           : QStringLiteral("¿Desea Salir (S/N)?"),
                                      QStringLiteral("ATENCIÓN"), Icono::Aviso, QString(), QString(), Boton::SiNo);
        // a new row opened from another window's field is given up by going back to it
        if (r == Boton::Si) f->LPBoton(alta && f->mCampoLlamada < 0 ? 1 : 0);
        return;
    }
    case Tecla::F1: {
        // The comparison is case sensitive: "frmCosas" and "FLotes" match, "FCosas" does not. For
        // matching names F1 reaches button 7 even with SinBarras set, provided that button is
        // enabled.
        const bool ventanaF = nombre == QLatin1String("FLotes") || nombre.startsWith(QLatin1Char('f'));
        if (ventanaF) {
            QAbstractButton* consulta = fNav(f, 3);
            if (consulta && fSinTeclaAcceso(consulta->text()) == QLatin1String("Consulta")) {
                // a consultation window: the fixed-option list or the calendar, modeless
                if (!fSinBarras() && fAyudaActiva(f)) {
                    QLineEdit* c = f->Campo.value(gCampoAyuda, nullptr);
                    gCodigoAyuda = c ? c->text() : QString();
                    f->Tag += EstadoTag::Ayuda;
                    QDialog* picker = nullptr;
                    if (gParametrosAyuda.startsWith(QLatin1String("ALPHA"))) picker = new GAyudaIn(f);
                    else if (gParametrosAyuda.startsWith(QLatin1String("CALENDAR"))) picker = new GCalenda(f);
                    if (picker) {
                        // show() returns at once, so this picker cannot live on the stack as the
                        // modal ones do; it deletes itself when it is closed.
                        picker->setAttribute(Qt::WA_DeleteOnClose);
                        gEstadoAyuda = 0;
                        picker->show();
                    }
                }
                return;
            }
        }
        if (fAyudaActiva(f) && (ventanaF || !fSinBarras())) f->LPBoton(7);
        return;
    }
    case Tecla::F3:
        // In a new row button 1 would cancel it, so F3 is ignored there instead of undoing what
        // the user typed.
        if (!alta && fContextoUsuario() != QLatin1String("R")) f->LPBoton(1);
        return;
    case Tecla::F4: {
        if (fContextoUsuario() == QLatin1String("R")) return;
        const int r = fMuestraMensaje(QStringLiteral("¿Conforme con los datos (S/N)?"), QStringLiteral("ATENCIÓN"),
                                      Icono::Informacion, QString(), QString(), Boton::SiNo);
        if (r == Boton::Si) f->LPBoton(2);
        return;
    }
    case Tecla::F5: {
        if (!fAyudaActiva(f)) return;
        QString condicion;
        // The empty condition makes pAbreMantenimiento use the selection that matches no record,
        // which opens the window for a new row of the lookup's table.
        pAbreMantenimiento(f->TablaAyuda, condicion, f, QString());
        return;
    }
    case Tecla::F6: {
        if (!fAyudaActiva(f)) return;
        QString texto;
        // The code comes from the focused field of this window or, if the focus is elsewhere, from
        // the field the lookup writes to. A known code opens its row; an unknown one is offered as
        // a new row with that text already in the first field.
        if (auto* c = qobject_cast<QLineEdit*>(QApplication::focusWidget()); c && f->isAncestorOf(c)) texto = c->text();
        else if (QLineEdit* c2 = f->Campo.value(f->IndexAyu.value(0, -1), nullptr)) texto = c2->text();
        if (fExisteCodigoAyuda(f, texto)) {
            QString condicion = fSeleccionCodigo(f->TablaAyuda, texto);
            pAbreMantenimiento(f->TablaAyuda, condicion, f, texto);
        } else {
            const int r = fMuestraMensaje(QStringLiteral("El código no existe. ¿Desea crear uno nuevo?"),
                                          QStringLiteral("ERROR"), Icono::Error, QString(), QString(), Boton::SiNo);
            if (r == Boton::Si) {
                QString condicion;
                pAbreMantenimiento(f->TablaAyuda, condicion, f, texto);
            }
        }
        return;
    }
    default:
        return;
    }
}

// Moves through the table, then shows the row reached. 0 goes to the first row, 1 back, 2 removes
// the filter, 3 switches it on or off, 4 goes on, 5 goes to the last and 6 runs the summary. The
// panel is unlocked first, as pEstiloMantenimiento leaves it disabled.
void pBotonesDatos(clsVentanaDatos* f, clsTablaBD* tabla, int Index) {
    if (!f || !tabla) return;
    if (f->Fondo && !f->Fondo->isEnabled()) f->Fondo->setEnabled(true);
    auto informa = [&] {
        const int error = tabla->fUltimoError();
        // Errors 0 and 3167 pass in silence. Others are shown only if this window is the active
        // one, so a window working in the background puts no message in front of the user.
        if (error == 0 || error == 3167) return;
        if (clsVentanaDatos::fVentanaActiva() == f)
            pMensajeErrorBD(error, QStringLiteral("Botones de Datos"), tabla->fUltimaDescripcion());
    };
    switch (Index) {
    case 0: tabla->pPrimero(); break;
    case 1:
        tabla->pAnterior();
        // A step back from the first row ends before it, where there is no row to show, so the
        // table returns to the first. Case 4 does the same at the other end.
        if (tabla->fEsPrincipio()) tabla->pPrimero();
        break;
    case 2:
        if (tabla->fQuitaFiltro() && fTieneBit(f->Tag, EstadoTag::Filtro)) {
            f->Tag -= EstadoTag::Filtro;
            pPonFiltro(f, false);
        }
        informa();
        break;
    case 3:
        if (fTieneBit(f->Tag, EstadoTag::Filtro)) {
            f->Tag -= EstadoTag::Filtro;
            // Removing the filter means opening the table again with its initial SQL, so the text
            // and the opening settings have to be in place before fAbre.
            tabla->mSQL = tabla->mSQLInicial;
            pPonFiltro(f, false);
            tabla->pCierra();
            tabla->mModoApertura = 0;
            tabla->mOpcionApertura = 1;
            if (!tabla->fAbre()) informa();
        } else {
            QString condicion;
            QVariantList valores;
            if (f->fPideFiltro(condicion, valores) && tabla->fAplicaFiltro(condicion, valores)) {
                f->Tag += EstadoTag::Filtro;
                pPonFiltro(f, true);
            } else {
                // Reached when the user gave no filter as well as when the table refused it;
                // informa stays quiet if the table holds no error.
                informa();
            }
        }
        break;
    case 4:
        tabla->pSiguiente();
        if (tabla->fEsFin()) tabla->pUltimo();
        break;
    case 5: tabla->pUltimo(); break;
    case 6: f->pResumen(); break;
    default: break;
    }
    // Asking for the first row of an empty table leads to button 1, which starts a new row if none
    // is being entered, instead of loading fields from nothing.
    if (Index == 0 && !tabla->fHayRegistros()) {
        f->LPBoton(1);
        return;
    }
    // The fields are reset before the load, so a field that the load does not fill shows no value
    // from the row before.
    f->LPIniciaTodo();
    f->LPCargaDatos();
}

// ---- bar layout ----

namespace {
struct Estandar {
    const char* tip;
    const char* icono;
};
// The position in the table is the index in Boton, and kIconoBoton follows the same order; an
// entry moved in one must be moved in the other. The navigation tables below are tied to DataMov
// in the same way.
const Estandar kBotonesBarra[8] = {
    {"Salir", "\\Iconos\\Salir.Ico"},     {"Nuevo", "\\Iconos\\Nuevo.Ico"},
    {"Actualizar", "\\Iconos\\Grabar.Ico"}, {"Borrar", "\\Iconos\\Borrar.Ico"},
    {"Listar", "\\Iconos\\Listar.Ico"},   {"Ordenar", "\\Iconos\\Ordenar.Ico"},
    {"Imprimir", "\\Iconos\\Imprimir.Ico"}, {"Ayuda", "\\Iconos\\Ayuda.Ico"}};
const Estandar kNavegacionBarra[7] = {
    {"Primer Registro", "\\Iconos\\Atras1.Ico"},      {"Registro Anterior", "\\Iconos\\Atras.Ico"},
    {"Buscar Registros", "\\Iconos\\BuscarMov.Ico"},  {"Filtro", "\\Iconos\\Filtro.Ico"},
    {"Registro Siguiente", "\\Iconos\\Adelante.Ico"}, {"Ultimo Registro", "\\Iconos\\Adelante1.Ico"},
    {"Resumen de Registros", "\\Iconos\\Resumen.Ico"}};
const QColor kGrisBoton(0xC0, 0xC0, 0xC0);

// A picture of the style when the icon folder has none, so that no button stands blank.
const QStyle::StandardPixmap kIconoBoton[8] = {
    QStyle::SP_DialogCloseButton, QStyle::SP_FileIcon,        QStyle::SP_DialogSaveButton,
    QStyle::SP_TrashIcon,         QStyle::SP_FileDialogListView, QStyle::SP_ArrowDown,
    QStyle::SP_DialogYesButton,   QStyle::SP_DialogHelpButton};
const QStyle::StandardPixmap kIconoNavegacion[7] = {
    QStyle::SP_MediaSkipBackward, QStyle::SP_MediaSeekBackward, QStyle::SP_FileDialogContentsView,
    QStyle::SP_FileDialogDetailedView, QStyle::SP_MediaSeekForward, QStyle::SP_MediaSkipForward,
    QStyle::SP_FileDialogInfoView};

// The style's picture is a last resort: it is used when the program's icon is missing and the
// button has no picture yet, so one set earlier is not lost.
void pPonIcono(QAbstractButton* b, const QString& ruta, QStyle::StandardPixmap reserva) {
    const QIcon icono = fIconoPrograma(ruta);
    if (!icono.isNull()) b->setIcon(icono);
    else if (b->icon().isNull()) b->setIcon(b->style()->standardIcon(reserva));
}

// Measures are in twips. The caption is cleared, so a caller that wants one has to set it
// afterwards, and one that needs the old caption must read it before.
void pBotonBarra(QAbstractButton* b, int izquierda, int arriba, int ancho, int alto) {
    b->setGeometry(fPixeles(izquierda), fPixeles(arriba), fPixeles(ancho), fPixeles(alto));
    QPalette p = b->palette();
    p.setColor(QPalette::ButtonText, kGrisBoton);
    b->setPalette(p);
    b->setText(QString());
}

void pDisponeBarras(clsVentanaDatos* f, bool filtro) {
    if (!f || fSinBarras()) return;
    if (f->BarraSup) f->BarraSup->setFixedHeight(fPixeles(540));
    if (f->BarraInf) f->BarraInf->setFixedHeight(fPixeles(345));
    const int anchoSup = f->BarraSup ? fTwips(f->BarraSup->width()) : 0;
    for (int i = 0; i < 8; ++i) {
        QAbstractButton* b = fBoton(f, i);
        if (!b) continue;
        // setParent hides a widget, which is why each button is shown again at the end of the
        // loop; button 5 is left out there and hidden below.
        if (f->BarraSup && b->parentWidget() != f->BarraSup) b->setParent(f->BarraSup);
        // Steps of 555 with a width of 540 leave 15 twips between buttons: button 1 starts at 585
        // and button 6 at 3360. Button 7 stands at the right end, with 30 to spare, and depends on
        // the bar's present width, so a resized bar needs a new layout.
        pBotonBarra(b, i == 7 ? anchoSup - 570 : 30 + 555 * i, 30, 540, 480);
        pPonIcono(b, QString::fromUtf8(kBotonesBarra[i].icono), kIconoBoton[i]);
        b->setToolTip(QString::fromUtf8(kBotonesBarra[i].tip));
        if (i != 5) b->show();
    }
    if (QAbstractButton* b = fBoton(f, 1)) {
        b->setText(QStringLiteral("Nuevo"));
        pCabeTexto(b);
    }
    if (QAbstractButton* b = fBoton(f, 5)) b->hide();
    for (int i = 0; i < f->DataMov.size() && i < 7; ++i) {
        QAbstractButton* b = f->DataMov[i];
        if (!b) continue;
        // Read before pBotonBarra clears it, since the caption is what tells whether the filter is
        // on.
        const QString antes = b->text();
        pBotonBarra(b, 30 + 330 * i, 30, 312, 300);
        if (i == 3) {
            if (filtro || fSinTeclaAcceso(antes) != QLatin1String("Todo")) {
                b->setText(filtro ? QStringLiteral("&Filtro") : QStringLiteral("Filtro"));
                pPonIcono(b, QStringLiteral("\\Iconos\\Filtro.Ico"), kIconoNavegacion[3]);
                b->setToolTip(QStringLiteral("Filtro"));
            } else {
                b->setText(antes);  // keeps its picture and tooltip while filtered
            }
            continue;
        }
        pPonIcono(b, QString::fromUtf8(kNavegacionBarra[i].icono), kIconoNavegacion[i]);
        b->setToolTip(QString::fromUtf8(kNavegacionBarra[i].tip));
    }
    pAsignaTeclasAcceso(f);
}
}  // namespace

void pDisponeBarraBotones(clsVentanaDatos* f) { pDisponeBarras(f, false); }
void pDisponeBarraBotonesFiltro(clsVentanaDatos* f) { pDisponeBarras(f, true); }

// Puts the buttons into the lower bar. With `basicos` set, buttons 0, 2 and 7 stand side by side
// at 30, 585 and 1140 twips. Otherwise the buttons that exist are packed without gaps: with 0, 1
// and 7 present, 7 takes the third place. Button 2 is tipped "Imprimir" in the first case and
// "Ayuda" in the second.
void pDisponeBarraInferior(clsVentanaDatos* f, int basicos) {
    if (!f || fSinBarras() || !f->BarraInf) return;
    f->BarraInf->setFixedHeight(fPixeles(540));
    auto coloca = [&](int indice, int posicion, const QString& tip, const QString& icono) {
        QAbstractButton* b = fBoton(f, indice);
        if (!b) return;
        b->setParent(f->BarraInf);
        pBotonBarra(b, 30 + 555 * posicion, 30, 540, 480);
        b->setToolTip(tip);
        if (!icono.isEmpty()) {
            const QIcon i = fIconoPrograma(icono);
            if (!i.isNull()) b->setIcon(i);
        }
        b->show();
    };
    if (basicos != 0) {
        coloca(0, 0, QStringLiteral("Salir"), QString());
        coloca(2, 1, QStringLiteral("Imprimir"), QString());
        coloca(7, 2, QStringLiteral("Ayuda"), QString());
        pAsignaTeclasAcceso(f);
        return;
    }
    int posicion = 0;
    for (int i = 0; i < 8; ++i) {
        if (!fBoton(f, i)) continue;
        QString tip = fBoton(f, i)->toolTip(), icono;
        if (i == 0) tip = QStringLiteral("Salir");
        else if (i == 1) { tip = QStringLiteral("Aceptar"); icono = QStringLiteral("\\Iconos\\Actualizar.Ico"); }
        else if (i == 2) tip = QStringLiteral("Ayuda");
        coloca(i, posicion++, tip, icono);
    }
    pAsignaTeclasAcceso(f);
}

void pDisponeBarraBotones() { pDisponeBarraBotones(clsVentanaDatos::fVentanaActiva()); }
void pDisponeBarraBotonesFiltro() { pDisponeBarraBotonesFiltro(clsVentanaDatos::fVentanaActiva()); }
void pDisponeBarraInferior(int basicos) { pDisponeBarraInferior(clsVentanaDatos::fVentanaActiva(), basicos); }

// ---- record windows of the master tables ----

void pRegistraVentana(const QString& ventana, FabricaVentana fabrica) {
    // A second registration under the same name, in whatever letter case, replaces the first.
    fFabricas().insert(ventana.toLower(), std::move(fabrica));
}

bool fVentanaRegistrada(const QString& ventana) { return fFabricas().contains(ventana.toLower()); }

// Opens the record window of a table and ties it to its opener. `condicion` is also an output: if
// it comes empty it is filled with the selection that matches no record. An unknown table, an
// unregistered window or a factory that gives null ends the call without a message.
void pAbreMantenimiento(const QString& tabla, QString& condicion, QWidget* ventana, const QString& texto) {
    const QString nombre = fVentanaDeTabla(tabla, true);
    if (nombre.isEmpty()) return;
    if (tabla.trimmed().compare(QLatin1String("HistGana"), Qt::CaseInsensitive) == 0 && condicion.isEmpty()) return;
    if (condicion.isEmpty()) condicion = fSeleccionSinRegistro();
    const auto it = fFabricas().constFind(nombre.toLower());
    if (it == fFabricas().constEnd()) return;
    clsVentanaDatos* v = (*it)();
    if (!v) return;
    // These members must be set before pCarga: pIniciaForm reads them to choose between a new row
    // and an existing one and to disable the opener.
    v->fForm = ventana;
    v->ElCodigo = condicion;
    v->leLlaman = true;
    // Remembers which field of the opener asked, so pCierraForm can bring the code back to it; -1
    // means there is none.
    if (auto* llama = qobject_cast<clsVentanaDatos*>(ventana)) v->mCampoLlamada = llama->IndexAyu.value(0, -1);
    v->pColocaEnArea();
    v->pCarga();
    // Written after the load, which resets or fills the fields and would wipe the text out.
    if (!v->Campo.isEmpty() && v->Campo[0]) v->Campo[0]->setText(texto);
    v->pMuestra();
}

// Only makes the window: tying it to an opener, loading and showing it are left to the caller, who
// must also expect nullptr for a table without a window.
clsVentanaDatos* pEligeFormularioTabla(const QString& LaTabla) {
    const QString nombre = fVentanaDeTabla(LaTabla, false);
    if (nombre.isEmpty()) return nullptr;
    const auto it = fFabricas().constFind(nombre.toLower());
    if (it == fFabricas().constEnd()) return nullptr;
    return (*it)();
}

// ---- grids and actions panel ----

bool fFuenteConfiguracion(QFont& fuente) {
    const tConfiguracion& c = gConfiguracion();
    // A size of zero or less means no font is configured: the font is left as it came and the
    // caller learns it from the false.
    if (c.TamanoFuente <= 0) return false;
    const QString nombre = c.Fuente.trimmed();
    // a family this machine does not have would be replaced by whatever the system finds: the
    // family given stays instead, with the size and style of the record
    if (!nombre.isEmpty() && QFontDatabase::hasFamily(nombre)) fuente.setFamily(nombre);
    fuente.setPointSize(c.TamanoFuente);
    fuente.setBold(c.Negrita == QLatin1String("S"));
    fuente.setItalic(c.Cursiva == QLatin1String("S"));
    return true;
}

void pFormateaGrid(clsReportControl* grid) {
    if (!grid) return;
    QFont fuente = grid->font();
    fuente.setFamily(QStringLiteral("Calibri"));
    // The header gets the font only when one is configured, while the rows get Calibri in either
    // case unless the configuration names an installed family.
    if (fFuenteConfiguracion(fuente)) grid->header()->setFont(fuente);
    grid->setFont(fuente);
    QPalette p = grid->palette();
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::AlternateBase, QColor(238, 244, 253));
    p.setColor(QPalette::Highlight, QColor(255, 214, 155));
    p.setColor(QPalette::HighlightedText, Qt::black);
    // Must follow the general highlight colour, because setting a role without a group writes all
    // groups and would overwrite this one.
    p.setColor(QPalette::Inactive, QPalette::Highlight, QColor(255, 240, 197));
    p.setColor(QPalette::Button, QColor(213, 221, 249));
    p.setColor(QPalette::Mid, QColor(165, 191, 225));
    grid->setPalette(p);
    grid->header()->setStyleSheet(QStringLiteral(
        "QHeaderView::section { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #E2EDFC, stop:1 #B0CFF7);"
        " color: #344D87; border: 1px solid #A5BFE1; padding: 2px; }"));
    grid->setStyleSheet(QStringLiteral("QTreeView { gridline-color: #CBDBEE; }"
                                       "QTreeView::item:hover { background: #D8E8FC; }"));
    grid->viewport()->update();
}

int fAnadeGrupoAcciones(clsTaskPanel* panel) {
    const int g = panel->fAnadeGrupo(QStringLiteral("Acciones"), QStringLiteral("Acciones a realizar"));
    panel->fAnadeEnlace(g, QStringLiteral("Nuevo"), fIconoRecurso(QStringLiteral("DOCCOMPRA_16")));
    panel->fAnadeEnlace(g, QStringLiteral("Modificar"), fIconoRecurso(QStringLiteral("MDF_NDF_DBFILES")));
    panel->fAnadeEnlace(g, QStringLiteral("Borrar"), fIconoRecurso(QStringLiteral("BORRAR_16")));
    panel->fAnadeEnlace(g, QStringLiteral("Imprimir"), fIconoRecurso(QStringLiteral("PRINT_16")));
    // The group is returned so that callers can add more under the same heading, as
    // pCreaPanelAcciones does.
    return g;
}

void pCreaPanelAcciones(clsTaskPanel* panel, QWidget* panelDetalle, const QString& texto) {
    if (!panel) return;
    // Emptied first, so calling again rebuilds the panel instead of adding a second group of
    // actions.
    panel->pBorra();
    const int g = fAnadeGrupoAcciones(panel);
    panel->fAnadeTexto(g, QStringLiteral("Detales del Listado:"));
    if (panelDetalle) panel->fAnadeControl(g, panelDetalle);
    else panel->fAnadeTexto(g, QString());
    if (!texto.isEmpty()) panel->fAnadeEnlace(g, texto, fIconoRecurso(QStringLiteral("COMPUTER_16")));
    panel->fAnadeEnlace(g, QStringLiteral("Salir"), fIconoRecurso(QStringLiteral("CANCELA_16")));
    panel->pColores(QColor(207, 225, 248), Qt::white, QColor(112, 135, 169));
}

void pCreaPanelAcciones(QWidget* ventana, const QString& texto) {
    if (!ventana) return;
    // The children are found by type and object name, so a window must use exactly these names. A
    // missing panel makes the call do nothing; a missing detail leaves an empty line in its place.
    auto* panel = ventana->findChild<clsTaskPanel*>(QStringLiteral("TaskPanel"));
    pCreaPanelAcciones(panel, ventana->findChild<QWidget*>(QStringLiteral("panelDetalle")), texto);
}

// Sorts the rows by taking their texts out in the order shown, sorting that copy and filling the
// model again. Afterwards each cell holds its text as value, whatever type it had before.
void pOrdenaFilasGrid(clsReportControl* grid, int primera, int segunda) {
    if (!grid) return;
    clsModeloReport* m = grid->fModelo();
    QVector<QStringList> filas;
    const int columnas = m->columnCount();
    for (int fila : m->fFilasOrdenadas()) {
        QStringList celdas;
        for (int c = 0; c < columnas; ++c) celdas << m->fTexto(fila, c);
        filas.append(celdas);
    }
    pOrdenaFilas(filas, primera, segunda);
    // The model's own sorting and its rows are reset before the refill, so that the rows keep the
    // order in which they are added here.
    m->pOrdena(-1);
    m->pInicia();
    m->pBorraFilas();
    for (const QStringList& celdas : filas) {
        QVector<QVariant> valores;
        QVector<QString> textos;
        for (const QString& t : celdas) {
            valores << t;
            textos << t;
        }
        m->fAnadeFila(valores, textos);
    }
    grid->pRedibuja();
}

// Shows a window and returns only when it has closed, running an event loop of its own meanwhile.
// The loop ends on the window's `cerrada` signal, so a window used here has to emit it when it
// closes.
void pEsperaModal(clsVentanaDatos* v) {
    // the window the user was typing in: it takes the keys again when the prompt closes
    QPointer<QWidget> llamante = QApplication::activeWindow();
    v->setWindowModality(Qt::ApplicationModal);
    QEventLoop bucle;
    QObject::connect(v, &clsVentanaDatos::cerrada, &bucle, &QEventLoop::quit);
    v->show();
    // the prompt takes the focus, so no key typed lands behind it
    v->raise();
    v->activateWindow();
    // A window that closes itself while being shown has already sent its signal, and quitting a
    // loop that has not started has no effect; without this test exec() would wait for ever.
    if (v->isVisible()) bucle.exec();
    // The caller may have been destroyed or hidden while the prompt was open, so it is activated
    // only if it still exists and can be seen.
    if (llamante && llamante != v && llamante->isVisible()) llamante->activateWindow();
}

// Gives dialogs their keys and returns true for a key it has used up, which the caller should then
// not pass on. Enter and Down act as Tab, Up as Shift+Tab; with Ctrl, Alt or Shift held these are
// not translated. The keypad's own modifier is not tested, so the keypad Enter works too.
bool fTeclaControlDialogo(clsVentanaDatos* v, QWidget* control, QKeyEvent* k) {
    const bool sinModificador = !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier));
    const bool adelante = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Down;
    if (sinModificador && (adelante || k->key() == Qt::Key_Up)) {
        QKeyEvent tab(QEvent::KeyPress, adelante ? Qt::Key_Tab : Qt::Key_Backtab,
                      adelante ? Qt::NoModifier : Qt::ShiftModifier);
        // sendEvent delivers the key before it returns, so the event may live on the stack.
        QApplication::sendEvent(control, &tab);
        return true;
    }
    // Escape and F4 go to the window as program key codes, whatever modifiers are held, since the
    // test above applies to the moving keys alone.
    if (k->key() == Qt::Key_Escape || k->key() == Qt::Key_F4) {
        v->LPTecla(fCodigoTecla(k->key()));
        return true;
    }
    return false;
}
