/*
 * Lists costs and profit per animal in a grid that grows with each query. pCalculaBeneficios
 * passes the codes already listed to the read, appends the new lines and adds their figures to
 * running totals, which pBorraLin and pEliminaTodo keep in step. An animal takes two rows, its
 * figures and a thin separator, and the grid ends in a dark separator and a totals row: 3 animals
 * fill rows 0 to 5 and the ending rows 6 and 7. Column 0 marks the kind of row, and figure cells
 * store their number beside the formatted text, for later subtraction.
 */
#include "economics/ui/frmConsGastos.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "common/clsRegistroVentanas.h"
#include "economics/EstructuraGastos.h"
#include "framework/RutinasForm.h"
#include "framework/ui/CombosAnioMes.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/Formularios.h"
#include "masters/AyudasGanado.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"
#include "reports/clsCrystal11.h"
#include "reports/ui/SacaListado.h"
#include "platform/TextoFuente.h"
#include "economics/ui/FichaAnimalGastos.h"

namespace {
// An invalid date, such as that of an animal without a leaving date, becomes an empty cell.
QString fDia(const QDate& d) { return d.isValid() ? d.toString(S("dd/MM/yyyy")) : QString(); }

constexpr int kCampos = 24;

// The position in this array is the field number used by the tables below. An empty caption
// belongs to the second field of a range, which shares the label of the field before it: 9 and 10
// are the birth dates from and to.
const char* const kRotulos[kCampos] = {
    "Código..:", "Num Abre.:", "Causa Alta.:", "Raza...:", "Corrales..:", "Procedencia...:", "Guía de alta..:",
    "Guía de Baja..:", "Clav. Control..:", "Fecha Nacimiento D/H.:", "", "Fecha Alta D/H.:", "",
    "Tipo Gasto Comun D/H.:", "", "Tipo Gasto Variable D/H.:", "", "Tipo Gasto Extraordinario D/H.:", "",
    "Destino..:", "Causa Baja.:", "Fecha Baja D/H.:", "", "Lote......:"};
// Runs parallel to kRotulos. The date fields have 10, the length of dd/MM/yyyy.
const int kLongitudes[kCampos] = {20, 10, 4, 4, 4, 4, 18, 18, 4, 10, 10, 10,
                                                       10, 4,  4, 4, 4, 4, 4,  4, 4, 10, 10, 20};
const clsCriterioFiltro kCriterios[] = {
    {0, 0, kRotulos[0], 0},       {0, 2, kRotulos[1], 1},       {0, 4, kRotulos[2], 2},   {0, 6, kRotulos[3], 3},
    {1, 0, kRotulos[4], 4},       {1, 2, kRotulos[5], 5},       {1, 4, kRotulos[6], 6},   {1, 6, kRotulos[8], 8},
    {2, 0, kRotulos[9], 9, 10},   {2, 2, kRotulos[11], 11, 12}, {2, 4, kRotulos[23], 23},
    {3, 0, kRotulos[13], 13, 14}, {3, 2, kRotulos[15], 15, 16}, {3, 4, kRotulos[17], 17, 18},
    {4, 0, kRotulos[7], 7},       {4, 2, kRotulos[19], 19},     {4, 4, kRotulos[20], 20}, {4, 6, kRotulos[21], 21, 22}};
// These are field numbers of kRotulos again: the three pairs are the birth, entry and leaving date
// ranges, and the list from 7 to 22 holds the fields about leaving. Moving a caption means
// renumbering here as well as in kCriterios.
const clsMapaCriteriosGastos kMapa = {0, 1, 2, 20, 3, 4, 5, 19, 8, 23, {{9, 10}, {11, 12}, {21, 22}},
                                      {7, 19, 20, 21, 22}, 7, 23, false};
// The field list follows kCriterios row by row and not by number, so 8 comes right after 6, 23
// after 12, and 7 only with the leaving fields.
clsDisenoCriteriosGastos fDiseno() {
    return {kLongitudes, kCriterios,
            {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 23, 13, 14, 15, 16, 17, 18, 7, 19, 20, 21, 22}, 5};
}

// The grid's columns: caption, width in twips, right-aligned.
struct clsColumnaBenef {
    const char* caption;
    int ancho;
    int alineacion;  // 0 left, 1 centre, 2 right
};
const clsColumnaBenef kColumnas[19] = {
    {"Num. Identificativo", 1300, 0}, {"Raza", 1300, 0},       {"Sx", 300, 1},          {"F.Alta", 850, 0},
    {"F.Baja", 850, 0},               {"", 10, 0},             {"C. Inicial", 900, 2},  {"", 10, 0},
    {"C. Común", 900, 2},             {"", 10, 0},             {"Días", 400, 2},        {"C. Variable", 900, 2},
    {"", 10, 0},                      {"C. Extra", 900, 2},    {"", 10, 0},             {"Imp. Venta", 900, 2},
    {"", 10, 0},                      {"% Beneficio", 1100, 2}, {"Imp. Beneficio", 1100, 2}};
// Narrow columns drawn as vertical rules. They must be the ones with width 10 in kColumnas, as no
// figure is written to them.
const int kSeparadores[] = {5, 7, 9, 12, 14, 16};
// The figure columns and, for reading back, the amount columns of a line.
constexpr int cInicial = 6, cComun = 8, cDias = 10, cVariable = 11, cExtra = 13, cVenta = 15, cPorcentaje = 17,
              cBeneficio = 18;
// Integer division at 15 twips per pixel: 1300 gives 86, while 10 gives 0 and is raised to 1 so
// that the thin lines do not vanish.
int fPixeles(int twips) { return qMax(1, twips / 15); }
const QColor kGrisClaro(224, 224, 224), kFondoPar(240, 240, 240);
}  // namespace

