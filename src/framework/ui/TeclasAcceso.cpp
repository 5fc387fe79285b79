#include "framework/ui/TeclasAcceso.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <iterator>
#include <limits>

namespace {

struct Estandar {
    const char* texto;
    char letra;
};
// Distinct letters: standard buttons never take each other's.
const Estandar kEstandar[] = {{"Aceptar", 'A'},    {"Cancelar", 'C'}, {"Salir", 'S'},      {"Imprimir", 'I'},
                              {"Nuevo", 'N'},      {"Borrar", 'B'},   {"Buscar", 'U'},     {"Modificar", 'M'},
                              {"Actualizar", 'T'}, {"Ayuda", 'Y'},    {"Filtro", 'F'}};
constexpr int kReservadas = 7;  // the first ones

bool fLetraValida(QChar c) { return c.unicode() < 128 && c.isLetterOrNumber(); }

// Position of the key's '&' in texto, -1 when it has none ("&&" is a shown '&').
int fPosicionMarca(const QString& texto) {
    for (int i = 0; i + 1 < texto.size(); ++i) {
        if (texto[i] != QLatin1Char('&')) continue;
        if (texto[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return i;
    }
    return -1;
}

// The caption without the key's '&' ("&&" kept as written).
QString fSinMarca(const QString& texto) {
    const int i = fPosicionMarca(texto);
    return i < 0 ? texto : QString(texto).remove(i, 1);
}

int fIndiceEstandar(const QString& texto) {
    const QString limpio = fSinTeclaAcceso(texto).trimmed();
    for (int i = 0; i < int(std::size(kEstandar)); ++i)
        if (limpio.compare(QLatin1String(kEstandar[i].texto), Qt::CaseInsensitive) == 0) return i;
    return -1;
}

}  // namespace

QString fSinTeclaAcceso(const QString& texto) {
    QString r;
    r.reserve(texto.size());
    for (int i = 0; i < texto.size(); ++i) {
        if (texto[i] == QLatin1Char('&')) {
            if (i + 1 < texto.size() && texto[i + 1] == QLatin1Char('&')) r += texto[++i];
            continue;
        }
        r += texto[i];
    }
    return r;
}

QChar fTeclaAcceso(const QString& texto) {
    const int i = fPosicionMarca(texto);
    return i < 0 ? QChar() : texto[i + 1].toUpper();
}

QChar fTeclaEstandar(const QString& texto) {
    const int i = fIndiceEstandar(texto);
    return i < 0 ? QChar() : QChar::fromLatin1(kEstandar[i].letra);
}

QSet<QChar> fTeclasReservadas() {
    QSet<QChar> r;
    for (int i = 0; i < kReservadas; ++i) r.insert(QChar::fromLatin1(kEstandar[i].letra));
    return r;
}

namespace {

// The places of a caption's letters a key may take, best first: the standard letter, the
// initials of its words, its other letters (ASCII letters and digits, each letter once).
QList<int> fLugares(const QString& base) {
    QList<int> iniciales, resto;
    for (int i = 0; i < base.size(); ++i) {
        if (base[i] == QLatin1Char('&')) {
            ++i;  // "&&"
            continue;
        }
        if (!fLetraValida(base[i])) continue;
        // the initial of a word of three letters or more ("y", "de" are no words to look for)
        int largo = 0;
        while (i + largo < base.size() && base[i + largo].isLetterOrNumber()) ++largo;
        const bool inicial = (i == 0 || !base[i - 1].isLetterOrNumber()) && largo >= 3;
        (inicial ? iniciales : resto) << i;
    }
    QList<int> r;
    const QChar estandar = fTeclaEstandar(base);
    for (int i : iniciales + resto)
        if (base[i].toUpper() == estandar) {
            r << i;
            break;
        }
    QSet<QChar> vistas;
    for (int i : iniciales + resto)
        if (!vistas.contains(base[i].toUpper()) && base[i].toUpper() != estandar) {
            vistas.insert(base[i].toUpper());
            r << i;
        }
    return r;
}

// The assignment of least total cost of the rows to distinct columns (Hungarian method;
// filas <= columnas): the column of each row.
QVector<int> fAsignacion(const QVector<QVector<qint64>>& coste) {
    const int n = int(coste.size()), m = n ? int(coste[0].size()) : 0;
    constexpr qint64 kInf = std::numeric_limits<qint64>::max() / 4;
    QVector<qint64> u(n + 1), v(m + 1);
    QVector<int> p(m + 1), camino(m + 1);
    for (int i = 1; i <= n; ++i) {
        p[0] = i;
        int j0 = 0;
        QVector<qint64> minimo(m + 1, kInf);
        QVector<bool> usada(m + 1, false);
        do {
            usada[j0] = true;
            const int i0 = p[j0];
            qint64 delta = kInf;
            int j1 = 0;
            for (int j = 1; j <= m; ++j) {
                if (usada[j]) continue;
                const qint64 actual = coste[i0 - 1][j - 1] - u[i0] - v[j];
                if (actual < minimo[j]) {
                    minimo[j] = actual;
                    camino[j] = j0;
                }
                if (minimo[j] < delta) {
                    delta = minimo[j];
                    j1 = j;
                }
            }
            for (int j = 0; j <= m; ++j) {
                if (usada[j]) {
                    u[p[j]] += delta;
                    v[j] -= delta;
                } else {
                    minimo[j] -= delta;
                }
            }
            j0 = j1;
        } while (p[j0] != 0);
        do {
            const int j1 = camino[j0];
            p[j0] = p[j1];
            j0 = j1;
        } while (j0);
    }
    QVector<int> r(n, -1);
    for (int j = 1; j <= m; ++j)
        if (p[j]) r[p[j] - 1] = j - 1;
    return r;
}

}  // namespace

QStringList fConTeclasAcceso(const QStringList& textos, const QSet<QChar>& reservadas, QSet<QChar> ocupadas) {
    QStringList r(textos.size());
    QList<int> pendientes;
    for (int i = 0; i < textos.size(); ++i) {
        const QChar propia = fTeclaAcceso(textos[i]);
        if (!propia.isNull() && fLetraValida(propia) && !ocupadas.contains(propia)) {
            ocupadas.insert(propia);
            r[i] = textos[i];
        } else {
            pendientes << i;
        }
    }
    if (pendientes.isEmpty()) return r;
    // The others all together, so that one caption's first choice does not leave another
    // without letter. A letter costs its place in the caption's list (a standard caption's own
    // letter least of all); between choices of the same cost the earlier caption is served
    // first; a reserved letter costs more than any other, no key more than any letter.
    QString libres;
    for (char c = 'A'; c <= 'Z'; ++c) libres += QLatin1Char(c);
    for (char c = '0'; c <= '9'; ++c) libres += QLatin1Char(c);
    for (QChar c : ocupadas) libres.remove(c);
    constexpr qint64 kPeso = 1000000, kReservada = 1000000000, kSinTecla = 1000000000000;
    const int n = int(pendientes.size()), m = int(libres.size());
    QVector<QString> bases(n);
    QVector<QList<int>> lugares(n);
    QVector<QVector<qint64>> coste(n, QVector<qint64>(m + n, kSinTecla));
    for (int k = 0; k < n; ++k) {
        bases[k] = fSinMarca(textos[pendientes[k]]);
        lugares[k] = fLugares(bases[k]);
        const bool estandar = !fTeclaEstandar(bases[k]).isNull();
        for (int j = 0; j < m; ++j) coste[k][j] = kSinTecla + 1;
        for (int orden = 0; orden < lugares[k].size(); ++orden) {
            const QChar c = bases[k][lugares[k][orden]].toUpper();
            const int j = int(libres.indexOf(c));
            if (j < 0) continue;
            coste[k][j] = kPeso * (2 * orden + (estandar && orden == 0 ? 0 : 1)) + qint64(n - k) * orden +
                          (reservadas.contains(c) ? kReservada : 0);
        }
    }
    const QVector<int> columnas = fAsignacion(coste);
    for (int k = 0; k < n; ++k) {
        QString& texto = r[pendientes[k]];
        texto = bases[k];
        const int j = columnas[k];
        if (j < 0 || j >= m || coste[k][j] > kSinTecla) continue;
        for (int lugar : lugares[k])
            if (bases[k][lugar].toUpper() == libres[j]) {
                texto.insert(lugar, QLatin1Char('&'));
                break;
            }
    }
    return r;
}

// ---- the windows ----

namespace {

bool gInstaladas = false;
// The caption or the shortcut the program gave a button itself (not its window's code).
const char* const kPropiedadAuto = "teclaAccesoPropia";
const char* const kNombreAuto = "nombreAccesiblePropio";

// A picture-only button is named by its tip (which changes with the window's mode), unless the
// window's code named it itself.
void pNombraBoton(QAbstractButton* b) {
    const QString nombre = fSinTeclaAcceso(b->toolTip()).trimmed();
    if (nombre.isEmpty() || b->accessibleName() == nombre) return;
    if (!b->accessibleName().isEmpty() && b->accessibleName() != b->property(kNombreAuto).toString()) return;
    b->setAccessibleName(nombre);
    b->setProperty(kNombreAuto, nombre);
}

// The window whose keys a widget shares: its sub-window in an MDI area, else its window.
QWidget* fAmbito(QWidget* w) {
    for (QWidget* p = w; p; p = p->parentWidget())
        if (p->isWindow() || p->windowType() == Qt::SubWindow) return p;
    return nullptr;
}

QChar fLetraAtajo(const QKeySequence& s) {
    if (s.count() != 1 || s[0].keyboardModifiers() != Qt::AltModifier) return QChar();
    const int tecla = s[0].key();
    return (tecla >= Qt::Key_A && tecla <= Qt::Key_Z) || (tecla >= Qt::Key_0 && tecla <= Qt::Key_9)
               ? QChar(tecla)
               : QChar();
}

// Buttons of Qt's own compound widgets (a calendar's month, a tool bar's actions, a spin box)
// and those inside lists keep what they have.
bool fBotonDeQt(QWidget* b, QWidget* ambito) {
    if (auto* t = qobject_cast<QToolButton*>(b); t && t->defaultAction()) return true;
    for (QWidget* p = b; p && p != ambito; p = p->parentWidget()) {
        if (p->objectName().startsWith(QLatin1String("qt_"))) return true;
        if (p != b && (qobject_cast<QToolBar*>(p) || qobject_cast<QMenuBar*>(p) || qobject_cast<QTabBar*>(p) ||
                       qobject_cast<QAbstractSpinBox*>(p) || qobject_cast<QComboBox*>(p) ||
                       qobject_cast<QLineEdit*>(p) || qobject_cast<QCalendarWidget*>(p) ||
                       qobject_cast<QAbstractItemView*>(p)))
            return true;
    }
    return false;
}

// The keys of the main window's menu bar, for the main window and the sub-windows of its
// area: the keys the program gives a window's buttons leave them to the bar when they can.
QSet<QChar> fTeclasBarraMenu(QWidget* ambito) {
    QSet<QChar> r;
    auto* principal = qobject_cast<QMainWindow*>(ambito->window());
    auto* barra = principal ? qobject_cast<QMenuBar*>(principal->menuWidget()) : nullptr;
    if (!barra) return r;
    for (QAction* a : barra->actions())
        if (const QChar c = fTeclaAcceso(a->text()); !c.isNull() && a->isVisible()) r.insert(c);
    return r;
}

struct Boton {
    QAbstractButton* b;
    QString texto;  // caption, or the name of a picture-only button with its key's '&'
    bool soloIcono;
    int orden;      // 0 a key the window's code gave, 1 one the program gave, 2 none
};

void pAsigna(QWidget* ambito) {
    QSet<QChar> ocupadas = fTeclasBarraMenu(ambito);
    QList<Boton> botones;
    for (QWidget* w : ambito->findChildren<QWidget*>()) {
        if (fAmbito(w) != ambito || !w->isVisibleTo(ambito)) continue;
        QChar fija;  // a key of a control the program does not give keys to
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            const bool asignable = (qobject_cast<QPushButton*>(b) || qobject_cast<QToolButton*>(b)) && !fBotonDeQt(b, ambito);
            const QString dada = b->property(kPropiedadAuto).toString();
            if (!asignable) {
                fija = b->text().isEmpty() ? fLetraAtajo(b->shortcut()) : fTeclaAcceso(b->text());
            } else if (!b->text().isEmpty()) {
                const int orden = fTeclaAcceso(b->text()).isNull() ? 2 : b->text() == dada ? 1 : 0;
                botones.append({b, b->text(), false, orden});
            } else {
                pNombraBoton(b);
                if (const QChar letra = fLetraAtajo(b->shortcut()); !letra.isNull()) {
                    // a picture-only button with a shortcut: the key stays where its name has it
                    const QString nombre = fSinMarca(b->toolTip());
                    const int lugar = int(nombre.toUpper().indexOf(letra));
                    if (lugar < 0) {
                        fija = letra;
                    } else {
                        const QString atajo = b->shortcut().toString(QKeySequence::PortableText);
                        botones.append({b, QString(nombre).insert(lugar, QLatin1Char('&')), true, atajo == dada ? 1 : 0});
                    }
                } else if (!fTeclaEstandar(b->toolTip()).isNull()) {
                    botones.append({b, fSinMarca(b->toolTip()), true, 2});
                }
            }
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            if (l->buddy()) fija = fTeclaAcceso(l->text());
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            fija = fTeclaAcceso(g->title());
        } else if (auto* t = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < t->count(); ++i)
                if (const QChar c = fTeclaAcceso(t->tabText(i)); !c.isNull()) ocupadas.insert(c);
        }
        if (!fija.isNull()) ocupadas.insert(fija);
    }
    // the keys the window's code wrote keep theirs first, then those the program gave
    std::stable_sort(botones.begin(), botones.end(), [](const Boton& a, const Boton& b) { return a.orden < b.orden; });
    QStringList textos;
    for (const Boton& e : botones) textos << e.texto;
    const QStringList con = fConTeclasAcceso(textos, {}, ocupadas);
    for (int i = 0; i < botones.size(); ++i) {
        const Boton& e = botones[i];
        if (con[i] == e.texto) continue;
        if (e.soloIcono) {
            const QChar letra = fTeclaAcceso(con[i]);
            const QKeySequence atajo =
                letra.isNull() ? QKeySequence() : QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(letra.unicode())));
            e.b->setShortcut(atajo);
            e.b->setProperty(kPropiedadAuto, atajo.toString(QKeySequence::PortableText));
        } else {
            e.b->setText(con[i]);
            e.b->setProperty(kPropiedadAuto, con[i]);
        }
    }
}

