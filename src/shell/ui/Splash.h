#pragma once
// The window shown while the main window loads.

#include <QSplashScreen>

class Splash : public QSplashScreen {
    Q_OBJECT
public:
    Splash();
    // Shows the window without waiting and lets pending events run once.
    void Display();
    void pPonTexto(const QString& texto);
};