frmConsGastos::frmConsGastos(QWidget* parent)
    : clsVentanaConsultaGastos(S("frmConsGastos"), S("Consulta  Gastos/Beneficios"), fDiseno(), kMapa, false, parent) {
    // The grid of the base window is hidden and this one takes the room in the same layout; the
    // methods here work on Grid only.
    elGrid->hide();
    Grid = new QTableWidget(this);
    Grid->setObjectName(S("Grid"));
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->verticalHeader()->hide();
    // Without this the header's default minimum height would make the one-pixel separator rows
    // thicker.
    Grid->verticalHeader()->setMinimumSectionSize(1);
    m_derecha->addWidget(Grid, 1);
    pCabeceraGrid();
}

void frmConsGastos::pCabeceraGrid() {
    Grid->setColumnCount(19);
    QFont negrita = Grid->horizontalHeader()->font();
    negrita.setBold(true);
    for (int c = 0; c < 19; ++c) {
        auto* h = new QTableWidgetItem(S(kColumnas[c].caption));
        h->setFont(negrita);
        h->setTextAlignment(Qt::AlignCenter);
        Grid->setHorizontalHeaderItem(c, h);
        Grid->setColumnWidth(c, fPixeles(kColumnas[c].ancho));
    }
}

void frmConsGastos::pCarga() {
    pCargaOpciones({{"Mostrar Datos", "COMPUTER_16", [this] { pCalculaBeneficios(); }},
                    {"Eliminar Todo", "CANCELA_16_2", [this] { pEliminaTodo(); }},
                    {"Borrar Línea", "Borrar_16", [this] { pBorraLin(); }},
                    {"Imprimir", "PRINT_16", [this] { pImprimeBenef(); }},
                    {"Salir", "CANCELA_16", [this] { fMarco()->close(); }}});
    pCargaTablas([this] { pIrFicha(); }, true);
}

clsFiltroBeneficios frmConsGastos::fFiltroBeneficios() const {
    clsFiltroBeneficios f;
    // Only the animal part of the inherited filter is used; the history choice comes from its own
    // check box.
    f.animal = fFiltro().animal;
    f.historico = chkBenef->isChecked();
    return f;
}

