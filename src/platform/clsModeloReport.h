#pragma once
// The rows of a report grid: columns with a caption and a width in twips, records whose items
// hold a value and the text shown, a check column, coloured rows, sorting by a column, and
// group rows (by one column, or nested by several) with a caption and a footer, and a footer
// row under the records of an ungrouped grid. A model over the rows, so a grid of any size costs
// its cells in memory and nothing per cell widget; the cells of all the records are held in one
// block (a record is no allocation of its own).

#include <QAbstractItemModel>
#include <QColor>
#include <QHash>
#include <QIcon>
#include <QString>
#include <QVariant>
#include <QPair>
#include <QVector>
#include <functional>
#include <new>

struct clsColumnaReport {
    QString caption;
    int anchoTwips = 1500;
    bool redimensionable = true;
    Qt::Alignment alineacion = Qt::AlignLeft | Qt::AlignVCenter;
    bool casilla = false;  // a check column: the item's value is true or false
};

// The looks of one cell of its own, over its column's and its record's: bold, a back colour
// (invalid: the record's), an alignment (none: the column's), a text colour (invalid: the
// record's).
struct clsEstiloCelda {
    bool negrita = false;
    QColor fondo;
    Qt::Alignment alineacion = {};
    QColor texto;
    bool operator==(const clsEstiloCelda& o) const {
        return negrita == o.negrita && fondo == o.fondo && alineacion == o.alineacion && texto == o.texto;
    }
};

// One record, as read back (fFila).
struct clsFilaReport {
    QVector<QVariant> valores;
    QVector<QString> textos;
    QColor fondo;   // invalid: the grid's own
    QColor texto;
};

class clsModeloReport : public QAbstractItemModel {
    Q_OBJECT
public:
    explicit clsModeloReport(QObject* parent = nullptr);

    // Columns.
    int fAnadeColumna(const QString& caption, int anchoTwips, bool redimensionable = true,
                      Qt::Alignment alineacion = Qt::AlignLeft | Qt::AlignVCenter);
    void pColumnaCasilla(int columna, bool casilla = true);
    const QVector<clsColumnaReport>& fColumnas() const { return m_columnas; }
    void pBorraColumnas();

    // Records. A record's text defaults to its value's text.
    int fAnadeFila(const QVector<QVariant>& valores, const QVector<QString>& textos = {});
    void pBorraFilas();
    void pBorraFila(int fila);
    int fNumFilas() const { return m_numFilas; }
    clsFilaReport fFila(int fila) const;
    QVariant fValor(int fila, int columna) const;
    QString fTexto(int fila, int columna) const;
    void pPonValor(int fila, int columna, const QVariant& valor, const QString& texto = QString());
    void pColorFila(int fila, const QColor& fondo, const QColor& texto = QColor());
    // The looks of single cells: a style is registered once (fEstilo gives its number, the
    // same for equal looks) and given to as many cells as wear it; 0 is the plain cell.
    int fEstilo(const clsEstiloCelda& estilo);
    void pEstiloCelda(int fila, int columna, int estilo);
    void pEstiloCelda(int fila, int columna, const clsEstiloCelda& estilo) { pEstiloCelda(fila, columna, fEstilo(estilo)); }
    clsEstiloCelda fEstiloCelda(int fila, int columna) const;
    // Child records of a record, one level: shown under it with their own cells, outside the
    // grouping, the order and the check column; `color` their text's colour (invalid: the grid's).
    int fAnadeHija(int fila, const QVector<QVariant>& valores, const QVector<QString>& textos = {},
                   const QColor& color = QColor());
    QColor fColorHija(int fila, int hija) const;
    int fNumHijas(int fila) const { return static_cast<int>(m_hijas.value(fila).size()); }
    QString fTextoHija(int fila, int hija, int columna) const;
    // A record's preview line: shown across its row in place of its cells ("" none).
    void pPonPrevia(int fila, const QString& texto);
    QString fPrevia(int fila) const { return m_previas.value(fila); }
    bool fHayPrevias() const { return !m_previas.isEmpty(); }
    // Rows added in bulk: one reset at the end (Populate).
    void pInicia();
    void pPuebla();
    // In a bulk load, a new record written in place: its first `ancho` cells (values and texts,
    // empty; a text left null is its value's text), valid until the next record. pDescarta instead of pPuebla takes away the records
    // added since pInicia, unseen. The cells' memory is kept when the records are taken away
    // (pBorraFilas), for the next load.
    struct Celdas {
        QVariant* valores;
        QString* textos;
        clsModeloReport* modelo;
        qsizetype inicio;  // the record's first cell in the block
        // A cell of the new record written in place, once: its value, and its text where the
        // value's own is not the one shown (the new record's cells are empty, nothing to undo).
        template <typename T>
        void pValor(int c, const T& v) const { new (valores + c) QVariant(v); }
        void pTexto(int c, const QString& t) const { new (textos + c) QString(t); }
        // The cell's own looks: a style of fEstilo.
        void pEstilo(int c, int estilo) const { modelo->pEstiloEn(inicio + c, estilo); }
    };
    Celdas fNuevaFila(int ancho);
    void pDescarta();

