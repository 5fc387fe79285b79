#pragma once
// The two control listings: the entries and exits of the register book in a date range
// (ALisAlBa, LAltBaj) and the census animals without exit guide in a range of pens (ALisLote,
// LLisLote). Fixed fields with a lookup each; a code left empty means all.

#include <QDate>
#include <QVector>

#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsVentanaDatos.h"

class ALisAlBa : public clsVentanaDatos {
    Q_OBJECT
public:
    explicit ALisAlBa(QWidget* parent = nullptr);
    void pCarga() override;
    void LPBoton(int Index) override;
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    bool fAyudaCampo(int Index) override;
    int fUltimoCampo() const override { return 6; }

    QVector<QLabel*> Label2;
    QDate mHoy = QDate::currentDate();   // the day an empty date takes
    QString mRutaExporta;                // the print goes to this PDF (".pdf" added) when set
};

class ALisLote : public clsVentanaDatos {
    Q_OBJECT
public:
    explicit ALisLote(QWidget* parent = nullptr);
    void pCarga() override;
    void LPBoton(int Index) override;
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    bool fAyudaCampo(int Index) override;
    int fUltimoCampo() const override { return 1; }

    QVector<QLabel*> Label2;
    QCheckBox* chkGrafico = nullptr;
    QString mRutaExporta;
};

