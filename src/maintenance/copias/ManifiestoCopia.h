#pragma once
// A backup is one folder under CopiaSegVacuno named by its moment (yyyymmdd-hhmmss), written as
// "<name>.tmp" and renamed when complete. Its manifest Copia.ini, written last, says what it is:
// when and by whom it was made, for which farms, the layout number of the program that made
// it, every file with its size and SHA-256, and the register-book counters of each farm read in
// the same moment as the files. Nothing of a backup is used before the manifest vouches for it.

#include <QByteArray>
#include <QDateTime>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

class QSettings;

// One file of a backup.
struct clsFicheroCopia {
    QString nombre;   // its path inside the backup folder, with "/" ("Fiches03.db", "Lector/03/A.M90")
    QString origen;   // "datos" (the data folder) or "programa" (the program folder): where it goes back
    qint64 tamano = 0;
    QByteArray sha256;  // hexadecimal
};

// The register-book counters of one farm: its row of Explotaciones and its ContadorHojas rows.
struct clsContadoresExplotacion {
    QString codigo;  // two digits
    QVariant ultimoNumeroPagina, totalMachos, totalHembras;
    QVector<QVector<QPair<QString, QVariant>>> contadorHojas;  // each row: column, value
};

struct clsManifiestoCopia {
    QDateTime fecha;
    QString usuario;
    QString explotacion;  // two digits, or empty for every farm
    int estructura = 0;   // the layout number of the program that made it
    QString motor;        // "SQLite" or "PostgreSQL"
    QStringList esquemas; // server: the schemas in the dump
    QVector<clsFicheroCopia> ficheros;
    QVector<clsContadoresExplotacion> contadores;

    const clsFicheroCopia* fFichero(const QString& nombre) const;
    const clsContadoresExplotacion* fContadores(const QString& codigo) const;
    // The farms it holds (two digits), in order.
    QStringList fExplotaciones() const;
};

inline QString fNombreManifiesto() { return QStringLiteral("Copia.ini"); }
inline QString fNombreVolcado() { return QStringLiteral("Pradomar.dump"); }
inline QString fNombreCarpetaCopias() { return QStringLiteral("CopiaSegVacuno"); }

bool fGrabaManifiesto(const QString& ruta, const clsManifiestoCopia& m, QString& error);
// False (with the reason) when the file is missing, unreadable, or not a whole manifest.
bool fLeeManifiesto(const QString& ruta, clsManifiestoCopia& m, QString& error);

// The counters of one farm in the current group of a settings file, and back (a value keeps
// its type: number, text, date or nothing).
void pGrabaContadores(QSettings& s, const clsContadoresExplotacion& c);
clsContadoresExplotacion fLeeContadores(QSettings& s);

// The SHA-256 of bytes given piece by piece (the system's crypto library, which uses the
// processor's own instructions), so that a file is digested while it is copied.
class clsResumenSha256 {
public:
    clsResumenSha256();
    ~clsResumenSha256();
    clsResumenSha256(const clsResumenSha256&) = delete;
    clsResumenSha256& operator=(const clsResumenSha256&) = delete;
    void pAnade(const char* datos, qint64 bytes);
    // The digest of the bytes given, hexadecimal; the digest starts again afterwards.
    QByteArray fHex();

private:
    void* m_contexto;
};

// SHA-256 of a file, hexadecimal; empty when it cannot be read.
QByteArray fSha256Fichero(const QString& ruta);
// Copies the file `origen` whole onto `destino` (made, or overwritten), giving the SHA-256 of
// the bytes written, read once; false when either cannot be opened, read or written whole.
bool fCopiaConResumen(const QString& origen, const QString& destino, QByteArray& sha256);
// A path inside a backup: relative, with "/" between parts, none of them empty, "." or "..".
bool fNombreCopiaValido(const QString& nombre);

// The dated folder of a new backup under `base` (its CopiaSegVacuno), not yet made.
QString fNombreCarpetaCopia(const QDateTime& momento);
// True for the name of a backup's folder while it is written ("<dated name>.tmp").
bool fEsCarpetaSinTerminar(const QString& nombre);
// The backup a chosen folder names: itself when it is a dated folder or holds a manifest, else
// the newest complete backup (a dated folder with its manifest) under it or under its
// CopiaSegVacuno; empty when none.
QString fCopiaElegida(const QString& ruta);
