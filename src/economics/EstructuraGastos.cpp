/*
 * Builds the rows and the print for a farm's costs and income from the farm database. The
 * structure and concept readers query the working farm, while fFilasBalance turns a collection of
 * lines already in memory into coloured grid rows with a running balance. For one animal's
 * statement, fSecciones does the arithmetic once, and both the grid (fFilasEstadoGastos) and the
 * print (fImprimeEstadoGastos, through a work table) take its result, so their figures agree. A
 * failed read hands its database description back to the caller, which must look at the result
 * before using the rows.
 */
#include "economics/EstructuraGastos.h"

#include <QGuiApplication>
#include <QPalette>
#include <QSqlQuery>

#include "common/Globales.h"
#include "framework/RutinasForm.h"
#include "masters/clsVisitaExplotacion.h"
#include "platform/TiposBD.h"
#include "platform/clsConexionBD.h"
#include "reports/clsCrystal11.h"
#include "platform/TextoFuente.h"

namespace {

// Indexed by the numeric value of ClaseConcepto, so the order here must follow that enumeration. A
// class added without its table name would leave a null pointer in the last place.
const char* const kTablasConceptos[kNumClasesConcepto] = {"GastoComun", "GastoVariable", "GastoExtraordinario",
                                                          "IngresosFecha", "IngresoConstante"};

// The name of a concept of a table of the working farm ("" when there is none); false when
// the read failed.
bool fNombreConcepto(const char* tabla, const QString& codigo, QString& nombre, QString& error) {
    // The table name is joined into the SQL because a placeholder can only bind values. It must
    // therefore come from the program's own constants, never from typed text; the code and the
    // farm are bound.
    QVector<QVariant> fila;
    bool hay = false;
    nombre.clear();
    if (!gConFiches().fPrimeraFila(S("SELECT Nombre FROM ") + S(tabla) + S(" WHERE Codigo = ? AND IdExp = ?"),
                                   {codigo, fExplotacionGastos()}, fila, hay)) {
        error = gConFiches().fUltimaDescripcion();
        return false;
    }
    // No row is not a failure: nombre was cleared above and stays empty, and the caller still gets
    // true.
    if (hay && !fila.isEmpty()) nombre = fila.at(0).toString();
    return true;
}

const QString kPuntos500 = QString(500, QLatin1Char('.'));
}  // namespace

QString fTextoImporte(double valor) { return fFormatoNumero(valor, gSesion().formatoImporte); }

// Read from the configuration at each call and not kept, so a change of working farm reaches the
// next query. It is trimmed because it is compared with IdExp.
QString fExplotacionGastos() { return gConfiguracion().Explotacion.trimmed(); }

// No range check: clase must be one of the kNumClasesConcepto classes, or the index runs past the
// table.
QString fTablaConceptos(ClaseConcepto clase) { return S(kTablasConceptos[int(clase)]); }

// Returns one row per subgroup, in display order, for groups whose GastoIngreso equals tipo.
// Failure is told by ok and error, so an empty filas alone may also mean that there is nothing
// defined.
clsEstructuraLeida fLeeEstructura(const QString& tipo) {
    clsEstructuraLeida r;
    QSqlQuery* q = gConFiches().fSentencia(
        S("SELECT G.Codigo, G.Descripcion, G.Orden, S.SubCodigo, S.Descripcion, S.Orden, S.SeObtiene "
          "FROM GrupoGastos G LEFT JOIN SubGrupoGastos S ON S.Codigo = G.Codigo AND S.IdExp = G.IdExp "
          "WHERE G.IdExp = ? AND G.GastoIngreso = ? ORDER BY G.Orden, S.Orden, G.Codigo, S.SubCodigo"),
        {fExplotacionGastos(), tipo});
    if (!q) {
        r.ok = false;
        r.error = gConFiches().fUltimaDescripcion();
        return r;
    }
    while (q->next()) {
        // Set before the filter below: the LEFT JOIN also gives a row for a group without
        // subgroups, which is not listed but still proves that groups exist. A farm with one bare
        // group ends with hayGrupos true and filas empty.
        r.hayGrupos = true;
        clsFilaEstructura f;
        f.grupo = q->value(0).toString();
        f.subGrupo = q->value(3).toString();
        if (f.grupo.isEmpty() || f.subGrupo.isEmpty()) continue;
        f.descGrupo = q->value(1).toString();
        f.ordenGrupo = q->value(2).toString();
        f.descSubGrupo = q->value(4).toString();
        f.ordenSubGrupo = q->value(5).toString();
        f.seObtiene = q->value(6).toString().trimmed();
        r.filas.append(f);
    }
    q->finish();
    return r;
}

