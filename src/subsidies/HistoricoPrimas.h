#pragma once
// The saved premium applications of the working farm (HistSacriGana, HistSacriGanaCalidad): the
// list of applications by file number and date with their counts, the animals of one, the
// register-book sheets it stands on, its delete, and the reprint of its papers. No widgets: the
// history windows CPrimSac and frmConsPrimSacCalidad hand in their choices and dialogs.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

#include "common/Avisos.h"

#include "subsidies/SeleccionPrimas.h"

// One row of the list: a file number and one of its dates; the counts cover all its rows.
struct clsExpedienteHistorico {
    QString expediente;
    QDate fecha;
    qint64 machos = 0;
    qint64 hembras = 0;
};
// Newest date first. False with the back-end's number and text when a read fails.
bool fListaExpedientesHistorico(const clsTablasPrima& tablas, QVector<clsExpedienteHistorico>& filas, int& error,
                                QString& descripcion);

struct clsAnimalHistorico {
    QString codigo;
    QDate fecNac, fechaBaja;
    QString sexo, guia, raza;  // raza: the breed's name, or its code when the breed is not found
};
// By exit date or by ear tag.
bool fAnimalesExpedienteHistorico(const clsTablasPrima& tablas, const QString& expediente, bool porFecha,
                                  QVector<clsAnimalHistorico>& animales, int& error, QString& descripcion);

// The sheet selection of an application: its entry sheets, then its exit sheets. The quality
// kind opens a bracket the caller closes (" )"). Left as it was when the application has none.
void pFormulaHojasHistorico(const clsTablasPrima& tablas, QString& formula, const QString& expediente);

// Every row of the file number of the working farm, in one statement. `borradas` the rows gone.
bool fBorraExpedienteHistorico(const clsTablasPrima& tablas, const QString& expediente, int& borradas, int& error,
                               QString& descripcion);

// What the reprint needs of the window.
struct clsReimpresion {
    QString expediente;
    QString fechaFila;     // the list row's date (dd/mm/yyyy)
    int formato = 0;       // 0 Castilla-La Mancha, 1 Junta de Extremadura, 2 Castilla y León
    bool terceros = false; // "Prima de Terceros Paises" shown and ticked
    bool porFecha = false; // "Ordenar por Fecha"
    // The identification documents question (slaughter premium), proposing the animals' count.
    std::function<bool(const QString& propuesto, QString& respuesta)> pideDocumentos;
    // Region 2: the documentation annex dialog (slaughter premium).
    std::function<void()> anexoDocumentacion;
    // Quality beef: the attached documents (BovSac, HojaAper, Certif, CopiaCert, CarCal, CertIndi).
    std::function<QVector<bool>()> pideAdjuntos;
    // The reprint's notices as they arise, between its prints (no unit open): the window shows them.
    std::function<void(clsAvisos&)> pAvisos;
};
// The papers again, each step on its own: a print that fails is told and the next one runs.
void pReimprimeSacrificio(const clsReimpresion& r);
void pReimprimeCalidad(const clsReimpresion& r);
