/*
 * Turns what an ear-tag terminal or an Opticom reader has left on disk into pending .M90 files in
 * the farm's reader folder, and prepares the kermit command that runs the terminal's transfer.
 * Both receptions follow one path: the folder is obtained from the farm code, the whole source is
 * read and checked in memory, and the reader files are written after that. Control bytes refuse
 * the source, since its text becomes file names and codes. Messages travel back through the notice
 * object, which is cleared on entry, so an empty text afterwards means there is nothing to tell.
 */
#include "exchange/RecepcionTerminal.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>

#include <sys/stat.h>
#include <unistd.h>

#include "common/Globales.h"
#include "common/Rutinas.h"
#include "exchange/FicherosLector.h"
#include "platform/Cp1252.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {

void pError(clsAvisoRecepcion& aviso, const QString& texto) {
    aviso.mensaje = texto;
    aviso.titulo = S("ERROR");
    aviso.icono = 2;
}

// A control character (the codes below the blank, and DEL): never part of a name or a code.
bool fEsByteControl(char c) {
    // The cast matters where char is signed: in Windows-1252 the letter Ñ is byte 209, which would
    // read as -47 and pass for a control character.
    const auto b = static_cast<unsigned char>(c);
    return b < 32 || b == 127;
}

// One document of the transfer: its name and the reader records of the codes that follow its
// header (the codes' own bytes: the transfer and the reader files share their code page).
struct tDocumento {
    QString nombre;
    QByteArray registros;
};

}  // namespace

