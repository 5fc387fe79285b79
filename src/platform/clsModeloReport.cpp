/*
 * Keeps a grid's records in memory and shows them to Qt views as a tree of groups, records and
 * child rows. A record is known by its number in load order, which also keys its colours, preview
 * text and children; cells lie either in flat row-by-row arrays or, in compact mode, in one coded
 * store per column. What is shown (m_vista, m_grupos, m_filasGrupos, m_lugar) is derived by
 * pReconstruye from the records, the filter, the sort column and the grouping columns. fFilaDe and
 * fGrupoDe turn a view index into a record or a group, and fIndiceDe goes back from a record to
 * its index. A load runs from pInicia to pPuebla, which shows it, or to pDescarta, which cuts it
 * away.
 */
#include "platform/clsModeloReport.h"

#include <QDateTime>
#include <QFont>
#include <QHash>
#include <algorithm>
#include <cstring>

namespace {
// Internal ids: 0 a top-level row; g + 1 a row of group g.
constexpr quintptr kRaiz = 0;
// A child record of record r: kHija | r.
constexpr quintptr kHija = quintptr(1) << (sizeof(quintptr) * 8 - 1);
// The top bit of the internal id marks a child row and the other bits hold its record: on a 64-bit
// build a child of record 5 carries 0x8000000000000005, far above any group's g + 1.
bool fEsHija(const QModelIndex& i) { return i.isValid() && (i.internalId() & kHija) != 0; }
int fPadreHija(const QModelIndex& i) { return static_cast<int>(i.internalId() & ~kHija); }
}  // namespace

clsModeloReport::clsModeloReport(QObject* parent) : QAbstractItemModel(parent) {}

// Gives back the new column's number. Records already held get an empty cell for it through
// pEnsancha, which does nothing when the rows are already that wide (a row may hold more cells
// than there are columns).
int clsModeloReport::fAnadeColumna(const QString& caption, int anchoTwips, bool redimensionable,
                                   Qt::Alignment alineacion) {
    beginResetModel();
    clsColumnaReport c;
    c.caption = caption;
    c.anchoTwips = anchoTwips;
    c.redimensionable = redimensionable;
    c.alineacion = alineacion;
    m_columnas.append(c);
    pEnsancha(static_cast<int>(m_columnas.size()));
    endResetModel();
    return static_cast<int>(m_columnas.size()) - 1;
}

void clsModeloReport::pColumnaCasilla(int columna, bool casilla) {
    if (columna < 0 || columna >= m_columnas.size()) return;
    // From here on data gives no text for the column's cells, but a check state read from their
    // value as a bool, and setData and flags let the user toggle it.
    m_columnas[columna].casilla = casilla;
    emit headerDataChanged(Qt::Horizontal, columna, columna);
}

// The rows' colours and styles, the groups and the order shown: a load or a new set of columns
// starts without them.
void clsModeloReport::pVaciaVista() {
    // The grouping columns, the sort column and the table of styles are left alone: a new load is
    // grouped and sorted as the last one, and style numbers already handed out still hold.
    m_estilos.clear();
    m_colores.clear();
    m_previas.clear();
    m_hijas.clear();
    m_vista.clear();
    m_grupos.clear();
    m_filasGrupos.clear();
    m_piesGrupo.clear();
    m_raiz.clear();
    m_lugar.clear();
}

// Takes the model back to no columns, no records and the flat layout. The formats go too, so
// numbers got from fFormato must be asked for again; the style table and the marks stay.
void clsModeloReport::pBorraColumnas() {
    beginResetModel();
    m_columnas.clear();
    m_ancho = m_numFilas = 0;
    m_compacta = false;
    m_compactas.clear();
    m_filaAbierta = -1;
    m_abierta.clear();
    m_cadenas.clear();
    m_otros.clear();
    m_formatos.clear();
    m_valores.clear();
    m_textos.clear();
    pVaciaVista();
    m_columnasGrupo.clear();
    m_orden = -1;
    m_filtro = nullptr;
    m_pie0.clear();
    endResetModel();
}

void clsModeloReport::pInicia() {
    // While this is set, added records and children are not announced to the views; the record
    // count noted next is where pDescarta cuts back to.
    m_enCarga = true;
    m_inicioCarga = m_numFilas;
}

// Ends a load and makes its records visible in one reset. It is also the way to place the records
// anew when the grouping changes, a record is deleted, or one is added to a sorted, grouped or
// filtered grid.
void clsModeloReport::pPuebla() {
    pCierraFila();
    m_enCarga = false;
    beginResetModel();
    pReconstruye();
    endResetModel();
}

// Makes every record at least this many cells wide; it never narrows. In the flat layout a cell's
// position depends on the width, so all of them move: going from 2 to 3 cells, the first cell of
// record 1 goes from position 2 to 3. Pointers into the cells are void afterwards.
void clsModeloReport::pEnsancha(int ancho) {
    if (ancho <= m_ancho) return;
    const int filas = fNumFilas();
    if (m_compacta) {
        // the new columns' cells empty (the number of the empty cell is 0)
        m_compactas.resize(ancho);
        // Each new column must start with as many records as the others, since they are all read
        // by the same record number.
        for (int c = m_ancho; c < ancho; ++c) m_compactas[c].codigos1.resize(filas, 0);
        // The open record lives outside the columns and has to grow with them.
        if (m_filaAbierta >= 0) m_abierta.resize(ancho);
        m_ancho = ancho;
        return;
    }
    if (filas > 0) {
        QVector<QVariant> valores(qsizetype(filas) * ancho);
        QVector<QString> textos(qsizetype(filas) * ancho);
        for (int r = 0; r < filas; ++r)
            for (int c = 0; c < m_ancho; ++c) {
                valores[qsizetype(r) * ancho + c] = std::move(m_valores[qsizetype(r) * m_ancho + c]);
                textos[qsizetype(r) * ancho + c] = std::move(m_textos[qsizetype(r) * m_ancho + c]);
            }
        m_valores = std::move(valores);
        m_textos = std::move(textos);
        // The styles are absent until a cell gets one; once there, they must keep the same layout
        // as the values, because both are read at the same position.
        if (!m_estilos.isEmpty()) {
            QVector<quint16> estilos(qsizetype(filas) * ancho, 0);
            for (int r = 0; r < filas; ++r)
                for (int c = 0; c < m_ancho; ++c)
                    estilos[qsizetype(r) * ancho + c] = m_estilos[qsizetype(r) * m_ancho + c];
            m_estilos = std::move(estilos);
        }
    }
    m_ancho = ancho;
}

// Gives a reference so that sorting compares values without copying them; it holds until the cells
// are next resized. Out of range, or in compact mode, it is a shared null value.
const QVariant& clsModeloReport::fCeldaPlana(int r, int c) const {
    static const QVariant nada;
    if (m_compacta || r < 0 || r >= fNumFilas() || c < 0 || c >= m_ancho) return nada;
    return m_valores[qsizetype(r) * m_ancho + c];
}

QVariant clsModeloReport::fCelda(int r, int c) const {
    if (!m_compacta) return fCeldaPlana(r, c);
    if (r < 0 || r >= fNumFilas() || c < 0 || c >= m_ancho) return QVariant();
    return fValorCompacta(fCeldaCompacta(r, c));
}

