/*
 * Lays out a window that takes an exit-date range and six criterion groups, then runs the
 * generation and reports its result. The constructor hands the groups of fGruposAyudas to
 * clsVentanaCriterios and places its Campo fields: 0 and 1 are the dates, checked here, and from 2
 * on the base class checks the criteria. pImprime gathers the fields into a tGeneracionAyudas,
 * calls fGeneraAyudas with callbacks that move the bars, and keeps the request in mUltima. The
 * group indexes in kFilas, fGruposAyudas and pImprime have to agree.
 */
#include "subsidies/ui/frmGenAyuPliego.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "framework/RutinasForm.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/Formularios.h"
#include "framework/ui/GCalenda.h"
#include "framework/ui/TamanoFijo.h"
#include "masters/GruposHistorico.h"
#include "platform/clsConexionBD.h"
#include "framework/CriteriosListado.h"
#include "platform/TextoFuente.h"

namespace {
constexpr long kAlto = 6975, kAncho = 5715;
QString fDia(const QDate& d) { return d.toString(S("dd/MM/yyyy")); }

// Each number is the index of a group's first field and matches the k of a group in fGruposAyudas.
// Groups start every five fields from 2; the last one, 27, needs just 27 and 28, which is why the
// window has 29 fields.
const QVector<clsFilaCriterio> kFilas = {{2, "Raza.....................:"},   {7, "Procedencia.........:"},
                                         {12, "Causa Alta............:"},  {17, "Destino.................:"},
                                         {22, "Causa Baja...........:"},   {27, "Sexo.....................:"}};
}  // namespace

QVector<clsGrupoCriterio> fGruposAyudas() {
    using G = clsGrupoCriterio;
    const QString opciones = fOpcionesTDA();
    const auto maestro = [&](int k, const char* columna, const char* tabla, const char* rotulo, const char* noExiste) {
        G m = fGrupoMaestro(k, S(columna), S(tabla), S(rotulo), S(noExiste));
        m.opciones = opciones;
        return m;
    };
    QVector<G> g = fGruposAltaHistorico(2, opciones);
    g << maestro(17, "HistGana.Destino", "Procedencias", "PROCEDENCIA/DESTINO : ", "Procedencia/Destino no existe");
    g << maestro(22, "HistGana.CausaBaja", "Causas", "CAUSA : ", "Causa no existe");
    g << G{.k = 27, .n = 1, .clase = G::TA, .comprobacion = G::Sexo, .campo = S("HistGana.Sexo"), .longitud = 1};
    return g;
}

frmGenAyuPliego::frmGenAyuPliego(QWidget* parent)
    : clsVentanaCriterios(S("frmGenAyuPliego"), fGruposAyudas(), kCamposAyudas, parent) {
    setWindowTitle(S("Generación Ayudas a la PAC."));
    QVBoxLayout* raiz = fCabecera(S("Generación Ayudas a la P.A.C."), S("Elija la fechas de baja a generar"));
    auto* fechas = new QGridLayout;
    raiz->addLayout(fechas);
    auto* xpAyudaDesde = new QPushButton(S("..."), this);
    xpAyudaDesde->setObjectName(S("xpAyudaDesde"));
    auto* xpAyudaHasta = new QPushButton(S("..."), this);
    xpAyudaHasta->setObjectName(S("xpAyudaHasta"));
    const char* rotulos[] = {"Fecha de Baja Desde...:", "Fecha de Baja Hasta....:"};
    QPushButton* botones[] = {xpAyudaDesde, xpAyudaHasta};
    for (int i = 0; i < 2; ++i) {
        fechas->addWidget(new QLabel(S(rotulos[i]), this), i, 0);
        Campo[i]->setMaxLength(10);
        fechas->addWidget(Campo[i], i, 1);
        // A button that takes no focus leaves it where it was, so opening the calendar does not
        // count as leaving the date field.
        botones[i]->setFocusPolicy(Qt::NoFocus);
        botones[i]->setToolTip(S("Calendario"));
        fechas->addWidget(botones[i], i, 2);
        connect(botones[i], &QPushButton::clicked, this, [this, i] { pAbreCalendario(this, Campo[i]); });
        pFilaCampo(i);
    }
    Campo[28]->setMaxLength(1);
    fRejillaCriterios(raiz, kFilas);
    pOrdenCriterios();
    raiz->addWidget(NomGen);

    auto* opciones = new QHBoxLayout;
    raiz->addLayout(opciones);
    chkMasiva = new QCheckBox(S("Todas la Explotaciones"), this);
    chkMasiva->setObjectName(S("chkMasiva"));
    chkMasiva->setChecked(true);
    opciones->addWidget(chkMasiva);
    auto* certi = new QGroupBox(this);
    auto* c = new QVBoxLayout(certi);
    const char* textos[] = {"Certificados", "No Certificados", "Todos"};
    for (int i = 0; i < 3; ++i) {
        chkCerti[i] = new QRadioButton(S(textos[i]), certi);
        chkCerti[i]->setObjectName(S("chkCerti_%1").arg(i));
        c->addWidget(chkCerti[i]);
    }
    chkCerti[0]->setChecked(true);
    opciones->addWidget(certi);

    auto* marco = new QGroupBox(this);
    auto* m = new QVBoxLayout(marco);
    lblExplota = new QLabel(marco);
    lblExplota->setObjectName(S("lblExplota"));
    ProgreEmpre = new QProgressBar(marco);
    ProgreEmpre->setObjectName(S("ProgreEmpre"));
    lblCodigo = new QLabel(marco);
    lblCodigo->setObjectName(S("lblCodigo"));
    Progreso = new QProgressBar(marco);
    Progreso->setObjectName(S("Progreso"));
    for (QWidget* w : std::initializer_list<QWidget*>{lblExplota, ProgreEmpre, lblCodigo, Progreso}) m->addWidget(w);
    raiz->addWidget(marco);
    pPieBotones(raiz, S("Generar"));
    // Has to come after the bars and labels are created, since it writes to all four.
    pLimpiaProgreso();
}