// Gathers the concepts of the subgroup from the five tables, class by class, each tagged with the
// class it came from. On a failed read the concepts of the earlier tables remain in the list, so
// it is only complete when the result is true.
bool fConceptosSubgrupo(const QString& subGrupo, QVector<clsConceptoEstructura>& conceptos, QString& error) {
    conceptos.clear();
    for (int k = 0; k < kNumClasesConcepto; ++k) {
        QSqlQuery* q = gConFiches().fSentencia(
            S("SELECT Codigo, Nombre FROM ") + S(kTablasConceptos[k]) + S(" WHERE IdExp = ? AND Grupo = ?"),
            {fExplotacionGastos(), subGrupo});
        if (!q) {
            error = gConFiches().fUltimaDescripcion();
            return false;
        }
        while (q->next()) conceptos.append({ClaseConcepto(k), q->value(0).toString(), q->value(1).toString()});
        q->finish();
    }
    return true;
}

// ---- "Balance Económico" ----

bool fFilasBalance(const clsColeccion<clsEstructuraGastos>& lineas, QVector<clsFilaBalance>& filas, QString& error) {
    filas.clear();
    const QColor blanco(255, 255, 255), negro(0, 0, 0);
    const QColor grisCabecera(224, 224, 224);
    const QColor textoBoton = QGuiApplication::palette().color(QPalette::ButtonText);
    // The title goes into every cell of the row. This is the one kind of row here that sets
    // cabecera; the amount rows below share its colours but not the flag.
    const auto fCabecera = [&](const QString& texto) {
        clsFilaBalance f;
        for (QString& c : f.celdas) c = texto;
        f.fondo = grisCabecera;
        f.texto = textoBoton;
        f.negrita = true;
        f.cabecera = true;
        filas.append(f);
    };
    const auto fImporteCabecera = [&](const QString& t0, double importe) {
        clsFilaBalance f;
        f.celdas[0] = f.celdas[1] = f.celdas[2] = t0;
        f.celdas[3] = fTextoImporte(importe);
        f.fondo = grisCabecera;
        f.texto = textoBoton;
        f.negrita = true;
        filas.append(f);
    };
    // White text on white, so the row shows as a gap; espacio decides whether its second cell
    // holds a blank or stays empty.
    const auto fBlanca = [&](bool espacio) {
        clsFilaBalance f;
        if (espacio) f.celdas[1] = S(" ");
        f.fondo = blanco;
        f.texto = blanco;
        filas.append(f);
    };
    fCabecera(S("GASTOS"));
    fBlanca(true);
    double saldo = 0, ingresos = 0;
    bool enIngresos = false;
    QString grupo, subGrupo, descGrupo, descSub, descAnterior;
    bool primera = true;
    quint32 banda = 0xFFFFFF;  // red in the lowest byte, then green, then blue
    for (const clsEstructuraGastos& l : lineas) {
        // At this point saldo holds only the costs, with a minus sign: costs of 100 and 50 show
        // -150. With no income line at all, neither this sum nor the INGRESOS title is added.
        if (l.mTipo == QLatin1String("I") && !enIngresos) {
            enIngresos = true;
            fImporteCabecera(QString(), saldo);
            fBlanca(false);
            fBlanca(false);
            fCabecera(S("INGRESOS"));
            fBlanca(true);
        }
        // The descriptions are read again only when the group or subgroup changes, so lines sorted
        // by both cost two queries per subgroup. The farm is the line's own mIdExp, not the
        // working farm.
        if (primera || l.mGrupo != grupo || l.mSubGrupo != subGrupo) {
            QVector<QVariant> fila;
            bool hay = false;
            if (!gConFiches().fPrimeraFila(S("SELECT Descripcion FROM GrupoGastos WHERE Codigo = ? AND IdExp = ?"),
                                           {l.mGrupo, l.mIdExp}, fila, hay)) {
                error = gConFiches().fUltimaDescripcion();
                return false;
            }
            // A group that is no longer in the table gives an empty description, and the line is
            // still shown with its amount.
            descGrupo = hay ? fila.value(0).toString() : QString();
            if (!gConFiches().fPrimeraFila(
                    S("SELECT Descripcion FROM SubGrupoGastos WHERE Codigo = ? AND SubCodigo = ? AND IdExp = ?"),
                    {l.mGrupo, l.mSubGrupo, l.mIdExp}, fila, hay)) {
                error = gConFiches().fUltimaDescripcion();
                return false;
            }
            descSub = hay ? fila.value(0).toString() : QString();
            grupo = l.mGrupo;
            subGrupo = l.mSubGrupo;
        }
        // The shade changes with the description, not the code, so neighbouring groups with the
        // same text share one. Starting from 0xFFFFFF, the first step gives 0xFFF82F, which is red
        // 47, green 248, blue 255; the second gives 0xFFF05F, red 95, green 240, blue 255.
        if (primera || descGrupo != descAnterior) banda -= 2000;
        descAnterior = descGrupo;
        primera = false;
        clsFilaBalance f;
        f.celdas[0] = descGrupo;
        f.celdas[1] = descSub;
        f.celdas[2] = l.mDetalle;
        f.celdas[3] = fTextoImporte(l.dImpor);
        f.fondo = QColor(int(banda & 0xFF), int((banda >> 8) & 0xFF), int((banda >> 16) & 0xFF));
        f.texto = negro;
        filas.append(f);
        // Following the example, an income of 400 after costs of 150 takes saldo from -150 to 250,
        // while ingresos holds 400 for its own sum row.
        if (l.mTipo == QLatin1String("I")) {
            saldo += l.dImpor;
            ingresos += l.dImpor;
        } else {
            saldo -= l.dImpor;
        }
    }
    // Left out when income adds up to zero, whether there were no income lines or they cancel out.
    if (ingresos != 0) fImporteCabecera(QString(), ingresos);
    fBlanca(true);
    fBlanca(true);
    fImporteCabecera(S("TOTAL BENEFICIO"), saldo);
    return true;
}

