#pragma once
// The date picker ("Calendario"): starts on the date written in gParametrosAyuda after
// "CALENDAR" (today otherwise); a day clicked, or Enter, goes to gValorAyuda as dd/mm/yyyy
// with gEstadoAyuda 2.

#include <QDialog>

#include "framework/ui/ClasesQt.h"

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

// Opens the picker on today's date, below the top of `padre`'s window, without waiting; the day
// picked goes into `destino`, which takes the focus.
void pAbreCalendario(QWidget* padre, QLineEdit* destino);
