// Certification tables of a farm file: the batches of the quality label, the registration
// certificates of entries and exits and those signed by the veterinarian, the communications to
// the certifying firm; and the print headings of the official listings (shared-tables file).

#include "schema/TablasCertificacion.h"

#include "schema/DeclaracionTabla.h"

namespace {

// A certificate table: made without the farm code, which the farm-code step adds to the table
// and to its key (the catalogue row follows it).
clsTablaDecl fCertificado(const QString& nombre, QVector<clsColumnaDecl> columnas, const QStringList& clave) {
    // The parameter is taken by value, so this append leaves the caller's list alone. IdExp lands
    // last in the column order, and despues() marks it as a column the table does not have when it
    // is first created.
    columnas.append(cT("IdExp", 3).despues());
    QStringList claveFinal = clave;
    claveFinal << QStringLiteral("IdExp");
    // For the key Fecha, NumReg the joined strings are "Fecha;NumReg;IdExp" and, with the leading
    // separator, ";Fecha;NumReg;IdExp". Both are built from claveFinal, so they cannot drift from
    // the declared key.
    clsTablaDecl t = fTablaFila(nombre, Fichero::Explotacion, columnas, claveFinal, QStringLiteral("F"),
                                claveFinal.join(QLatin1Char(';')), QStringLiteral("Codigo"),
                                QLatin1Char(';') + claveFinal.join(QLatin1Char(';')));
    // The first key must leave IdExp out, because that column is not there yet at creation; a key
    // naming it would refer to a missing column.
    t.claveInicial = clave;
    return t;
}

}  // namespace

void pDeclaraTablasCertificacion(QVector<clsTablaDecl>& tablas) {
    using namespace Fichero;
    // Here IdExp is an ordinary column and part of the key from creation, so no initial key is
    // set. The lines below repeat NumLote and add NumIden, which lets one batch hold many animals.
    tablas.append(fTabla(QStringLiteral("CabeCertiVald"), Explotacion,
                         {cT("NumLote", 5), cT("MesEntrada", 50), cT("NumHoja", 10), cI("EdadMedia"),
                          cM("Observaciones"), cI("NumRegis"), cF("Fecha"), cT("IdExp", 3)},
                         {"NumLote", "IdExp"}, QStringLiteral("NumHoja")));
    // The quick field is the animal: the table has no NumHoja.
    tablas.append(fTabla(QStringLiteral("LineCertiVald"), Explotacion,
                         {cT("NumLote", 5), cT("NumIden", 20), cT("NumTramel", 6), cT("Procedencia", 5),
                          cD("PesoMedio"), cD("PesoCanal"), cT("Muestra", 20), cT("CausaAlta", 4),
                          cT("CausaBaja", 4), cT("FechaBaja", 10), cI("Dias"), cT("IdExp", 3)},
                         {"NumLote", "NumIden", "IdExp"}, QStringLiteral("NumIden")));

    // Entries and exits share one layout, so a column changed here changes in both tables. The
    // names come from a plain char array, hence fromLatin1: QStringLiteral accepts literals only.
    for (const char* nombre : {"CabeAltCerti", "CabeBajCerti"})
        tablas.append(fCertificado(QString::fromLatin1(nombre),
                                   {cF("Fecha"), cT("NumReg", 5), cF("FecCrea"), cT("Veterinario", 1),
                                    cT("NumRegVeter", 5), cF("FecRegVeter")},
                                   {"Fecha", "NumReg"}));
    // The key is that of the header plus Codigo, so a code can stand only once on a certificate of
    // a given date, number and farm. A row starts with seCertifica at "N".
    for (const char* nombre : {"LineAltCerti", "LineBajCerti"})
        tablas.append(fCertificado(QString::fromLatin1(nombre),
                                   {cF("Fecha"), cT("NumReg", 5), cT("Codigo", 20), cT("Guia", 18),
                                    cF("FecAltaBaj"), cT("DestiProce", 4), cD("Meses"), cF("FecCrea"),
                                    cT("seCertifica", 1).ini("N")},
                                   {"Fecha", "NumReg", "Codigo"}));
    // One header table serves both directions here. The direction is on the line, as AltaBaja, and
    // is part of its key, so the same code may appear on one certificate both as an entry and as
    // an exit.
    tablas.append(fCertificado(QStringLiteral("CabeAltCertiVeter"),
                               {cF("Fecha"), cT("NumReg", 5), cF("FecCrea")}, {"Fecha", "NumReg"}));
    // FecAltaBaj is kept as dd/mm/yyyy text here.
    tablas.append(fCertificado(QStringLiteral("LineAltCertiVeter"),
                               {cF("Fecha"), cT("NumReg", 5), cT("AltaBaja", 1), cT("Codigo", 20),
                                cT("Guia", 18), cT("FecAltaBaj", 10), cT("DestiProce", 4), cD("Meses"),
                                cF("FecCrea"), cT("RegCerti", 5), cF("FecCerti"), cT("seCertifica", 1)},
                               {"Fecha", "NumReg", "AltaBaja", "Codigo"}));

    // This table goes to the shared file, so it has no IdExp and its key is Codigo alone. Nombre
    // is missing until the first upgrade adds it.
    tablas.append(fTablaFila(QStringLiteral("Parametros"), Tablas,
                             {cT("Codigo", 5), cT("Responsable", 40), cT("Titulo1", 60), cT("Titulo2", 60),
                              cT("CIA", 40), cT("Revision", 40), cT("CEA", 40), cT("Nombre", 50).despues()},
                             {"Codigo"}, QStringLiteral("T"), QStringLiteral("Codigo"), QStringLiteral("Codigo"),
                             QStringLiteral(";CODIGO")));

    tablas.append(fTabla(QStringLiteral("CabeCertiMontaraz"), Explotacion,
                         {cF("Fecha"), cT("NumRegistro", 10), cT("AltaBaja", 1), cT("Enviado", 1), cT("IdExp", 3)},
                         {"Fecha", "NumRegistro", "IdExp"}, QStringLiteral("NumRegistro")));
    // One row layout covers both movements, with FecAlta and PesoEnt beside FechaSalida and
    // PesoSali. AltaBaja in the key keeps the two rows of one animal apart under the same date and
    // number.
    tablas.append(fTabla(QStringLiteral("LineCertiMontaraz"), Explotacion,
                         {cF("Fecha"), cT("NumRegistro", 6), cT("Codigo", 20), cT("Guia", 20), cF("FecAlta"),
                          cT("CodExplota", 20), cT("Sexo", 1), cF("FechaNac"), cD("PesoEnt"),
                          cF("FechaSalida"), cD("PesoSali"), cT("Motivo", 10), cT("Raza", 40),
                          cT("AltaBaja", 1), cT("GuiaBaja", 20), cT("IdExp", 3)},
                         {"Fecha", "NumRegistro", "Codigo", "AltaBaja", "IdExp"}, QStringLiteral("Codigo")));
}