std::function<void(QWidget*)> gObservador;

// The letter of Alt and a key (letters and digits only); a null QChar for any other key.
QChar fLetraDeTecla(const QKeyEvent* k) {
    if (k->modifiers() != Qt::AltModifier) return QChar();
    return fLetraAtajo(QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(k->key()))));
}

// What Qt does when a control's own key reaches it.
void pActivaControl(QWidget* w, QChar letra) {
    if (!w->isEnabled()) return;
    if (auto* t = qobject_cast<QTabBar*>(w)) {
        for (int i = 0; i < t->count(); ++i)
            if (t->isTabVisible(i) && t->isTabEnabled(i) && fTeclaAcceso(t->tabText(i)) == letra) {
                t->setCurrentIndex(i);
                return;
            }
        return;
    }
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        b->animateClick();
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        QWidget* amigo = l->buddy();
        if (auto* b = qobject_cast<QAbstractButton*>(amigo)) b->animateClick();
        if (amigo) amigo->setFocus(Qt::ShortcutFocusReason);
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
        if (g->isCheckable()) {
            g->setChecked(!g->isChecked());
            g->setFocus(Qt::ShortcutFocusReason);
            return;
        }
        for (QWidget* h : g->findChildren<QWidget*>())
            if (h->isVisible() && h->isEnabled() && (h->focusPolicy() & Qt::TabFocus)) {
                h->setFocus(Qt::ShortcutFocusReason);
                break;
            }
    }
}

