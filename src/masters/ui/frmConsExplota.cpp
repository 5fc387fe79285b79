#include "masters/ui/frmConsExplota.h"

#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "framework/RutinasForm.h"
#include "framework/ui/Formularios.h"
#include "masters/Explotaciones.h"
#include "masters/ui/frmExplotacion.h"
#include "reports/clsCrystal11.h"
#include "shell/Globales.h"

namespace {
QString S(const char* t) { return QString::fromUtf8(t); }
const QColor kPanel(207, 225, 248);
}  // namespace

frmConsExplota::frmConsExplota(QWidget* parent) : clsVentanaDatos(QStringLiteral("frmConsExplota"), parent) {
    NomListado = S("LExplota");
    pConstruye();
}

void frmConsExplota::pConstruye() {
    setWindowTitle(S("Maestro de Explotaciones"));
    auto* raiz = new QHBoxLayout(this);
    auto* panel = new QGroupBox(S("Acciones a realizar"), this);
    panel->setObjectName(S("TaskPanel"));
    panel->setAutoFillBackground(true);
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, kPanel);
    panel->setPalette(pal);
    auto* lp = new QVBoxLayout(panel);
    mAcciones.fill(nullptr, 8);
    auto enlace = [&](int posicion, const QString& texto) {
        auto* b = new QPushButton(texto, panel);
        b->setObjectName(S("Accion%1").arg(posicion));
        b->setFlat(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setStyleSheet(S("text-align: left; color: rgb(112, 135, 169);"));
        connect(b, &QPushButton::clicked, this, [this, posicion] { pAccion(posicion); });
        mAcciones[posicion] = b;
        lp->addWidget(b);
    };
    enlace(1, S("Nuevo"));
    enlace(2, S("Modificar"));
    enlace(3, S("Borrar"));
    enlace(4, S("Imprimir"));
    lp->addWidget(new QLabel(S("Detales del Listado:"), panel));
    auto* panelDetalle = new QWidget(panel);
    panelDetalle->setObjectName(S("panelDetalle"));
    lp->addWidget(panelDetalle);
    enlace(7, S("Salir"));
    lp->addStretch(1);
    panel->setFixedWidth(fPixeles(2700));
    raiz->addWidget(panel);

    auto* derecha = new QVBoxLayout;
    raiz->addLayout(derecha, 1);
    auto* titulo = new QLabel(S("Mantenimiento de Explotaciones"), this);
    titulo->setObjectName(S("LabelTitulo"));
    QFont f = titulo->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    titulo->setFont(f);
    derecha->addWidget(titulo);
    auto* comentario = new QLabel(S("Introduzca los datos correspondientes para las Explotaciones"), this);
    comentario->setObjectName(S("LabelComentario"));
    derecha->addWidget(comentario);
    elGrid = new QTableWidget(this);
    elGrid->setObjectName(S("elGrid"));
    elGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    elGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    elGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    elGrid->verticalHeader()->setVisible(false);
    connect(elGrid, &QTableWidget::cellDoubleClicked, this, [this](int fila, int) {
        QTableWidgetItem* i = elGrid->item(fila, 0);
        if (i) pAbreFicha(i->text());
    });
    derecha->addWidget(elGrid, 1);
}

void frmConsExplota::pCreaColumnasGrid() {
    struct Columna {
        const char* titulo;
        int ancho;  // twips
        bool ajustable;
    };
    const Columna columnas[7] = {{"Id", 20, false},          {"Codigo", 1500, true},    {"Nombre", 3000, true},
                                 {"Direccion", 2500, true},  {"Localidad", 2000, true}, {"Provincia", 1500, true},
                                 {"Telefono", 1200, true}};
    elGrid->setColumnCount(7);
    QStringList titulos;
    for (const Columna& c : columnas) titulos << S(c.titulo);
    elGrid->setHorizontalHeaderLabels(titulos);
    elGrid->horizontalHeader()->setMinimumSectionSize(1);
    for (int i = 0; i < 7; ++i) {
        elGrid->horizontalHeader()->setSectionResizeMode(i, columnas[i].ajustable ? QHeaderView::Interactive
                                                                                 : QHeaderView::Fixed);
        elGrid->setColumnWidth(i, qMax(1, fPixeles(columnas[i].ancho)));
    }
}

void frmConsExplota::pCarga() {
    pCreaColumnasGrid();
    pActualizaGrid();
    fMarco()->resize(fPixeles(15200), fPixeles(6630));
    pCentraForm(this);
    PrimeraVez = true;
}

void frmConsExplota::pPrimeraActivacion() {
    if (!PrimeraVez) return;
    PrimeraVez = false;
    pMaximizaForm(this);
}

void frmConsExplota::pCargaGridExplotaciones(const QString& sql) {
    elGrid->setRowCount(0);
    QVector<QVector<QVariant>> matriz;
    long filas = 0;
    if (!gConEmpresas().fDameMatriz(sql, matriz, filas)) return;
    elGrid->setRowCount(static_cast<int>(matriz.size()));
    for (int f = 0; f < matriz.size(); ++f)
        for (int c = 0; c < 7; ++c) {
            const QVariant v = matriz[f].value(c);
            elGrid->setItem(f, c, new QTableWidgetItem(v.isNull() ? QString() : v.toString().trimmed()));
        }
    elGrid->viewport()->update();
}

void frmConsExplota::pActualizaGrid() {
    pCargaGridExplotaciones(
        S("Select ID,Codigo_oficial, Nombre, Direccion_1, Localidad, Provincia, Telefono_1 From Explotaciones"));
}

void frmConsExplota::pAbreFicha(const QString& id) {
    auto* f = new frmExplotacion;
    f->laExplo = id;
    f->fForm = this;
    f->leLlaman = true;
    f->pCarga();
    f->pMuestra();
    m_ficha = f;
}

void frmConsExplota::pAccion(int posicion) {
    const int fila = elGrid->currentRow();
    auto celda = [this, fila](int c) {
        QTableWidgetItem* i = elGrid->item(fila, c);
        return i ? i->text() : QString();
    };
    const bool hayFila = fila >= 0 && fila < elGrid->rowCount() && !elGrid->selectedItems().isEmpty();
    switch (posicion) {
    case 1: pAbreFicha(QString()); break;
    case 2:
        if (hayFila) pAbreFicha(celda(0));
        break;
    case 3:
        if (!hayFila) break;
        fBorraExplotacion(celda(0), celda(1));
        pActualizaGrid();
        break;
    case 4: pImprimeExplotaciones(); break;
    case 7: fMarco()->close(); break;
    default: break;
    }
}

void frmConsExplota::pImprimeExplotaciones() {
    clsCrystal11 cr;
    cr.mListado = fCarpetaPrograma() + S("\\LExplota.RPT");
    cr.mFormula.clear();
    if (!mRutaExporta.isEmpty()) {
        cr.bExporta = true;
        cr.iFormato = 0;
        cr.mRuta = mRutaExporta;
    }
    cr.fnCRView({S("Empresa")}, {QString(gConfiguracion().NombreExplotacion).trimmed()});
}
