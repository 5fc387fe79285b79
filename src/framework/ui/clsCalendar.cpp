/*
 * Draws a month grid on a borrowed widget and turns mouse presses on it into a selection of days.
 * An event filter on the widget takes over its painting and its presses, converting pixels to
 * twips on the way in. The month's days and the selected days are two collections keyed by date,
 * which SelectDay and UnSelectDay keep in step. Changing the month or year rebuilds the first and
 * empties the second, and RefreshCalendar must follow for the change to be painted.
 */
#include "framework/ui/clsCalendar.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

namespace {
constexpr int kTwipsPixel = 15;
constexpr int kMargen = 150;
constexpr int kHueco = 60;
constexpr long kBlanco = 0xFFFFFF;
constexpr long kNegro = 0;

// Red sits in the low byte: 0x0000FF is pure red and 0xFF0000 pure blue.
QColor fColor(long v) { return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF)); }
}  // namespace

clsCalendar::clsCalendar(QObject* parent) : QObject(parent) {
    const QDate hoy = QDate::currentDate();
    m_mes = hoy.month();
    m_anio = hoy.year();
    m_w = kTwipsPixel * 20;
    m_h = kTwipsPixel * 15;
    m_t = m_h + 360;
    RefreshMonthData();
}

void clsCalendar::ShownMonth(int v) {
    m_mes = v;
    RefreshMonthData();
}

void clsCalendar::ShownYear(int v) {
    m_anio = v;
    RefreshMonthData();
}

// The filter leaves the previous widget first, so one calendar serves one widget at a time; null
// just detaches. The white background covers what the cells and the title leave unpainted.
void clsCalendar::PictureBox(QWidget* caja) {
    if (m_caja) m_caja->removeEventFilter(this);
    m_caja = caja;
    if (!caja) return;
    caja->installEventFilter(this);
    QPalette p = caja->palette();
    p.setColor(QPalette::Window, Qt::white);
    caja->setPalette(p);
    caja->setAutoFillBackground(true);
    caja->update();
}

int clsCalendar::fDiasMes() const { return QDate(m_anio, m_mes, 1).daysInMonth(); }

int clsCalendar::fDesplazamiento() const { return QDate(m_anio, m_mes, 1).dayOfWeek() - 1; }

// Every day goes back to black on white, so colours or bold set earlier through MonthDataCol are
// lost, and the selection with them. An impossible month leaves both collections empty.
void clsCalendar::RefreshMonthData() {
    m_mesDatos.Clear();
    m_seleccion.Clear();
    const QDate primero(m_anio, m_mes, 1);
    if (!primero.isValid()) return;
    for (int d = 0; d < primero.daysInMonth(); ++d)
        m_mesDatos.Add(primero.addDays(d), false, kBlanco, kNegro, kBlanco, false);
}

void clsCalendar::RefreshCalendar() {
    if (m_caja) m_caja->update();
}

// A date of another month is ignored, and a day already selected is not added twice. Nothing is
// repainted here.
void clsCalendar::SelectDay(const QDate& dtDate) {
    if (dtDate.month() != m_mes || dtDate.year() != m_anio) return;
    const QString clave = FormatKey(dtDate);
    if (clsDayInfo* d = m_mesDatos.Item(clave)) d->Selected(true);
    if (!m_seleccion.Exists(clave)) m_seleccion.Add(dtDate, false, kBlanco, kNegro, kBlanco, false);
}

bool clsCalendar::UnSelectDay(const QDate& dtDate) {
    const QString clave = FormatKey(dtDate);
    clsDayInfo* d = m_mesDatos.Item(clave);
    if (!d) return false;
    d->Selected(false);
    if (m_seleccion.Exists(clave)) m_seleccion.Remove(clave);
    return true;
}

int clsCalendar::CellFromPoint(long X, long Y) const {
    const long dx = X - kMargen, dy = Y - m_t;
    // Tested before dividing, because integer division truncates towards zero: -100 / 360 would
    // give column 0 for a point left of the grid.
    if (dx < 0 || dy < 0) return -1;
    const long fila = dy / (m_h + kHueco);
    const long columna = dx / (m_w + kHueco);
    if (fila < 0 || fila > 5 || columna < 0 || columna > 6) return -1;
    // The gap after a cell counts as part of it, so the pitch is 360 by 285 twips. The point (900,
    // 1000) lies 750 and 415 into the grid: row 1, column 2, position 10.
    return static_cast<int>(fila * 7 + columna + 1);
}

