#pragma once
// The documents the saves' tests and benchmarks hand to the saves: an entry guide of purchased
// animals, a definitive exit, a sale completion and a transfer of a provisional exit document, each of `animales`
// animals coded "ES" + 12 digits (0, 1, ...).

#include <QString>
#include <QVector>

#include "book/LineaHistorico.h"
#include "common/clsColeccion.h"
#include "economics/RegistrosGastos.h"
#include "movements/entradas/GrabaAltas.h"
#include "movements/salidas/VentaDefinitiva.h"
#include "movements/traslados/TraspasoExplotaciones.h"

QString fCodigoDocumentoPrueba(int i);

// A register-book entry line of a male of breed 01 entered on `alta` under guide `guia`.
tLineaHistorico fLineaAltaPrueba(const QString& codigo, const QDate& alta, const QString& guia);

// The definitive exit of the provisional exit document `numero` of `animales` animals on
// 10/05/2024 (clsBajas::fBajaDefi, its notices dropped): true when it was made.
bool fBajaDefinitivaPrueba(const QString& numero, int animales);

// A definitive guide GUIA1 of farm G001 on 05/03/2024 (300 kg and 600 a head, first weighing);
// its lines newest first (animal animales - 1 first), of farm `idExp`, pen L1, males and females in turn,
// each with an entry cost GC1 of `gasto`.
tCabeceraAlta fCabeceraAltaPrueba(int animales);
void pLineasAltaPrueba(int animales, const QString& idExp, double gasto, QVector<tLineaAlta>& lineas,
                       clsColeccion<clsGastosComunes>& gastos);

// The sale completion of document `numero` on 12/05/2024 under guide `guia`: 450 kg at 2 a head.
clsVentaDefinitiva fVentaPrueba(const QString& numero, const QString& guia, int animales);

// The transfer of document `numero` to farm 02 under guide GT-1 (pen L2), 450 kg at 2 a head.
tTraspaso fTraspasoPrueba(const QString& numero, int animales);

// The batch dialog of a mass treatment answered (the hook): 2 units a batch, prescriptions R1,
// R2 ..., vet V001, supplier P001, no exception, the treatment's day as its end and purchase.
void pRespondeLotesTratamientoPrueba();