// The low four bits of clase tell how to read dato: the bits of a double, a Julian day number, or
// a position in m_cadenas or m_otros. The high four bits are the format's number and play no part
// here.
QVariant clsModeloReport::fValorCompacta(const CeldaCompacta& k) const {
    switch (k.clase & 0x0f) {
    case kNumero: {
        double v;
        std::memcpy(&v, &k.dato, sizeof v);
        return QVariant(v);
    }
    case kDia: return QVariant(QDate::fromJulianDay(qint64(k.dato)));
    case kCadena: return QVariant(m_cadenas[qsizetype(k.dato)]);
    case kOtro: return m_otros[qsizetype(k.dato)];
    default: return QVariant();
    }
}

// The first that applies wins: the cell's own text, its format applied to the value, the stored
// string, the value's usual text.
QString clsModeloReport::fTextoCompacta(int r, int c) const {
    const CeldaCompacta k = fCeldaCompacta(r, c);
    // texto is held plus one so that 0 can mean "no text of its own": 8 here is string 7.
    if (k.texto != 0) return m_cadenas[qsizetype(k.texto) - 1];
    const int formato = k.clase >> 4;
    if (formato > 0 && formato <= m_formatos.size()) return m_formatos[formato - 1](fValorCompacta(k));
    if ((k.clase & 0x0f) == kCadena) return m_cadenas[qsizetype(k.dato)];
    return fValorCompacta(k).toString();
}

// The layout can be changed only while there are no records, as nothing converts cells from one
// layout to the other.
void clsModeloReport::pCompacta(bool compacta) {
    if (compacta == m_compacta || m_numFilas > 0) return;
    m_compacta = compacta;
    const int ancho = m_ancho;
    // With the width at 0, pEnsancha makes the columns again in the new layout; with the old width
    // it would return at once.
    m_ancho = 0;
    m_valores.clear();
    m_textos.clear();
    m_estilos.clear();
    m_compactas.clear();
    m_filaAbierta = -1;
    pEnsancha(ancho);
}

// Gives the number to pass with a value, counted from 1. The number has four bits in a cell and 0
// means no format, so 15 fit; a sixteenth gets 0 and its cells show the value's usual text.
int clsModeloReport::fFormato(std::function<QString(const QVariant&)> formato) {
    if (m_formatos.size() >= 15) return 0;
    m_formatos.append(std::move(formato));
    return static_cast<int>(m_formatos.size());
}

namespace {
// A column grown by an eighth when full (not doubled): a grid of a million records holds little
// room it does not use.
template <typename T>
void pCrece(QVector<T>& v) {
    // A full column of 8000 gets room for 8000 + 1000 + 1024 = 10024; the fixed 1024 spares small
    // columns a run of tiny steps.
    if (v.size() == v.capacity()) v.reserve(v.size() + v.size() / 8 + 1024);
}
}  // namespace

// Gives the position in m_cadenas of a text, adding it if need be. In a coded column equal texts
// must get the same position: cells are compared by their numbers, and a second copy of a text
// would make a second entry in the column's table.
quint32 clsModeloReport::fCadena(ColumnaCompacta& k, const QString& t) {
    if (!k.suelta) {
        // a coded column knows every text it holds; a run of one text is not looked up
        if (k.ultimaCadena != 0) {
            const QString& hecha = m_cadenas[qsizetype(k.ultimaCadena) - 1];
            // Qt holds a null string and an empty one to be equal, yet they must stay apart here,
            // so nullness is compared first.
            if (hecha.isNull() == t.isNull() && hecha == t) return k.ultimaCadena - 1;
        }
        const quint32 i = fCadenaCodificada(k, t);
        k.ultimaCadena = i + 1;
        return i;
    }
    // A loose column looks only among the last eight texts it added, so a text may be stored more
    // than once; that costs room but changes nothing read, as its cells are not looked up by
    // content.
    for (const quint32 r : k.recientes)
        if (r != 0) {
            const QString& hecha = m_cadenas[qsizetype(r) - 1];
            if (hecha.isNull() == t.isNull() && hecha == t) return r - 1;
        }
    m_cadenas.append(t);
    const quint32 i = quint32(m_cadenas.size() - 1);
    // Kept plus one, 0 being a slot not yet used; the eight slots are overwritten in turn.
    k.recientes[k.siguiente] = i + 1;
    k.siguiente = (k.siguiente + 1) % 8;
    return i;
}

quint32 clsModeloReport::fCadenaCodificada(ColumnaCompacta& k, const QString& t) {
    // The null text has its own slot because the hash would take it for the empty one. The slot
    // too is position plus one: the size after the append.
    if (t.isNull()) {
        if (k.nula == 0) {
            m_cadenas.append(t);
            k.nula = quint32(m_cadenas.size());
        }
        return k.nula - 1;
    }
    const auto i = k.cadenas.constFind(t);
    if (i != k.cadenas.constEnd()) return *i;
    m_cadenas.append(t);
    return *k.cadenas.insert(t, quint32(m_cadenas.size() - 1));
}

// A coded record is one small number into the table of distinct cells. A loose one is put together
// from parallel arrays, of which altos, textos and estilos exist only once some cell needed them;
// when absent they stand for 0.
clsModeloReport::CeldaCompacta clsModeloReport::fLeeColumna(const ColumnaCompacta& k, int r) {
    if (!k.suelta) return k.tabla[k.ancha ? k.codigos2[r] : k.codigos1[r]];
    CeldaCompacta c;
    // Values under 2^32, such as string positions and present-day Julian days, need no high half.
    // The double 1.0 does: its bits 0x3FF0000000000000 are split into 0x3FF00000 above and 0
    // below.
    c.dato = k.altos.isEmpty() ? quint64(k.datos[r]) : quint64(k.datos[r]) | (quint64(k.altos[r]) << 32);
    c.clase = k.clases[r];
    if (!k.textos.isEmpty()) c.texto = k.textos[r];
    if (!k.estilos.isEmpty()) c.estilo = k.estilos[r];
    return c;
}

// Writes a whole cell to a record that must already be there (pAnadeAColumna makes it). In a coded
// column the cell is found in the table or added to it, and only its code is stored; when the
// table is full the column turns loose for good, until it is emptied.
void clsModeloReport::pEscribeColumna(ColumnaCompacta& k, int r, const CeldaCompacta& c) {
    if (!k.suelta) {
        quint32 codigo = k.codigoUltima;
        // A cell equal to the last one written keeps its code without a look-up, which makes runs
        // of equal values cheap.
        if (!(c == k.ultima)) {
            const auto i = k.enTabla.constFind(c);
            if (i != k.enTabla.constEnd()) {
                codigo = *i;
            } else if (k.tabla.size() < kMaxTabla) {
                // The code is the place the cell is about to take in the table, so this must be
                // read before the append.
                codigo = quint32(k.tabla.size());
                k.tabla.append(c);
                k.enTabla.insert(c, codigo);
                // Codes 0 to 255 fit a byte; the 257th distinct cell gets code 256, and all the
                // codes so far are copied to two-byte ones before it is written.
                if (!k.ancha && codigo > 0xff) {
                    // more than a byte can number: two bytes a record
                    k.codigos2.reserve(k.codigos1.capacity());
                    for (const quint8 n : std::as_const(k.codigos1)) k.codigos2.append(n);
                    // A new vector is assigned, rather than the old one resized, so that its
                    // memory is given back.
                    k.codigos1 = QVector<quint8>();
                    k.ancha = true;
                }
            } else {
                pSueltaColumna(k);
                // The column is loose by now, so this call takes the other branch and goes no
                // deeper.
                pEscribeColumna(k, r, c);
                return;
            }
            k.ultima = c;
            k.codigoUltima = codigo;
        }
        if (k.ancha) k.codigos2[r] = quint16(codigo);
        else k.codigos1[r] = quint8(codigo);
        return;
    }
    k.datos[r] = quint32(c.dato);
    // The first cell with a high half makes the array for all the records, with 0 for those
    // already written.
    if ((c.dato >> 32) != 0 && k.altos.isEmpty()) k.altos.resize(k.datos.size(), 0);
    // Once the array is there it is written even with 0, or a smaller value would keep the high
    // half of the one it replaces. The texts and styles below follow the same rule.
    if (!k.altos.isEmpty()) k.altos[r] = quint32(c.dato >> 32);
    k.clases[r] = c.clase;
    if (c.texto != 0 && k.textos.isEmpty()) k.textos.resize(k.datos.size(), 0);
    if (!k.textos.isEmpty()) k.textos[r] = c.texto;
    if (c.estilo != 0 && k.estilos.isEmpty()) k.estilos.resize(k.datos.size(), 0);
    if (!k.estilos.isEmpty()) k.estilos[r] = c.estilo;
}

