#pragma once
// A one-month calendar drawn on a widget that a window hands to it (PictureBox): Monday
// first with the Spanish weekday letters; one day or several picked with the mouse (a plain
// click, Shift for a range, Ctrl to add or remove a day). Every handled click raises
// DateClicked. Positions and sizes are in twips (15 a pixel).

#include <QDate>
#include <QObject>
#include <QPointer>

#include "framework/clsDayInfoCol.h"
#include "framework/ui/ClasesQt.h"

class QPainter;

class clsCalendar : public QObject {
    Q_OBJECT
public:
    explicit clsCalendar(QObject* parent = nullptr);

    int ShownMonth() const { return m_mes; }
    void ShownMonth(int v);
    int ShownYear() const { return m_anio; }
    void ShownYear(int v);
    void PictureBox(QWidget* caja);
    QWidget* fPictureBox() const { return m_caja; }
    void RefreshCalendar();
    clsDayInfoCol& MonthDataCol() { return m_mesDatos; }
    void MonthDataCol(const clsDayInfoCol& c) { m_mesDatos = c; }
    void RefreshMonthData();
    bool MultiSelect() const { return m_multi; }
    void MultiSelect(bool v) { m_multi = v; }
    static QString FormatKey(const QDate& d) { return clsDayInfoCol::FormatKey(d); }
    clsDayInfoCol& SelectedDays() { return m_seleccion; }
    void SelectedDays(const clsDayInfoCol& c) { m_seleccion = c; }
    void SelectDay(const QDate& dtDate);
    // False (and nothing changed) for a date outside the shown month.
    bool UnSelectDay(const QDate& dtDate);

    // Layout, in twips.
    int fAnchoCelda() const { return m_w; }
    int fAltoCelda() const { return m_h; }
    int fArribaRejilla() const { return m_t; }
    // Column of the month's first day, Monday 0 to Sunday 6.
    int fDesplazamiento() const;
    // Cell position 1 to 42 under a point, -1 outside the grid.
    int CellFromPoint(long X, long Y) const;
    // A mouse-down on the picture box (button 1 the left one; shift and ctrl held).
    void pPulsacion(int boton, bool mayusculas, bool control, long X, long Y);
    // Draws the whole calendar with a painter working in twips.
    void pDibuja(QPainter& p) const;

signals:
    void DateClicked(int iPos, const QDate& dtDateClicked, int Button);

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    void pDibujaDia(QPainter& p, int n, const QString& texto, long fore, long back, bool negrita, long marco) const;
    void pDibujaTitulo(QPainter& p) const;
    void pDibujaDiasSemana(QPainter& p) const;
    int fDiasMes() const;

    int m_mes;
    int m_anio;
    QPointer<QWidget> m_caja;
    clsDayInfoCol m_mesDatos;
    clsDayInfoCol m_seleccion;
    bool m_multi = true;
    int m_w = 300, m_h = 225, m_t = 585;
    QDate m_ancla;
};
