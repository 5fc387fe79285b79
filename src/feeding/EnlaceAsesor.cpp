/*
 * Selects the farm's animals that left between two dates and writes them as a semicolon-separated
 * text file. fSeleccionaEnlace fills rows whose fields follow the positions of the enum, and
 * Variant_a_Csv takes those rows, adds exit weights and feed from lookups loaded beforehand, and
 * saves the file. The second step rewrites fields of the rows as it goes, so it needs rows fresh
 * from the first.
 */
#include "feeding/EnlaceAsesor.h"

#include <QHash>
#include <QSaveFile>
#include <QSet>

#include "common/Globales.h"
#include "common/Rutinas.h"
#include "framework/CondicionesConsulta.h"
#include "framework/RutinasForm.h"
#include "framework/TextosRepetidos.h"
#include "platform/Cp1252.h"
#include "platform/clsConexionBD.h"
#include "platform/clsLectorFilas.h"
#include "platform/TextoFuente.h"

namespace {

// The order must match the SELECT of fSeleccionaEnlace, which copies columns by position. kBaja
// and kMuerte both start with FechaBaja, and kCampos is the number of fields.
enum { kCodigo, kNacimiento, kRaza, kSexo, kAlta, kPesoCompra, kBaja, kMuerte, kGuia, kCausa, kCampos };

QString fFormatoImporte() {
    return gSesion().formatoImporte.isEmpty() ? S("###,###,##0.00") : gSesion().formatoImporte;
}

// The separator keeps pairs apart that would read the same when joined: "12" with "3" and "1" with
// "23".
QString fClaveSalida(const QString& codigo, const QString& guia) {
    return codigo.trimmed() + QChar(0x1f) + guia.trimmed();
}
}  // namespace

bool fSeleccionaEnlace(const QDate& desde, const QDate& hasta, QVector<tFilaEnlace>& filas, QString& error) {
    filas.clear();
    clsConexionBD& con = gConFiches();
    clsCondicionesConsulta c(con);
    c.pEntreFechas(S("Fecha"), desde.toString(S("dd/MM/yyyy")), hasta.toString(S("dd/MM/yyyy")));
    QString unidas;
    c.pUneCondiciones(unidas);
    // The farm goes first because its placeholder comes before the date conditions.
    QVariantList valores{gConfiguracion().Explotacion};
    valores += c.fValores();
    clsLectorFilas r(con,
                     S("SELECT Codigo, FecNac, Raza, Sexo, FechaAlta, PesoCompra, FechaBaja, FechaBaja, GuiaBaja, "
                       "CausaBaja FROM HistGana WHERE Alta_Baja = 'B' AND IdExp = ?") +
                         unidas,
                     valores);
    if (!r.fValida()) {
        error = r.fError();
        return false;
    }
    while (r.fSiguiente()) {
        tFilaEnlace f(kCampos);
        for (int i = 0; i < kCampos; ++i) f[i] = r.fValor(i);
        filas.append(std::move(f));
    }
    if (!r.fError().isEmpty()) {
        error = r.fError();
        return false;
    }
    return true;
}