// Turns a coded column into parallel arrays, reading each record by its code and writing it whole.
// String positions stay as they are, since m_cadenas is shared; the table and the column's
// look-ups are dropped with the old form.
void clsModeloReport::pSueltaColumna(ColumnaCompacta& k) {
    const qsizetype filas = k.ancha ? k.codigos2.size() : k.codigos1.size();
    ColumnaCompacta suelta;
    suelta.suelta = true;
    // The two arrays each loose column has are sized first: pEscribeColumna writes by record
    // number, and it sizes the optional ones after datos.
    suelta.datos.resize(filas, 0);
    suelta.clases.resize(filas, 0);
    for (qsizetype r = 0; r < filas; ++r) pEscribeColumna(suelta, int(r), fLeeColumna(k, int(r)));
    k = std::move(suelta);
}

// Adds one empty record at the end of the column, code 0 or kNada according to its form. An
// optional array grows only if it exists, so that it stays as long as datos.
void clsModeloReport::pAnadeAColumna(ColumnaCompacta& k) {
    if (!k.suelta) {
        if (k.ancha) {
            pCrece(k.codigos2);
            k.codigos2.append(0);
        } else {
            pCrece(k.codigos1);
            k.codigos1.append(0);
        }
        return;
    }
    pCrece(k.datos);
    k.datos.append(0);
    if (!k.altos.isEmpty()) {
        pCrece(k.altos);
        k.altos.append(0);
    }
    pCrece(k.clases);
    k.clases.append(kNada);
    if (!k.textos.isEmpty()) {
        pCrece(k.textos);
        k.textos.append(0);
    }
    if (!k.estilos.isEmpty()) {
        pCrece(k.estilos);
        k.estilos.append(0);
    }
}

void clsModeloReport::pRecortaColumna(ColumnaCompacta& k, int filas) {
    // The arrays of the form not in use are empty, and qMin keeps them so; a plain resize would
    // fill them with records. The table and the strings are not cut, so codes of the remaining
    // records still hold.
    k.codigos1.resize(qMin(k.codigos1.size(), qsizetype(filas)));
    k.codigos2.resize(qMin(k.codigos2.size(), qsizetype(filas)));
    k.datos.resize(qMin(k.datos.size(), qsizetype(filas)));
    if (!k.altos.isEmpty()) k.altos.resize(filas);
    k.clases.resize(qMin(k.clases.size(), qsizetype(filas)));
    if (!k.textos.isEmpty()) k.textos.resize(filas);
    if (!k.estilos.isEmpty()) k.estilos.resize(filas);
}

// The records after this one move down by one in the column, so each column must lose the same
// record in the same operation.
void clsModeloReport::pQuitaDeColumna(ColumnaCompacta& k, int fila) {
    if (!k.suelta) {
        if (k.ancha) k.codigos2.remove(fila);
        else k.codigos1.remove(fila);
        return;
    }
    k.datos.remove(fila);
    if (!k.altos.isEmpty()) k.altos.remove(fila);
    k.clases.remove(fila);
    if (!k.textos.isEmpty()) k.textos.remove(fila);
    if (!k.estilos.isEmpty()) k.estilos.remove(fila);
}

void clsModeloReport::pVaciaColumna(ColumnaCompacta& k) {
    // a coded column keeps its records' room for the next load
    QVector<quint8> codigos = std::move(k.codigos1);
    // Resizing to 0 keeps the capacity, which clearing would give back; everything else, the table
    // included, starts as in a new column.
    codigos.resize(0);
    k = ColumnaCompacta();
    k.codigos1 = std::move(codigos);
}

// The record being filled is read from m_abierta; its place in the columns is still empty until
// pCierraFila writes it.
clsModeloReport::CeldaCompacta clsModeloReport::fCeldaCompacta(int r, int c) const {
    return r == m_filaAbierta ? m_abierta[c] : fLeeColumna(m_compactas[c], r);
}

void clsModeloReport::pPonCeldaCompacta(int r, int c, const CeldaCompacta& celda) {
    if (r == m_filaAbierta) m_abierta[c] = celda;
    else pEscribeColumna(m_compactas[c], r, celda);
}

// Writes the open record to its columns, each cell once and complete. A cell is filled in steps
// (value, text, style), and writing each step to a coded column would put half-made cells in its
// table and fill it sooner.
void clsModeloReport::pCierraFila() {
    if (m_filaAbierta < 0) return;
    const int r = m_filaAbierta;
    m_filaAbierta = -1;
    for (int c = 0; c < m_compactas.size(); ++c) pEscribeColumna(m_compactas[c], r, m_abierta[c]);
}

void clsModeloReport::pPonCompacta(int r, int c, quint8 clase, quint64 dato, int formato) {
    // The cell is read first to keep its own text and style. A text set before therefore still
    // hides the new value until pTextoCompacta changes it.
    CeldaCompacta k = fCeldaCompacta(r, c);
    k.dato = dato;
    // Format 3 gives clase | 0x30. A number out of range is brought to the nearest of 0 and 15, so
    // it cannot spill over the kind's bits.
    k.clase = quint8(clase | (qBound(0, formato, 15) << 4));
    pPonCeldaCompacta(r, c, k);
}

// Doubles, days and strings are stored in the cell's own form. Any other type, such as an int or a
// bool, is kept as it came in m_otros, one more entry for each write, so that fCelda gives back
// the same type.
void clsModeloReport::pPonValorCompacta(int r, int c, const QVariant& v, int formato) {
    switch (v.typeId()) {
    case QMetaType::UnknownType: pPonCompacta(r, c, kNada, 0, formato); return;
    case QMetaType::Double: {
        const double d = v.toDouble();
        quint64 dato;
        std::memcpy(&dato, &d, sizeof dato);
        pPonCompacta(r, c, kNumero, dato, formato);
        return;
    }
    case QMetaType::QDate: pPonCompacta(r, c, kDia, quint64(v.toDate().toJulianDay()), formato); return;
    case QMetaType::QString: pPonCompacta(r, c, kCadena, fCadena(m_compactas[c], v.toString()), formato); return;
    default:
        m_otros.append(v);
        pPonCompacta(r, c, kOtro, quint64(m_otros.size() - 1), formato);
    }
}

void clsModeloReport::pTextoCompacta(int r, int c, const QString& t) {
    CeldaCompacta k = fCeldaCompacta(r, c);
    // A null text takes away the cell's own, and the value shows again; an empty one that is not
    // null is stored, and shows as blank.
    k.texto = t.isNull() ? 0 : fCadena(m_compactas[c], t) + 1;
    pPonCeldaCompacta(r, c, k);
}