// The kind lives in Qt::UserRole + 1 of column 0, apart from Qt::UserRole, which holds figures. A
// row without that item counts as a separator, so it is never taken for an animal.
frmConsGastos::TipoFila frmConsGastos::fTipoFila(int fila) const {
    const QTableWidgetItem* i = Grid->item(fila, 0);
    return i ? TipoFila(i->data(Qt::UserRole + 1).toInt()) : Separador;
}

// Reads the stored number and not the rounded text, so that removing a line subtracts exactly what
// was added. A missing cell counts as 0.
double frmConsGastos::fValorCelda(int fila, int columna) const {
    const QTableWidgetItem* i = Grid->item(fila, columna);
    return i ? i->data(Qt::UserRole).toDouble() : 0.0;
}

void frmConsGastos::pFilaSeparador(int fila, TipoFila tipo) {
    auto* marca = new QTableWidgetItem;
    marca->setData(Qt::UserRole + 1, int(tipo));
    Grid->setItem(fila, 0, marca);
    Grid->setRowHeight(fila, fPixeles(10));
    const QColor color = tipo == SeparadorTotal ? palette().color(QPalette::WindowText) : kGrisClaro;
    // The line is drawn from column 5 on, under the figures; the identification columns 0 to 4
    // stay without it. Column 0 carries only the mark.
    for (int c = 5; c <= 18; ++c) {
        auto* i = new QTableWidgetItem;
        i->setBackground(color);
        Grid->setItem(fila, c, i);
    }
}