// ---- "Estado de Gasto Actual" ----

namespace {

// The statement's sections as the grid and the print both take them.
struct clsSeccionesEstado {
    // Filled by position with brace lists in fSecciones, so a field added or moved here must be
    // matched in each of them.
    struct Linea {
        QString grupo1, descGrupo1, grupo2, descGrupo2;  // print
        QString descripcion;                            // grid
        double importe = 0;
        double dias = 0;
        QString descDias;
    };
    QVector<Linea> iniciales, comunes, variables, extras;
    // sumaTasas adds up rates per day, not amounts; diarios is the money that results once they
    // are multiplied by the days.
    double sumaComunes = 0, sumaTasas = 0, diarios = 0, sumaExtras = 0, total = 0;
};

// Appends to s and adds to its sums, so it needs a freshly made one. The amounts in d decide which
// sections exist: with entrada at zero, the items in comunes are neither read nor listed. The
// initial costs need no query and come first, so they are complete even when a later name fails.
bool fSecciones(const clsDatosEstadoGastos& d, clsSeccionesEstado& s, QString& error) {
    const QString siete(7, QLatin1Char(' '));
    if (d.compra != 0)
        s.iniciales.append({S("01"), S("  GATOS INICIALES"), S("01"), S("       Importe de Compra.."),
                            S("       Importe de Compra.."), d.compra, 0, QString()});
    if (d.transporte != 0)
        s.iniciales.append({S("01"), S("  GATOS INICIALES"), S("02"), S("       Importe de Transporte.."),
                            S("       Importe de Transporte.."), d.transporte, 0, QString()});
    if (d.entrada != 0)
        for (const clsItemEstado& i : d.comunes) {
            QString nombre;
            if (!fNombreConcepto("GastoComun", i.codigo, nombre, error)) return false;
            s.comunes.append({S("02"), S("  GATOS COMUNES"), i.codigo, nombre, siete + nombre + S(".."), i.importe, 0,
                              QString()});
            s.sumaComunes += i.importe;
        }
    s.diarios = d.diarios;
    if (d.diarios != 0) {
        for (const clsItemEstado& i : d.variables) {
            QString nombre;
            if (!fNombreConcepto("GastoVariable", i.codigo, nombre, error)) return false;
            s.sumaTasas += i.importe;
            // The rate was added to sumaTasas just before, so the day text of each line carries
            // the sum up to that line, and the last one carries the full sum.
            s.variables.append({S("03"), S("  GATOS VARIALBES"), i.codigo, nombre, siete + nombre + S(".."), i.importe,
                                double(d.lTotDias),
                                S("Total Días en Explotación ") + QString::number(d.lTotDias) + S(" X ") +
                                    fTextoImporte(s.sumaTasas) + S(" día")});
        }
        // Worked out again from the rates, with d.diarios serving only as the switch: 10 days at
        // rates of 2 and 3 give 50.
        s.diarios = d.lTotDias * s.sumaTasas;
    }
    if (d.fecha != 0)
        for (const clsItemEstado& i : d.extras) {
            QString nombre;
            if (!fNombreConcepto("GastoExtraordinario", i.codigo, nombre, error)) return false;
            const QString texto = siete + nombre + S(" (Fecha) ") + i.fecha + S("..");
            s.extras.append({S("04"), S("  GATOS EXTRAORDINARIOS"), i.codigo, texto, texto, i.importe, 0, QString()});
            s.sumaExtras += i.importe;
        }
    // Uses the amounts given in d for the common and extraordinary costs, not sumaComunes and
    // sumaExtras, which only feed the section sums. A purchase of 100, transport of 20, entrada of
    // 30 and the 50 above give 200.
    s.total = d.compra + d.transporte + d.entrada + s.diarios + d.fecha;
    return true;
}

}  // namespace

