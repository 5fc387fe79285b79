/*
 * Runs the normal installation in a new folder and then fills its gaps from the list kTablas. Each
 * listed table that its file lacks is created from a column string, and each one without a
 * catalogue row gets one in Tablas of Empresas.db. Farm 7 is added next, and the session on farm
 * 99 is opened last, when tables and catalogue are complete. A checked step that fails ends the
 * work with the reason in `error` and nullptr, which also destroys the clsDatosPrueba made so far.
 */
#include "clsMaestrosPrueba.h"

#include <QStringList>

#include "platform/TiposBD.h"
#include "platform/clsConexionBD.h"
#include "schema/CreaInstalacion.h"
#include "schema/Esquema.h"

namespace {

// One row serves twice: for the CREATE TABLE and for the catalogue entry. The strings are split at
// run time on spaces, colons and semicolons, so no name may contain one.
struct Tabla {
    const char* fichero;   // Empresas.db, Tablas.db, Fiches07.db
    const char* nombre;
    const char* columnas;  // "Nombre:tipo:tamano ..." (tipo: T text, D double, F date, L long)
    // Goes into the catalogue as it stands, with semicolons; for the PRIMARY KEY they become
    // commas.
    const char* clave;     // "A;B" (empty: no key in the catalogue)
    // Stored in the catalogue's Fichero column. It must agree with `fichero`: 'E' for Empresas.db,
    // 'T' for Tablas.db, 'F' for the farm file.
    char catalogo;         // 'T', 'E', 'F'
};

// A table the installation already makes keeps its own columns, and the ones listed here are then
// ignored, so editing such a row changes nothing in the file. "Fiches07.db" is only a label: those
// tables are made in the file of the farm in kExplotacionPrueba.
const Tabla kTablas[] = {
    {"Empresas.db", "Explotaciones", "Id:L Nombre:T:40 Codigo_oficial:T:20", "Id", 'E'},
    {"Tablas.db", "Causas", "Codigo:T:4 Nombre:T:40 Abreviatura:T:15 EsMuerte:T:1", "Codigo", 'T'},
    {"Tablas.db", "Claves", "Codigo:T:10 Nombre:T:40 Abreviatura:T:15", "Codigo", 'T'},
    {"Tablas.db", "Razas", "Codigo:T:4 Nombre:T:35 Abreviatura:T:16 GananciaM:D GananciaH:D PesoSalidaM:D PesoSalidaH:D",
     "Codigo", 'T'},
    {"Tablas.db", "RazaTra",
     "Codigo:T:4 Nombre:T:35 Abreviatura:T:12 GananciaM:D GananciaH:D PesoSalidaM:D PesoSalidaH:D TipoCanal:T:4", "Codigo",
     'T'},
    {"Tablas.db", "Procedencias", "Codigo:T:4 Nombre:T:40 Abreviatura:T:15 seCertifica:T:1 Ubicacion:T:1", "Codigo", 'T'},
    {"Tablas.db", "TipoAnimal", "Codigo:T:4 Nombre:T:35 Abreviatura:T:12", "Codigo", 'T'},
    {"Tablas.db", "TipoCanal", "Codigo:T:4 Nombre:T:40 Abreviatura:T:15", "Codigo", 'T'},
    {"Tablas.db", "Granjas", "Codigo:T:4 Descripcion:T:40", "Codigo", 'T'},
    {"Tablas.db", "Sacrificio", "Codigo:T:4 Nombre:T:40", "Codigo", 'T'},
    {"Tablas.db", "Mataderos",
     "Codigo:T:3 Nombre:T:50 Direccion1:T:50 Direccion2:T:50 Poblacion:T:35 Provincia:T:35 Cif_Matadero:T:20 "
     "Responsable:T:50 NumIdenFisc:T:20 NumRegistro:T:20 CEA:T:20",
     "Codigo", 'T'},
    {"Tablas.db", "Paises", "Codigo:T:2 Nombre:T:35", "Codigo", 'T'},
    {"Tablas.db", "Provin", "Codigo:T:2 Provincia:T:35", "Codigo", 'T'},
    {"Tablas.db", "CodPos", "Pais:T:2 Codigo:T:12 SubCodPos:T:1 Poblacion:T:35 Provincia:T:35", "Pais;Codigo;SubCodPos",
     'T'},
    {"Tablas.db", "AbrePost", "Codigo:T:2 Descripcion:T:35", "Codigo", 'T'},
    {"Tablas.db", "Monedas", "Codigo:T:3 Nombre:T:35 Simbolo:T:10", "Codigo", 'T'},
    {"Tablas.db", "TipoImp",
     "Codigo:T:2 FecIniVig:F Descripcion:T:35 ClaseImp:T:1 Tipo:D Recargo:D Refraccion:D Deducible:T:1",
     "Codigo;FecIniVig", 'T'},
    {"Tablas.db", "TipoProv", "Codigo:T:4 Descripcion:T:20", "Codigo", 'T'},
    {"Tablas.db", "Fabricante", "Codigo:T:4 Descripcion:T:35", "Codigo", 'T'},
    {"Tablas.db", "Destinatario", "Codigo:T:4 Descripcion:T:40 CIF:T:10", "Codigo", 'T'},
    {"Tablas.db", "TipoProd", "Codigo:T:4 Descripcion:T:35", "Codigo", 'T'},
    {"Tablas.db", "Proveedor",
     "Codigo:T:4 Nombre:T:40 AbrePostal:T:2 Direccion:T:50 Numero:T:4 CodPos:T:12 Localidad:T:50 SubCodPos:T:2 "
     "Provincia:T:50 Telefono:T:12 CIF:T:11 Movil:T:12 Mail:T:50 Tipo:T:12 Notas:T:50",
     "Codigo", 'T'},
    {"Tablas.db", "Operador",
     "Codigo:T:4 Nombre:T:50 AbrePostal:T:2 Direccion:T:50 Numero:T:10 CodPos:T:12 SubCodPos:T:1 Localidad:T:50 "
     "Provincia:T:50 Municipio:T:50 Telefono:T:25 CIF:T:18 Pais:T:2",
     "Codigo", 'T'},
    {"Tablas.db", "Clientes",
     "Codigo:T:3 Nombre:T:100 Direccion1:T:35 Direccion2:T:35 C_Postal:T:35 Poblacion:T:25 Provincia:T:20 "
     "Cif_Matadero:T:20 Responsable:T:35 Idioma:T:3 Moneda:T:3 Pais:T:35 Email:T:35 Telefono1:T:25 Telefono2:T:25",
     "Codigo", 'T'},
    {"Tablas.db", "Parametros",
     "Codigo:T:2 Responsable:T:40 Titulo1:T:60 Titulo2:T:60 CIA:T:40 Revision:T:40 CEA:T:40 Nombre:T:40", "Codigo", 'T'},
    {"Tablas.db", "Medicamentos", "Codigo:T:6 Descripcion:T:40 Proveedor:T:4", "Codigo", 'T'},
    {"Tablas.db", "GrupoMed", "Codigo:T:4 Descripcion:T:40 Medicamento:T:6", "", 'T'},
    {"Tablas.db", "PesoMaximo", "Raza:T:4 Peso:D", "", 'T'},
    {"Fiches07.db", "Ganado", "Codigo:T:20 NumAbre:T:10 Raza:T:4 RazaTrabajo:T:4 Macho:T:1 Ganancia:D PesoSalida:D IdExp:T:3",
     "Codigo;NumAbre;IdExp", 'F'},
    {"Fiches07.db", "HistGana",
     "NumHoja:L NumRegis:L Codigo:T:20 Raza:T:4 RazaTrabajo:T:4 Sexo:T:1 Ganancia:D PesoSalida:D IdExp:T:3",
     "NumHoja;NumRegis;IdExp;Codigo", 'F'},
};

// Any letter other than D, F or L gives a text column, so a mistyped one raises no error here.
int fTipo(const QString& t) {
    if (t == QLatin1String("D")) return TipoJet::Doble;
    if (t == QLatin1String("F")) return TipoJet::Fecha;
    if (t == QLatin1String("L")) return TipoJet::Largo;
    return TipoJet::Texto;
}

}  // namespace