    // Compact records, for grids of hundreds of thousands: the cells held column by column, a
    // column's repeated cells stored once (a record holds a one- or two-byte number of its
    // cell), else a number or a day in eight bytes and a text value stored once while it repeats
    // down its column, and the text shown made when it is asked for (by a format of fFormato, else the
    // value's own) unless the record gives one of its own. Chosen on a model without records
    // (pBorraColumnas goes back to plain records); its records are written by
    // fNuevaFilaCompacta, not fNuevaFila.
    void pCompacta(bool compacta);
    bool fCompacta() const { return m_compacta; }
    // A format for the texts of compact cells, made from the cell's value each time it is shown:
    // its number (1 to 15), or 0 when there is no room left. Formats go with the columns.
    int fFormato(std::function<QString(const QVariant&)> formato);
    struct CeldasCompactas {
        clsModeloReport* modelo;
        int fila;
        // A cell's value and the format of its text (0: the value's own text).
        void pValor(int c, double v, int formato = 0) const;
        void pValor(int c, const QDate& v, int formato = 0) const;
        void pValor(int c, const QString& v, int formato = 0) const;
        void pValor(int c, const QVariant& v, int formato = 0) const;
        // The text shown in place of the one its value or format makes.
        void pTexto(int c, const QString& t) const;
        void pEstilo(int c, int estilo) const;
    };
    CeldasCompactas fNuevaFilaCompacta(int ancho);

    // Grouping by one column (-1 none), or by several, the outermost first: each group of a
    // level holds the groups of the next one, the innermost the records. The footer of an
    // innermost group comes from the records it holds.
    void pAgrupa(int columna);
    void pAgrupa(const QVector<int>& columnas);
    int fColumnaGrupo() const { return m_columnasGrupo.value(0, -1); }
    const QVector<int>& fColumnasGrupo() const { return m_columnasGrupo; }
    void pPieGrupo(std::function<QString(const QVector<int>& filas)> pie) { m_pie = std::move(pie); pPuebla(); }
    // The groups of the outermost level, and the caption of one of them.
    int fNumGrupos() const { return static_cast<int>(m_raiz.size()); }
    // The group rows of every level.
    int fNumGruposTodos() const { return static_cast<int>(m_grupos.size()); }
    QString fCaptionGrupo(int grupo) const;
    // The level (0 outermost) of a group row, -1 for a record, a footer or no row.
    int fNivelGrupo(const QModelIndex& i) const;

    // The footer row of the grid: one text per column, shown in bold under the last record (or
    // the last group) whatever the order. It stays when the records go (pBorraPie removes it).
    void pPonPie(int columna, const QString& texto, Qt::Alignment alineacion = Qt::AlignLeft | Qt::AlignVCenter);
    void pBorraPie();
    bool fHayPie() const { return !m_pie0.isEmpty(); }
    QString fPie(int columna) const { return m_pie0.value(columna).first; }
    Qt::Alignment fAlineacionPie(int columna) const {
        return columna < m_pie0.size() ? m_pie0[columna].second : Qt::AlignLeft | Qt::AlignVCenter;
    }

    // A marker column: the records whose value in it is `valor` show the icon and the tooltip
    // in that cell (a provisional exit, say).
    void pMarcaColumna(int columna, const QVariant& valor, const QIcon& icono, const QString& tip);

