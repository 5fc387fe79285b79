#pragma once
// What the benchmarks over a data folder share: dialogs answered at once, and a data folder
// made by the first start's own code with the session open on farm 99 (once per process; the
// program folder is a temporary folder named by PRADOMAR_HOME).

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <string>

#include "EsquemaBench.h"
#include "InformeRazon.h"
#include "common/Avisos.h"
#include "platform/ValoresBD.h"
#include "common/DBAccess.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "schema/CreaInstalacion.h"

class clsSinDialogos : public IMensajes {
public:
    int fMuestra(const clsDialogo& d) override {
        // what a failing step would have told the user
        if (d.icono == Icono::Error) std::fprintf(stderr, "%s %s\n", qPrintable(d.mensaje), qPrintable(d.texto));
        return Boton::Aceptar;
    }
};

// The temporary program folder of the process.
inline QTemporaryDir& fProgramaBench() {
    static QTemporaryDir programa;
    return programa;
}

inline bool fSesionBench() {
    static bool hecha = false, bien = false;
    if (hecha) return bien;
    hecha = true;
    // as the program starts
    pZonaLocalUnaVez();
    qputenv("PRADOMAR_HOME", fProgramaBench().path().toUtf8());
    static QTemporaryDir carpeta;
    if (!fCreaInstalacionBench(carpeta.path())) return false;
    tConfiguracion& cfg = gConfiguracion();
    cfg = fConfiguracionEnBlanco();
    pPonCaminoDatos(cfg, carpeta.path());
    cfg.Explotacion = QStringLiteral("99");
    clsAvisos avisos;
    fAbreBasesDatos(QStringLiteral("99"), bien, avisos);
    return bien;
}

// The raw baselines' own sqlite3 connection on the same files the farm connection has open,
// attached under the same names (nullptr when the farm file does not open).
inline sqlite3* fAbreDirecto() {
    sqlite3* db = nullptr;
    QSqlQuery ficheros(gConFiches().fBaseQt());
    ficheros.exec(QStringLiteral("PRAGMA database_list"));
    while (ficheros.next()) {
        const QString nombre = ficheros.value(1).toString(), ruta = ficheros.value(2).toString();
        if (nombre == QLatin1String("main")) sqlite3_open(ruta.toUtf8().constData(), &db);
        else if (db && !ruta.isEmpty() && nombre != QLatin1String("temp"))
            sqlite3_exec(db, ("ATTACH '" + ruta.toStdString() + "' AS " + nombre.toStdString()).c_str(), nullptr,
                         nullptr, nullptr);
    }
    return db;
}

// The whole run of a benchmark that sets `medido` beside its raw baseline `base` on a farm that
// `prepara` fills: windows offscreen, dialogs answered at once, the ratio printed against its
// target. 1 when the farm could not be prepared. `registra`, when given, registers more
// benchmarks after the static ones; `remata` is given the report once all ran.
inline int fEjecutaRazon(int argc, char** argv, const std::function<bool()>& prepara, const char* medido,
                         const char* base, const char* texto, double objetivo,
                         const std::function<void()>& registra = {},
                         const std::function<void(const clsInformeRazon&)>& remata = {}) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    clsSinDialogos sinDialogos;
    pInstalaMensajes(&sinDialogos);
    if (!prepara()) {
        std::fprintf(stderr, "the farm could not be prepared\n");
        return 1;
    }
    if (registra) registra();
    benchmark::Initialize(&argc, argv);
    clsInformeRazon informe(medido, base);
    benchmark::RunSpecifiedBenchmarks(&informe);
    informe.pImprime(texto, objetivo);
    if (remata) remata(informe);
    return 0;
}

// Farm `g` (code "01" ...) made as a copy of the session's farm file 99, with `filas` rows put in
// by one prepared statement (`liga` binds row i) in one transaction, and its row of
// Explotaciones. `ruta` receives the file; false (the reason on standard error) when it fails.
inline bool fGranjaBench(int g, const char* insercion, int filas, const std::function<void(sqlite3_stmt*, int)>& liga,
                         QString& ruta) {
    const QString codigo = QStringLiteral("%1").arg(g, 2, 10, QLatin1Char('0'));
    const QDir datos(fCarpetaDatos());
    ruta = datos.filePath(QStringLiteral("Fiches") + codigo + fExtensionBD());
    QFile::remove(ruta);
    if (!QFile::copy(datos.filePath(QStringLiteral("Fiches99") + fExtensionBD()), ruta)) return false;
    sqlite3* db = nullptr;
    if (sqlite3_open(ruta.toUtf8().constData(), &db) != SQLITE_OK) return false;
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* q = nullptr;
    bool bien = sqlite3_prepare_v2(db, insercion, -1, &q, nullptr) == SQLITE_OK;
    for (int i = 0; bien && i < filas; ++i) {
        liga(q, i);
        bien = sqlite3_step(q) == SQLITE_DONE;
        sqlite3_reset(q);
    }
    if (!bien) std::fprintf(stderr, "%s\n", sqlite3_errmsg(db));
    sqlite3_finalize(q);
    sqlite3_exec(db, bien ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return bien && gConEmpresas().fEjecuta(QStringLiteral("INSERT INTO Explotaciones (Id, Nombre) VALUES (?, ?)"),
                                           {QString::number(g), QStringLiteral("GRANJA ") + codigo});
}
