/*
 * Gathers criteria, two years, a range of months and a grouping, and prints the comparison they
 * define. The constructor builds and wires the widgets and pCarga gives them their starting
 * values. The spin boxes write the years into Campo[27] and Campo[28], and fPeriodo reads those
 * texts back together with the combos. pImprime first has pCreaTempEsta compute the rows and store
 * them in TempEsta, and runs the listing only if that worked.
 */
#include "herd/ui/ALisEsta.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include "common/Globales.h"
#include "common/Mensajes.h"
#include "framework/ui/CabezaVentana.h"
#include "framework/ui/Formularios.h"
#include "platform/TextoFuente.h"
#include "reports/ui/SacaListado.h"

namespace {
constexpr long kAlto = 7890, kAncho = 5985;

// The two years are not among these rows: fields 27 and 28 are laid out apart by the constructor.
const QVector<clsFilaCriterio> kFilas = {{0, "Raza.....................:"},  {5, "Procedencia.........:"},
                                         {10, "Causa Alta............:"},   {15, "Destino.................:"},
                                         {20, "Causa Baja...........:"},    {25, "Sexo.....................:"}};
}  // namespace

ALisEsta::ALisEsta(QWidget* parent)
    : clsVentanaCriterios(S("ALisEsta"), fGruposEstadistica(), kCamposEstadistica, parent) {
    setWindowTitle(S("Estadisticas Comparativas."));
    QVBoxLayout* raiz = fCabecera(S("Estadísticas Comparativas"));
    fRejillaCriterios(raiz, kFilas);
    raiz->addWidget(NomGen);

    auto* periodos = new QGridLayout;
    raiz->addLayout(periodos);
    for (int i = 0; i < 2; ++i) {
        // Each period takes three grid columns: the first uses 0 to 2, the second 3 to 5.
        periodos->addWidget(new QLabel(i == 0 ? S("1º Periodo") : S("2º Periodo"), this), 0, i * 3);
        periodos->addWidget(new QLabel(S("Año"), this), 1, i * 3);
        QLineEdit* anio = Campo[27 + i];
        // The year text cannot be typed; it changes only through the spin box beside it.
        anio->setEnabled(false);
        anio->setMaxLength(4);
        periodos->addWidget(anio, 1, i * 3 + 1);
        UDEjercicio[i] = new QSpinBox(this);
        UDEjercicio[i]->setObjectName(S("UDEjercicio_") + QString::number(i));
        // Set before the signals are connected, so the jump of the value to 1900 does not reach
        // the handlers below.
        UDEjercicio[i]->setRange(1900, 9999);
        UDEjercicio[i]->setFocusPolicy(Qt::NoFocus);
        periodos->addWidget(UDEjercicio[i], 1, i * 3 + 2);
        pFilaCampo(27 + i);
        // The years are switched off as criteria; they travel in the period that fPeriodo builds.
        mCriterios.mActivo[27 + i] = false;
    }
    pOrdenCriterios();
    auto* meses = new QGridLayout;
    raiz->addLayout(meses);
    const char* rotulos[2] = {"Mes Desde", "Mes Hasta"};
    for (int i = 0; i < 2; ++i) {
        meses->addWidget(new QLabel(S(rotulos[i]), this), 0, i);
        CbMes[i] = new QComboBox(this);
        CbMes[i]->setObjectName(S("CbMes_") + QString::number(i));
        CbMes[i]->addItems(fMesesEstadistica());
        meses->addWidget(CbMes[i], 1, i);
    }
    meses->addWidget(new QLabel(S("Agrupación"), this), 2, 0);
    meses->addWidget(new QLabel(S("Detalle"), this), 2, 1);
    CbGrupo = fNombrado<QComboBox>("CbGrupo", this);
    CbGrupo->addItems(fAgrupacionesEstadistica());
    meses->addWidget(CbGrupo, 3, 0);
    cbDetalle = fNombrado<QComboBox>("cbDetalle", this);
    meses->addWidget(cbDetalle, 3, 1);

    pPieBotones(raiz, S("Imprimir"));

    // the first year drives the second, which can only be earlier
    connect(UDEjercicio[0], QOverload<int>::of(&QSpinBox::valueChanged), this, [this](int v) {
        Campo[27]->setText(QString::number(v));
        // The maximum moves before the value: going from 2020 to 2021, the second box must accept
        // 2020 first, or setValue would be held at 2019.
        UDEjercicio[1]->setMaximum(v - 1);
        UDEjercicio[1]->setValue(v - 1);
        // Written here as well because setValue raises no signal when the second box already holds
        // that year.
        Campo[28]->setText(QString::number(UDEjercicio[1]->value()));
    });
    connect(UDEjercicio[1], QOverload<int>::of(&QSpinBox::valueChanged), this,
            [this](int v) { Campo[28]->setText(QString::number(v)); });
    // The activated signal comes only from a choice by the user, so pCarga has to call
    // pLlenaDetalle itself after setting the grouping.
    connect(CbGrupo, QOverload<int>::of(&QComboBox::activated), this, [this](int) { pLlenaDetalle(); });
}