    // Sorting by a column's values (numbers as numbers, dates as dates, else text).
    void pOrdena(int columna, Qt::SortOrder orden = Qt::AscendingOrder);
    int fColumnaOrden() const { return m_orden; }
    // Records in the order shown (without the group rows).
    QVector<int> fFilasOrdenadas() const { return m_vista; }
    // Shows only the records `muestra` keeps, in the order they had; an empty function shows
    // every record again. The records themselves stay as loaded.
    void pFiltra(std::function<bool(int fila)> muestra);
    bool fFiltrado() const { return static_cast<bool>(m_filtro); }
    // The record a model index stands for; -1 for a group or footer row.
    int fFilaDe(const QModelIndex& i) const;
    QModelIndex fIndiceDe(int fila, int columna = 0) const;

    // QAbstractItemModel
    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override { pOrdena(column, order); }

    // (the model's own bookkeeping, public only for its type traits)
    // A group of some level: its key, its parent (-1 the top), its place among its parent's
    // rows, the groups it holds (levels above the innermost) or its records (innermost: `cuenta`
    // of them in m_filasGrupos from `inicio`).
    struct Grupo {
        QString clave;
        int nivel = 0;
        int padre = -1;
        int lugar = 0;
        int primera = -1;  // its first record, whose value orders the groups of a level
        QVector<int> hijos;
        int inicio = 0;
        int cuenta = 0;
    };

private:
    void pReconstruye();
    void pAnotaLugares();
    void pVaciaVista();  // the colours, styles, groups and order of the rows
    QVector<int> fFilasGrupo(int grupo) const;  // an innermost group's records
    // The group a row stands for, -1 for a record or a footer.
    int fGrupoDe(const QModelIndex& i) const;
    bool fInterior(int grupo) const { return m_grupos[grupo].nivel + 1 < m_columnasGrupo.size(); }
    QString fCaption(int grupo) const;
    static int fCompara(const QVariant& a, const QVariant& b);
    // record r's cell c
    QVariant fCelda(int r, int c) const;
    const QVariant& fCeldaPlana(int r, int c) const;
    QString fTextoCelda(int r, int c) const;
    // every record `ancho` cells wide (never narrower)
    void pEnsancha(int ancho);

    QVector<clsColumnaReport> m_columnas;
    int m_numFilas = 0;
    int m_ancho = 0;               // cells a record holds: the columns, or more
    QVector<QVariant> m_valores;   // record r's cells from r * m_ancho
    QVector<QString> m_textos;
    struct Colores {
        QColor fondo;  // invalid: the grid's own
        QColor texto;
    };
    QHash<int, Colores> m_colores;  // the coloured records
    // the cells' own looks: a style number per cell, laid out as the cells (empty while no
    // cell has one), and the styles
    QVector<quint16> m_estilos;
    QVector<clsEstiloCelda> m_tablaEstilos{clsEstiloCelda()};
    void pEstiloEn(qsizetype celda, int estilo);
    QHash<int, QString> m_previas;  // the records with a preview line
    QHash<int, QVector<clsFilaReport>> m_hijas;  // the records with child records
    int m_inicioCarga = 0;          // the records before the bulk load
    QVector<int> m_vista;        // records in the order shown
    QVector<Grupo> m_grupos;           // every group of every level
    QVector<int> m_filasGrupos;        // the records of the innermost groups, group after group
    QVector<QString> m_piesGrupo;      // each group's footer (with a footer function)
    QVector<int> m_raiz;               // the outermost groups in the order shown
    QVector<QPair<int, int>> m_lugar;  // record -> (innermost group, row in it)
    QVector<int> m_columnasGrupo;
    int m_orden = -1;
    Qt::SortOrder m_sentido = Qt::AscendingOrder;
    bool m_enCarga = false;
    std::function<QString(const QVector<int>&)> m_pie;
    std::function<bool(int)> m_filtro;  // the records shown (empty: all)
    QVector<QPair<QString, Qt::Alignment>> m_pie0;  // the grid's footer row (empty: none)
    bool fEsPie(const QModelIndex& i) const;
    int fFilaPie() const;  // the footer's row among the top rows
    struct Marca {
        int columna;
        QVariant valor;
        QIcon icono;
        QString tip;
    };
    QVector<Marca> m_marcas;

