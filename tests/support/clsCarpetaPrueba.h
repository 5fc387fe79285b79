#pragma once
// A fresh installation for a data test: a data folder of clsDatosPrueba (a temporary folder, or
// a database of its own on the test server) in which the real first-start code creates the
// farms file, the shared-tables file and the farm "99". The working farm's connections are
// open on it and handed to the schema code; everything goes when the object goes.

#include <QString>

#include "clsDatosPrueba.h"
#include "schema/CreaInstalacion.h"

class clsCarpetaPrueba {
public:
    explicit clsCarpetaPrueba(MotorBD motor = MotorBD::SQLite);
    ~clsCarpetaPrueba();

    bool fValida() const { return m_valida; }
    MotorBD fMotor() const { return m_datos.fMotor(); }
    bool fEsServidor() const { return fMotor() == MotorBD::PostgreSQL; }
    QString fCarpeta() const { return m_datos.fCarpeta(); }
    QString fRuta(const QString& fichero) const { return m_datos.fRuta(fichero); }
    // Opens (again) the connections of farm `codigo` and hands them to the schema code.
    bool fAbreExplotacion(const QString& codigo = QStringLiteral("99"));
    void pCierra();
    clsFicherosExplotacion& fFicheros() { return m_ficheros; }

private:
    clsDatosPrueba m_datos;
    clsFicherosExplotacion m_ficheros;
    bool m_valida = false;
};
