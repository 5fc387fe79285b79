#include "certification/ui/frmGenComuMontaraz.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/Mensajes.h"
#include "framework/RutinasForm.h"
#include "framework/ui/Formularios.h"
#include "framework/ui/TamanoFijo.h"
#include "masters/ui/FilasHistorico.h"

namespace {
QString S(const char* t) { return QString::fromUtf8(t); }

constexpr long kAlto = 7515, kAncho = 7920;

}  // namespace

frmGenComuMontaraz::frmGenComuMontaraz(QWidget* parent)
    : clsVentanaCriterios(S("frmGenComuMontaraz"), fGruposHistorico(), kCamposHistorico, parent) {
    setWindowTitle(S("Exportación datos a Excel"));
    QVBoxLayout* raiz = fCabecera(S("Generación de Comunicaciones"), S("Seleccione los criterios a Tratar"));
    fRejillaCriterios(raiz, fFilasHistorico());
    pOrdenCriterios();
    raiz->addWidget(NomGen);

    auto* opciones = new QHBoxLayout;
    raiz->addLayout(opciones);
    auto* datos = new QGroupBox(S("Datos a Tratar...."), this);
    auto* d = new QHBoxLayout(datos);
    const char* tipos[] = {"Altas", "Bajas", "Muertes"};
    for (int i = 0; i < 3; ++i) {
        optAltasBajas[i] = new QRadioButton(S(tipos[i]), datos);
        optAltasBajas[i]->setObjectName(S("optAltasBajas_") + QString::number(i));
        d->addWidget(optAltasBajas[i]);
        connect(optAltasBajas[i], &QRadioButton::clicked, this, [this] { pCambiaTipo(); });
    }
    optAltasBajas[0]->setChecked(true);
    opciones->addWidget(datos);
    auto* sexo = new QGroupBox(this);
    auto* s = new QHBoxLayout(sexo);
    const char* sexos[] = {"Machos", "Hembras", "Todos"};
    for (int i = 0; i < 3; ++i) {
        optSexo[i] = new QRadioButton(S(sexos[i]), sexo);
        optSexo[i]->setObjectName(S("optSexo_") + QString::number(i));
        s->addWidget(optSexo[i]);
    }
    optSexo[1]->setChecked(true);
    opciones->addWidget(sexo);

    Proceso = new QProgressBar(this);
    Proceso->setObjectName(S("Proceso"));
    Proceso->setValue(0);
    Proceso->setMaximumHeight(12);
    raiz->addWidget(Proceso);
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    raiz->addLayout(botones);
    pCreaBotones(botones, S("Aceptar"));
}

void frmGenComuMontaraz::pCarga() {
    PrimeraVez = true;
    pIniciaCriterios();
    // entries at opening: the exit guide and the exit date are closed
    pLeeCriterios();
    pAbreGrupo(25, 4, false);
    pAbreGrupo(36, 2, false);
    pAplicaCriterios();
    pFijaTamanoForm(this, kAlto, kAncho);
    pCentraForm(this);
    if (fMarco() != this) pFijaTamano(fMarco(), QSize(fPixeles(kAncho), fPixeles(kAlto)));
}

QChar frmGenComuMontaraz::fTipo() const {
    if (optAltasBajas[1]->isChecked()) return QLatin1Char('B');
    if (optAltasBajas[2]->isChecked()) return QLatin1Char('M');
    return QLatin1Char('A');
}

void frmGenComuMontaraz::pAbreGrupo(int k, int n, bool abierto) {
    for (int i = k; i <= k + n; ++i) {
        mCriterios.mCampo[i].clear();
        // the values open with their mode
        mCriterios.mActivo[i] = abierto && i == k;
    }
}

void frmGenComuMontaraz::pCambiaTipo() {
    pLeeCriterios();
    const bool alta = fTipo() == QLatin1Char('A');
    pAbreGrupo(25, 4, !alta);
    pAbreGrupo(36, 2, !alta);
    pAbreGrupo(39, 4, alta);
    pAplicaCriterios();
    if (!alta) Campo[25]->setFocus(Qt::OtherFocusReason);
}

void frmGenComuMontaraz::pGeneraComunicacion(bool& correcto) {
    pLeeCriterios();
    tGeneracionComunicacion g;
    g.tipo = fTipo();
    g.sexo = optSexo[0]->isChecked() ? S("M") : optSexo[1]->isChecked() ? S("H") : QString();
    g.condiciones = fCondicionesComunicacion(mCriterios, g.tipo, g.valores);
    QPointer<frmGenComuMontaraz> yo(this);
    g.progreso = [this, yo](int hechas, int total) {
        if (!yo) return;
        Proceso->setMaximum(qMax(1, total));
        Proceso->setValue(hechas);
        if (hechas % 100 == 0) QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ResultadoComunicacion r = fGeneraComunicacion(g);
    QApplication::restoreOverrideCursor();
    g.progreso = nullptr;
    if (yo) Proceso->setValue(0);
    mUltima = g;
    correcto = r != ResultadoComunicacion::Fallo;
}

void frmGenComuMontaraz::pImprime() {
    bool correcto = false;
    pGeneraComunicacion(correcto);
    if (correcto)
        fMuestraMensaje(S("Proceso finalizado correctamente"), S("ATENCIÓN"), Icono::Informacion, QString(), QString(),
                        Boton::Aceptar);
    else
        fMuestraMensaje(S("Proceso finalizado con errores"), S("ERROR"), Icono::Error, mUltima.error, QString(),
                        Boton::Aceptar);
}
