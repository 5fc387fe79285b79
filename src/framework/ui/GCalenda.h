#pragma once
// The date picker ("Calendario"): starts on the date written in gParametrosAyuda after
// "CALENDAR" (today otherwise); a day clicked, or Enter, goes to gValorAyuda as dd/mm/yyyy
// with gEstadoAyuda 2.

#include <QDialog>

class QCalendarWidget;

class GCalenda : public QDialog {
    Q_OBJECT
public:
    explicit GCalenda(QWidget* parent = nullptr);
    QCalendarWidget* ElCalen = nullptr;

protected:
    void showEvent(QShowEvent* ev) override;

private:
    void pElige();
};