bool fFilasEstadoGastos(const clsDatosEstadoGastos& d, QVector<clsFilaEstado>& filas, QString& error) {
    filas.clear();
    clsSeccionesEstado s;
    // The result is kept and not acted on yet, because the initial costs are shown even when a
    // name could not be read.
    const bool ok = fSecciones(d, s, error);
    // The code comes last in the parameters, as only item rows have one, but first in the row. The
    // type is "S" for section titles and sums, "N" for items, "V" for blanks and "G" for the two
    // grand totals.
    const auto fFila = [&](const QString& desc, const QString& importe, const char* tipo, const QString& codigo = {}) {
        filas.append({codigo, desc, importe, S(tipo)});
    };
    const auto fVacia = [&] { fFila(QString(), QString(), "V"); };
    if (d.compra != 0 || d.transporte != 0) {
        fFila(S("  GATOS INICIALES"), QString(), "S");
        for (const auto& l : s.iniciales) fFila(l.descripcion, fTextoImporte(l.importe), "N", l.grupo2);
        fFila(kPuntos500, fTextoImporte(d.compra + d.transporte), "S");
        fVacia();
    }
    const auto fSeccion = [&](const char* titulo, const QVector<clsSeccionesEstado::Linea>& lineas, double suma) {
        fFila(S(titulo), QString(), "S");
        for (const auto& l : lineas) fFila(l.descripcion, fTextoImporte(l.importe), "N", l.grupo2);
        fFila(kPuntos500, fTextoImporte(suma), "S");
        fVacia();
    };
    // a name that cannot be read ends the statement after the initial costs
    if (!ok) return false;
    if (d.entrada != 0) fSeccion("  GATOS COMUNES", s.comunes, s.sumaComunes);
    // Not done through fSeccion because its closing row explains the sum, days by total rate, in
    // place of the dotted line.
    if (d.diarios != 0) {
        fFila(S("  GATOS VARIALBES"), QString(), "S");
        for (const auto& l : s.variables) fFila(l.descripcion, fTextoImporte(l.importe), "N", l.grupo2);
        fFila(S("Total Días en Explotación ") + QString::number(d.lTotDias) + S(" X ") + fTextoImporte(s.sumaTasas) +
                  S(" día"),
              fTextoImporte(s.diarios), "S");
        fVacia();
    }
    if (d.fecha != 0) fSeccion("  GATOS EXTRAORDINARIOS", s.extras, s.sumaExtras);
    fVacia();
    fFila(S("Total Gastos Generales...................."), fTextoImporte(s.total), "G");
    fVacia();
    if (d.venta != 0) {
        fFila(S("  INGRESOS POR VENTA"), QString(), "S");
        fFila(kPuntos500, fTextoImporte(d.venta), "S");
        fVacia();
    }
    // With no sale the profit is the total cost with a minus sign; a sale of 250 against costs of
    // 200 gives 50.
    fFila(S("Total Beneficio........................."), fTextoImporte(d.venta - s.total), "G");
    return true;
}

