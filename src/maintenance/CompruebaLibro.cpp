/*
 * Compares each farm's register book with its census cards and confirmed exit documents and
 * reports the differences. fCompruebaLibros walks the farms, opens each one's own data and lets
 * fRevisaExplotacion gather the findings into one CR-separated text, where an empty text means the
 * farm is correct. That text then goes to the notices, to the printed listing and to the listing
 * file. The two listing classes keep their position between calls (m_y and m_lineas), so one
 * object of each has to serve the whole run. Printing has an effect only between fEmpieza and
 * fTermina.
 */
#include "maintenance/CompruebaLibro.h"

#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QTextOption>
#include <QTextLayout>

#include "common/Globales.h"
#include "masters/clsVisitaExplotacion.h"
#include "platform/RegistroFijo.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {

// Ends each line of a problem text; clsImpresoErrores::pImprime splits on this same character.
const QString CR = QStringLiteral("\r");
const QString CRLF = QStringLiteral("\r\n");

// The checks whose rows are plain codes: the heading, then each code found.
struct tComprobacion {
    // Takes one parameter, the farm code, and must return the animal's code in its first column,
    // since that is the column fRevisaExplotacion copies.
    const char* sql;
    const char* titulo;
};
// The first check gives one row per exit line, so an animal with two exit lines and no entry is
// listed twice. The third compares entry dates as well: an animal that left and came in again
// under a new date is not reported, because its old exit line carries the earlier FechaAlta.
const tComprobacion kComprobaciones[] = {
    {"SELECT H.Codigo FROM HistGana H WHERE H.IdExp = ? AND H.Alta_Baja = 'B' AND NOT EXISTS "
     "(SELECT 1 FROM HistGana A WHERE A.IdExp = H.IdExp AND A.Alta_Baja = 'A' AND A.Codigo = H.Codigo) "
     "ORDER BY H.Codigo, H.NumHoja, H.NumRegis",
     "Tiene animales en el Histórico con Número de Hoja de Baja y no tiene el de Alta."},
    {"SELECT G.Codigo FROM Ganado G WHERE G.IdExp = ? AND G.Provisional = 'A' AND NOT EXISTS "
     "(SELECT 1 FROM HistGana H WHERE H.IdExp = G.IdExp AND H.Codigo = G.Codigo) ORDER BY G.Codigo",
     "Tiene animales en la Ficha de Ganado Vivos que no aparecen en el Histórico."},
    {"SELECT G.Codigo FROM Ganado G WHERE G.IdExp = ? AND G.Provisional = 'A' AND EXISTS "
     "(SELECT 1 FROM HistGana H WHERE H.IdExp = G.IdExp AND H.Codigo = G.Codigo AND H.Alta_Baja = 'B' "
     "AND H.FechaAlta = G.FechaAlt) ORDER BY G.Codigo",
     "Tiene animales vivos en la Ficha de Ganado y muertos en el Histórico."},
};
const char* const kTituloDocumentos =
    "Tiene animales en CCabeGan y CLineGan con Situación A y no está en Histórico de Ganado.";

// The lines of the farm's confirmed exit documents, each with whether the book holds an entry
// and an exit line of its animal. The lines carry no destination farm, so two headers of one
// number and year for different farms would join a line twice: each line is taken once when
// any of its headers is confirmed.
const char* const kDocumentos =
    "SELECT L.Codigo, "
    "CASE WHEN EXISTS (SELECT 1 FROM HistGana A WHERE A.IdExp = L.IdExp AND A.Codigo = L.Codigo "
    "AND A.Alta_Baja = 'A') THEN 1 ELSE 0 END, "
    "CASE WHEN EXISTS (SELECT 1 FROM HistGana B WHERE B.IdExp = L.IdExp AND B.Codigo = L.Codigo "
    "AND B.Alta_Baja = 'B') THEN 1 ELSE 0 END "
    "FROM CLineGan L WHERE L.IdExp = ? AND EXISTS (SELECT 1 FROM CCabeGan C WHERE C.Anio = L.Anio "
    "AND C.NumProvi = L.NumProvi AND C.IdExp = L.IdExp AND C.Situacion = 'A') "
    "ORDER BY L.Anio, L.NumProvi, L.Codigo";

}  // namespace

