#pragma once
// Rows of the treatment tests written straight into the working farm (01): entry lines of
// animals, treatment rows, batch lines of one animal each, and the treatment book's counters.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "health/diseases/clsEnfermedades.h"
#include "health/treatments/clsTratamientos.h"

class clsConexionBD;

// Day n of 2024 (0: 01/01/2024).
QDate fDiaPrueba(int n);
// The entry line of an animal in the working farm (born 30 days before it entered).
bool fEntradaPrueba(const QString& codigo, const QString& guia, const QDate& alta, const QDate& nacimiento = QDate());
// A treatment row of the working farm (10 withdrawal days, 2 a head), not yet in the book
// unless a sheet is given.
bool fTratamientoPrueba(const QString& codigo, const QDate& fecha, const QString& medicamento = QStringLiteral("M001"),
                        const QString& receta = QStringLiteral("R1"), double hoja = 9999999, double orden = 9999999);
// A treatment being captured as the capture window leaves it for fAnadeTratam: the animal,
// medicine, day (also the purchase and end dates) and prescription, 2 a head.
clsTratamientos fCapturaPrueba(const QString& animal, const QString& medicamento = QStringLiteral("M001"),
                               const QString& fecha = QStringLiteral("05/03/2009"), const QString& receta = QStringLiteral("R1"));
// A disease being captured as the batch dialog leaves it: that type and day, coughing ("Tos"),
// isolation ("Aislar"), veterinarian V001 and kind `clase`.
clsEnfermedades fEnfermedadPrueba(const QString& tipo, const QString& fecha, const QString& clase);
// `n` batch lines of one animal each ("ES" and six digits, its own guide), line i treated on day i.
bool fLineasSueltasPrueba(int n, int desde = 0);
// The working farm's treatment book counters, and their text "order|sheet".
bool fContadoresTratamientosPrueba(double orden, double hoja);
QString fContadoresTratamientos();
// A trigger `nombre` on `tabla` of the connection that refuses the inserts (or the `evento`,
// "UPDATE" say) of the rows where `condicion` holds (SQL over NEW; empty: every row), on SQLite or
// PostgreSQL; and its removal.
bool fCreaRechazoPrueba(clsConexionBD& con, const QString& nombre, const QString& tabla,
                        const QString& condicion = QString(), const QString& evento = QStringLiteral("INSERT"));
bool fQuitaRechazoPrueba(clsConexionBD& con, const QString& nombre, const QString& tabla);

// One answer of the batch dialog: a prescription number ("AUT": one made on screen, as the
// dialog makes it for that veterinarian) and its veterinarian; empty: the dialog cancelled.
struct Lote {
    QString receta;
    QString colegiado;
};

// The batch dialog's double, installed while it lives (the dialog it replaced put back after):
// records the medicine and the farm of every opening and answers from the queue (a cancel when
// it is empty), quantity 2.
struct clsDialogoLotes {
    QList<Lote> cola;
    QStringList abiertos;    // "medicine/farm"
    QStringList propuestas;  // the numbers made for "AUT", in order
    bool bajoBloqueo = false;  // a dialog opened while a unit of work held the write lock
    // runs once a number has been made, before the dialog closes (another user saving, say)
    std::function<void(const QString& numero)> alProponer;
    clsDialogoLotes();
    ~clsDialogoLotes();
    clsDialogoLotes(const clsDialogoLotes&) = delete;
    clsDialogoLotes& operator=(const clsDialogoLotes&) = delete;
    // `n` answers "<prefijo>1" ... "<prefijo>n", veterinarian V001.
    void pLotes(int n, const QString& prefijo = QStringLiteral("R"));

private:
    std::function<void()> m_repone;  // puts back the dialog replaced
};