void clsCalendar::pPulsacion(int boton, bool mayusculas, bool control, long X, long Y) {
    const int posicion = CellFromPoint(X, Y);
    if (boton != 1 || posicion == -1) return;
    QCoreApplication::processEvents();
    // Read after the pending events have run, since one of them may change the month shown.
    const int desplazamiento = fDesplazamiento();
    const int celda = posicion - 1;
    if (celda < desplazamiento || celda > desplazamiento + fDiasMes() - 1) return;
    // In a month that starts on Wednesday the offset is 2, so position 3 is day 1; the blank cells
    // before and after the month were turned away above.
    const QDate dia(m_anio, m_mes, posicion - desplazamiento);
    auto soloEste = [&] {
        RefreshMonthData();
        m_seleccion.Clear();
        SelectDay(dia);
    };
    if (m_multi) {
        if (!mayusculas && !control) {
            soloEste();
        } else if (mayusculas && !control) {
            if (m_seleccion.Count() > 0 && m_ancla.isValid() && m_ancla.month() == m_mes && m_ancla.year() == m_anio) {
                RefreshMonthData();
                const int paso = m_ancla <= dia ? 1 : -1;
                // Walks from the anchor to the day clicked, backwards if need be; both belong to
                // the shown month, so the walk ends and SelectDay accepts each day.
                for (QDate d = m_ancla;; d = d.addDays(paso)) {
                    SelectDay(d);
                    if (d == dia) break;
                }
            } else {
                // without an anchor of this month the range is the day clicked
                soloEste();
            }
        } else if (control && !mayusculas) {
            if (m_seleccion.Exists(FormatKey(dia))) UnSelectDay(dia);
            else SelectDay(dia);
        }
    } else {
        soloEste();
    }
    RefreshCalendar();
    // The anchor moves on every handled click, Shift included: a click on 10, then Shift on 14
    // selects 10 to 14, and Shift on 12 next selects 12 to 14. Shift with Ctrl moves it without
    // touching the selection. The signal goes last, so its receivers find selection and anchor up
    // to date.
    m_ancla = dia;
    emit DateClicked(posicion, dia, boton);
}

void clsCalendar::pDibujaDia(QPainter& p, int n, const QString& texto, long fore, long back, bool negrita,
                             long marco) const {
    // `n` counts cells from 0, seven to a row: cell 9 is row 1, column 2, at x 870 and y 870.
    const int x = kMargen + (n % 7) * (m_w + kHueco);
    const int y = m_t + (n / 7) * (m_h + kHueco);
    p.fillRect(QRect(x, y, m_w, m_h), Qt::white);
    // The day's colour stays 30 twips (2 pixels) inside the cell, leaving a white rim within the
    // frame.
    p.fillRect(QRect(x + 30, y + 30, m_w - 60, m_h - 60), fColor(back));
    p.setPen(fColor(marco));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(x, y, m_w, m_h));
    QFont f = p.font();
    f.setBold(negrita);
    p.setFont(f);
    p.setPen(fColor(fore));
    p.drawText(QRect(x, y, m_w, m_h), Qt::AlignCenter, texto);
}