// `ultimo` is the index of the last row to write, itself included; a value past the end is cut to
// the rows there are. Each line has 12 fields: the code, seven from the row, two weights, the feed
// and the year.
bool Variant_a_Csv(const QString& ruta, QVector<tFilaEnlace>& filas, int ultimo, int anio, QString& error) {
    clsConexionBD& con = gConFiches();
    const QString farm = gConfiguracion().Explotacion;
    // the causes of death, the exit weights and the feed of the farm, each read once
    QSet<QString> muertes;
    {
        // The causes are read through gConTablas, while the weights and the feed come from the
        // farm's connection.
        clsLectorFilas r(gConTablas(), S("SELECT Codigo, esMuerte FROM Causas"), {});
        if (!r.fValida()) {
            error = r.fError();
            return false;
        }
        while (r.fSiguiente())
            if (r.fTexto(1).trimmed().toUpper() == QLatin1String("S")) muertes.insert(r.fTexto(0).trimmed());
    }
    QHash<QString, QPair<QVariant, QVariant>> pesos;
    {
        clsLectorFilas r(con, S("SELECT Codigo, GuiaBaja, PesoVivo, PesoCanal FROM PesosSalida WHERE IdExp = ?"), {farm});
        if (!r.fValida()) {
            error = r.fError();
            return false;
        }
        while (r.fSiguiente()) {
            const QString clave = fClaveSalida(r.fTexto(0), r.fTexto(1));
            // The first row read for an animal and guide wins; later ones are ignored.
            if (!pesos.contains(clave)) pesos.insert(clave, {r.fValor(2), r.fValor(3)});
        }
    }
    // Feed is summed over all the animal's rows in the farm, with no date limit.
    QHash<QString, double> piensos;
    {
        clsLectorFilas r(con, S("SELECT CodAnimal, SUM(Pienso) FROM Piensos WHERE IdExp = ? GROUP BY CodAnimal"), {farm});
        if (!r.fValida()) {
            error = r.fError();
            return false;
        }
        while (r.fSiguiente()) piensos[r.fTexto(0).trimmed()] += r.fNumero(1);
    }

    // each distinct day and amount formatted once
    const QString formato = fFormatoImporte();
    clsTextosRepetidos textos(formato);
    const auto fDiaTexto = [&textos](const QVariant& v) {
        const QDate d = fFechaDeValor(v);
        return d.isValid() ? textos.fDia(d) : QString();
    };
    const auto fPeso = [&textos](const QVariant& v) {
        if (!v.isValid() || v.isNull()) return QString();
        // The test is made on the formatted text, so a weight that rounds to zero is also left
        // blank: 0.004 with two decimals gives 0.00 and then an empty field.
        const QString t = textos.fConFormato(v.toDouble());
        return fValorNumero(t) == 0 ? QString() : t;
    };
    const QString comillas = S("\""), separa = S(";");
    const QString anioTexto = QString::number(anio).rightJustified(4, QLatin1Char('0'));
    QString texto;
    // Only an estimate of the characters per line, to save reallocations; longer lines still fit.
    texto.reserve(int(qMin<qsizetype>(filas.size(), ultimo + 1)) * 110);
    for (int i = 0; i <= ultimo && i < filas.size(); ++i) {
        tFilaEnlace& f = filas[i];
        const QString codigo = f[kCodigo].toString().trimmed();
        texto += comillas + codigo + comillas;
        // Both dates hold the same day at this point, and one is blanked. An animal whose cause is
        // marked as a death keeps only kMuerte, any other only kBaja.
        if (muertes.contains(f[kCausa].toString().trimmed()))
            f[kBaja] = QVariant();
        else
            f[kMuerte] = QVariant();
        const double compra = f[kPesoCompra].toDouble();
        f[kPesoCompra] = compra == 0 ? QString() : textos.fConFormato(compra);
        // Anything but "M" becomes "2", an empty sex included.
        f[kSexo] = f[kSexo].toString().trimmed() == QLatin1String("M") ? S("1") : S("2");
        // Stops at kMuerte: the guide and the cause serve the lookups and are not written.
        for (int c = kNacimiento; c <= kMuerte; ++c) {
            texto += separa;
            if (c == kNacimiento || c == kAlta || c == kBaja || c == kMuerte)
                texto += fDiaTexto(f[c]);
            else if (c == kRaza || c == kSexo)
                texto += comillas + f[c].toString().trimmed() + comillas;
            else
                texto += f[c].toString().trimmed();
        }
        // An animal without exit weights gets a pair of invalid values, which fPeso turns into two
        // empty fields.
        const auto p = pesos.value(fClaveSalida(codigo, f[kGuia].toString()));
        texto += separa;
        texto += fPeso(p.first);
        texto += separa;
        texto += fPeso(p.second);
        const auto pienso = piensos.constFind(codigo);
        const QString suma = pienso == piensos.constEnd() ? QString() : textos.fConFormato(pienso.value());
        // Both branches add two separators, so the columns stay aligned. The year appears only
        // beside a feed sum.
        if (!suma.isEmpty() && suma != QLatin1String("0"))
            texto += separa + suma + separa + anioTexto;
        else
            texto += separa + separa;
        texto += S("\r\n");
    }
    QSaveFile fichero(ruta);
    // QSaveFile replaces the target only on commit, so a failed open or write leaves an existing
    // file as it was. The text is converted to code page 1252 before writing.
    if (!fichero.open(QIODevice::WriteOnly) || fichero.write(fACp1252(texto)) < 0 || !fichero.commit()) {
        error = fichero.errorString();
        return false;
    }
    return true;
}
