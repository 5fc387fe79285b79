#pragma once
// The line grid of the documents that go with an exit to slaughter (analysis results,
// treatments): the lines are typed into entry fields and added as rows, in the order typed, and
// kept in the window until the document is saved. A line equal to a row (every cell compared
// trimmed and in capitals) is refused; the focused row is removed after a question.

#include <QString>
#include <QStringList>
#include <QVector>

#include "platform/ui/clsReportControl.h"

class clsRejillaLineas : public clsReportControl {
    Q_OBJECT
public:
    explicit clsRejillaLineas(QWidget* parent = nullptr);

    // The columns (caption, width in twips), before any row.
    void pColumnas(const QStringList& captions, const QVector<int>& anchosTwips);

    int fNumLineas() const { return fModelo()->fNumFilas(); }
    QVector<QStringList> fLineas() const;
    void pPonLineas(const QVector<QStringList>& lineas);
    void pVacia();
    // True when a row holds these values (trimmed, without regard to case).
    bool fExisteLinea(const QStringList& valores) const;
    // Adds the line as typed unless a row holds it: then shows the duplicate message
    // ("¡¡Linea ya Introducido en la salida!!." and "Inserte otro de nuevo.", title "ERROR") and
    // returns false.
    bool fAnadeLinea(const QStringList& valores);
    // Asks `pregunta` (title, Yes and No) about the focused row and removes it on Yes. False when
    // no row has the focus or the answer was No.
    bool fBorraLineaActual(const QString& pregunta, const QString& titulo);
};
