/*
 * Builds the small database structure that tests need before they can log in or open a farm.
 * fPreparaInstalacion comes first and makes the files; fCreaTablasSistema and fCreaTablaGanado
 * then add tables on open connections, and fAnadeExplotacion fills two of them. The tables all go
 * through fCrea, which takes the column definitions for the connection's own engine from
 * fDefinicionColumna. The functions return false at the first failure and leave in place what was
 * done before it.
 */
#include "clsTablasSistema.h"

#include <QStringList>

#include "clsDatosPrueba.h"
#include "platform/TiposBD.h"
#include "platform/clsConexionBD.h"
#include "schema/CreaInstalacion.h"

namespace {
// A column to create: its name, Jet type and size. The name is only pointed to, so its text must
// outlive the Col.
struct Col {
    const char* nombre;
    int tipo;
    int tamano;
};

// A table that already exists counts as success and is left as it is, even if its columns differ,
// so the creation can be repeated on the same file. clave is the column list of the primary key,
// separated by commas; empty means no key.
bool fCrea(clsConexionBD& con, const QString& tabla, const QVector<Col>& columnas, const QString& clave) {
    if (con.fExisteTabla(tabla)) return true;
    QStringList defs;
    for (const Col& c : columnas)
        defs << fDefinicionColumna(con.fMotor(), QString::fromLatin1(c.nombre), c.tipo, c.tamano, false, false);
    if (!clave.isEmpty()) defs << QStringLiteral("PRIMARY KEY (%1)").arg(clave);
    const bool ok = con.fEjecuta(QStringLiteral("CREATE TABLE %1 (%2)").arg(tabla, defs.join(QStringLiteral(", "))));
    // Done after the CREATE, whether or not it worked, so that what follows does not rely on table
    // structure the connection remembered from before it.
    con.pOlvidaEstructura();
    return ok;
}
}  // namespace

// ficheros holds the suffixes of the farm files: "01" creates Fiches01.db in the test's folder.
// The installation itself is set up first. Each connection lives for one turn of the loop, so none
// is held when the function returns.
bool fPreparaInstalacion(clsDatosPrueba& datos, const QStringList& ficheros) {
    if (!datos.fValida() || !datos.fInstala()) return false;
    for (const QString& c : ficheros) {
        clsConexionBD f;
        if (!f.fCreaBD(datos.fRuta(QStringLiteral("Fiches") + c + QStringLiteral(".db")))) return false;
    }
    return true;
}

bool fCreaTablasSistema(clsConexionBD& e) {
    using namespace TipoJet;
    QVector<Col> menu{{"Empresa", Texto, 3}, {"ElMenu", Texto, 50}, {"MenuAnte", Texto, 50}};
    // The names Grupo01 to Grupo25 are built at run time, while Col keeps only a pointer to its
    // text. The static list keeps that text alive, and it is filled completely, once, before any
    // pointer is taken from it.
    static QList<QByteArray> grupos;
    if (grupos.isEmpty())
        for (int g = 1; g <= 25; ++g) grupos << QStringLiteral("Grupo%1").arg(g, 2, 10, QLatin1Char('0')).toLatin1();
    for (const QByteArray& g : grupos) menu.append({g.constData(), Texto, 1});
    // The && chain stops at the first table that cannot be created. Menu is the one table here
    // with a key of two columns, so the same ElMenu can appear once for each Empresa.
    return fCrea(e, QStringLiteral("Usuarios"),
                 {{"Login", Texto, 20}, {"Nombre", Texto, 50}, {"NIF", Texto, 20}, {"AbrePostal", Texto, 2},
                  {"Direccion", Texto, 50}, {"Numero", Texto, 10}, {"CodPostal", Texto, 12},
                  {"Telefono", Texto, 25}, {"Nivel", Texto, 2}, {"Reserva2", Texto, 255},
                  {"Reserva", Texto, 255}, {"MotBloqueo", Memo, 0}, {"RiesgoPermi", Doble, 0},
                  {"DeudaPermi", Doble, 0}, {"Pais", Texto, 2}},
                 QStringLiteral("Login")) &&
           fCrea(e, QStringLiteral("Explotaciones"),
                 {{"Id", Texto, 3}, {"Codigo_oficial", Texto, 20}, {"Nombre", Texto, 50},
                  {"Direccion_1", Texto, 50}, {"Direccion_2", Texto, 50}, {"CodigoPostal", Texto, 5},
                  {"Localidad", Texto, 20}, {"Provincia", Texto, 20}, {"UltimoNumeroPagina", Doble, 0},
                  {"TotalMachos", Doble, 0}, {"TotalHembras", Doble, 0}, {"NombreTitular", Texto, 50},
                  {"CIF_Titular", Texto, 10}, {"Comunidad", Texto, 2}},
                 QStringLiteral("Id")) &&
           fCrea(e, QStringLiteral("Empresa"),
                 {{"Codigo", Texto, 3}, {"Nombre", Texto, 40}, {"NIF", Texto, 20}, {"ProcesOpci17", Texto, 2}},
                 QStringLiteral("Codigo")) &&
           fCrea(e, QStringLiteral("Menu"), menu, QStringLiteral("Empresa, ElMenu")) &&
           fCrea(e, QStringLiteral("Parametro"), {{"Codigo", Texto, 20}, {"Descripcion", Memo, 0}},
                 QStringLiteral("Codigo")) &&
           fCrea(e, QStringLiteral("Tablas"),
                 {{"Nombre", Texto, 50}, {"Fichero", Texto, 1}, {"PK", Texto, 100}, {"CampoRapido", Texto, 50},
                  {"CamposIndice", Texto, 100}},
                 QStringLiteral("Nombre"));
}

bool fCreaTablaGanado(clsConexionBD& f) {
    return fCrea(f, QStringLiteral("Ganado"),
                 {{"Codigo", TipoJet::Texto, 20}, {"Macho", TipoJet::Texto, 1}, {"IdExp", TipoJet::Texto, 3}},
                 QStringLiteral("Codigo"));
}

// The two rows spell the farm differently: id 3 gives Explotaciones the Id "3" and the official
// code "ES003", while Empresa gets the Codigo "03". Code that goes from one table to the other has
// to convert between the two forms. If the second insert fails, the first row stays unless the
// caller rolls back.
bool fAnadeExplotacion(clsConexionBD& e, int id, const QString& nombre, const QString& comunidad,
                       const QString& procesOpci17) {
    const QString codigo = QStringLiteral("%1").arg(id, 2, 10, QLatin1Char('0'));
    return e.fEjecuta(QStringLiteral("INSERT INTO Explotaciones (Id, Codigo_oficial, Nombre, NombreTitular, Comunidad, "
                                     "UltimoNumeroPagina, TotalMachos, TotalHembras) VALUES (?, ?, ?, ?, ?, 1, 0, 0)"),
                      {QString::number(id), QStringLiteral("ES0%1").arg(codigo), nombre,
                       QStringLiteral("TITULAR ") + codigo, comunidad}) &&
           e.fEjecuta(QStringLiteral("INSERT INTO Empresa (Codigo, Nombre, ProcesOpci17) VALUES (?, ?, ?)"),
                      {codigo, nombre, procesOpci17});
}
