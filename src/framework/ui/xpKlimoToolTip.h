#pragma once
// A tooltip, as a rule in balloon style, on one control: a title with an icon, a text,
// colours and a display time. The program keeps one, gToolTip().

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>

#include "framework/ui/ClasesQt.h"

class QTimer;

class xpKlimoToolTip : public QObject {
    Q_OBJECT
public:
    explicit xpKlimoToolTip(QObject* parent = nullptr);
    ~xpKlimoToolTip() override;

    // Makes the tip window for the control; the tip shows whenever the mouse rests on it.
    // Calling it again replaces the previous window.
    void Iniciar(QWidget* control);
    // Destroys the tip window, when there is one.
    void Terminar();

    // 0 none, 1 information, 2 warning, 3 error.
    long Icono() const { return m_icono; }
    void setIcono(long v);
    // Colours are Windows colour values; 0 keeps the system's colour when the window is made.
    long ColorFuente() const { return m_colorFuente; }
    void setColorFuente(long v);
    QString Titulo() const { return m_titulo; }
    void setTitulo(const QString& v);
    long ColorFondo() const { return m_colorFondo; }
    void setColorFondo(long v);
    QString Texto() const { return m_texto; }
    void setTexto(const QString& v);
    // Milliseconds the tip stays shown; takes effect at the next Iniciar.
    long Duracion() const { return m_duracion; }
    void setDuracion(long v) { m_duracion = v; }
    // 1 balloon, any other value a plain rectangle; takes effect at the next Iniciar.
    long Estilo() const { return m_estilo; }
    void setEstilo(long v) { m_estilo = v; }

    // The tip window (nullptr without one) and what it shows, for callers and tests.
    QWidget* fVentana() const;
    QWidget* fControl() const { return m_control; }
    QString fTituloMostrado() const;
    QString fTextoMostrado() const;
    QColor fColorFondoMostrado() const;
    QColor fColorTextoMostrado() const;
    bool fEsGlobo() const { return m_globoActivo; }
    int fDuracionActiva() const { return m_duracionActiva; }
    // Shows the tip now at the control (what resting the mouse on it does after 50 ms).
    void pMuestra();

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    void pPonTitulo();
    void pPonColor(bool fondo, long valor);

    long m_icono = 0, m_colorFuente = 0, m_colorFondo = 0, m_duracion = 5000, m_estilo = 0;
    QString m_titulo, m_texto;
    QPointer<QWidget> m_ventana;
    QPointer<QWidget> m_control;
    QLabel* m_lblTitulo = nullptr;
    QLabel* m_lblIcono = nullptr;
    QLabel* m_lblTexto = nullptr;
    QTimer* m_espera = nullptr;
    QTimer* m_oculta = nullptr;
    bool m_globoActivo = false;
    int m_duracionActiva = 0;
};

xpKlimoToolTip& gToolTip();
