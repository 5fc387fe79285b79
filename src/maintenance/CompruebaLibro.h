#pragma once
// The register-book check over every farm: each farm's book (HistGana), census cards (Ganado)
// and confirmed exit documents (CCabeGan, CLineGan) are compared in that farm's own file, read
// only. A farm in error gets a message, a line on the printer and a record in the listing file
// ErrorExplota.txt of the program folder.

#include <QPagedPaintDevice>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <functional>

#include "common/Avisos.h"

class clsConexionBD;

// What one farm's checks found: the problem text (empty when the farm is correct).
struct tRevisionExplotacion {
    QString codigo;  // two digits
    QString problema;
    bool fErronea() const { return !problema.isEmpty(); }
    // The farm's number, two blanks and its problem text.
    QString fTextoListado() const { return codigo + QStringLiteral("  ") + problema; }
};

// The four checks of farm `codigo` on `con` (every row filtered on IdExp = codigo). `avance`
// is told before the exit-document lines are looked at (linea 0 of `lineas`) and after each one.
// A query that fails counts as finding nothing.
tRevisionExplotacion fRevisaExplotacion(clsConexionBD& con, const QString& codigo,
                                        const std::function<void(int linea, int lineas)>& avance = {});

// The listing file: fixed records of 78 characters of Windows-1252 text + CR LF, record n
// holding line n. The first line written in the object's life empties the file and writes the
// heading lines 1 to 4 before it.
class clsListadoErrores {
public:
    static constexpr int kAncho = 78;
    explicit clsListadoErrores(QString ruta) : m_ruta(std::move(ruta)) {}
    // Appends one line (cut at the width). False when the file could not be written.
    bool pEscribeListadoErrores(const QString& texto);
    int fLineas() const { return m_lineas; }
    QString fRuta() const { return m_ruta; }

private:
    bool fEscribe(const QStringList& lineas);
    QString m_ruta;
    int m_lineas = 0;
};

// The printed listing: plain lines in a 10-point font, down the page, a new page when one is
// full; a line wider than the page goes on over the next lines, so nothing is cut.
class clsImpresoErrores {
public:
    // False when the device cannot be painted on (nothing is printed then).
    bool fEmpieza(QPagedPaintDevice* dispositivo);
    bool fEmpezado() const { return m_dispositivo != nullptr; }
    // A CR in the text starts a new line.
    void pImprime(const QString& texto);
    bool fTermina();

private:
    void pLinea(const QString& linea);
    QPainter m_p;
    QPagedPaintDevice* m_dispositivo = nullptr;
    double m_y = 0;
};

// One run over every farm of Explotaciones (code order), as the window drives it.
struct tAvanceLibros {
    std::function<void(const QString& codigo, int farm, int farms)> explotacion;  // before a farm
    std::function<void(int linea, int lineas)> linea;                             // check 4
    // The notices as they arise (a farm in error, then the closing ones), for the window to show
    // there and then; without it they stay in the result.
    std::function<void(clsAvisos& avisos)> avisos;
};
struct tResultadoLibros {
    bool leidas = false;  // the farms could be read
    QStringList erroneas;  // listing texts of the farms in error, in order
    clsAvisos avisos;      // the notices not handed to tAvanceLibros::avisos
};
// Checks every farm; for each farm in error tells its message, prints its line on the device
// that `impresora` gives (asked for at the first farm in error; nullptr prints nothing) and
// writes it to `listado`. Then the closing messages. Changes no data and shows nothing.
tResultadoLibros fCompruebaLibros(clsListadoErrores& listado, const std::function<QPagedPaintDevice*()>& impresora,
                                  const tAvanceLibros& avance = {});

// The listing file's path: ErrorExplota.txt in the program folder.
QString fRutaListadoErrores();