void clsModeloReport::pEstiloCompacta(int r, int c, int estilo) {
    // A number that fEstilo did not give is ignored and the cell keeps its style.
    if (estilo < 0 || estilo >= m_tablaEstilos.size()) return;
    CeldaCompacta k = fCeldaCompacta(r, c);
    k.estilo = static_cast<quint16>(estilo);
    pPonCeldaCompacta(r, c, k);
}

// Opens a record for filling and gives a handle to it. The order matters: the last record is
// closed, the columns are widened while they all hold m_numFilas records, then each grows by one,
// and only then is the record counted.
clsModeloReport::CeldasCompactas clsModeloReport::fNuevaFilaCompacta(int ancho) {
    pCierraFila();
    pEnsancha(ancho);
    for (ColumnaCompacta& k : m_compactas) pAnadeAColumna(k);
    m_filaAbierta = m_numFilas;
    m_abierta.fill(CeldaCompacta(), m_ancho);
    ++m_numFilas;
    // The handle holds a record number, not pointers: writes through it go to m_abierta while the
    // record is open, and to the columns once it is closed. Deleting an earlier record makes the
    // number point elsewhere.
    return CeldasCompactas{this, m_numFilas - 1};
}

// Stores the double's bits directly, with no QVariant made on the way.
void clsModeloReport::CeldasCompactas::pValor(int c, double v, int formato) const {
    quint64 dato;
    std::memcpy(&dato, &v, sizeof dato);
    modelo->pPonCompacta(fila, c, kNumero, dato, formato);
}
void clsModeloReport::CeldasCompactas::pValor(int c, const QDate& v, int formato) const {
    modelo->pPonCompacta(fila, c, kDia, quint64(v.toJulianDay()), formato);
}
void clsModeloReport::CeldasCompactas::pValor(int c, const QString& v, int formato) const {
    // The string's position comes from this column's own look-up, which is what keeps equal cells
    // equal in its table.
    modelo->pPonCompacta(fila, c, kCadena, modelo->fCadena(modelo->m_compactas[c], v), formato);
}
void clsModeloReport::CeldasCompactas::pValor(int c, const QVariant& v, int formato) const {
    modelo->pPonValorCompacta(fila, c, v, formato);
}
void clsModeloReport::CeldasCompactas::pTexto(int c, const QString& t) const { modelo->pTextoCompacta(fila, c, t); }
void clsModeloReport::CeldasCompactas::pEstilo(int c, int estilo) const { modelo->pEstiloCompacta(fila, c, estilo); }

// The text shown for a cell. In the flat layout a null text falls back to the value's, while an
// empty one that is not null shows as blank.
QString clsModeloReport::fTextoCelda(int r, int c) const {
    if (r < 0 || r >= fNumFilas() || c < 0 || c >= m_ancho) return QString();
    if (m_compacta) return fTextoCompacta(r, c);
    const qsizetype i = qsizetype(r) * m_ancho + c;
    return m_textos[i].isNull() ? m_valores[i].toString() : m_textos[i];
}

// Adds a record to the flat layout and gives pointers to its cells for direct filling. They hold
// until the next record or a widening, either of which may move the arrays; with 3 cells a row,
// record 4 starts at position 12.
clsModeloReport::Celdas clsModeloReport::fNuevaFila(int ancho) {
    Q_ASSERT(!m_compacta);
    pEnsancha(ancho);
    // Worked out after pEnsancha, which may have changed the width.
    const qsizetype inicio = qsizetype(m_numFilas) * m_ancho;
    m_valores.resize(inicio + m_ancho);
    m_textos.resize(inicio + m_ancho);
    if (!m_estilos.isEmpty()) m_estilos.resize(inicio + m_ancho, 0);
    ++m_numFilas;
    return Celdas{m_valores.data() + inicio, m_textos.data() + inicio, this, inicio};
}

// Drops the records added since pInicia. They are not in m_vista before pPuebla, so no view has to
// be told.
void clsModeloReport::pDescarta() {
    m_enCarga = false;
    // An open record of this load is forgotten unwritten; one opened before it is kept, and closed
    // on the next line.
    if (m_filaAbierta >= m_inicioCarga) m_filaAbierta = -1;
    pCierraFila();
    if (m_inicioCarga >= m_numFilas) return;
    m_numFilas = m_inicioCarga;
    for (ColumnaCompacta& k : m_compactas) pRecortaColumna(k, m_numFilas);
    if (!m_compacta) {
        m_valores.resize(qsizetype(m_numFilas) * m_ancho);
        m_textos.resize(qsizetype(m_numFilas) * m_ancho);
        if (!m_estilos.isEmpty()) m_estilos.resize(qsizetype(m_numFilas) * m_ancho);
    }
    // What is kept by record number must go with the records, or the next ones to take those
    // numbers would inherit their colours, previews and children.
    for (auto i = m_colores.begin(); i != m_colores.end();)
        i = i.key() >= m_numFilas ? m_colores.erase(i) : std::next(i);
    for (auto i = m_previas.begin(); i != m_previas.end();)
        i = i.key() >= m_numFilas ? m_previas.erase(i) : std::next(i);
    for (auto i = m_hijas.begin(); i != m_hijas.end();)
        i = i.key() >= m_numFilas ? m_hijas.erase(i) : std::next(i);
}

// Adds one record in either layout and gives its number. Values missing up to the row's width are
// null; columns without a given text show the text of their value.
int clsModeloReport::fAnadeFila(const QVector<QVariant>& valores, const QVector<QString>& textos) {
    pEnsancha(qMax(static_cast<int>(valores.size()), static_cast<int>(m_columnas.size())));
    if (m_compacta) {
        const CeldasCompactas f = fNuevaFilaCompacta(m_ancho);
        for (int c = 0; c < m_ancho; ++c) {
            f.pValor(c, valores.value(c));
            if (c < textos.size()) f.pTexto(c, textos[c].isNull() ? QStringLiteral("") : textos[c]);
        }
    } else {
        const Celdas f = fNuevaFila(m_ancho);
        for (int c = 0; c < m_ancho; ++c) {
            f.valores[c] = valores.value(c);
            // a text given null shows nothing (a null cell text would show the value's)
            if (c < textos.size()) f.textos[c] = textos[c].isNull() ? QStringLiteral("") : textos[c];
        }
    }
    const int n = m_numFilas - 1;
    if (!m_enCarga) {
        // With no grouping, sort or filter the records are shown in load order, so the new one
        // goes at the end and a single insertion is told to the views. The footer, if there is
        // one, moves down by itself, as fFilaPie counts m_vista.
        if (m_columnasGrupo.isEmpty() && m_orden < 0 && !m_filtro) {
            beginInsertRows(QModelIndex(), n, n);
            m_vista.append(n);
            m_lugar.append({-1, n});
            endInsertRows();
        } else {
            // Elsewhere its place depends on the other records, so the view is rebuilt.
            pPuebla();
        }
    }
    return n;
}

// Empties the records but keeps the columns, the formats, the sort, the grouping and the grid's
// footer for the next load.
void clsModeloReport::pBorraFilas() {
    beginResetModel();
    // the cells' memory stays for the next load (no fresh memory to fetch)
    m_numFilas = 0;
    m_filaAbierta = -1;
    for (ColumnaCompacta& k : m_compactas) pVaciaColumna(k);
    m_cadenas.clear();
    m_otros.clear();
    m_valores.resize(0);
    m_textos.resize(0);
    pVaciaVista();
    // A filter speaks of record numbers, which will mean other records after the next load.
    m_filtro = nullptr;
    endResetModel();
}

