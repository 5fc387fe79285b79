#include "herd/ui/AListGan.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "framework/RutinasForm.h"
#include "framework/ui/Formularios.h"
#include "herd/ListadosCriterios.h"

namespace {
QString S(const char* t) { return QString::fromUtf8(t); }

// The screen rows from top to bottom: the label and the mode field of each group.
struct Fila {
    int k;
    const char* rotulo;
};
const Fila kFilas[] = {{0, "Raza.....................:"},  {5, "Procedencia.........:"},
                       {10, "Causa...................:"}, {15, "Corrar...................:"},
                       {20, "Clave de Control....:"},     {36, "Edad.....................:"},
                       {41, "Guía de Alta..........:"},   {49, "Nº de Lote.............:"},
                       {54, "Granja....................:"}, {25, "Fecha Alta.............:"},
                       {28, "Fecha Nacimiento.:"},        {31, "Num. Abreviado....:"},
                       {34, "Sexo.....................:"}, {46, "Observaciones.....:"}};
}  // namespace

AListGan::AListGan(QWidget* parent) : clsVentanaCriterios(S("AListGan"), fGruposListadoCenso(), kCamposListadoCenso, parent) {
    setWindowTitle(S("Listados Varios de Ganado."));
    auto* raiz = new QVBoxLayout(this);
    auto* titulo = new QLabel(S("Listados Varios de ganado"), this);
    QFont f = titulo->font();
    f.setBold(true);
    titulo->setFont(f);
    raiz->addWidget(titulo);
    raiz->addWidget(new QLabel(S("Seleccione los criterios a Imprimir"), this));
    auto* rejilla = new QGridLayout;
    rejilla->setVerticalSpacing(2);
    raiz->addLayout(rejilla);
    int fila = 0;
    for (const Fila& r : kFilas) pFilaCriterio(rejilla, fila++, S(r.rotulo), r.k);
    pOrdenCriterios();
    raiz->addWidget(NomGen);

    auto* opciones = new QHBoxLayout;
    raiz->addLayout(opciones);
    auto* orden = new QGroupBox(S(" Ordenado Por "), this);
    auto* o = new QGridLayout(orden);
    o->setVerticalSpacing(2);
    const QStringList ordenes = fOrdenesListadoCenso();
    for (int i = 0; i < 8; ++i) {
        Option1[i] = new QRadioButton(ordenes[i], orden);
        Option1[i]->setObjectName(S("Option1_") + QString::number(i));
        o->addWidget(Option1[i], i / 2, i % 2);
    }
    Option1[2]->setChecked(true);
    opciones->addWidget(orden);
    chkGraficos = new QCheckBox(S("Imprimir Gráficos"), this);
    opciones->addWidget(chkGraficos, 0, Qt::AlignTop);
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    raiz->addLayout(botones);
    pCreaBotones(botones);
}

void AListGan::pCarga() {
    PrimeraVez = true;
    pIniciaCriterios();
    fMarco()->resize(fPixeles(7920), fPixeles(8070));
    pCentraForm(this);
}

QString AListGan::fFormula() const { return fFormulaListadoCenso(mCriterios); }

int AListGan::fOrden() const {
    for (int i = 0; i < 8; ++i)
        if (Option1[i]->isChecked()) return i;
    return 2;
}

void AListGan::pImprime() { fImprimeListadoCenso(fFormula(), fOrden(), chkGraficos->isChecked(), mRutaExporta); }
