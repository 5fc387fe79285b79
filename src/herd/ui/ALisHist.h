#pragma once
// The history listing: the exit lines of the working farm's register book that meet the criteria
// typed (optionally only the deaths or only the other exits), copied into the session's own
// work table TempGana and printed through LLisHist in one of eight orders, with a free title.

#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsVentanaCriterios.h"
#include "herd/ListadosCriterios.h"

class ALisHist : public clsVentanaCriterios {
    Q_OBJECT
public:
    explicit ALisHist(QWidget* parent = nullptr);

    void pCarga() override;
    int fOrden() const;
    MuertesHistorico fMuertes() const;
    // Makes TempGana and fills it with the exit lines of the criteria; false after its message.
    void pCreaTempGana(const QString& tabla, bool& ok);

    QCheckBox* chkGraficos = nullptr;
    QRadioButton* Option1[8] = {};
    QRadioButton* rdoMuertes[3] = {};
    // The title of the listing, kept between prints.
    QString mTitulo;

protected:
    void pImprime() override;
    bool eventFilter(QObject* obj, QEvent* ev) override;
};