void frmGenAyuPliego::pCarga() {
    pCargaFija(kAlto, kAncho);
    // QSize takes the width first, while pCargaFija above takes the height first.
    if (fMarco() != this) pFijaTamano(fMarco(), QSize(fPixeles(kAncho), fPixeles(kAlto)));
}

QString frmGenAyuPliego::fPreguntaImprimir() const { return S("¿Conforme con los datos (S/N)?"); }

void frmGenAyuPliego::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    if (Index > 1) {
        clsVentanaCriterios::LPVerifCampo(Tipo, Index, Ack);
        return;
    }
    Ack = true;
    QLineEdit* c = Campo[Index];
    if (!c->isEnabled()) return;
    const auto falla = [&](const char* mensaje) {
        Ack = false;
        fMuestraMensaje(S(mensaje), S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
    };
    QString texto = c->text().trimmed().toUpper();
    // An empty date means today, so leaving the field blank is not an error.
    if (texto.isEmpty()) texto = fDia(QDate::currentDate());
    QDate completa;
    if (fCompletaFecha(texto, completa)) texto = fDia(completa);
    bool bien = false;
    pValidaFecha(texto, bien);
    // The completed text goes back to the field before the result is tested, so a refused date is
    // shown as it was understood.
    c->setText(texto);
    if (!bien || !fFechaDeTexto(texto).isValid()) return falla("Formato de Fecha Incorrecto");
    if (Index == 1) {
        if (Campo[0]->text().trimmed().isEmpty()) Campo[0]->setText(texto);
        // Compared as dates, because the text starts with the day: "02/01/2024" sorts before
        // "15/12/2023" although it is later. Equal dates pass, which gives a range of one day.
        if (fFechaDeTexto(texto) < fFechaDeTexto(Campo[0]->text().trimmed()))
            return falla("Fecha Hasta no puede ser inferior a fecha desde");
    }
}

void frmGenAyuPliego::pLimpiaProgreso(bool hecho) {
    pTerminaProgreso(ProgreEmpre, hecho);
    pTerminaProgreso(Progreso, hecho);
    lblExplota->clear();
    lblCodigo->clear();
}

void frmGenAyuPliego::pImprime() {
    pLeeCriterios();
    tGeneracionAyudas g;
    g.desde = fFechaDeTexto(Campo[0]->text().trimmed());
    g.hasta = fFechaDeTexto(Campo[1]->text().trimmed());
    g.todas = chkMasiva->isChecked();
    // The conditions and the values in g.valores come from the same call and belong together. The
    // groups are named by their first field, with 17 ahead of 12, unlike their order on the
    // window.
    g.condiciones = mCriterios.fCondicionesGrupos({2, 7, 17, 12, 22, 27}, g.valores);
    // Turns null if the window is destroyed while the callbacks process events; each callback
    // tests it before touching a widget.
    QPointer<frmGenAyuPliego> yo(this);
    g.progresoGranjas = [this, yo](int hechas, int total) {
        if (!yo) return;
        // A maximum of 0 would turn the bar into Qt's busy indicator, so a total of 0 is shown as
        // 1.
        ProgreEmpre->setMaximum(qMax(1, total));
        ProgreEmpre->setValue(hechas);
        // Lets the window repaint during the run. Clicks and keys are held back, so the user
        // cannot start a second generation from inside this one.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    g.granjaHecha = [this, yo](const QString& farm) {
        if (yo) lblExplota->setText(S("Expltoación..: ") + farm);
    };
    g.progreso = [this, yo](int hechas, int total, const QString& codigo) {
        if (!yo) return;
        Progreso->setMaximum(qMax(1, total));
        Progreso->setValue(hechas);
        lblCodigo->setText(codigo.isEmpty() ? QString() : S("Código: ") + codigo);
        // Processes events at multiples of 100 to keep the cost per line low: with 250 lines, the
        // last time is at 200.
        if (hechas % 100 == 0) QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ResultadoAyudas r = fGeneraAyudas(g);
    // Restored before any message box opens, so the boxes do not appear under the wait cursor.
    QApplication::restoreOverrideCursor();
    // The callbacks hold a pointer to this window; they are dropped before the copy so that
    // mUltima keeps the data of the request without them.
    g.progreso = nullptr;
    g.progresoGranjas = nullptr;
    g.granjaHecha = nullptr;
    mUltima = g;
    if (yo) pLimpiaProgreso(r == ResultadoAyudas::Generada);
    const auto error = [](const QString& texto) {
        fMuestraMensaje(texto, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
    };
    switch (r) {
    case ResultadoAyudas::Generada:
        // the lines the database refused, once the others are stored
        if (!g.rechazadas.isEmpty()) error(g.rechazadas.join(QLatin1Char('\n')));
        fMuestraMensaje(S("PROCESO FINALIZADO CORRECTAMENTE"), S("ATENCIÓN"), Icono::Informacion, QString(), QString(),
                        Boton::Aceptar);
        return;
    case ResultadoAyudas::SinDatos:
        // Refused lines can leave nothing to generate, so their reasons are shown before the
        // general message.
        if (!g.rechazadas.isEmpty()) error(g.rechazadas.join(QLatin1Char('\n')));
        error(S("No existen registros a procesar"));
        return;
    case ResultadoAyudas::Parada:
    case ResultadoAyudas::Fallo:
        error(g.mensaje);
        return;
    }
}