// Later records take the number before theirs, so everything kept by number is shifted too:
// deleting 3 drops key 3 and turns key 5 into 4. Record numbers held by callers have to be
// adjusted likewise. The filter goes, and the view is rebuilt with all the remaining records.
void clsModeloReport::pBorraFila(int fila) {
    if (fila < 0 || fila >= fNumFilas()) return;
    // Closed before the shift, as the open record is known by a number that may change.
    pCierraFila();
    for (ColumnaCompacta& k : m_compactas) pQuitaDeColumna(k, fila);
    if (!m_compacta) {
        m_valores.remove(qsizetype(fila) * m_ancho, m_ancho);
        m_textos.remove(qsizetype(fila) * m_ancho, m_ancho);
    }
    if (!m_estilos.isEmpty()) m_estilos.remove(qsizetype(fila) * m_ancho, m_ancho);
    --m_numFilas;
    QHash<int, Colores> colores;
    for (auto i = m_colores.cbegin(); i != m_colores.cend(); ++i)
        if (i.key() != fila) colores.insert(i.key() > fila ? i.key() - 1 : i.key(), i.value());
    m_colores = std::move(colores);
    QHash<int, QString> previas;
    for (auto i = m_previas.cbegin(); i != m_previas.cend(); ++i)
        if (i.key() != fila) previas.insert(i.key() > fila ? i.key() - 1 : i.key(), i.value());
    m_previas = std::move(previas);
    QHash<int, QVector<clsFilaReport>> hijas;
    for (auto i = m_hijas.cbegin(); i != m_hijas.cend(); ++i)
        if (i.key() != fila) hijas.insert(i.key() > fila ? i.key() - 1 : i.key(), i.value());
    m_hijas = std::move(hijas);
    m_filtro = nullptr;  // its record numbers have moved
    pPuebla();
}

// Adds a child row under a record and gives its number among that record's children, which is also
// its row in the view. Its texts are settled here, once: the given one, blank if that is null, or
// the value's text where none was given.
int clsModeloReport::fAnadeHija(int fila, const QVector<QVariant>& valores, const QVector<QString>& textos,
                                const QColor& color) {
    if (fila < 0 || fila >= fNumFilas()) return -1;
    clsFilaReport h;
    h.valores = valores;
    h.texto = color;
    h.textos.resize(valores.size());
    for (int c = 0; c < valores.size(); ++c)
        h.textos[c] = c < textos.size() ? (textos[c].isNull() ? QStringLiteral("") : textos[c]) : valores[c].toString();
    // A whole reset, since the record may not be shown at all, or may stand inside a group.
    if (!m_enCarga) beginResetModel();
    QVector<clsFilaReport>& v = m_hijas[fila];
    v.append(h);
    if (!m_enCarga) endResetModel();
    return static_cast<int>(v.size()) - 1;
}

// An invalid colour when the record or the child does not exist, which data takes as no colour of
// its own.
QColor clsModeloReport::fColorHija(int fila, int hija) const {
    const auto it = m_hijas.constFind(fila);
    if (it == m_hijas.constEnd() || hija < 0 || hija >= it->size()) return QColor();
    return it->at(hija).texto;
}

QString clsModeloReport::fTextoHija(int fila, int hija, int columna) const {
    const auto it = m_hijas.constFind(fila);
    if (it == m_hijas.constEnd() || hija < 0 || hija >= it->size()) return QString();
    return it->at(hija).textos.value(columna);
}

// A copy of the record with the texts as shown, formats already applied, and the row's colours;
// changing it does not touch the model. An unknown record gives an empty one.
clsFilaReport clsModeloReport::fFila(int fila) const {
    clsFilaReport f;
    if (fila < 0 || fila >= fNumFilas()) return f;
    if (m_compacta) {
        f.valores.resize(m_ancho);
        for (int c = 0; c < m_ancho; ++c) f.valores[c] = fCelda(fila, c);
    } else {
        f.valores = m_valores.mid(qsizetype(fila) * m_ancho, m_ancho);
    }
    f.textos.resize(m_ancho);
    for (int c = 0; c < m_ancho; ++c) f.textos[c] = fTextoCelda(fila, c);
    const Colores colores = m_colores.value(fila);
    f.fondo = colores.fondo;
    f.texto = colores.texto;
    return f;
}

QVariant clsModeloReport::fValor(int fila, int columna) const { return fCelda(fila, columna); }

QString clsModeloReport::fTexto(int fila, int columna) const { return fTextoCelda(fila, columna); }

// Changes a cell in place. The record is not sorted, filtered or grouped again by its new value:
// it keeps its position until the next rebuild.
void clsModeloReport::pPonValor(int fila, int columna, const QVariant& valor, const QString& texto) {
    if (fila < 0 || fila >= fNumFilas() || columna < 0) return;
    // A column beyond the present width is accepted and widens all the records.
    pEnsancha(columna + 1);
    if (m_compacta) {
        pPonValorCompacta(fila, columna, valor, 0);
        pTextoCompacta(fila, columna, texto);
    } else {
        m_valores[qsizetype(fila) * m_ancho + columna] = valor;
        m_textos[qsizetype(fila) * m_ancho + columna] = texto.isNull() ? valor.toString() : texto;
    }
    const QModelIndex i = fIndiceDe(fila, columna);
    // A record that the filter hides, or that is still being loaded, has no valid index and
    // nothing is announced.
    if (i.isValid()) emit dataChanged(i, i);
}

// Sets both colours at once; when neither is valid the row's entry is removed. A cell whose style
// has a colour of its own shows that one instead.
void clsModeloReport::pColorFila(int fila, const QColor& fondo, const QColor& texto) {
    if (fila < 0 || fila >= fNumFilas()) return;
    if (fondo.isValid() || texto.isValid())
        m_colores.insert(fila, Colores{fondo, texto});
    else
        m_colores.remove(fila);
    const QModelIndex a = fIndiceDe(fila, 0), b = fIndiceDe(fila, columnCount() - 1);
    if (a.isValid()) emit dataChanged(a, b);
}

// Gives the number of a style, the same for equal styles. The table is searched from the start
// each time, so a load does better to ask once and keep the number.
int clsModeloReport::fEstilo(const clsEstiloCelda& estilo) {
    const int i = static_cast<int>(m_tablaEstilos.indexOf(estilo));
    if (i >= 0) return i;
    m_tablaEstilos.append(estilo);
    return static_cast<int>(m_tablaEstilos.size()) - 1;
}

void clsModeloReport::pEstiloEn(qsizetype celda, int estilo) {
    if (estilo < 0 || estilo >= m_tablaEstilos.size()) return;
    if (m_estilos.isEmpty()) {
        // Cells start at style 0, so setting it while no styles are stored needs no array; the
        // first other style makes one for all the records.
        if (estilo == 0) return;
        m_estilos.resize(qsizetype(m_numFilas) * m_ancho, 0);
    }
    if (celda >= 0 && celda < m_estilos.size()) m_estilos[celda] = static_cast<quint16>(estilo);
}

