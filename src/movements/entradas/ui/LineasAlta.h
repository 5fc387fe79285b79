#pragma once
// What the two entry windows share about their fields and grid: the number fields that keep
// the value they were shown from (so no round trip through their text), and the grid of the
// lines in the chosen display order.

#include <QHash>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

#include "framework/ui/ClasesQt.h"
#include "movements/entradas/GrabaAltas.h"

class clsCamposNumero {
public:
    // The value of field i: the one it was shown from while its text is unchanged, else what
    // the text reads as.
    double fNumero(int i, const QString& texto) const;
    // Shows v in the field in that format and keeps it.
    void pPon(int i, QLineEdit* campo, double v, const QString& formato);
    // The text is a number typed, or the text the field was shown with.
    bool fEsNumero(int i, const QString& texto) const;

private:
    QHash<int, QPair<QString, double>> m_numeros;
};

// The places of the lines in the order the window shows them: by ear tag or, with `porAbre`,
// by short number (equal ones as listed).
QVector<int> fOrdenAltas(const QVector<tLineaAlta>& lineas, bool porAbre);
// The lines as they go into the register book: farm by farm, each in the order shown, so the
// book's numbers follow the order the user chose.
QVector<tLineaAlta> fLineasParaLibro(const QVector<tLineaAlta>& lineas, bool porAbre);
// Fills the grid with the lines by ear tag or, with `porAbre`, by short number; each row's
// cells are `textos` of its line, the last one (the reader-file mark) as value only, for the
// grid's picture. Gives back the line's place in the list of each row.
QVector<int> pLlenaGridAltas(clsReportControl* grid, const QVector<tLineaAlta>& lineas, bool porAbre,
                             const std::function<QStringList(const tLineaAlta&)>& textos);
// The picture the grid's last column shows for a line missing from the reader file.
void pMarcaLectorAltas(clsReportControl* grid, int columna);

// The two confirmations of an entry's save ("Va a incorporar en el Censo …", "Está Seguro de
// la Incorporación"); true when both were answered Yes.
bool fConfirmaGrabarAltas(int lineas);
// The save of the lines with the window's progress bar; true when stored.
bool fGrabaAltasConProgreso(const tCabeceraAlta& cabecera, const QVector<tLineaAlta>& lineas, int animales,
                            const clsColeccion<clsGastosComunes>& gastos, QProgressBar* progreso);
