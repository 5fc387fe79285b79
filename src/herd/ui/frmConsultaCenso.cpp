/*
 * Shows animal counts by breed, grouped by sex, for a condition held in mCrite and mValoresCrite.
 * That condition must be set before pCarga, which fixes the size, adds the columns and loads the
 * rows. pCargaSexoRaza clears the grid and then calls pLlenaGridSexoRaza once or twice, each call
 * adding to what is there.
 */
#include "herd/ui/frmConsultaCenso.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

#include "common/Mensajes.h"
#include "framework/RutinasForm.h"
#include "framework/ui/CabezaVentana.h"
#include "framework/ui/FilaBotones.h"
#include "framework/ui/Formularios.h"
#include "herd/ConsultaCenso.h"
#include "platform/ui/clsReportControl.h"
#include "platform/TextoFuente.h"

namespace {
// Not pixels: fPixeles converts them wherever they are used.
constexpr long kAlto = 7050, kAncho = 8235;
}  // namespace

frmConsultaCenso::frmConsultaCenso(QWidget* parent) : clsVentanaDatos(S("frmConsultaCenso"), parent) {
    setWindowTitle(S("Consulta de Censo por Sexo y Raza"));
    auto* raiz = new QVBoxLayout(this);
    elGrid = fNombrado<clsReportControl>("elGrid", this);
    raiz->addWidget(elGrid, 1);
    auto* barra = new QHBoxLayout;
    barra->addStretch(1);
    // The number is both the slot in Boton and the Index that LPBoton receives; the order here
    // only sets the place from left to right.
    const QPair<int, const char*> botones[] = {{2, "Mostrar Datos"}, {0, "Cancelar"}};
    for (const auto& [i, texto] : botones)
        Boton[i] = fBotonVentana(*this, this, barra, i, S(texto), S("Boton"), Qt::StrongFocus);
    raiz->addLayout(barra);
}

void frmConsultaCenso::pCarga() {
    fMarco()->resize(fPixeles(kAncho), fPixeles(kAlto));
    pCentraForm(this);
    if (leLlaman && fForm) fForm->setEnabled(false);
    pCabeceraGridSexoRaza();
    pCargaSexoRaza();
}

void frmConsultaCenso::resizeEvent(QResizeEvent* ev) {
    clsVentanaDatos::resizeEvent(ev);
    // the window keeps its size
    QWidget* m = fMarco();
    const QSize tamano(fPixeles(kAncho), fPixeles(kAlto));
    // The size test also ends the recursion: resize brings a second event, which finds the size
    // right and stops.
    if (m && m->isVisible() && !m->isMinimized() && m->size() != tamano) m->resize(tamano);
}

void frmConsultaCenso::LPBoton(int Index) {
    if (Index == 0) fMarco()->close();
    else if (Index == 2) pCargaSexoRaza();
}

void frmConsultaCenso::LPTecla(int tecla) {
    // Esc closes without a question; there is no lookup list
    if (tecla == Tecla::Esc) fMarco()->close();
}

void frmConsultaCenso::pCabeceraGridSexoRaza() {
    // This column has no width or caption and only carries the value that pAgrupa(0) groups by.
    elGrid->fAnadeColumna(QString(), 0, false);
    elGrid->fAnadeColumna(S("RAZA"), 300 * 15);
    elGrid->fAnadeColumna(S("CANTIDAD"), 100 * 15, true, Qt::AlignRight | Qt::AlignVCenter);
    elGrid->pAgrupa(0);
    pFormateaGrid(elGrid);
}

void frmConsultaCenso::pCargaSexoRaza() {
    elGrid->pBorraFilas();
    // Tested after clearing, so an empty condition leaves an empty grid.
    if (mCrite.isEmpty()) return;
    // With booSexo one pass without a sex is enough; otherwise males and females are counted in
    // turn.
    if (booSexo) {
        pLlenaGridSexoRaza(QString());
        return;
    }
    for (const char* sexo : {"M", "H"}) pLlenaGridSexoRaza(S(sexo));
}

void frmConsultaCenso::pLlenaGridSexoRaza(const QString& sexo) {
    QVector<clsCuentaSexoRaza> filas;
    QString error;
    if (!fCuentaSexoRaza(mCrite, mValoresCrite, sexo, filas, error)) {
        fMuestraMensaje(S("Ocurrió un error en la carga de Datos"), S("ERROR"), Icono::Error, error, QString(),
                        Boton::Aceptar);
        return;
    }
    clsModeloReport* m = elGrid->fModelo();
    // The count goes in as a number and again as text for display.
    for (const clsCuentaSexoRaza& f : filas)
        m->fAnadeFila({f.grupo, f.raza, f.cantidad}, {f.grupo, f.raza, QString::number(f.cantidad)});
    elGrid->pRedibuja();
}
