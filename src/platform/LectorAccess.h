#pragma once
// An older installation's Access (.mdb) file read through the mdbtools library, read only:
// nothing here can write such a file. Its user tables, their columns (Jet type and size) and
// their rows, typed as clsOrigenTablas says; dates come from the library in ISO form.

#include <QString>

#include "platform/OrigenTablas.h"
#include "platform/SinCopia.h"

class LectorAccess : public clsOrigenTablas, private clsSinCopia {
public:
    LectorAccess() = default;
    ~LectorAccess() override;

    // Opens the file. False, with "El fichero " + name + " no se puede leer como base de datos"
    // in fError, when the library cannot read it (not an Access file, empty, cut short).
    bool fAbre(const QString& ruta);
    void pCierra();

    QStringList fTablas() override;
    QVector<tColumnaOrigen> fColumnas(const QString& tabla) override;
    bool fLeeFilas(const QString& tabla, const std::function<bool(const QVector<QVariant>&)>& porFila) override;
    QString fError() const override { return m_error; }

    // The refusal of a file that cannot be read.
    static QString fMensajeIlegible(const QString& ruta);

private:
    void* m_mdb = nullptr;  // the library's handle
    QString m_ruta, m_error;
};
