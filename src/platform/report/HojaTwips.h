#pragma once
// A listing drawn straight on a paged device, as a printer is driven: positions in twips
// (1/1440 inch) from the page's corner, Arial fonts given in points, each text placed by the
// top of its line, the pages one after another in one job.

#include <QPagedPaintDevice>
#include <QPainter>
#include <QString>

class clsHojaTwips {
public:
    // False when the device cannot be painted on (nothing is drawn then).
    bool fEmpieza(QPagedPaintDevice* dispositivo);
    bool fEmpezada() const { return m_dispositivo != nullptr; }
    // Arial of that size, bold or not, never italic.
    void pFuente(int puntos, bool negrita);
    // The text with the top of its line at y; an empty text draws nothing.
    void pTexto(double x, double y, const QString& texto);
    void pNuevaPagina();
    // Ends the job; false when the device refused it.
    bool fTermina();
    QPainter& fPintor() { return m_p; }

private:
    QPainter m_p;
    QPagedPaintDevice* m_dispositivo = nullptr;
};