// Each call makes a folder of its own. The caller owns the result and must keep it while using the
// session opened on it.
std::unique_ptr<clsDatosPrueba> fCreaDatosMaestros(QString& error, MotorBD motor) {
    auto datos = std::make_unique<clsDatosPrueba>(motor);
    if (!datos->fValida()) {
        error = datos->fError();
        return nullptr;
    }
    // the installation a first start makes, with the program's own table declarations
    if (!datos->fInstala()) {
        error = QStringLiteral("no se crea la instalación en ") + datos->fCarpeta();
        return nullptr;
    }
    // An empty set, so that the schema code is not left holding connections while the files are
    // opened one by one below.
    pFijaConexionesEsquema(clsConexionesEsquema());
    const QString farm = QString::fromLatin1(kExplotacionPrueba);
    // the tables no declaration makes yet, as the windows use them
    for (const char* fichero : {"Empresas.db", "Tablas.db", "FICHES"}) {
        clsConexionBD con;
        // "FICHES" stands for the farm file, whose name depends on kExplotacionPrueba: with "99"
        // it is Fiches99.db.
        const QString nombre = QLatin1String(fichero) == QLatin1String("FICHES") ? QStringLiteral("Fiches") + farm + QStringLiteral(".db")
                                                                            : QString::fromLatin1(fichero);
        if (!con.fAbreBD(datos->fRuta(nombre))) {
            error = nombre + QStringLiteral(": ") + con.fUltimaDescripcion();
            return nullptr;
        }
        // Turns the real file back into the label used in kTablas, so Fiches99.db picks the rows
        // marked Fiches07.db.
        const QString esperado = QLatin1String(fichero) == QLatin1String("FICHES") ? QStringLiteral("Fiches07.db") : nombre;
        for (const Tabla& t : kTablas) {
            // The file is compared first, so a table is looked for only in the file it belongs to.
            if (QLatin1String(t.fichero) != esperado || con.fExisteTabla(QString::fromLatin1(t.nombre))) continue;
            QStringList defs;
            for (const QString& c : QString::fromLatin1(t.columnas).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                const QStringList p = c.split(QLatin1Char(':'));
                // "Codigo:T:4" gives a text column of size 4. "Peso:D" has no third part: value(2)
                // is then an empty string and the size 0, where p[2] would read past the end of
                // the list.
                defs << fDefinicionColumna(con.fMotor(), p[0], fTipo(p.value(1)), p.value(2).toInt(), false, false);
            }
            const QString clave = QString::fromLatin1(t.clave);
            // "Pais;Codigo;SubCodPos" becomes PRIMARY KEY (Pais,Codigo,SubCodPos). The replace
            // works on a copy because it changes the string in place and `clave` is const. An
            // empty key adds no clause, since "PRIMARY KEY ()" is not valid SQL.
            if (!clave.isEmpty())
                defs << QStringLiteral("PRIMARY KEY (") + QString(clave).replace(QLatin1Char(';'), QLatin1Char(',')) + QLatin1Char(')');
            const QString sql = QStringLiteral("CREATE TABLE ") + QString::fromLatin1(t.nombre) + QStringLiteral(" (") +
                                defs.join(QStringLiteral(", ")) + QLatin1Char(')');
            if (!con.fEjecuta(sql)) {
                error = sql + QStringLiteral(": ") + con.fUltimaDescripcion();
                return nullptr;
            }
        }
    }
    {
        // Opened in a block of its own, so this connection's life ends before the session is
        // opened.
        clsConexionBD con;
        if (!con.fAbreBD(datos->fRuta(QStringLiteral("Empresas.db")))) {
            error = con.fUltimaDescripcion();
            return nullptr;
        }
        // Goes through the whole list, including tables the installation made itself, since a
        // table may exist without being in the catalogue.
        for (const Tabla& t : kTablas) {
            // A catalogue row already there is left alone, with the key it has, so `clave` counts
            // only for rows added here.
            if (con.fExiste(QStringLiteral("SELECT Nombre FROM Tablas WHERE Nombre = ?"), {QString::fromLatin1(t.nombre)})) continue;
            if (!con.fEjecuta(QStringLiteral("INSERT INTO Tablas (Nombre, Fichero, PK, CampoRapido, CamposIndice) VALUES (?, ?, ?, ?, ?)"),
                              {QString::fromLatin1(t.nombre), QString(QLatin1Char(t.catalogo)), QString::fromLatin1(t.clave),
                               QStringLiteral("Nombre"), QString()})) {
                error = con.fUltimaDescripcion();
                return nullptr;
            }
        }
        // a table the catalogue keeps without a key
        con.fEjecuta(QStringLiteral("UPDATE Tablas SET PK = '' WHERE Nombre = 'PesoMaximo'"));
        // Only the row is added for farm 7; this step makes no data file for it.
        if (!con.fEjecuta(QStringLiteral("INSERT INTO Explotaciones (Id, Nombre, Codigo_oficial) VALUES (7, 'Granja Siete', 'es070001')"))) {
            error = QStringLiteral("Explotaciones: ") + con.fUltimaDescripcion();
            return nullptr;
        }
    }
    if (!datos->fAbreSesion(farm)) {
        error = QStringLiteral("no se abre la sesión: ") + datos->fError();
        return nullptr;
    }
    return datos;
}