class clsVigiaTeclas : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override {
        if (ev->type() == QEvent::ShortcutOverride) return fTeclaDeVentana(obj, static_cast<QKeyEvent*>(ev));
        if (ev->type() == QEvent::KeyPress && m_tragada) {
            // the key press that follows an override taken here: the control has had it
            auto* k = static_cast<QKeyEvent*>(ev);
            if (k->key() == m_tragada) {
                if (obj == m_receptor) m_tragada = 0;
                return true;
            }
            m_tragada = 0;
        }
        if (ev->type() != QEvent::Show || !obj->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(obj);
        if (w->isWindow() || w->windowType() == Qt::SubWindow) {
            pAsigna(w);
        } else if (qobject_cast<QAbstractButton*>(w)) {
            // a button shown in a window already on screen: once the window's code has done
            // what it was doing
            QWidget* ambito = fAmbito(w);
            if (ambito && ambito->isVisible() && !m_pendientes.contains(ambito)) {
                m_pendientes.insert(ambito);
                QTimer::singleShot(0, this, [this, p = QPointer<QWidget>(ambito)] {
                    m_pendientes.remove(p.data());
                    if (p) pAsigna(p);
                });
            }
        }
        return false;
    }

private:
    QSet<QWidget*> m_pendientes;
    int m_tragada = 0;               // the key whose press is the window's, not the focused field's
    QObject* m_receptor = nullptr;  // the widget that press goes to first