void clsModeloReport::pEstiloCelda(int fila, int columna, int estilo) {
    if (fila < 0 || fila >= fNumFilas() || columna < 0) return;
    pEnsancha(columna + 1);
    if (m_compacta) pEstiloCompacta(fila, columna, estilo);
    else pEstiloEn(qsizetype(fila) * m_ancho + columna, estilo);
    const QModelIndex i = fIndiceDe(fila, columna);
    if (i.isValid()) emit dataChanged(i, i);
}

clsEstiloCelda clsModeloReport::fEstiloCelda(int fila, int columna) const {
    if (fila < 0 || fila >= fNumFilas() || columna < 0 || columna >= m_ancho) return {};
    if (m_compacta) return m_tablaEstilos.value(fCeldaCompacta(fila, columna).estilo);
    if (m_estilos.isEmpty()) return {};
    return m_tablaEstilos.value(m_estilos[qsizetype(fila) * m_ancho + columna]);
}

// The preview text takes the place of the first column's text in data, without changing the cell's
// value; an empty text removes it.
void clsModeloReport::pPonPrevia(int fila, const QString& texto) {
    if (fila < 0 || fila >= fNumFilas()) return;
    if (texto.isEmpty()) m_previas.remove(fila);
    else m_previas.insert(fila, texto);
    const QModelIndex i = fIndiceDe(fila, 0);
    if (i.isValid()) emit dataChanged(i, i);
}

void clsModeloReport::pMarcaColumna(int columna, const QVariant& valor, const QIcon& icono, const QString& tip) {
    // Marks are tried in the order they were added, and the first whose column and value match
    // gives the cell its icon and tip.
    m_marcas.append({columna, valor, icono, tip});
}

// A negative column means no grouping.
void clsModeloReport::pAgrupa(int columna) { pAgrupa(columna >= 0 ? QVector<int>{columna} : QVector<int>{}); }

void clsModeloReport::pAgrupa(const QVector<int>& columnas) {
    // The columns go from the outermost level to the innermost, and their order decides how the
    // groups nest.
    m_columnasGrupo = columnas;
    pPuebla();
}

QString clsModeloReport::fCaption(int grupo) const {
    // A caption "Lote" with the key "7" gives "Lote: 7", and so does a caption "Lote: ".
    const Grupo& g = m_grupos[grupo];
    // a grouping column without a caption shows only the group's key
    const QString caption = m_columnas.value(m_columnasGrupo.value(g.nivel)).caption;
    if (caption.isEmpty()) return g.clave;
    // a caption that ends in its own ": " is followed by the key straight away
    if (caption.endsWith(QStringLiteral(": "))) return caption + g.clave;
    return caption + QStringLiteral(": ") + g.clave;
}

// The number here is the group's place among the top-level groups as shown, not its position in
// m_grupos; m_raiz turns one into the other.
QString clsModeloReport::fCaptionGrupo(int grupo) const {
    if (grupo < 0 || grupo >= m_raiz.size()) return QString();
    return fCaption(m_raiz[grupo]);
}

// 0 for the outermost groups, -1 for a row that is not a group.
int clsModeloReport::fNivelGrupo(const QModelIndex& i) const {
    const int g = fGrupoDe(i);
    return g < 0 ? -1 : m_grupos[g].nivel;
}

// The footer comes right after the last top-level row, so its row is the number of those rows:
// records when there is no grouping, else top-level groups.
int clsModeloReport::fFilaPie() const {
    return m_columnasGrupo.isEmpty() ? static_cast<int>(m_vista.size()) : static_cast<int>(m_raiz.size());
}

void clsModeloReport::pPonPie(int columna, const QString& texto, Qt::Alignment alineacion) {
    if (columna < 0 || columna >= m_columnas.size()) return;
    const bool avisa = !m_enCarga;
    const int fila = fFilaPie();
    // The first text makes the whole footer row appear. The insertion is announced before m_pie0
    // is filled, because rowCount counts the row as soon as m_pie0 is not empty.
    if (m_pie0.isEmpty()) {
        if (avisa) beginInsertRows(QModelIndex(), fila, fila);
        m_pie0.fill({QString(), Qt::AlignLeft | Qt::AlignVCenter}, m_columnas.size());
        m_pie0[columna] = {texto, alineacion};
        if (avisa) endInsertRows();
        return;
    }
    m_pie0[columna] = {texto, alineacion};
    if (avisa) emit dataChanged(createIndex(fila, columna, kRaiz), createIndex(fila, columna, kRaiz));
}

void clsModeloReport::pBorraPie() {
    if (m_pie0.isEmpty()) return;
    const bool avisa = !m_enCarga;
    const int fila = fFilaPie();
    if (avisa) beginRemoveRows(QModelIndex(), fila, fila);
    m_pie0.clear();
    if (avisa) endRemoveRows();
}

// The parent id is tested as well as the row, since a row inside a group may have the same row
// number.
bool clsModeloReport::fEsPie(const QModelIndex& i) const {
    return i.isValid() && !m_pie0.isEmpty() && i.internalId() == kRaiz && i.row() == fFilaPie();
}