// Compares the names one by one because the file system may tell capitals apart. With several
// spellings of one name the first listed wins. The path returned may not exist, so callers test it
// before opening.
QString fFicheroSinMayusculas(const QString& carpeta, const QString& nombre) {
    QDir d(carpeta);
    for (const QString& n : d.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (n.compare(nombre, Qt::CaseInsensitive) == 0) return d.filePath(n);
    return d.filePath(nombre);
}

// Works in three passes: the records are gathered per document in memory, documents of one name
// are merged, and the resulting files go to a single write call. Each return before that call
// leaves the reader folder's files unwritten, and `codigosEscritos` stays 0 until the write has
// succeeded.
bool pDivideFicheroLector(const QString& transferencia, const QString& explotacion, clsAvisoRecepcion& aviso,
                          int* codigosEscritos) {
    aviso = {};
    if (codigosEscritos) *codigosEscritos = 0;
    QString base;
    const QString carpeta = fCreaCarpetasLector(explotacion, base);
    if (carpeta.isEmpty()) {
        pError(aviso, S("La explotación destino ") + explotacion.left(2) + S(" no es válida"));
        return false;
    }
    QVector<tDocumento> documentos;
    int codigos = 0;
    // A missing transfer file is no error here: no document is gathered, and the call ends with
    // the notice that there are no records.
    if (QFileInfo::exists(transferencia)) {
        QFile f(transferencia);
        if (!f.open(QIODevice::ReadOnly)) {
            pError(aviso, f.errorString());
            return false;
        }
        const QByteArray datos = f.readAll();
        if (f.error() != QFileDevice::NoError) {
            pError(aviso, f.errorString());
            return false;
        }
        constexpr qsizetype kRegistro = 21;
        // a transfer cut short (the line dropped, the program stopped) ends inside a record: what
        // it holds of that record is no read, and the file is refused whole
        if (datos.size() % kRegistro != 0) {
            // The message counts records from 1 with the header included: 50 bytes are two whole
            // records and 8 bytes over, so record 3 is reported.
            pError(aviso, S("El registro ") + QString::number(datos.size() / kRegistro + 1) +
                              S(" del fichero recepcionado está incompleto"));
            return false;
        }
        // Kept in step with the byte offset: at offset 42 the number is 3, the same count the
        // incomplete-record message uses.
        qsizetype numero = 1;
        // record 1 is the transfer's header
        for (qsizetype i = kRegistro; i < datos.size(); i += kRegistro) {
            ++numero;
            const QByteArrayView r(datos.constData() + i, kRegistro);
            const auto fControl = [&r](qsizetype desde, qsizetype n) {
                for (qsizetype k = desde; k < desde + n; ++k)
                    if (fEsByteControl(r.at(k))) return true;
                return false;
            };
            const auto fRechazaControl = [&aviso, numero] {
                pError(aviso, S("El registro ") + QString::number(numero) +
                                  S(" del fichero recepcionado contiene caracteres de control"));
                return false;
            };
            if (r.at(0) == '1') {
                // Offset 18 is the name's last byte. When it holds a control character the name is
                // taken as 17 bytes, and that byte is left out of the check below; a control
                // character anywhere earlier still refuses the file.
                const bool corto = fEsByteControl(r.at(18));
                if (fControl(1, corto ? 17 : 18)) return fRechazaControl();
                const QString nombre = fDeCp1252(r.sliced(1, corto ? 17 : 18).toByteArray()).trimmed();
                // Checked after trimming and with its extension, because this very text is joined
                // to the folder to make a path. A name of blanks is refused as well.
                if (nombre.isEmpty() || !fEsNombreFicheroSimple(nombre + S(".M90"))) {
                    pError(aviso, S("Nombre de documento incorrecto en el registro ") + QString::number(numero));
                    return false;
                }
                // The document exists from its header on, so one without codes still reaches the
                // write, with no records.
                documentos.append({nombre, {}});
            } else if (r.at(0) == '2') {
                if (documentos.isEmpty()) {
                    pError(aviso, S("Código sin documento en el registro ") + QString::number(numero));
                    return false;
                }
                if (fControl(1, 16)) return fRechazaControl();
                // The 16 bytes are passed on undecoded, blanks included; the last four bytes of
                // the record are not used.
                pAnadeRegistroLector(documentos.last().registros, r.constData() + 1, 16);
                ++codigos;
            }
        }
    }
    // A document named twice in one transfer goes into the one file; a pending file of that
    // name already there, whatever its case, is continued. The folder is listed once.
    QHash<QString, QString> existentes;  // the name in capitals -> the name as it stands
    for (const QString& n : QDir(carpeta).entryList(QDir::Files | QDir::Hidden | QDir::System))
        existentes.insert(n.toUpper(), n);
    QVector<tDocumento> ficheros;
    QHash<QString, qsizetype> posicion;  // the file's name in capitals -> its place in `ficheros`
    for (tDocumento& d : documentos) {
        // The key includes the extension and is in capitals, so that it compares with the folder's
        // listing: "lote1" and "LOTE1" share one file.
        const QString clave = (d.nombre + S(".M90")).toUpper();
        const auto it = posicion.constFind(clave);
        if (it == posicion.cend()) {
            posicion.insert(clave, ficheros.size());
            ficheros.append(std::move(d));
        } else {
            // Appended in transfer order, under the spelling of the first document. Adding a
            // second entry for the same path would split one file's codes over two writes.
            ficheros[*it].registros += d.registros;
        }
    }
    // every document's file written at once: a failure leaves each of them as it was
    QVector<QPair<QString, QByteArray>> escritura;
    escritura.reserve(ficheros.size());
    for (const tDocumento& d : ficheros) {
        const QString nombre = d.nombre + S(".M90");
        // An existing file keeps its own spelling; otherwise the document's name is used. Without
        // this lookup a name differing in case would start a second file beside the pending one.
        escritura.append({QDir(carpeta).filePath(existentes.value(nombre.toUpper(), nombre)), d.registros});
    }
    QString fallido, error;
    if (!fAnadeRegistrosLectores(escritura, &fallido, &error)) {
        pError(aviso, QFileInfo(fallido).fileName() + S(": ") + error);
        return false;
    }
    if (codigosEscritos) *codigosEscritos = codigos;
    // Comes after the write on purpose: a transfer with document headers alone has passed its
    // files to the write, yet gives false with a notice (icon 1), not an error.
    if (codigos == 0) {
        aviso.mensaje = S("No hay registros para procesar el fichero recepcionado");
        aviso.titulo = S("ATENCIÓN");
        aviso.icono = 1;
        return false;
    }
    return true;
}

// Collects the codes of all lines before touching the destination, and removes DATA.TXT as the
// last step, so the reader's data is not deleted until its codes are stored.
ResultadoOpticom pDescargaOpticom(const QString& explotacion, const QDateTime& ahora, clsAvisoRecepcion& aviso,
                                  QString* ficheroEscrito) {
    aviso = {};
    QString base;
    const QString carpeta = fCreaCarpetasLector(explotacion, base);
    if (carpeta.isEmpty()) {
        pError(aviso, S("La explotación destino ") + explotacion.left(2) + S(" no es válida"));
        return ResultadoOpticom::Error;
    }
    QString unidad;
    if (!gConEmpresas().fDameValor(S("SELECT Valor FROM Parametro WHERE Codigo = ?"), {S("UnidadOpticom")},
                                   unidad)) {
        aviso.mensaje = S("No tienen definido la ruta de descarga de Terminal Opticom");
        aviso.titulo = S("Atención");
        aviso.icono = 1;
        return ResultadoOpticom::Error;
    }
    unidad = unidad.trimmed();
    // An unset or unreachable folder counts as nothing to download, without a message; the missing
    // parameter row above does get one.
    if (unidad.isEmpty() || !QFileInfo(unidad).isDir()) return ResultadoOpticom::SinFichero;
    const QString descarga = fFicheroSinMayusculas(unidad, S("DATA.TXT"));
    if (!QFileInfo(descarga).isFile()) return ResultadoOpticom::SinFichero;
    QFile f(descarga);
    if (!f.open(QIODevice::ReadOnly)) {
        pError(aviso, QFileInfo(descarga).fileName() + S(": ") + f.errorString());
        return ResultadoOpticom::Error;
    }
    QStringList codigos;
    int linea = 0;
    while (!f.atEnd()) {
        QByteArray l = f.readLine();
        ++linea;
        // The line feed goes first, then the carriage return before it, so both kinds of line
        // ending leave the same text.
        if (l.endsWith('\n')) l.chop(1);
        if (l.endsWith('\r')) l.chop(1);
        // A line without a blank refuses the whole download, and an empty line is such a line.
        // From "ES0123 77" the code is "ES0123".
        const qsizetype blanco = l.indexOf(' ');
        if (blanco < 0) {
            pError(aviso, S("Línea ") + QString::number(linea) + S(" de DATA.TXT sin separador"));
            return ResultadoOpticom::Error;
        }
        const QByteArray codigo = l.left(blanco);
        if (std::any_of(codigo.cbegin(), codigo.cend(), fEsByteControl)) {
            pError(aviso, S("Línea ") + QString::number(linea) + S(" de DATA.TXT con caracteres de control"));
            return ResultadoOpticom::Error;
        }
        codigos << fDeCp1252(codigo).trimmed();
    }
    if (f.error() != QFileDevice::NoError) {
        pError(aviso, QFileInfo(descarga).fileName() + S(": ") + f.errorString());
        return ResultadoOpticom::Error;
    }
    f.close();
    const QString destino =
        QDir(carpeta).filePath(S("Data") + ahora.toString(S("yyMMddHHmmss")) + S(".M90"));
    QString error;
    if (!fAnadeCodigosLector(destino, codigos, &error)) {
        pError(aviso, QFileInfo(destino).fileName() + S(": ") + error);
        return ResultadoOpticom::Error;
    }
    // Handed over before the empty-file test, so the caller gets the path for a file without lines
    // too.
    if (ficheroEscrito) *ficheroEscrito = destino;
    // Counts lines, not codes: zero means that DATA.TXT had no content, and returning here is what
    // keeps it in place.
    if (linea == 0) return ResultadoOpticom::Vacio;
    if (!f.remove()) {
        pError(aviso, QFileInfo(descarga).fileName() + S(": ") + f.errorString());
        return ResultadoOpticom::Error;
    }
    return ResultadoOpticom::Descargado;
}

QString fCarpetaKermit() { return QDir(fCarpetaPrograma()).filePath(S("Kermit")); }

QString fFicheroTransferencia() { return fFicheroSinMayusculas(fCarpetaKermit(), S("Pedidos.dat")); }

// Runs its checks in order and stops at the first that fails, leaving its reason in `error`. The
// arguments are filled on success alone, so the caller must not use them after false.
bool fPreparaKermit(bool nuevoProceso, const QString& puerto, int velocidad, QString& programa,
                    QStringList& argumentos, QString& error) {
    const QString carpeta = fCarpetaKermit();
    const QString nombre = nuevoProceso ? S("Pedidos.ksc") : S("Kermit.ksc");
    if (!QDir().mkpath(carpeta)) {
        error = S("No se puede crear la carpeta ") + carpeta;
        return false;
    }
    const QString guion = QDir(carpeta).filePath(nombre);
    // The mode is set when the call reports true; a script that was already there keeps its mode
    // and has to pass the test below as it is.
    if (fExtraeRecursoSiFalta(carpeta, nombre))
        QFile::setPermissions(guion, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // the script says what the program does on the line: only the user may have written it
    struct stat st {};
    // lstat does not follow links, so a symbolic link in the script's place fails the regular-file
    // test even if its target would pass.
    if (lstat(QFile::encodeName(guion).constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != geteuid() ||
        (st.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        error = S("El guión de comunicación ") + guion +
                S(" no es un fichero propio protegido contra escritura de otros usuarios");
        return false;
    }
    // stat, unlike the lstat above, follows links, so a port given as a link to a serial device is
    // accepted.
    if (puerto.trimmed().isEmpty() || stat(QFile::encodeName(puerto).constData(), &st) != 0 || !S_ISCHR(st.st_mode)) {
        error = S("El puerto serie ") + puerto + S(" no es un dispositivo de comunicaciones");
        return false;
    }
    programa = QStandardPaths::findExecutable(S("kermit"));
    if (programa.isEmpty()) {
        error = S("No se encuentra el programa de comunicación kermit (paquete ckermit)");
        return false;
    }
    // kermit takes the script first; -Y skips its initialization file, and what follows "=" is
    // passed to the script: the port, then the speed. A speed of zero or less becomes 9600.
    argumentos = {guion, S("-Y"), S("="), puerto, QString::number(velocidad > 0 ? velocidad : 9600)};
    return true;
}
