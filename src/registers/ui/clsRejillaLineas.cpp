/*
 * Keeps typed lines as grid rows, with the model as their only store: fLineas reads them out and
 * pPonLineas replaces them all. fAnadeLinea adds a single line after fExisteLinea has compared it
 * with every row.
 */
#include "registers/ui/clsRejillaLineas.h"

#include "common/Mensajes.h"
#include "framework/ui/Formularios.h"

clsRejillaLineas::clsRejillaLineas(QWidget* parent) : clsReportControl(parent) {
    // the rows keep the order they were typed in: that order is stored
    setSortingEnabled(false);
    pFormateaGrid(this);
}

void clsRejillaLineas::pColumnas(const QStringList& captions, const QVector<int>& anchosTwips) {
    // A column without a width of its own gets 3000 twips: three captions with two widths leave
    // the third at 3000.
    for (int c = 0; c < captions.size(); ++c) fAnadeColumna(captions[c], anchosTwips.value(c, 3000));
}

QVector<QStringList> clsRejillaLineas::fLineas() const {
    QVector<QStringList> lineas;
    const clsModeloReport* m = fModelo();
    const int columnas = static_cast<int>(m->fColumnas().size());
    for (int f = 0; f < m->fNumFilas(); ++f) {
        QStringList l;
        for (int c = 0; c < columnas; ++c) l << m->fTexto(f, c);
        lineas << l;
    }
    return lineas;
}

// The given lines replace the current rows without the duplicate check of fAnadeLinea, so equal
// lines are all kept.
void clsRejillaLineas::pPonLineas(const QVector<QStringList>& lineas) {
    clsModeloReport* m = fModelo();
    m->pInicia();
    m->pBorraFilas();
    for (const QStringList& l : lineas) {
        QVector<QVariant> valores;
        for (const QString& t : l) valores << t;
        m->fAnadeFila(valores);
    }
    m->pPuebla();
}

void clsRejillaLineas::pVacia() { pPonLineas({}); }

bool clsRejillaLineas::fExisteLinea(const QStringList& valores) const {
    auto clave = [](const QStringList& l) {
        QStringList t;
        for (const QString& v : l) t << v.trimmed().toUpper();
        return t;
    };
    // The lists must also match in length. fLineas gives a cell for every column, so a line with
    // fewer values than columns matches no row; with one column, " ab" matches "AB ".
    const QStringList buscada = clave(valores);
    for (const QStringList& l : fLineas())
        if (clave(l) == buscada) return true;
    return false;
}

bool clsRejillaLineas::fAnadeLinea(const QStringList& valores) {
    if (fExisteLinea(valores)) {
        fMuestraMensaje(QStringLiteral("¡¡Linea ya Introducido en la salida!!.") + QStringLiteral("\r") +
                            QStringLiteral("Inserte otro de nuevo."),
                        QStringLiteral("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
        return false;
    }
    // The cells are stored as typed; trimming and capitals serve only for the comparison.
    QVector<QVariant> v;
    for (const QString& t : valores) v << t;
    fAnadeFila(v);
    pRedibuja();
    return true;
}

bool clsRejillaLineas::fBorraLineaActual(const QString& pregunta, const QString& titulo) {
    // The row is noted before the question, so the one removed is the one that had the focus when
    // it was asked.
    const int fila = fFilaActual();
    if (fila < 0) return false;
    if (fMuestraMensaje(pregunta, titulo, Icono::Aviso, QString(), QString(), Boton::SiNo) != Boton::Si) return false;
    fModelo()->pBorraFila(fila);
    return true;
}