namespace {
// The column order must match the values appended in pTrataTemp, and the text widths must match
// the cuts made there.
const clsCampoTrabajo kTempLisGast[] = {
    {"Grupo1", TipoJet::Texto, 2},   {"DescGrupo1", TipoJet::Texto, 50}, {"Grupo2", TipoJet::Texto, 4},
    {"DescGrupo2", TipoJet::Texto, 50}, {"Importe", TipoJet::Doble, 0},  {"Dias", TipoJet::Doble, 0},
    {"mDescDias", TipoJet::Texto, 100},
};
constexpr int kCamposLisGast = int(sizeof(kTempLisGast) / sizeof(kTempLisGast[0]));

// A missing or unreadable date becomes empty text, so the sheet shows a blank.
QString fFechaTexto(const QVariant& v) {
    const QDate d = fFechaDeValor(v);
    return d.isValid() ? d.toString(S("dd/MM/yyyy")) : QString();
}
// Rebuilds the print's work table TempLisGast with the statement's rows: the sections, the
// total of costs, the sale when there is one and the profit.
bool pTrataTemp(const clsSeccionesEstado& s, double venta, QString& error) {
    QVector<QVector<QVariant>> filas;
    const auto fAnade = [&](const QString& g1, const QString& d1, const QString& g2, const QString& d2, double importe,
                            double dias, const QString& descDias) {
        // Texts are cut to the column widths of kTempLisGast: 50, 4, 50 and 100. The first value
        // is not cut, since each caller passes a two-character code.
        filas.append({g1, d1.left(50), g2.left(4), d2.left(50), importe, dias, descDias.left(100)});
    };
    // Sections go in with codes 01 to 04 and the closing rows follow with 05 to 07, so ordering by
    // Grupo1 keeps the statement's sequence.
    for (const auto* seccion : {&s.iniciales, &s.comunes, &s.variables, &s.extras})
        for (const auto& l : *seccion) fAnade(l.grupo1, l.descGrupo1, l.grupo2, l.descGrupo2, l.importe, l.dias, l.descDias);
    fAnade(S("05"), S("Total Gastos Generales...................."), QString(), QString(), s.total, 0, QString());
    if (venta != 0) fAnade(S("06"), S("  INGRESOS POR VENTA"), S("01"), QString(40, QLatin1Char('.')), venta, 0, {});
    fAnade(S("07"), S("Total Beneficio........................."), QString(), QString(), venta - s.total, 0, {});
    return fLlenaTablaTrabajo(S("TempLisGast"), kTempLisGast, kCamposLisGast, filas, error);
}
}  // namespace

