/*
 * Helpers for windows that gather entry lines in a list: number fields that remember the exact
 * value behind their text, the display order, the grid fill, and the confirmed save with its
 * progress bar. Sorting never moves the caller's lines; it yields positions into the list, and the
 * grid fill hands them back so that a row can be traced to its line. Those positions hold only
 * until the list changes, so the grid has to be filled again after a line is added or removed.
 */
#include "common/Avisos.h"
#include "framework/ui/DialogosNucleo.h"
#include "movements/entradas/ui/LineasAlta.h"

#include <QLineEdit>
#include <QProgressBar>
#include <algorithm>

#include "framework/ui/CuerpoConsulta.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "framework/RutinasForm.h"
#include "framework/ui/IconosPrograma.h"
#include "platform/ui/clsReportControl.h"

// The remembered value counts only while the text matches exactly. 12.3456 shown with two decimals
// gives 12.3456 back until the user edits the field; after that the trimmed text is read, with
// fValorNumero as the fallback.
double clsCamposNumero::fNumero(int i, const QString& texto) const {
    const auto it = m_numeros.constFind(i);
    if (it != m_numeros.constEnd() && it->first == texto) return it->second;
    double v = 0;
    return fNumeroTecleado(texto.trimmed(), v) ? v : fValorNumero(texto.trimmed());
}

void clsCamposNumero::pPon(int i, QLineEdit* campo, double v, const QString& formato) {
    campo->setText(fFormatoNumero(v, formato));
    // The text is read back from the field because a QLineEdit may cut what it is given, and later
    // comparisons are made against the field's own text.
    m_numeros[i] = {campo->text(), v};
}

bool clsCamposNumero::fEsNumero(int i, const QString& texto) const {
    double tecleado = 0;
    if (fNumeroTecleado(texto, tecleado)) return true;
    const auto it = m_numeros.constFind(i);
    return it != m_numeros.constEnd() && it->first == texto;
}

QVector<int> fOrdenAltas(const QVector<tLineaAlta>& lineas, bool porAbre) {
    QVector<int> orden(lineas.size());
    for (int i = 0; i < orden.size(); ++i) orden[i] = i;
    // The keys are compared as text, so short number "10" comes before "9".
    std::stable_sort(orden.begin(), orden.end(), [&](int a, int b) {
        return porAbre ? lineas[a].NumAbre < lineas[b].NumAbre : lineas[a].Codigo < lineas[b].Codigo;
    });
    return orden;
}

QVector<tLineaAlta> fLineasParaLibro(const QVector<tLineaAlta>& lineas, bool porAbre) {
    QVector<int> orden = fOrdenAltas(lineas, porAbre);
    // The sort by farm must come second and be stable: that is what keeps the chosen order inside
    // each farm.
    std::stable_sort(orden.begin(), orden.end(),
                     [&](int a, int b) { return lineas[a].IdExp.trimmed() < lineas[b].IdExp.trimmed(); });
    QVector<tLineaAlta> r;
    r.reserve(orden.size());
    for (int i : orden) r << lineas[i];
    return r;
}

QVector<int> pLlenaGridAltas(clsReportControl* grid, const QVector<tLineaAlta>& lineas, bool porAbre,
                             const std::function<QStringList(const tLineaAlta&)>& textos) {
    const QVector<int> orden = fOrdenAltas(lineas, porAbre);
    clsModeloReport* m = grid->fModelo();
    m->pInicia();
    m->pBorraFilas();
    for (int i : orden) {
        QVector<QString> t = textos(lineas[i]).toVector();
        // Copied before the last text is cleared, so that cell keeps its value and loses only its
        // caption.
        QVector<QVariant> valores(t.begin(), t.end());
        if (!t.isEmpty()) t.last().clear();  // the mark shows as its picture
        m->fAnadeFila(valores, t);
    }
    m->pPuebla();
    grid->pRedibuja();
    return orden;
}

void pMarcaLectorAltas(clsReportControl* grid, int columna) {
    grid->fModelo()->pMarcaColumna(columna, QStringLiteral("VERIFM90"), fIconoRecurso(QStringLiteral("VERIFM90")),
                                   QString());
}

bool fConfirmaGrabarAltas(int lineas) {
    auto si = [](const QString& mensaje) {
        return fMuestraMensaje(mensaje, QStringLiteral("ATENCIÓN"), Icono::Aviso, QString(), QString(), Boton::SiNo) ==
               Boton::Si;
    };
    // The second question appears only after a Yes to the first.
    return si(QStringLiteral("Va a incorporar en el Censo ") + QString::number(lineas) + QStringLiteral(" Animales")) &&
           si(QString::fromUtf8("Está Seguro de la Incorporación"));
}

bool fGrabaAltasConProgreso(const tCabeceraAlta& c, const QVector<tLineaAlta>& lineas, int animales,
                            const clsColeccion<clsGastosComunes>& gastos, QProgressBar* progreso) {
    progreso->setMaximum(int(lineas.size()));
    progreso->setValue(0);
    // the bar repaints without taking user input, so nothing else writes into the open unit
    clsAvisos avisos;
    const bool ok = pGrabaAltas(c, lineas, animales, gastos, avisos, [progreso](int n) {
        progreso->setValue(n);
        progreso->repaint();
    });
    // Notices gathered during the save are shown once it has returned, whether it succeeded or
    // failed.
    pMuestraAvisos(avisos);
    pTerminaProgreso(progreso, ok);
    return ok;
}