// Runs the checks one after another and appends to r.problema. A failed query does not stop the
// ones after it, so one text can mix found animals with checks that could not be made.
tRevisionExplotacion fRevisaExplotacion(clsConexionBD& con, const QString& codigo,
                                        const std::function<void(int, int)>& avance) {
    tRevisionExplotacion r;
    r.codigo = codigo;
    QVector<QVector<QVariant>> m;
    // a check that cannot read the farm finds it in error: its book is not known to be correct
    const auto noLeida = [&](const char* titulo) {
        r.problema += S(titulo) + CR + S("No se ha podido comprobar: ") + con.fUltimaDescripcion() + CR;
    };
    for (const tComprobacion& c : kComprobaciones) {
        long n = 0;
        m.clear();
        if (!con.fDameMatriz(S(c.sql), {codigo}, m, n)) {
            noLeida(c.titulo);
            continue;
        }
        // The heading is written only when there are rows; a heading on its own would make
        // fErronea() true for a correct farm.
        if (m.isEmpty()) continue;
        r.problema += S(c.titulo) + CR;
        for (const auto& fila : m) r.problema += fila.value(0).toString() + CR;
    }
    long n = 0;
    m.clear();
    if (!con.fDameMatriz(S(kDocumentos), {codigo}, m, n)) {
        noLeida(kTituloDocumentos);
        return r;
    }
    // Without document lines `avance` is not called at all, so the progress total it receives is
    // at least 1.
    if (m.isEmpty()) return r;
    const int lineas = int(m.size());
    if (avance) avance(0, lineas);
    for (int i = 0; i < lineas; ++i) {
        const auto& fila = m[i];
        // Entry is looked at before exit, so a line lacking both is reported once, as lacking the
        // entry. The heading is repeated for each animal here, and the case with an entry but no
        // exit differs only by a blank after the heading.
        if (fila.value(1).toInt() == 0)
            r.problema += S(kTituloDocumentos) + CR + fila.value(0).toString() + CR;
        else if (fila.value(2).toInt() == 0)
            r.problema += S(kTituloDocumentos) + S(" ") + CR + fila.value(0).toString() + CR;
        if (avance) avance(i + 1, lineas);
    }
    return r;
}

// Appends by position: m_lineas is both the count of records written and the index of the next
// one. It moves on only after a complete write and flush, so after a failure the next call starts
// again at the same offset.
bool clsListadoErrores::fEscribe(const QStringList& lineas) {
    QFile f(m_ruta);
    const bool primera = m_lineas == 0;
    if (!f.open(primera ? QIODevice::WriteOnly | QIODevice::Truncate : QIODevice::ReadWrite)) return false;
    // A record takes 78 + 2 = 80 bytes; with the four heading records written, the next one starts
    // at byte 320.
    if (!f.seek(qint64(m_lineas) * (kAncho + 2))) return false;
    QByteArray bytes;
    for (const QString& l : lineas) {
        // Filled with blanks first, so a short text still gives a full-width record and later
        // offsets stay right.
        QByteArray registro(kAncho + 2, ' ');
        pPonTextoFijo(registro, 0, kAncho, l);
        registro[kAncho] = '\r';
        registro[kAncho + 1] = '\n';
        bytes += registro;
    }
    if (f.write(bytes) != bytes.size() || !f.flush()) return false;
    m_lineas += int(lineas.size());
    return true;
}

// The heading and the text are separate writes. If the heading fails, m_lineas stays 0 and the
// next call empties the file and tries the heading again.
bool clsListadoErrores::pEscribeListadoErrores(const QString& texto) {
    if (m_lineas == 0 &&
        !fEscribe({S("         Listado de Explotaciones con Errores "), S("                    -----------------------"),
                   QString(), QString()}))
        return false;
    return fEscribe({texto});
}

// m_dispositivo is set only once the painter has begun, which is what fEmpezado() relies on. The
// device is not owned and must stay alive until fTermina.
bool clsImpresoErrores::fEmpieza(QPagedPaintDevice* dispositivo) {
    if (!dispositivo || !m_p.begin(dispositivo)) return false;
    m_dispositivo = dispositivo;
    QFont f(S("Arial"));
    f.setPointSizeF(10);
    m_p.setFont(f);
    m_y = 0;
    return true;
}

// Does nothing unless fEmpieza succeeded, so callers need not check. Removing LF after the split
// makes CR LF count as one line break, and two CRs in a row give a blank line.
void clsImpresoErrores::pImprime(const QString& texto) {
    if (!m_dispositivo) return;
    for (const QString& l : texto.split(CR)) pLinea(QString(l).remove(QLatin1Char('\n')));
}

