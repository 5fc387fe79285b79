/*
 * Lists the exits of all the farms that match the criteria typed in the window. Accepting runs
 * pImprime, which first has pCreaTempMuertes read the farms into memory and store the rows in the
 * temporary table, and prints only if that succeeded. The two steps share mCriterios, filled at
 * the start of the reading, so pImprimeMuertes must not be called before it. While the farms are
 * read, callbacks move two bars, one for the farms and one for the rows of the current farm.
 */
#include "herd/ui/frmLisMuertes.h"
#include "framework/ui/CuerpoConsulta.h"
#include "herd/ui/CajaMuertes.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/Mensajes.h"
#include "framework/ui/CabezaVentana.h"
#include "framework/ui/Formularios.h"
#include "framework/ui/frmTitulo.h"
#include "platform/TextoFuente.h"
#include "reports/ui/SacaListado.h"

namespace {
constexpr long kAlto = 8115, kAncho = 6015;

const QVector<clsFilaCriterio> kFilas = {{0, "Explotacion Origen..:"},  {5, "Raza.....................:"},
                                         {10, "Procedencia.........:"},   {15, "Causa Baja...........:"},
                                         {22, "Guía de Alta........:"},   {27, "Fecha de Alta.......:"},
                                         {30, "Nº de Lote............:"}, {20, "Sexo.....................:"}};
}  // namespace

frmLisMuertes::frmLisMuertes(QWidget* parent)
    : clsVentanaCriterios(S("frmLisMuertes"), fGruposMuertes(), kCamposMuertes, parent) {
    setWindowTitle(S("Listado de Bajas"));
    QVBoxLayout* raiz = fCabeceraCriterios(S("Listado de Bajas"), S("Introduzca los criterios a mostrar"), kFilas);

    auto* opciones = new QHBoxLayout;
    raiz->addLayout(opciones);
    opciones->addWidget(fCajaMuertes(this, rdoMuertes));
    auto* detalle = new QGroupBox(S(" Detalle"), this);
    auto* d = new QVBoxLayout(detalle);
    const char* ordenes[] = {"Detallado", "Resumido"};
    for (int i = 0; i < 2; ++i) {
        Ordenacion[i] = new QRadioButton(S(ordenes[i]), detalle);
        Ordenacion[i]->setObjectName(S("Ordenacion_") + QString::number(i));
        d->addWidget(Ordenacion[i]);
    }
    // One option has to start checked: pImprimeMuertes looks only at button 0, so with neither
    // checked the listing would come out as the summary.
    Ordenacion[0]->setChecked(true);
    opciones->addWidget(detalle);
    chkGraficos = fNombrado<QCheckBox>("chkGraficos", S("Listado con gráficos"), this);
    chkGraficos->setChecked(true);
    opciones->addWidget(chkGraficos);

    lblExplota = fNombrado<QLabel>("lblExplota", S("Explotación ....:"), this);
    raiz->addWidget(lblExplota);
    ProgreEmpre = fNombrado<QProgressBar>("ProgreEmpre", this);
    ProgreEmpre->setValue(0);
    ProgreEmpre->setMaximumHeight(12);
    raiz->addWidget(ProgreEmpre);
    Prog = fNombrado<QProgressBar>("Prog", this);
    Prog->setValue(0);
    Prog->setMaximumHeight(12);
    raiz->addWidget(Prog);

    pPieBotones(raiz, S("Aceptar"));
}

void frmLisMuertes::pCarga() { pCargaFija(kAlto, kAncho); }

// Indexes 1 to 4 are checked here and the others go to the base class. A disabled or blank field
// is accepted without a lookup. The upper-case text is written back before the check, so it stays
// in the field even when the value is refused.
void frmLisMuertes::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    // the origin farms: a value must stand on an entry line of some farm
    if (Index >= 1 && Index <= 4) {
        Ack = true;
        QLineEdit* c = Campo[Index];
        if (!c->isEnabled()) return;
        c->setText(c->text().toUpper());
        if (c->text().trimmed().isEmpty()) return;
        QString mensaje;
        Ack = fCompruebaOrigenMuertes(c->text(), mensaje);
        if (!Ack) fMuestraMensaje(mensaje, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
        return;
    }
    clsVentanaCriterios::LPVerifCampo(Tipo, Index, Ack);
}

MuertesListado frmLisMuertes::fMuertes() const { return fMuertesElegidas<MuertesListado>(rdoMuertes); }

void frmLisMuertes::pCreaTempMuertes(bool& ok) {
    // Stays false through each early return and turns true only on the last line.
    ok = false;
    pLeeCriterios();
    QVector<clsFilaMuertes> filas;
    QString error;
    clsAvanceMuertes avance;
    avance.granja = [this](const QString& granja, int lugar, int total) {
        lblExplota->setText(S("Explotación ") + granja);
        // A maximum of 0 would turn the bar into a busy indicator, so it is kept at 1 or more.
        ProgreEmpre->setMaximum(qMax(1, total));
        ProgreEmpre->setValue(lugar);
        Prog->setValue(0);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (mAlLeerGranja) mAlLeerGranja(granja);
    };
    avance.filas = [this](int hechas, int total) {
        // Repainting for each row would slow the reading, so the bar moves every 200 rows and at
        // the end: a farm with 450 rows is drawn at 200, 400 and 450.
        if (hechas % 200 != 0 && hechas != total) return;
        // the farm's rows are counted as they come: without a total the bar only moves
        Prog->setMaximum(qMax(0, total));
        Prog->setValue(total > 0 ? hechas : 0);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    // Events are processed during the reading, so the window may be gone when it returns; from
    // then on no member may be touched.
    QPointer<frmLisMuertes> yo(this);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ResultadoMuertes r = fLeeMuertes(mCriterios, fMuertes(), filas, error, avance);
    // Restored before the test on the window, because the override cursor belongs to the whole
    // application and would otherwise stay as a wait cursor.
    QApplication::restoreOverrideCursor();
    if (!yo) return;
    // The table is filled only after a complete reading; the && skips it otherwise. Both bars then
    // end according to the joint result, before a message is shown.
    const bool hecho = r == ResultadoMuertes::Hecho && fLlenaTempMuertes(filas, error);
    pTerminaProgreso(ProgreEmpre, hecho);
    pTerminaProgreso(Prog, hecho);
    // Tested before the general failure, since hecho is false here too and the user would get the
    // loading error instead.
    if (r == ResultadoMuertes::SinExplotaciones) {
        fMuestraMensaje(S("No tiene ninguna explotación dada de alta "), S("ATENCIÓN"), Icono::Aviso, QString(),
                        QString(), Boton::Aceptar);
        return;
    }
    if (!hecho) {
        fMuestraMensaje(S("Ocurrió un error en la carga de Datos"), S("ERROR"), Icono::Error, error, QString(),
                        Boton::Aceptar);
        return;
    }
    ok = true;
}

void frmLisMuertes::pImprimeMuertes() {
    QString titulo;
    frmTitulo::fPideTitulo(this, titulo);
    fSacaListado([&](QString& error) {
        // The criteria are those stored by the reading, not read again from the fields, so the
        // heading describes the rows in the table. The detail and graphs options are taken as they
        // stand at printing.
        return fImprimeMuertes(titulo, Ordenacion[0]->isChecked(), fCriteriosMuertes(mCriterios),
                               chkGraficos->isChecked(), error, mRutaExporta);
    });
}

void frmLisMuertes::pImprime() {
    bool ok = false;
    pCreaTempMuertes(ok);
    if (ok) pImprimeMuertes();
}