    // The compact records. A cell: its value (a number's bits, a day, or the place of its text
    // in m_cadenas or of another value in m_otros), kind and format, own text (its place + 1 in
    // m_cadenas, 0 none) and looks.
    enum ClaseCompacta : quint8 { kNada = 0, kNumero = 1, kDia = 2, kCadena = 3, kOtro = 4 };
    struct CeldaCompacta {
        quint64 dato = 0;
        quint32 texto = 0;
        quint16 estilo = 0;
        quint8 clase = kNada;  // kind | format << 4
        friend bool operator==(const CeldaCompacta& a, const CeldaCompacta& b) {
            return a.dato == b.dato && a.texto == b.texto && a.estilo == b.estilo && a.clase == b.clase;
        }
        friend size_t qHash(const CeldaCompacta& c, size_t semilla = 0) {
            return qHashMulti(semilla, c.dato, c.texto, c.estilo, c.clase);
        }
    };
    // A column of compact cells. While its cells repeat few values (up to kMaxTabla different
    // ones) each is stored once in `tabla` and a record holds its number there, in one byte (two
    // once the table passes 256); past that the column turns loose: per record the low half of
    // its value, the high half once a value needs it (a text's place or a day fits in the low
    // half), its kind and format, and its own text and looks only once a record gives one.
    static constexpr int kMaxTabla = 65536;
    struct ColumnaCompacta {
        bool suelta = false;
        // coded
        QVector<quint8> codigos1;
        QVector<quint16> codigos2;
        bool ancha = false;  // codigos2 in use
        QVector<CeldaCompacta> tabla{CeldaCompacta()};  // [0] the empty cell
        QHash<CeldaCompacta, quint32> enTabla{{CeldaCompacta(), 0u}};
        CeldaCompacta ultima;  // the cell coded last, and its number
        quint32 codigoUltima = 0;
        QHash<QString, quint32> cadenas;  // the column's texts, each stored once
        quint32 nula = 0;                 // a null text's place + 1
        quint32 ultimaCadena = 0;         // the text given last: its place + 1
        // loose
        QVector<quint32> datos;
        QVector<quint32> altos;
        QVector<quint8> clases;
        QVector<quint32> textos;
        QVector<quint16> estilos;
        // the texts stored last: one that repeats is stored once
        quint32 recientes[8] = {};
        int siguiente = 0;
    };
    bool m_compacta = false;
    QVector<ColumnaCompacta> m_compactas;
    QVector<QString> m_cadenas;
    QVector<QVariant> m_otros;
    QVector<std::function<QString(const QVariant&)>> m_formatos;
    // The record being written (fNuevaFilaCompacta): its cells kept apart until the next record
    // or the end of the load, then coded once each.
    int m_filaAbierta = -1;
    QVector<CeldaCompacta> m_abierta;
    void pCierraFila();
    CeldaCompacta fCeldaCompacta(int r, int c) const;
    void pPonCeldaCompacta(int r, int c, const CeldaCompacta& celda);
    static CeldaCompacta fLeeColumna(const ColumnaCompacta& k, int r);
    static void pEscribeColumna(ColumnaCompacta& k, int r, const CeldaCompacta& celda);
    static void pSueltaColumna(ColumnaCompacta& k);
    static void pAnadeAColumna(ColumnaCompacta& k);
    static void pRecortaColumna(ColumnaCompacta& k, int filas);
    static void pQuitaDeColumna(ColumnaCompacta& k, int fila);
    static void pVaciaColumna(ColumnaCompacta& k);
    QVariant fValorCompacta(const CeldaCompacta& celda) const;
    quint32 fCadena(ColumnaCompacta& columna, const QString& t);
    quint32 fCadenaCodificada(ColumnaCompacta& columna, const QString& t);
    void pPonCompacta(int r, int c, quint8 clase, quint64 dato, int formato);
    void pPonValorCompacta(int r, int c, const QVariant& v, int formato);
    void pTextoCompacta(int r, int c, const QString& t);
    QString fTextoCompacta(int r, int c) const;
    void pEstiloCompacta(int r, int c, int estilo);
};

// A group moves as its bytes (its texts and lists do): a long grid's groups grow in place.
Q_DECLARE_TYPEINFO(clsModeloReport::Grupo, Q_RELOCATABLE_TYPE);