void clsImpresoErrores::pLinea(const QString& linea) {
    // Measured against the device, not the screen, so the line spacing is in the same units as m_y
    // and the page height.
    const QFontMetricsF fm(m_p.font(), m_dispositivo);
    const double ancho = m_dispositivo->width(), alto = m_dispositivo->height();
    QTextLayout disposicion(linea, m_p.font(), m_dispositivo);
    QTextOption opcion;
    opcion.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    disposicion.setTextOption(opcion);
    disposicion.beginLayout();
    QList<QTextLine> partes;
    for (QTextLine t = disposicion.createLine(); t.isValid(); t = disposicion.createLine()) {
        t.setLineWidth(ancho);
        partes << t;
    }
    disposicion.endLayout();
    // Text that yields no laid-out line still moves down one line, which keeps the blank lines of
    // the listing.
    if (partes.isEmpty()) {
        m_y += fm.lineSpacing();
        return;
    }
    for (QTextLine& t : partes) {
        // The m_y > 0 condition keeps a page too low for even one line from giving new pages
        // without end before anything is drawn.
        if (m_y + fm.lineSpacing() > alto && m_y > 0) {
            m_dispositivo->newPage();
            m_y = 0;
        }
        t.draw(&m_p, QPointF(0, m_y));  // each line laid out at the origin
        m_y += fm.lineSpacing();
    }
}

// Clears the device before ending the painter, so later pImprime calls are ignored and a second
// fTermina returns false.
bool clsImpresoErrores::fTermina() {
    if (!m_dispositivo) return false;
    m_dispositivo = nullptr;
    return m_p.end();
}

QString fRutaListadoErrores() { return fRutaEnCarpeta(fCarpetaPrograma(), S("ErrorExplota.txt")); }

// Handles one farm completely, notice, print and file, before opening the next, so what was
// reported stands even if a later farm cannot be opened.
tResultadoLibros fCompruebaLibros(clsListadoErrores& listado, const std::function<QPagedPaintDevice*()>& impresora,
                                  const tAvanceLibros& avance) {
    tResultadoLibros r;
    const QStringList farms = fExplotacionesRecorrido(true, true, r.leidas);
    // An empty farm list is treated like an unreadable one: leidas is false and the closing
    // message that all books are correct is not given.
    if (!r.leidas || farms.isEmpty()) {
        r.leidas = false;
        return r;
    }
    // each notice handed to the window as it arises
    const auto entrega = [&] {
        if (avance.avisos) avance.avisos(r.avisos);
    };
    clsImpresoErrores impreso;
    bool pedida = false;
    for (int i = 0; i < farms.size(); ++i) {
        const QString& codigo = farms[i];
        if (avance.explotacion) avance.explotacion(codigo, i, int(farms.size()));
        clsVisitaExplotacion visita;
        // a farm without a file of its own has no book to check
        if (!visita.fAbre(codigo)) continue;
        const tRevisionExplotacion rev = fRevisaExplotacion(visita.fConexion(), codigo, avance.linea);
        if (!rev.fErronea()) continue;
        r.avisos.pAnade(S("Error en la Explotación ") + codigo + CR + rev.problema, S("ERROR"), Icono::Error);
        entrega();
        r.erroneas << rev.fTextoListado();
        // `pedida` is set before the attempt, so the printer is asked for once per run, even when
        // it is refused. After a refusal the pImprime calls below do nothing and the file listing
        // goes on.
        if (!pedida) {
            pedida = true;
            if (impresora && impreso.fEmpieza(impresora())) {
                impreso.pImprime(S("         Listado de Explotaciones con errores                      "));
                impreso.pImprime(QString());
                impreso.pImprime(QString());
            }
        }
        impreso.pImprime(rev.fTextoListado() + S("  "));
        listado.pEscribeListadoErrores(rev.fTextoListado() + S("  "));
    }
    // Reached with no farm in error, so neither the printer nor the listing file has been touched
    // in this run.
    if (r.erroneas.isEmpty()) {
        r.avisos.pAnade(S("Los Históricos están correctos. No debe regenerar ninguno."), S("ATENCIÓN"),
                        Icono::Informacion);
        entrega();
        return r;
    }
    if (impreso.fEmpezado()) impreso.fTermina();
    r.avisos.pAnade(S("Se han registrado FALLOS en las Explotaciones.") + CRLF +
                        S("El Listado aparecerá por la Impresora Predeterminada"),
                    S("ERROR"), Icono::Error);
    QString lista = S("¡Debe Regenerar los Históricos de las Explotaciones! :");
    for (const QString& t : r.erroneas) lista += S("     ") + t + CRLF;
    r.avisos.pAnade(lista, S("ERROR"), Icono::Error,
                    S("Apunte el Nº de las Explotaciones erróneas para Regenerarlas el Histórico"));
    entrega();
    return r;
}