// The work table is rebuilt before the animal is read, so a failure in those later reads leaves
// the table already changed although nothing is printed.
bool fImprimeEstadoGastos(const clsDatosEstadoGastos& d, QString& error, const QString& rutaExporta) {
    clsSeccionesEstado s;
    error.clear();
    if (!fSecciones(d, s, error)) return false;
    if (!pTrataTemp(s, d.venta, error)) return false;

    // the animal's data: its census row on the working farm, else its exit line
    const QString farm = fExplotacionGastos(), animal = d.mNumIden.trimmed();
    QString raza, nacimiento, alta, baja;
    // a read that fails stops the print: the sheet would show the animal without its data
    const auto fLee = [&](clsConexionBD& con, const QString& sql, const QVariantList& valores, QVector<QVariant>& fila,
                          bool& hay) {
        if (con.fPrimeraFila(sql, valores, fila, hay)) return true;
        error = con.fUltimaDescripcion();
        // Makes sure that a false result comes with a message even when the connection gives no
        // description.
        if (error.trimmed().isEmpty()) error = S("No se han podido leer los datos del animal ") + animal;
        return false;
    };
    QVector<QVariant> fila;
    bool hay = false;
    if (!fLee(gConFiches(), S("SELECT Raza, FechaNac, FechaAlt FROM Ganado WHERE Codigo = ? AND IdExp = ?"),
              {animal, farm}, fila, hay))
        return false;
    // Only tried when the census has no row; the order by sheet and entry decides which exit line
    // is taken if there are several. When neither table knows the animal, the print goes on with
    // these data blank.
    if (!hay && !fLee(gConFiches(),
                      S("SELECT Raza, FecNac, FechaAlta, FechaBaja FROM HistGana "
                        "WHERE Codigo = ? AND IdExp = ? AND Alta_Baja = 'B' ORDER BY NumHoja, NumRegis"),
                      {animal, farm}, fila, hay))
        return false;
    if (hay) {
        // the census row has no exit date
        raza = fila.value(0).toString();
        nacimiento = fFechaTexto(fila.value(1));
        alta = fFechaTexto(fila.value(2));
        // The number of columns tells the source: three from the census, four from the exit line.
        if (fila.size() > 3) baja = fFechaTexto(fila.value(3));
    }
    QString nombreRaza;
    if (!raza.trimmed().isEmpty()) {
        // Breeds are read through another connection and have no farm filter. An unknown code
        // leaves the breed name empty.
        if (!fLee(gConTablas(), S("SELECT Nombre FROM Razas WHERE Codigo = ?"), {raza.trimmed()}, fila, hay))
            return false;
        if (hay) nombreRaza = fila.value(0).toString();
    }

    clsCrystal11 informe;
    informe.mListado = fCarpetaPrograma().trimmed() + S("\\LFicGastoBenef.RPT");
    informe.pExportaPDF(rutaExporta);
    // Names and values are paired by position, seven of each, so both lists must change together.
    // Dias is passed as a null value.
    return informe.fnCRView(
        {S("Explotacion"), S("NumIden"), S("Raza"), S("FechaNac"), S("Fechaalta"), S("FechaBaja"), S("Dias")},
        {gConfiguracion().NombreExplotacion.trimmed(), animal, nombreRaza.trimmed(), nacimiento.trimmed(),
         alta.trimmed(), baja, QVariant()},
        error);
}
