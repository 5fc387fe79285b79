#pragma once
// The bulk remarks: one text appended to the remark of every census animal of the working farm
// that meets the criteria typed (and to its dam card's), then the census listing of those
// criteria with the text.

#include <QDate>

#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsVentanaCriterios.h"

class frmAnota : public clsVentanaCriterios {
    Q_OBJECT
public:
    explicit frmAnota(QWidget* parent = nullptr);

    void pCarga() override;
    // Selects the animals and appends the text; `hecho` true when it ran to its end.
    void pInsertaObservaciones(bool& hecho);

    // The text to add: several lines, Enter breaks the line; Tab leaves it for the acceptance.
    QPlainTextEdit* txtObserva = nullptr;
    QProgressBar* Progreso = nullptr;
    QDate mHoy = QDate::currentDate();   // the day the ages are counted to

    // The text to add as stored: its lines joined by a carriage return and line feed.
    QString fTextoAnadir() const;

protected:
    void pImprime() override;
    QString fPreguntaImprimir() const override { return QString(); }
    void pSalidaDeCampo(int i, QWidget* ahora) override;
};
