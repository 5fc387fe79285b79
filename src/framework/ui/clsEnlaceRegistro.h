#pragma once
// The record binder of a window: each of a record's named fields tied to the control that shows
// it, so that one call puts the record in the window (pPonEnVentana) and one reads it back
// (pLeeDeVentana), in place of copying field by field. Texts go as they stand (trimmed on
// reading when asked); dates as dates ("dd/MM/yyyy", empty for none, read as fFechaDeTexto
// reads a typed date); numbers as numbers (written with their format, read as typed, 0 when
// the field holds none); checks as true/false; lists by their place or their text; a row of
// option buttons by the place of the chosen one (the last when none is).

#include <QAbstractButton>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QRadioButton>
#include <QString>
#include <QVector>
#include <functional>

#include "common/Rutinas.h"
#include "framework/RutinasForm.h"
#include "platform/ValoresBD.h"

// The place of the chosen button of a row of options (the last when none is).
inline int fOpcionElegida(const QVector<QRadioButton*>& botones) {
    for (int i = 0; i < botones.size(); ++i)
        if (botones[i]->isChecked()) return i;
    return int(botones.size()) - 1;
}

template <class R>
class clsEnlaceRegistro {
public:
    clsEnlaceRegistro& texto(QString R::*campo, QLineEdit* control, bool recorta = false) {
        return pAnade([=](const R& r) { control->setText(r.*campo); },
                      [=](R& r) { r.*campo = recorta ? control->text().trimmed() : control->text(); });
    }
    clsEnlaceRegistro& fecha(QDate R::*campo, QLineEdit* control) {
        return pAnade(
            [=](const R& r) {
                const QDate& d = r.*campo;
                control->setText(d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString());
            },
            [=](R& r) { r.*campo = fFechaDeTexto(control->text().trimmed()); });
    }
    clsEnlaceRegistro& numero(double R::*campo, QLineEdit* control, const QString& formato) {
        return pAnade([=](const R& r) { control->setText(fFormatoNumero(r.*campo, formato)); },
                      [=](R& r) {
                          double v = 0;
                          r.*campo = fNumeroTecleado(control->text().trimmed(), v) ? v : 0;
                      });
    }
    clsEnlaceRegistro& marca(bool R::*campo, QAbstractButton* control) {
        return pAnade([=](const R& r) { control->setChecked(r.*campo); },
                      [=](R& r) { r.*campo = control->isChecked(); });
    }
    clsEnlaceRegistro& lista(int R::*campo, QComboBox* control) {
        return pAnade([=](const R& r) { control->setCurrentIndex(r.*campo); },
                      [=](R& r) { r.*campo = control->currentIndex(); });
    }
    clsEnlaceRegistro& lista(QString R::*campo, QComboBox* control) {
        return pAnade([=](const R& r) { control->setCurrentText(r.*campo); },
                      [=](R& r) { r.*campo = control->currentText(); });
    }
    clsEnlaceRegistro& opcion(int R::*campo, const QVector<QRadioButton*>& botones) {
        return pAnade(
            [=](const R& r) {
                if (r.*campo >= 0 && r.*campo < botones.size()) botones[r.*campo]->setChecked(true);
            },
            [=](R& r) { r.*campo = fOpcionElegida(botones); });
    }

    void pPonEnVentana(const R& r) const {
        for (const clsEnlace& e : m_enlaces) e.pon(r);
    }
    void pLeeDeVentana(R& r) const {
        for (const clsEnlace& e : m_enlaces) e.lee(r);
    }

private:
    struct clsEnlace {
        std::function<void(const R&)> pon;
        std::function<void(R&)> lee;
    };
    clsEnlaceRegistro& pAnade(std::function<void(const R&)> pon, std::function<void(R&)> lee) {
        m_enlaces.append({std::move(pon), std::move(lee)});
        return *this;
    }
    QVector<clsEnlace> m_enlaces;
};