// Below 0, 0 or above 0 as a comes before, with or after b. Nulls come before any value and are
// equal to each other, so a mixed column still has one consistent order.
int clsModeloReport::fCompara(const QVariant& a, const QVariant& b) {
    if (a.isNull() || b.isNull()) return a.isNull() == b.isNull() ? 0 : (a.isNull() ? -1 : 1);
    const int ta = a.typeId(), tb = b.typeId();
    auto esNumero = [](int t) {
        return t == QMetaType::Int || t == QMetaType::LongLong || t == QMetaType::Double || t == QMetaType::UInt ||
               t == QMetaType::ULongLong || t == QMetaType::Float || t == QMetaType::Bool;
    };
    if (esNumero(ta) && esNumero(tb)) {
        // Compared as doubles, so that an int and a double in the same column are ordered by their
        // amount.
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    // two days compare as days (a date made a date-time would go through the local time zone)
    if (ta == QMetaType::QDate && tb == QMetaType::QDate) {
        const QDate x = a.toDate(), y = b.toDate();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if ((ta == QMetaType::QDate || ta == QMetaType::QDateTime) && (tb == QMetaType::QDate || tb == QMetaType::QDateTime)) {
        const QDateTime x = a.toDateTime(), y = b.toDateTime();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    // The rest goes by text, without regard to case: the strings "10" and "9" come in that order.
    return QString::compare(a.toString(), b.toString(), Qt::CaseInsensitive);
}

void clsModeloReport::pOrdena(int columna, Qt::SortOrder orden) {
    // The column and sense stay in force for later rebuilds; a negative column brings back the
    // load order.
    m_orden = columna;
    m_sentido = orden;
    emit layoutAboutToBeChanged();
    beginResetModel();
    pReconstruye();
    endResetModel();
    emit layoutChanged();
}

// The function is given record numbers, not view rows, and is asked again at each rebuild. An
// empty one shows all the records.
void clsModeloReport::pFiltra(std::function<bool(int fila)> muestra) {
    m_filtro = std::move(muestra);
    beginResetModel();
    pReconstruye();
    endResetModel();
}

// Derives what is shown from the records, in steps that lean on one another: filter, sort, share
// out in groups, lay the groups' records in a row, order the groups, make their footers. Group
// numbers and rows change here, so it has to run inside a model reset.
void clsModeloReport::pReconstruye() {
    m_vista.resize(0);
    m_vista.reserve(fNumFilas());
    for (int i = 0; i < fNumFilas(); ++i)
        if (!m_filtro || m_filtro(i)) m_vista.append(i);
    if (m_orden >= 0) {
        const int c = m_orden;
        const bool asc = m_sentido == Qt::AscendingOrder;
        if (m_compacta)
            std::stable_sort(m_vista.begin(), m_vista.end(), [&](int x, int y) {
                const int r = fCompara(fCelda(x, c), fCelda(y, c));
                // Equal values must give false in both senses, as the sort requires; being stable,
                // it then leaves them in load order even when sorting downwards.
                return asc ? r < 0 : r > 0;
            });
        else
            std::stable_sort(m_vista.begin(), m_vista.end(), [&](int x, int y) {
                const int r = fCompara(fCeldaPlana(x, c), fCeldaPlana(y, c));
                return asc ? r < 0 : r > 0;
            });
    }
    m_grupos.clear();
    m_filasGrupos.clear();
    m_piesGrupo.clear();
    m_raiz.clear();
    if (m_columnasGrupo.isEmpty()) {
        pAnotaLugares();
        return;
    }
    // each record's innermost group and its row in it, as the records come
    m_lugar.fill({-1, -1}, fNumFilas());
    const int niveles = static_cast<int>(m_columnasGrupo.size());
    // each record goes down the levels, making the groups it meets the first time
    QHash<QPair<int, QString>, int> posicion;  // (parent, key) -> group
    // the previous record's groups: records in a run share them (no look-up)
    QVector<QString> claves(niveles);
    // -1 is a level with no group yet, so the first record cannot match the empty keys.
    QVector<int> grupos(niveles, -1);
    for (int fila : m_vista) {
        int padre = -1;
        bool mismos = true;
        for (int nivel = 0; nivel < niveles; ++nivel) {
            const QString clave = fTextoCelda(fila, m_columnasGrupo[nivel]);
            // An inner key counts as the same only if the outer ones were: after (A, 1), the
            // record (B, 1) has the same second key but needs a group of its own under B.
            if (mismos && grupos[nivel] >= 0 && clave == claves[nivel]) {
                padre = grupos[nivel];
                continue;
            }
            mismos = false;
            claves[nivel] = clave;
            // The parent is part of the key, so equal texts under different parents make different
            // groups.
            auto it = posicion.find({padre, clave});
            if (it == posicion.end()) {
                Grupo g;
                g.clave = clave;
                g.nivel = nivel;
                g.padre = padre;
                g.primera = fila;
                // The group's number is its position in m_grupos, taken before the append.
                it = posicion.insert({padre, clave}, static_cast<int>(m_grupos.size()));
                // grown by an eighth (a grid of an animal a group holds little room unused)
                if (m_grupos.size() == m_grupos.capacity()) m_grupos.reserve(m_grupos.size() + m_grupos.size() / 8 + 256);
                m_grupos.append(g);
                (padre < 0 ? m_raiz : m_grupos[padre].hijos).append(*it);
            }
            padre = *it;
            grupos[nivel] = padre;
        }
        // padre is now the innermost group. Its count before the increment is the record's row, so
        // three records get rows 0, 1 and 2; outer groups count no records of their own.
        m_lugar[fila] = {padre, m_grupos[padre].cuenta++};
    }
    posicion = {};
    // the innermost groups' records laid out group after group
    int inicio = 0;
    for (Grupo& g : m_grupos) {
        // Each group starts where the one before it ends: counts of 2, 3 and 1 give starts 0, 2
        // and 5, and 6 places in all. An outer group counts 0 and takes none.
        g.inicio = inicio;
        inicio += g.cuenta;
    }
    m_filasGrupos.resize(inicio);
    for (int fila : std::as_const(m_vista)) {
        const auto [grupo, lugar] = m_lugar[fila];
        // Within a group the records keep the order of m_vista, so the sort also holds inside the
        // groups.
        m_filasGrupos[m_grupos[grupo].inicio + lugar] = fila;
    }
    // the groups of each level in the order of their own values (from the highest down when the
    // records are sorted down by that column)
    const auto ordena = [this](QVector<int>& grupos) {
        std::stable_sort(grupos.begin(), grupos.end(), [this](int a, int b) {
            const int c = m_columnasGrupo[m_grupos[a].nivel];
            // The value of each group's first record is compared, not the key's text, so days and
            // numbers are ordered as such: 9 before 10.
            const int r = fCompara(fCelda(m_grupos[a].primera, c), fCelda(m_grupos[b].primera, c));
            return c == m_orden && m_sentido == Qt::DescendingOrder ? r > 0 : r < 0;
        });
        // The group's row among its siblings, which parent needs to build its index without
        // searching.
        for (int i = 0; i < grupos.size(); ++i) m_grupos[grupos[i]].lugar = i;
    };
    ordena(m_raiz);
    if (m_pie) m_piesGrupo.resize(m_grupos.size());
    for (int i = 0; i < m_grupos.size(); ++i) {
        Grupo& g = m_grupos[i];
        if (!g.hijos.isEmpty()) ordena(g.hijos);
        // The footer's text is made once per innermost group and kept; it needs the group's
        // records already laid out above.
        if (m_pie && g.nivel + 1 == niveles) m_piesGrupo[i] = m_pie(fFilasGrupo(i));
    }
}

// The group's records in the order shown; empty for an outer group, whose records belong to the
// groups inside it.
QVector<int> clsModeloReport::fFilasGrupo(int grupo) const {
    const Grupo& g = m_grupos[grupo];
    return QVector<int>(m_filasGrupos.cbegin() + g.inicio, m_filasGrupos.cbegin() + g.inicio + g.cuenta);
}

// The inverse of m_vista for a grid without groups: if it shows records 2 and 0 out of three,
// record 2 is at row 0, record 0 at row 1, and record 1 keeps -1 as hidden.
void clsModeloReport::pAnotaLugares() {
    m_lugar.fill({-1, -1}, fNumFilas());
    for (int r = 0; r < m_vista.size(); ++r) m_lugar[m_vista[r]] = {-1, r};
}

int clsModeloReport::fGrupoDe(const QModelIndex& i) const {
    if (!i.isValid() || m_columnasGrupo.isEmpty() || fEsHija(i)) return -1;
    // At the top level the row is the group's place; the grid's footer lies past the end of m_raiz
    // and gives -1.
    if (i.internalId() == kRaiz) return m_raiz.value(i.row(), -1);
    // The id names the group that holds the row, not the row itself; the row is a group only when
    // that parent holds groups.
    const int padre = static_cast<int>(i.internalId() - 1);
    return fInterior(padre) ? m_grupos[padre].hijos.value(i.row(), -1) : -1;
}

// The record shown at an index, or -1 for a group, a footer or a child row; callers tell these
// apart by it.
int clsModeloReport::fFilaDe(const QModelIndex& i) const {
    if (!i.isValid() || fEsHija(i)) return -1;
    if (m_columnasGrupo.isEmpty()) return m_vista.value(i.row(), -1);
    if (i.internalId() == kRaiz) return -1;
    const int padre = static_cast<int>(i.internalId() - 1);
    if (fInterior(padre)) return -1;
    const Grupo& g = m_grupos[padre];
    // The row just after the last record is the group's footer, which is no record.
    return i.row() < g.cuenta ? m_filasGrupos[g.inicio + i.row()] : -1;
}

QModelIndex clsModeloReport::fIndiceDe(int fila, int columna) const {
    if (fila < 0 || fila >= m_lugar.size()) return QModelIndex();
    const auto [grupo, posicion] = m_lugar[fila];
    // A record hidden by the filter has position -1 here, and an index with a negative row is not
    // valid.
    if (m_columnasGrupo.isEmpty()) return createIndex(posicion, columna, kRaiz);
    if (grupo < 0) return QModelIndex();
    return createIndex(posicion, columna, quintptr(grupo + 1));
}

QModelIndex clsModeloReport::index(int row, int column, const QModelIndex& parent) const {
    if (row < 0 || column < 0 || column >= columnCount()) return QModelIndex();
    if (!parent.isValid()) {
        if (row >= rowCount()) return QModelIndex();
        return createIndex(row, column, kRaiz);
    }
    // The parent's kind decides the id: under a record, the child mark with the record's number;
    // under a group, that group's number plus one. parent reads it back from there.
    if (const int r = fFilaDe(parent); r >= 0) {
        if (parent.column() != 0 || row >= fNumHijas(r)) return QModelIndex();
        return createIndex(row, column, kHija | quintptr(r));
    }
    const int g = fGrupoDe(parent);
    if (g < 0 || row >= rowCount(parent)) return QModelIndex();
    return createIndex(row, column, quintptr(g + 1));
}

QModelIndex clsModeloReport::parent(const QModelIndex& child) const {
    if (!child.isValid() || child.internalId() == kRaiz) return QModelIndex();
    if (fEsHija(child)) return fIndiceDe(fPadreHija(child), 0);
    const Grupo& g = m_grupos[static_cast<int>(child.internalId() - 1)];
    // The id of a group's row names its own parent. Group 4 inside group 1 is held as 5 in its
    // rows' ids, and its own index carries 2; a top-level group has padre -1, which gives 0, that
    // is, kRaiz.
    return createIndex(g.lugar, 0, quintptr(g.padre + 1));
}

int clsModeloReport::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid())
        return fFilaPie() + (m_pie0.isEmpty() ? 0 : 1);
    // Only the first column has rows under it, as is usual in Qt's tree models; index refuses
    // children elsewhere too.
    if (parent.column() != 0) return 0;
    if (const int r = fFilaDe(parent); r >= 0) return fNumHijas(r);
    const int g = fGrupoDe(parent);
    if (g < 0) return 0;
    if (fInterior(g)) return static_cast<int>(m_grupos[g].hijos.size());
    // The group's footer is one more row after its records, there only when a footer function is
    // set.
    return m_grupos[g].cuenta + (m_pie ? 1 : 0);
}

int clsModeloReport::columnCount(const QModelIndex&) const { return static_cast<int>(m_columnas.size()); }

QVariant clsModeloReport::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return QVariant();
    const int c = index.column();
    // The kinds of row are ruled out one by one, in an order the later tests count on: child, grid
    // footer, group, and then a row with no record can only be a group's footer.
    if (fEsHija(index)) {
        if (role == Qt::DisplayRole) return fTextoHija(fPadreHija(index), index.row(), c);
        if (role == Qt::TextAlignmentRole) return QVariant::fromValue(m_columnas.value(c).alineacion);
        if (role == Qt::ForegroundRole) {
            const QColor color = fColorHija(fPadreHija(index), index.row());
            return color.isValid() ? QVariant(color) : QVariant();
        }
        return QVariant();
    }
    if (fEsPie(index)) {
        // the grid's footer row
        if (role == Qt::DisplayRole) return m_pie0.value(c).first;
        if (role == Qt::TextAlignmentRole) return QVariant::fromValue(m_pie0.value(c).second);
        if (role == Qt::FontRole) {
            QFont f;
            f.setBold(true);
            return f;
        }
        return QVariant();
    }
    if (const int g = fGrupoDe(index); g >= 0) {
        // a group row: its caption across the row, in bold
        if (role == Qt::DisplayRole && c == 0) return fCaption(g);
        if (role == Qt::FontRole) {
            QFont f;
            f.setBold(true);
            return f;
        }
        return QVariant();
    }
    const int fila = fFilaDe(index);
    if (fila < 0) {
        // the footer row of a group
        if (role == Qt::DisplayRole && c == 0) return m_piesGrupo.value(static_cast<int>(index.internalId() - 1));
        if (role == Qt::FontRole) {
            QFont f;
            f.setItalic(true);
            return f;
        }
        return QVariant();
    }
    const Colores colores = m_colores.value(fila);
    const clsColumnaReport& col = m_columnas[c];
    // Tried before the check box test below, so a preview shows even when the first column holds
    // check boxes.
    if (c == 0 && role == Qt::DisplayRole && !m_previas.isEmpty()) {
        const auto previa = m_previas.constFind(fila);
        if (previa != m_previas.constEnd()) return *previa;
    }
    switch (role) {
    case Qt::DisplayRole:
        return col.casilla ? QVariant() : QVariant(fTextoCelda(fila, c));
    case Qt::EditRole:
    case Qt::UserRole:
        // The raw value, as opposed to the text shown, so a caller can work with the number or the
        // day itself.
        return fCelda(fila, c);
    case Qt::CheckStateRole:
        if (col.casilla) return fCelda(fila, c).toBool() ? Qt::Checked : Qt::Unchecked;
        return QVariant();
    case Qt::TextAlignmentRole: {
        const clsEstiloCelda e = fEstiloCelda(fila, c);
        // The cell's style goes before the column's alignment; the colours below follow the same
        // rule, cell first and then row.
        return QVariant::fromValue(e.alineacion ? e.alineacion : col.alineacion);
    }
    case Qt::FontRole: {
        if (!fEstiloCelda(fila, c).negrita) return QVariant();
        QFont f;
        f.setBold(true);
        return f;
    }
    case Qt::BackgroundRole: {
        const clsEstiloCelda e = fEstiloCelda(fila, c);
        if (e.fondo.isValid()) return e.fondo;
        return colores.fondo.isValid() ? QVariant(colores.fondo) : QVariant();
    }
    case Qt::ForegroundRole: {
        const clsEstiloCelda e = fEstiloCelda(fila, c);
        if (e.texto.isValid()) return e.texto;
        return colores.texto.isValid() ? QVariant(colores.texto) : QVariant();
    }
    case Qt::DecorationRole:
    case Qt::ToolTipRole:
        for (const Marca& m : m_marcas)
            if (m.columna == c && fCelda(fila, c) == m.valor)
                return role == Qt::DecorationRole ? QVariant(m.icono) : QVariant(m.tip);
        return QVariant();
    default:
        return QVariant();
    }
}

// The only edit accepted is ticking a check box in a record's row. pPonValor stores it and
// announces the change.
bool clsModeloReport::setData(const QModelIndex& index, const QVariant& value, int role) {
    const int fila = fFilaDe(index);
    if (fila < 0 || role != Qt::CheckStateRole || !m_columnas[index.column()].casilla) return false;
    const bool marcada = value.toInt() == Qt::Checked;
    // The value is stored as a bool with the text "1" or "0", which is what fTexto gives for the
    // cell afterwards.
    pPonValor(fila, index.column(), marcada, marcada ? QStringLiteral("1") : QStringLiteral("0"));
    return true;
}

QVariant clsModeloReport::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= m_columnas.size()) return QVariant();
    if (role == Qt::DisplayRole) return m_columnas[section].caption;
    return QVariant();
}

Qt::ItemFlags clsModeloReport::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    // The grid's footer can be seen but not selected.
    if (fEsPie(index)) return Qt::ItemIsEnabled;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Groups, footers and child rows get no check box, even in a check box column, since they have
    // no record to store it in.
    if (fFilaDe(index) >= 0 && m_columnas[index.column()].casilla) f |= Qt::ItemIsUserCheckable;
    return f;
}