void clsCalendar::pDibujaTitulo(QPainter& p) const {
    // Without a widget the band takes the grid's width, 2820 twips.
    const int ancho = m_caja ? m_caja->width() * kTwipsPixel : kMargen * 2 + 7 * (m_w + kHueco);
    const QRect banda(0, 0, ancho, 240 + kTwipsPixel);
    p.fillRect(banda, QApplication::palette().color(QPalette::Button));
    p.setPen(Qt::black);
    p.drawRect(banda.adjusted(0, 0, -kTwipsPixel, -kTwipsPixel));
    // White along the top and left, grey along the bottom and right, give the band a raised look.
    p.setPen(Qt::white);
    p.drawLine(kTwipsPixel, kTwipsPixel, banda.width() - 2 * kTwipsPixel, kTwipsPixel);
    p.drawLine(kTwipsPixel, kTwipsPixel, kTwipsPixel, banda.height() - 2 * kTwipsPixel);
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawLine(kTwipsPixel, banda.height() - 2 * kTwipsPixel, banda.width() - 2 * kTwipsPixel,
               banda.height() - 2 * kTwipsPixel);
    p.drawLine(banda.width() - 2 * kTwipsPixel, kTwipsPixel, banda.width() - 2 * kTwipsPixel,
               banda.height() - 2 * kTwipsPixel);
    QFont f = p.font();
    f.setBold(false);
    p.setFont(f);
    p.setPen(Qt::black);
    const QString titulo = QLocale(QLocale::Spanish).monthName(m_mes, QLocale::ShortFormat) + QLatin1Char(' ') +
                           QString::number(m_anio);
    p.drawText(banda, Qt::AlignCenter, titulo);
}

void clsCalendar::pDibujaDiasSemana(QPainter& p) const {
    static const char* letras[7] = {"L", "M", "X", "J", "V", "S", "D"};
    const int y = m_t - (m_h + kHueco);
    for (int i = 0; i < 7; ++i) {
        const int x = kMargen + i * (m_w + kHueco);
        p.fillRect(QRect(x, y, m_w, m_h), Qt::white);
        p.setPen(Qt::white);
        p.drawRect(QRect(x, y, m_w, m_h));
        QFont f = p.font();
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(QRect(x, y, m_w, m_h), Qt::AlignCenter, QString::fromLatin1(letras[i]));
    }
    p.setPen(Qt::black);
    const int linea = m_t - kHueco + kTwipsPixel;
    // The 360 is the six gaps between seven columns, so the line ends at 2610, the right edge of
    // the last column.
    p.drawLine(kMargen, linea, kMargen + 7 * m_w + 360, linea);
}

void clsCalendar::pDibuja(QPainter& p) const {
    pDibujaTitulo(p);
    pDibujaDiasSemana(p);
    const int desplazamiento = fDesplazamiento();
    for (int n = 0; n < desplazamiento; ++n) pDibujaDia(p, n, QString(), kNegro, kBlanco, false, kBlanco);
    // Each day's cell comes from its date, not its order in the collection: with offset 2, day 1
    // goes to cell 2.
    for (const clsDayInfo& d : m_mesDatos)
        pDibujaDia(p, desplazamiento + d.DateTime().day() - 1, QString::number(d.DateTime().day()), d.ForeColor(),
                   d.BackColor(), d.Bold(), d.RectColor());
    for (int n = desplazamiento + fDiasMes(); n <= 41; ++n) pDibujaDia(p, n, QString(), kNegro, kBlanco, false, kBlanco);
}

bool clsCalendar::eventFilter(QObject* obj, QEvent* ev) {
    if (obj == m_caja) {
        if (ev->type() == QEvent::Paint) {
            QPainter p(m_caja);
            p.scale(1.0 / kTwipsPixel, 1.0 / kTwipsPixel);
            QFont f = p.font();
            // The painter shrinks everything 15 times, so the font grows by the same factor to
            // keep its size on screen.
            f.setPointSizeF(f.pointSizeF() * kTwipsPixel);
            p.setFont(f);
            pDibuja(p);
            // Returning true keeps the widget's own paint handler from running over the calendar.
            return true;
        }
        if (ev->type() == QEvent::MouseButtonPress) {
            auto* m = static_cast<QMouseEvent*>(ev);
            // Presses of the other buttons are consumed too, though pPulsacion acts only on button
            // 1.
            const int boton = m->button() == Qt::LeftButton ? 1 : (m->button() == Qt::RightButton ? 2 : 4);
            const QPoint pos = m->position().toPoint();
            pPulsacion(boton, m->modifiers() & Qt::ShiftModifier, m->modifiers() & Qt::ControlModifier,
                       long(pos.x()) * kTwipsPixel, long(pos.y()) * kTwipsPixel);
            return true;
        }
    }
    return QObject::eventFilter(obj, ev);
}
