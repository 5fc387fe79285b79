#pragma once
// The task panel beside list windows: groups with a caption, each holding items in order:
// links with an icon, plain texts and embedded controls. A click on a link reports the group
// and the item's position in it (from 1). Where the panel is too low for its groups, their
// spacing closes up before they scroll.

#include <QColor>
#include <QIcon>
#include <QString>
#include <QVector>
#include <QWidget>

class QFrame;
class QLabel;
class QVBoxLayout;

class clsTaskPanel : public QWidget {
    Q_OBJECT
public:
    enum TipoItem { Enlace, Texto, Control };

    explicit clsTaskPanel(QWidget* parent = nullptr);

    // Adds a group and returns its index.
    int fAnadeGrupo(const QString& clave, const QString& caption);
    // Adds an item to a group and returns its position in it (from 1).
    int fAnadeEnlace(int grupo, const QString& texto, const QIcon& icono = QIcon());
    int fAnadeTexto(int grupo, const QString& texto);
    int fAnadeControl(int grupo, QWidget* control);
    void pBorra();

    int fNumGrupos() const { return static_cast<int>(m_grupos.size()); }
    int fNumItems(int grupo) const;
    TipoItem fTipo(int grupo, int posicion) const;
    QString fTexto(int grupo, int posicion) const;
    QString fCaptionGrupo(int grupo) const;
    QWidget* fWidgetItem(int grupo, int posicion) const;

    // The panel's colour set: back of the panel, back of the groups, captions and links.
    void pColores(const QColor& fondo, const QColor& grupo, const QColor& texto);
    QColor fColorGrupo() const { return m_colorGrupo; }
    // A link that cannot be followed now is shown disabled; a click on it does nothing.
    void pHabilitaEnlace(int grupo, int posicion, bool habilitado);
    bool fEnlaceHabilitado(int grupo, int posicion) const;
    // Clicks a link as the user would.
    void pPulsa(int grupo, int posicion);
    // A group shown or hidden, caption and items (a hidden group's links cannot be clicked).
    void pMuestraGrupo(int grupo, bool visible);
    bool fGrupoVisible(int grupo) const;

signals:
    void ItemClick(int grupo, int posicion);

protected:
    bool event(QEvent* e) override;

private:
    // A minimum width the window gives the panel is a floor: the panel never gets narrower than
    // its widest link or group needs (it never scrolls sideways).
    void pAnchoMinimo();
    // Where the groups with their full spacing are higher than the panel, their spacing closes
    // up (before they scroll); where they fit again it opens out.
    void pAjustaAlto();
    int fAltoHolgado() const;
    // A link as high as the spacing now wants it.
    void pAltoEnlace(QWidget* enlace) const;
    bool m_junto = false;
    QWidget* m_desplaza;
    struct Item {
        TipoItem tipo;
        QString texto;
        QWidget* widget;
    };
    struct Grupo {
        QString clave;
        QLabel* cabecera;
        QFrame* marco;
        QVBoxLayout* capa;
        QVector<Item> items;
        bool oculto = false;
    };
    QVBoxLayout* m_capa;
    QVector<Grupo> m_grupos;
    QColor m_colorFondo, m_colorGrupo{Qt::white}, m_colorTexto;
};