// The details on offer depend on the grouping, so the list is rebuilt each time and its second
// entry is preselected; an earlier choice is lost.
void ALisEsta::pLlenaDetalle() {
    cbDetalle->clear();
    cbDetalle->addItems(fDetallesEstadistica(CbGrupo->currentIndex()));
    cbDetalle->setCurrentIndex(1);
}

void ALisEsta::pCarga() {
    // the option lists' tooltips of the breed, origin, entry cause and sex modes
    pCargaFija(kAlto, kAncho);
    const int hoy = QDate::currentDate().year();
    UDEjercicio[0]->setMaximum(hoy);
    UDEjercicio[0]->setValue(hoy);
    // Both texts are set directly, since on a later load the boxes may already hold these years
    // and would raise no signal. In 2024 the pair is 2024 and 2023.
    Campo[27]->setText(QString::number(hoy));
    UDEjercicio[1]->setMaximum(hoy - 1);
    UDEjercicio[1]->setValue(hoy - 1);
    Campo[28]->setText(QString::number(hoy - 1));
    CbMes[0]->setCurrentIndex(0);
    // Combo positions start at 0: in May, month() - 1 gives 4, and 11 is the twelfth entry.
    CbMes[1]->setCurrentIndex(UDEjercicio[0]->value() == hoy ? QDate::currentDate().month() - 1 : 11);
    CbGrupo->setCurrentIndex(0);
    pLlenaDetalle();
}

// The months go out as 1 to 12, so position 4 becomes 5. A year text that is not a number would
// give 0.
clsPeriodoEstadistica ALisEsta::fPeriodo() const {
    clsPeriodoEstadistica p;
    p.anio1 = Campo[27]->text().trimmed().toInt();
    p.anio2 = Campo[28]->text().trimmed().toInt();
    p.mesDesde = CbMes[0]->currentIndex() + 1;
    p.mesHasta = CbMes[1]->currentIndex() + 1;
    p.agrupacion = CbGrupo->currentIndex();
    p.detalle = cbDetalle->currentText();
    return p;
}

void ALisEsta::pCreaTempEsta(bool& ok) {
    // The criteria must be read from the window before the rows are computed from mCriterios.
    pLeeCriterios();
    QVector<clsFilaEstadistica> filas;
    QString error;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // TempEsta is not touched when the computation fails; both steps report through the same error
    // text.
    ok = fGeneraEstadistica(mCriterios, fPeriodo(), filas, error) && fLlenaTempEsta(filas, error);
    // The cursor is put back before the message, so that the box does not open under the wait
    // cursor.
    QApplication::restoreOverrideCursor();
    if (!ok)
        fMuestraMensaje(S("Se produjo un error en las inserciones del temporal"), S("ERROR"), Icono::Error, error,
                        QString(), Boton::Aceptar);
}

void ALisEsta::pImprime() {
    bool ok = false;
    pCreaTempEsta(ok);
    if (!ok) return;
    // The period is read from the widgets again here, so it must still be the one TempEsta was
    // filled with.
    fSacaListado([&](QString& error) { return fImprimeEstadistica(fPeriodo(), error, mRutaExporta); });
}
