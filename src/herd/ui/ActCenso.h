#pragma once
// Generation of the farm register book (standard format): shows the first open sheet and the
// census totals, generates and lists the open sheets, and on leaving offers the final update
// that closes the printed sheets.

#include <QPoint>
#include <QVector>
#include <QWidget>

#include "framework/ui/ClasesQt.h"

class ActCenso : public QWidget {
    Q_OBJECT
public:
    explicit ActCenso(QWidget* parent = nullptr);

    // The buttons: 0 generates, 1 leaves (with the final update when a listing was made).
    QVector<QPushButton*> Boton;
    void pBoton(int indice);
    // When set, listings are exported to this path (.pdf added) instead of shown.
    QString mRutaExporta;

    bool fGenerado() const { return m_generado; }
    double fHojaInicial() const { return m_hoja; }
    QLabel* fEstado() const { return m_estado; }

protected:
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void pCarga();
    void pGenera();
    void pSalir();
    void pHabilita(bool si);

    QLabel *m_nombre = nullptr, *m_hojaEtiqueta = nullptr, *m_machos = nullptr, *m_hembras = nullptr;
    QLabel* m_estado = nullptr;
    QProgressBar* m_progreso = nullptr;
    double m_hoja = 0;
    bool m_cargado = false;
    bool m_generado = false;
    QString m_firma;  // the book as it was listed: a change elsewhere clears the generated mark
    QPoint m_arrastre;
};
