#pragma once
// The two control listings: the entries and exits of the register book in a date range
// (ALisAlBa, LAltBaj) and the census animals without exit guide in a range of pens (ALisLote,
// LLisLote). Fixed fields with a lookup each; a code left empty means all.

#include <QDate>
#include <QVector>

#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsVentanaDatos.h"

// What the control listings share: the caption and heading over the grid of their fields, the
// name shown beside a code field (Label2), the buttons "Cancelar" (0), "Aceptar" (2, prints) and
// "Ayuda" (7) at the foot, the size they open at, and the print once every field has passed its
// check (a refused field keeps the focus and nothing is printed).
class clsVentanaControl : public clsVentanaDatos {
    Q_OBJECT
public:
    void pCarga() override;
    void LPBoton(int Index) override;

    QVector<QLabel*> Label2;
    QString mRutaExporta;  // the print goes to this PDF (".pdf" added) when set

protected:
    // titulo: the window's caption; cabecera: the line over "Seleccione los criterios a Imprimir";
    // ancho x alto: the size it opens at (twips).
    clsVentanaControl(const QString& nombre, const QString& titulo, const QString& cabecera, long ancho, long alto,
                      QWidget* parent);
    // The next name beside a code field, at that cell of the grid.
    void pPonNombre(int fila, int columna);
    // The buttons' row, under what the window laid out below the grid.
    void pPonBotones();
    // Every field and every name emptied.
    void pVacia();
    // The window's print, once every field passed its check.
    virtual void pImprime() = 0;

    QVBoxLayout* mRaiz = nullptr;
    QGridLayout* mRejilla = nullptr;

private:
    long m_ancho, m_alto;
};

class ALisAlBa : public clsVentanaControl {
    Q_OBJECT
public:
    explicit ALisAlBa(QWidget* parent = nullptr);
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    bool fAyudaCampo(int Index) override;

    QDate mHoy = QDate::currentDate();  // the day an empty date takes

protected:
    void pImprime() override;
};

class ALisLote : public clsVentanaControl {
    Q_OBJECT
public:
    explicit ALisLote(QWidget* parent = nullptr);
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    bool fAyudaCampo(int Index) override;

    QCheckBox* chkGrafico = nullptr;

protected:
    void pImprime() override;
};