void frmConsGastos::pAnadeLinea(const clsBeneficioAnimal& b, bool par) {
    const int fila = Grid->rowCount();
    Grid->insertRow(fila);
    const auto texto = [&](int c, const QString& t) {
        auto* i = new QTableWidgetItem(t);
        const int al = kColumnas[c].alineacion;
        i->setTextAlignment((al == 2 ? Qt::AlignRight : al == 1 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
        Grid->setItem(fila, c, i);
        return i;
    };
    const auto importe = [&](int c, double v, const QString& sufijo = QString()) {
        texto(c, fTextoImporte(v) + sufijo)->setData(Qt::UserRole, v);
    };
    QTableWidgetItem* codigo = texto(0, b.codigo);
    QFont negrita = codigo->font();
    negrita.setBold(true);
    codigo->setFont(negrita);
    codigo->setData(Qt::UserRole + 1, int(Animal));
    texto(1, b.raza);
    texto(2, b.sexo);
    texto(3, fDia(b.alta));
    texto(4, fDia(b.baja));
    for (int c : kSeparadores) {
        // The dot has the same colour as its background, so the cell looks like a solid rule.
        auto* i = texto(c, S("."));
        i->setForeground(palette().color(QPalette::WindowText));
        i->setBackground(palette().color(QPalette::WindowText));
    }
    importe(cInicial, b.inicial);
    importe(cComun, b.comun);
    texto(cDias, QString::number(b.dias))->setData(Qt::UserRole, b.dias);
    importe(cVariable, b.variable);
    importe(cExtra, b.extra);
    importe(cVenta, b.venta);
    importe(cPorcentaje, b.porcentaje, S(" %"));
    importe(cBeneficio, b.beneficio);
    // Shading reaches only the identification columns. It must come after the cells are created,
    // since item() returns null for an empty one.
    if (par)
        for (int c = 0; c <= 4; ++c) Grid->item(fila, c)->setBackground(kFondoPar);
    Grid->insertRow(fila + 1);
    pFilaSeparador(fila + 1, Separador);
}

// Writes new items over the row, so it serves both to fill a fresh row and to refresh the existing
// one after a deletion; setItem deletes the items it replaces.
void frmConsGastos::pPonTotales(int fila) {
    const auto importe = [&](int c, double v, const QString& sufijo = QString()) {
        auto* i = new QTableWidgetItem(fTextoImporte(v) + sufijo);
        i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        i->setData(Qt::UserRole, v);
        Grid->setItem(fila, c, i);
    };
    auto* marca = new QTableWidgetItem;
    marca->setData(Qt::UserRole + 1, int(Totales));
    Grid->setItem(fila, 0, marca);
    for (int c : kSeparadores) {
        auto* i = new QTableWidgetItem(S("."));
        i->setBackground(palette().color(QPalette::WindowText));
        Grid->setItem(fila, c, i);
    }
    importe(cInicial, m_inicial);
    importe(cComun, m_comun);
    importe(cVariable, m_variable);
    importe(cExtra, m_extra);
    importe(cVenta, m_venta);
    // A plain mean of the animals' percentages, not a ratio of the totals: 10 and 30 give 20
    // whatever their amounts. The test avoids dividing by zero once the last animal has been
    // deleted.
    importe(cPorcentaje, m_cuenta > 0 ? m_porcentajes / m_cuenta : 0.0, S(" %"));
    importe(cBeneficio, m_beneficio);
    Grid->setRowHeight(fila, fPixeles(350));
}

// Works upwards from the last row and stops at the first that belongs to an animal, so an empty
// grid or one without totals is left as it is.
void frmConsGastos::pQuitaTotales() {
    // the dark separator and the totals row that end the grid
    for (int k = 0; k < 2; ++k) {
        const int ultima = Grid->rowCount() - 1;
        if (ultima < 0) return;
        const TipoFila t = fTipoFila(ultima);
        if (t != Totales && t != SeparadorTotal) return;
        Grid->removeRow(ultima);
    }
}

void frmConsGastos::pEscribeTotal() { lblTotal->setText(S("Total  ") + QString::number(m_cuenta)); }

bool frmConsGastos::pCalculaBeneficios() {
    const clsFiltroBeneficios f = fFiltroBeneficios();
    // Taken from the grid itself and not from a stored list, so a deleted animal is no longer in
    // the set and can be read again.
    QSet<QString> vistos;
    for (int r = 0; r < Grid->rowCount(); ++r)
        if (fTipoFila(r) == Animal) vistos.insert(Grid->item(r, 0)->text().trimmed());
    QVector<clsBeneficioAnimal> lineas;
    QString error;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = fLeeBeneficios(f, vistos, lineas, error, QDate::currentDate(),
                                   [this](int hecho, int total) { pProgreso(hecho, total); });
    QApplication::restoreOverrideCursor();
    if (!ok && !error.isEmpty()) fMuestraMensaje(error, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
    // Lines that arrived before a failure are still added, which is why this does not test ok.
    // With no new lines the old totals row stays in place.
    if (!lineas.isEmpty()) {
        pQuitaTotales();
        Grid->setUpdatesEnabled(false);
        int posicion = 0;
        for (const clsBeneficioAnimal& b : lineas) {
            // The position restarts with each query, so shading alternates within the added block
            // and its first line is always shaded.
            pAnadeLinea(b, posicion++ % 2 == 0);
            m_inicial += b.inicial;
            m_comun += b.comun;
            m_variable += b.variable;
            m_extra += b.extra;
            m_venta += b.venta;
            m_beneficio += b.beneficio;
            m_porcentajes += b.porcentaje;
            ++m_cuenta;
        }
        const int fila = Grid->rowCount();
        Grid->insertRow(fila);
        pFilaSeparador(fila, SeparadorTotal);
        Grid->insertRow(fila + 1);
        pPonTotales(fila + 1);
        Grid->setUpdatesEnabled(true);
    }
    pEscribeTotal();
    pTerminaProgreso(Progreso, ok);
    return ok;
}

void frmConsGastos::pBorraLin() {
    const int fila = Grid->currentRow();
    if (fila < 0 || fila >= Grid->rowCount() || fTipoFila(fila) != Animal) return;
    m_inicial -= fValorCelda(fila, cInicial);
    m_comun -= fValorCelda(fila, cComun);
    m_variable -= fValorCelda(fila, cVariable);
    m_extra -= fValorCelda(fila, cExtra);
    m_venta -= fValorCelda(fila, cVenta);
    // Profit is derived again from the totals just reduced: sales of 1000 against costs of 600,
    // 50, 200 and 0 leave 150.
    m_beneficio = m_venta - (m_inicial + m_comun + m_variable + m_extra);
    Grid->removeRow(fila);
    // After the removal the animal's separator has moved up into the same index: with the animal
    // in row 4, its separator goes from 5 to 4. The check on the kind keeps the dark separator of
    // the totals from being removed.
    if (fila < Grid->rowCount() && fTipoFila(fila) == Separador) Grid->removeRow(fila);
    // Summed again from the remaining rows, which leaves no rounding residue from repeated
    // subtraction.
    m_porcentajes = 0;
    for (int r = 0; r < Grid->rowCount(); ++r)
        if (fTipoFila(r) == Animal) m_porcentajes += fValorCelda(r, cPorcentaje);
    --m_cuenta;
    const int ultima = Grid->rowCount() - 1;
    if (ultima >= 0 && fTipoFila(ultima) == Totales) pPonTotales(ultima);
    pEscribeTotal();
}

// Totals and count must be reset together with the rows, because the next query adds to them.
void frmConsGastos::pEliminaTodo() {
    Grid->setRowCount(0);
    m_inicial = m_comun = m_variable = m_extra = m_venta = m_beneficio = m_porcentajes = 0;
    m_cuenta = 0;
    pEscribeTotal();
}

void frmConsGastos::pIrFicha() {
    const int fila = Grid->currentRow();
    // Separators and the totals row can be selected too, but they have no animal to open.
    if (fila < 0 || fTipoFila(fila) != Animal) return;
    pIrFichaCrotal(Grid->item(fila, 0)->text().trimmed());
}

bool frmConsGastos::pImprimeBenef(const QString& rutaExporta) {
    if (m_cuenta <= 0) return false;
    QVector<QVector<QVariant>> filas;
    int machos = 0, hembras = 0;
    // the printed figures are the displayed ones
    const auto numero = [this](int fila, int c) { return fNumeroDeTexto(Grid->item(fila, c)->text().remove(S(" %"))); };
    for (int r = 0; r < Grid->rowCount(); ++r) {
        if (fTipoFila(r) != Animal) continue;
        const QString sexo = Grid->item(r, 2)->text();
        // An animal with any other value in the sex column is in neither count, so the two can add
        // up to less than the printed total.
        machos += sexo == QLatin1String("M") ? 1 : 0;
        hembras += sexo == QLatin1String("H") ? 1 : 0;
        filas.append({Grid->item(r, 0)->text().left(20), Grid->item(r, 1)->text().left(50), Grid->item(r, 3)->text(),
                      Grid->item(r, 4)->text(), numero(r, cInicial), numero(r, cComun), numero(r, cDias),
                      numero(r, cVariable), numero(r, cExtra), numero(r, cVenta), numero(r, cPorcentaje),
                      numero(r, cBeneficio), sexo.left(1)});
    }
    QString error;
    // The report's rows are stored before the report is run; if that fails, nothing is printed and
    // the message explains why.
    if (!fLlenaTempBenef(filas, error)) {
        fMuestraMensaje(error, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
        return false;
    }
    clsCrystal11 informe;
    informe.mListado = fCarpetaPrograma().trimmed() + S("\\LLlisBenef.RPT");
    informe.pExportaPDF(rutaExporta);
    return fSacaListado([&](QString& error) {
        return informe.fnCRView({S("Total"), S("TotalMachos"), S("TotalHembras"), S("Explotacion"), S("Guia")},
                                {QString::number(m_cuenta), QString::number(machos), QString::number(hembras),
                                 gConfiguracion().NombreExplotacion.trimmed(), QString()},
                                error);
    });
}

// The name must match the one the constructor passes to its base.
void pRegistraVentanaBeneficios() { pRegistraConCarga<frmConsGastos>("frmConsGastos"); }
