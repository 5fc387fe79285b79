#pragma once
// Entries, provisional exit documents and transfer values of farm 01 for the transfer and
// guide-undo tests (farms 01 and 02 of clsGranjaGastos).

#include <QDate>
#include <QString>
#include <QStringList>

#include "common/Avisos.h"
#include "clsFilasPrueba.h"
#include "common/Globales.h"
#include "framework/ui/DialogosNucleo.h"
#include "movements/entradas/GrabaAltas.h"
#include "movements/salidas/SalidasProvisionales.h"
#include "movements/traslados/TraspasoExplotaciones.h"
#include "platform/TextoFuente.h"

namespace traspasos {

inline QString fCodigo(int i) { return S("ES%1").arg(i, 10, 10, QLatin1Char('0')); }

// An entry guide of farm 01 saved as the entry window saves it: pen L1 unless told, a first weighing of
// 300 kilos a head; every second animal a female.
inline bool fEntra(const QStringList& codigos, const QString& guia, const QString& fecha = S("05/03/2024"),
            const QString& lote = S("L1")) {
    tCabeceraAlta c;
    c.Granja = S("G001");
    c.FechaAlt = fecha;
    c.Procedencia = S("P1");
    c.CausaAlt = S("C1");
    c.Observa = S("compra");
    c.Definitiva = true;
    c.PrimeraPesada = true;
    c.PesoTotal = 300.0 * codigos.size();
    QVector<tLineaAlta> v;
    for (int i = 0; i < codigos.size(); ++i) {
        tLineaAlta l;
        l.Codigo = codigos[i];
        l.FechaNac = S("01/01/2024");
        l.Sexo = i % 2 ? S("HEMBRA") : S("MACHO");
        l.Raza = S("01");
        l.NumLote = lote;
        l.NumAbre = codigos[i].right(6);
        l.GuiaAlta = guia;
        l.IdExp = S("01");
        v << l;
    }
    clsAvisos avisos;
    return pGrabaAltas(c, v, int(v.size()), {}, avisos);
}

// A provisional exit document of the animals, dated 10/05/2024; its number.
inline QString fProvisional(const QStringList& codigos) {
    clsAvisos avisos;
    QString numero;
    bool propuesto = false;
    if (fCompruebaNumeroProvisional(numero, propuesto, fPreguntasDialogo(), avisos) != ResultadoNumero::Nueva) return QString();
    clsSalidaProvisional d;
    d.numero = numero;
    d.fecha = S("10/05/2024");
    d.causa = S("01");
    d.destino = S("01");
    d.propuesto = propuesto;
    for (const QString& c : codigos) {
        clsLineaSalida l;
        l.codigo = c;
        l.sexo = fFilasTexto(gConFiches(), S("SELECT Macho FROM Ganado WHERE Codigo = ?"), {c}).value(0).value(0) ==
                         QLatin1String("H")
                     ? S("HEMBRA")
                     : S("MACHO");
        l.raza = S("01");
        l.edad = S("4");
        l.certi = S("N");
        d.lineas << l;
    }
    int edad = 0;
    return fGrabaSalidaProvisional(d, edad, avisos) ? d.numero : QString();
}

inline tTraspaso fDatos(const QString& numero, const QString& guia = S("GT-1")) {
    tTraspaso t;
    t.NumProvi = numero;
    t.CausaBaja = S("05");
    t.GuiaBaja = guia;
    t.Destino = S("06");
    t.Explotacion = S("2");
    t.CausaAlta = S("02");
    t.Corral = S("L2");
    t.Procedencia = S("03");
    return t;
}

}  // namespace traspasos
