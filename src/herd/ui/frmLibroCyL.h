#pragma once
// Generation of the regional register book: shows the first open sheet and the census totals,
// generates and lists the open sheets, and (once a generation completed) closes them for good.

#include <QString>
#include <QVector>
#include <QWidget>
#include <functional>
#include <memory>

#include "framework/ui/ClasesQt.h"
#include "herd/LibroCyL.h"

class frmLibroCyL : public QWidget {
    Q_OBJECT
public:
    explicit frmLibroCyL(QWidget* parent = nullptr);
    ~frmLibroCyL() override;

    // 0 generates, 1 closes, 2 the final update.
    QVector<QPushButton*> Boton;
    QLabel* lblDescrip = nullptr;
    QProgressBar* Progreso = nullptr;
    void pBoton(int indice);
    clsLibroCyL& fLibro() { return *m_libro; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    tVentanaLibroCyL fVentana();
    std::unique_ptr<clsLibroCyL> m_libro;
    QLabel *m_hoja = nullptr, *m_machos = nullptr, *m_hembras = nullptr, *m_total = nullptr;
    bool m_cargado = false;
};

// The window parts a regional listing drives, for the windows that print one.
tVentanaLibroCyL fVentanaLibroCyL(const QVector<QPushButton*>& botones, QLabel* estado, QProgressBar* progreso);

// The book's sheets desde to hasta printed from a window whose buttons are `botones`: with the
// regional book, that book made again over them (told on `estado` and `progreso`, either may be
// none), Salir (button 0) enabled once it has ended; else the listing `lista` of the type the
// user picks (original or informative), nothing when the question is closed.
void pSacaHojasLibro(bool regional, double desde, double hasta, const QVector<QAbstractButton*>& botones,
                     QLabel* estado, QProgressBar* progreso, const QString& rutaExporta,
                     const std::function<bool(int tipo, QString& error)>& lista);
