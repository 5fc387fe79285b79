#pragma once
// A small password prompt that compares a typed code with a given one.

#include <QDialog>

#include "framework/ui/ClasesQt.h"

class PassWord : public QDialog {
    Q_OBJECT
public:
    explicit PassWord(QWidget* parent = nullptr);

    QLineEdit* Campo = nullptr;
    QPushButton* Boton0 = nullptr;  // accept
    QPushButton* Boton1 = nullptr;  // cancel

    // Masks the field with `caracter` ("*" when empty) and adds " (titulo)" to the caption.
    void pPreparaVentana(const QString& caracter, const QString& titulo);
    // The comparison once the prompt closed: ack true when the typed text equals clave (both in
    // capitals unless distinguir). A different text says "Clave incorrecta".
    void pCompara(QString& clave, bool distinguir, bool& ack);

    // Shows the prompt modally; ack true when the code typed equals clave.
    static void Prepara(QString& clave, bool distinguir, const QString& caracter, bool& ack,
                        const QString& titulo, QWidget* parent = nullptr);
};
