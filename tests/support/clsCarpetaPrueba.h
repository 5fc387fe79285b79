#pragma once
// A fresh data folder for a data test: a temporary folder in which the real first-start code
// creates Empresas.db, Tablas.db and the farm "99", with the working farm's connections open
// on it and handed to the schema code. Removed, connections closed, when the object goes.

#include <QString>
#include <QTemporaryDir>

#include "schema/CreaInstalacion.h"

class clsCarpetaPrueba {
public:
    clsCarpetaPrueba();   // creates the installation; fValida() tells whether it worked
    ~clsCarpetaPrueba();

    bool fValida() const { return m_valida; }
    QString fCarpeta() const { return m_dir.path(); }
    QString fRuta(const QString& fichero) const;
    // Opens (again) the connections of farm `codigo` and hands them to the schema code.
    bool fAbreExplotacion(const QString& codigo = QStringLiteral("99"));
    void pCierra();
    clsFicherosExplotacion& fFicheros() { return m_ficheros; }

private:
    QTemporaryDir m_dir;
    clsFicherosExplotacion m_ficheros;
    bool m_valida = false;
};
