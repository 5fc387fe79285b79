#pragma once
// A bar of picture buttons at the top of a window. Each button has a picture, a text (shown
// by the window as a balloon when the pointer rests on it) and an index; the bar reports the
// index pressed and the pointer entering and leaving a button.

#include <QIcon>
#include <QMap>
#include <QString>
#include <QWidget>

class QHBoxLayout;
class QToolButton;

class xpMenuSupKlimo : public QWidget {
    Q_OBJECT
public:
    explicit xpMenuSupKlimo(QWidget* parent = nullptr);

    void pAnadeBoton(const QIcon& imagen, const QString& texto, int indice);
    QToolButton* fBoton(int indice) const { return m_botones.value(indice, nullptr); }
    int fNumBotones() const { return static_cast<int>(m_botones.size()); }

signals:
    void PulsaBoton(int indice);
    // flag: true when the pointer came in; the button and its text.
    void EntraBoton(bool bandera, QWidget* ventana, const QString& texto);
    void SaleBoton();

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    QHBoxLayout* m_capa;
    QMap<int, QToolButton*> m_botones;
};
