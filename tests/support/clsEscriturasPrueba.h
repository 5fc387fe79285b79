#pragma once
// Fixtures of the data tests that write: a fresh installation with the session open on farm 99,
// a refusal of a table's writes as another program's rule would refuse them, and a test class
// run on the embedded back-end and, when a test server is configured, on the server.

#include <QString>
#include <QTest>
#include <memory>

#include "clsDatosPrueba.h"

// A data folder made by the first start, the session open on farm 99; nullptr with the reason.
std::unique_ptr<clsDatosPrueba> fInstalacionAbierta(MotorBD motor, QString& error);

// Every INSERT or UPDATE (evento) of the table of that handle's file, or of a work table of the
// session, is refused (only the rows for which `cuando`, a condition on NEW, holds, when it is
// given); and no more.
bool fRechazaEscrituras(clsConexionBD& con, const QString& tabla, const QString& evento,
                        const QString& cuando = QString());
void pQuitaRechazo(clsConexionBD& con, const QString& tabla);

// The file of farm `codigo` (two digits) there but not readable as a farm's: on SQLite a file of
// junk bytes, on the server a schema whose census lacks the farm column; and gone again.
bool fFicheroGranjaIlegible(MotorBD motor, const clsDatosPrueba& datos, const QString& codigo);
bool fQuitaFicheroGranja(MotorBD motor, const clsDatosPrueba& datos, const QString& codigo);

// Runs the test class T (constructed from the back-end) on SQLite and, with a server, on PostgreSQL.
template <class T>
int fEjecutaEnMotores(int argc, char** argv) {
    int r = 0;
    {
        T embebido(MotorBD::SQLite);
        r |= QTest::qExec(&embebido, argc, argv);
    }
    if (clsDatosPrueba::fHayServidor()) {
        T servidor(MotorBD::PostgreSQL);
        r |= QTest::qExec(&servidor, argc, argv);
    } else {
        qInfo("PostgreSQL: no test server (PRADOMAR_TEST_PG not set), the server run is skipped");
    }
    return r;
}
