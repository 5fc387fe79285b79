#pragma once
// One day of the month calendar: a date with its drawing colours and flags. Colours are
// Windows colour values (red in the low byte, blue in the high byte).

#include <QDate>

class clsDayInfo {
public:
    QDate DateTime() const { return m_fecha; }
    void DateTime(const QDate& v) { m_fecha = v; }
    bool Bold() const { return m_negrita; }
    void Bold(bool v) { m_negrita = v; }
    bool Selected() const { return m_seleccionado; }
    // Selecting sets the selection colours, unselecting the plain ones.
    void Selected(bool v);
    long RectColor() const { return m_colorMarco; }
    void RectColor(long v) { m_colorMarco = v; }
    long ForeColor() const { return m_colorTexto; }
    void ForeColor(long v) { m_colorTexto = v; }
    long BackColor() const { return m_colorFondo; }
    void BackColor(long v) { m_colorFondo = v; }

private:
    QDate m_fecha;
    bool m_negrita = false;
    bool m_seleccionado = false;
    long m_colorMarco = 0;
    long m_colorTexto = 0;
    long m_colorFondo = 0;
};
