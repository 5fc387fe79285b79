#pragma once
// A fresh data folder for a test: on the embedded back-end, a temporary folder with the
// shared files and farm files; on the server back-end, a database of its own on the test
// server (PRADOMAR_TEST_PG) that is dropped afterwards.

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "common/Avisos.h"
#include "platform/clsConexionBD.h"

class clsDatosPrueba {
public:
    explicit clsDatosPrueba(MotorBD motor = MotorBD::SQLite);
    ~clsDatosPrueba();

    bool fValida() const { return m_valida; }
    QString fError() const { return m_error; }
    MotorBD fMotor() const { return m_motor; }
    // The data folder (a folder on the embedded back-end, the server location otherwise).
    QString fCarpeta() const { return m_carpeta; }
    QString fRuta(const QString& fichero) const;
    // Creates the empty database files Empresas, Tablas and Fiches<code> for each code.
    bool fCreaFicheros(const QStringList& codigos);
    // The installation a first start makes (Empresas, Tablas and the farm "99"), in this data
    // folder. The real creation code (fCreaInstalacion) runs once per test program and back-end,
    // in a folder of its own; each call here gets a copy of it: the files copied on the embedded
    // back-end, CREATE DATABASE ... TEMPLATE on the server. Tests of the creation itself call
    // fCreaInstalacion.
    bool fInstala();
    // The same from another data folder of the same back-end (a test program's own fixture,
    // made once; on the server no session may be open on it).
    bool fInstalaDesde(const clsDatosPrueba& origen);
    // Points the session's configuration record at this data folder and farm.
    void pApuntaSesion(const QString& codigo);
    // Opens the session's connections on farm `codigo` (through fAbreBasesDatos).
    bool fAbreSesion(const QString& codigo);
    // A folder for the program's own files.
    QString fCarpetaPrograma() const { return m_programa.path(); }

    // True when a server is configured for the tests.
    // True when PRADOMAR_TEST_PG names a test server. Without one the server runs are skipped,
    // except under CI (CI=true) or scripts/test.sh (PRADOMAR_EXIGE_SERVIDOR=1): there the test
    // program ends at once with a failure.
    static bool fHayServidor();
    static bool fServidorExigido();

private:
    MotorBD m_motor;
    QTemporaryDir m_dir;
    QTemporaryDir m_programa;
    QString m_carpeta;
    QString m_baseServidor;
    QString m_error;
    bool m_valida = false;
};

// Closes the session's connections (between tests).
void pCierraSesionPrueba();

// The schema calls a fixture makes, which have nothing to tell the user when all goes well: false
// when the call failed or gave back a notice (each notice's text logged as a warning).
bool fActualizaSinAvisos();                                  // the upgrade on the files fixed
bool fCreaInstalacionSinAvisos(const QString& carpeta);      // a new installation there
bool fCreaBaseSinAvisos(const QString& codigo);              // a new farm's file
