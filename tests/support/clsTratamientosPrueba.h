#pragma once
// Rows of the treatment tests written straight into the working farm (01): entry lines of
// animals, treatment rows, batch lines of one animal each, and the treatment book's counters.

#include <QDate>
#include <QString>

class clsConexionBD;

// Day n of 2024 (0: 01/01/2024).
QDate fDiaPrueba(int n);
// The entry line of an animal in the working farm (born 30 days before it entered).
bool fEntradaPrueba(const QString& codigo, const QString& guia, const QDate& alta, const QDate& nacimiento = QDate());
// A treatment row of the working farm (10 withdrawal days, 2 a head), not yet in the book
// unless a sheet is given.
bool fTratamientoPrueba(const QString& codigo, const QDate& fecha, const QString& medicamento = QStringLiteral("M001"),
                        const QString& receta = QStringLiteral("R1"), double hoja = 9999999, double orden = 9999999);
// `n` batch lines of one animal each ("ES" and six digits, its own guide), line i treated on day i.
bool fLineasSueltasPrueba(int n, int desde = 0);
// The working farm's treatment book counters, and their text "order|sheet".
bool fContadoresTratamientosPrueba(double orden, double hoja);
QString fContadoresTratamientos();
// A trigger `nombre` on `tabla` of the connection that refuses the inserts of the rows where
// `condicion` holds (SQL over NEW; empty: every row), on SQLite or PostgreSQL; and its removal.
bool fCreaRechazoPrueba(clsConexionBD& con, const QString& nombre, const QString& tabla,
                        const QString& condicion = QString());
bool fQuitaRechazoPrueba(clsConexionBD& con, const QString& nombre, const QString& tabla);