    // Alt and a letter that the menu bar shares with a control of the focused sub-window: the
    // override is taken (no shortcut runs, so no menu opens) and the control acts once the key
    // is done with. A letter the bar does not have goes Qt's way, to the control's shortcut.
    bool fTeclaDeVentana(QObject* obj, QKeyEvent* k) {
        const QChar letra = fLetraDeTecla(k);
        if (letra.isNull() || !obj->isWidgetType()) return false;
        QWidget* ambito = fAmbito(static_cast<QWidget*>(obj));
        if (!ambito || ambito->windowType() != Qt::SubWindow || !fTeclasBarraMenu(ambito).contains(letra)) return false;
        QWidget* destino = fControlDeTecla(ambito, letra);
        if (!destino) return false;
        k->accept();
        m_tragada = k->key();
        m_receptor = obj;
        QTimer::singleShot(0, this, [p = QPointer<QWidget>(destino), letra] {
            if (!p) return;
            if (gObservador) gObservador(p);
            else pActivaControl(p, letra);
        });
        return true;
    }
};

}  // namespace

void pAsignaTeclasAcceso(QWidget* ventana) {
    if (!gInstaladas || !ventana) return;
    // a window not on screen yet gets its keys when it shows
    if (QWidget* ambito = fAmbito(ventana); ambito && ambito->isVisible()) pAsigna(ambito);
}

void pInstalaTeclasAcceso() {
    if (gInstaladas || !qApp) return;
    gInstaladas = true;
    qApp->installEventFilter(new clsVigiaTeclas(qApp));
}

bool fTeclasAccesoInstaladas() { return gInstaladas; }

QWidget* fControlDeTecla(QWidget* ambito, QChar letra) {
    if (!ambito || letra.isNull()) return nullptr;
    letra = letra.toUpper();
    for (QWidget* w : ambito->findChildren<QWidget*>()) {
        if (fAmbito(w) != ambito || !w->isVisibleTo(ambito)) continue;
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            if (fTeclaAcceso(b->text()) == letra || (b->text().isEmpty() && fLetraAtajo(b->shortcut()) == letra)) return b;
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            if (l->buddy() && fTeclaAcceso(l->text()) == letra) return l;
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            if (fTeclaAcceso(g->title()) == letra) return g;
        } else if (auto* t = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < t->count(); ++i)
                if (t->isTabVisible(i) && fTeclaAcceso(t->tabText(i)) == letra) return t;
        }
    }
    return nullptr;
}

void pObservaTeclasVentana(std::function<void(QWidget*)> observador) { gObservador = std::move(observador); }
