#include "health/treatments/ui/frmCapTratMasivos.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <functional>
#include <QHash>
#include <QVBoxLayout>

#include "common/Enganches.h"
#include "common/Globales.h"
#include "common/LecturaCrotal.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "common/clsRegistroVentanas.h"
#include "framework/ui/CombosAnioMes.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/Formularios.h"
#include "health/treatments/FicherosTratamiento.h"
#include "platform/clsConexionBD.h"
#include "platform/clsModeloReport.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"
#include "schema/ActualizaRecetas.h"

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

constexpr int kCampos = clsFiltroTratMasivos::kCampos;
constexpr int kRolClave = Qt::UserRole;
constexpr int kRolImagen = Qt::UserRole + 1;

const clsAyudaFiltro kAyudas[] = {
    {2, "Select * From Causas", "Causas", 2},        {3, "Select * From Razas", "Razas", 2},
    {4, "Select * From Lotes", "Lotes", 2},          {5, "Select * From Procedencias", "Procedencias", 2},
    {7, "Select * From Causas", "Causas", 2},        {8, "Select * From Claves", "Claves", 2},
    {13, "Select * From Procedencias", "Procedencias", 2},
};

const clsCatalogoFiltro kCatalogos[] = {
    {2, "Causas", "", "Código de Causa no Existe"},
    {3, "Razas", "", "Código de Raza no Existe"},
    {4, "Lotes", "", "Código de Corral no Existe"},
    {5, "Procedencias", "", "Código de Procedencia no Existe"},
    {7, "Causas", "", "Código de Causa no Existe"},
    {8, "Claves", "", "Clave no Existe"},
    {13, "Procedencias", "", "Código de Procedencia no Existe"},
};

// The grid's columns: caption, width, resizable.
struct Columna {
    const char* caption;
    int ancho;
    bool redimensiona;
};
const Columna kColumnas[CeldaTrat::Total] = {
    {"Num. Identificativo", 100, true}, {"F. Nac", 80, true},       {"Sexo", 80, true},
    {"Raza", 200, true},                {"F.Alta", 80, true},       {"Procedencia", 300, true},
    {"Causa", 300, true},               {"Guia Alta", 100, true},   {"N. Abre", 50, true},
    {"Edad", 50, true},                 {"", 20, false},            {"IdExp", 30, true},
};
constexpr int kTwipsColumna = 15;

// The tree's pictures by number.
QIcon fImagenArbol(int n) {
    switch (n) {
    case 1: return fIconoRecurso(S("COMUNICACION"));
    case 2:
    case 3: return fIconoRecurso(S("TRATAMIENTO"));
    case 4: return fIconoRecurso(S("CLIENTES"));
    case 5: return fIconoRecurso(S("paste_16"));
    case 6: return fIconoRecurso(S("HISTORICOCROTAL"));
    case 7: return fIconoRecurso(S("FECHAS"));
    case 8: return fIconoRecurso(S("CANCELA_16"));
    default: return QIcon();
    }
}

// The fifth of the ten pictures of the grid's strip: the mark.
QIcon fIconoMarca() { return fIconoRecurso(S("TICK")).isNull() ? fIconoRecurso(S("VALIDAR_16")) : fIconoRecurso(S("TICK")); }

}  // namespace

frmCapTratMasivos::frmCapTratMasivos(QWidget* parent) : clsVentanaDatos(S("frmCapTratMasivos"), parent) { pConstruye(); }

void frmCapTratMasivos::pConstruye() {
    setWindowTitle(S("Captura de tratamientos Masivos"));
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(2, 2, 2, 2);

    auto* SSPanel1 = new QWidget(this);
    SSPanel1->setObjectName(S("SSPanel1"));
    auto* rejilla = new QGridLayout(SSPanel1);
    rejilla->setContentsMargins(2, 2, 2, 2);
    rejilla->setHorizontalSpacing(4);
    rejilla->setVerticalSpacing(2);
    for (int i = 0; i < kCampos; ++i) fAnadeCampo();
    const int longitudes[kCampos] = {20, 10, 4, 4, 4, 4, 18, 4, 10, 10, 10, 10, 10, 4, 10, 10, 18, 18};
    for (int i = 0; i < kCampos; ++i) Campo[i]->setMaxLength(longitudes[i]);
    pPonFiltro(rejilla, 0, 0, S("Código..:"), Campo[0]);
    pPonFiltro(rejilla, 0, 2, S("Num Abre.:"), Campo[1]);
    pPonFiltro(rejilla, 0, 4, S("Causa Alta.:"), Campo[2]);
    pPonFiltro(rejilla, 0, 6, S("Raza...:"), Campo[3]);
    pPonFiltro(rejilla, 1, 0, S("Corral..:"), Campo[4]);
    pPonFiltro(rejilla, 1, 2, S("Procedencia...:"), Campo[5]);
    pPonFiltro(rejilla, 1, 4, S("Guía Alta..:"), Campo[6]);
    pPonFiltro(rejilla, 1, 6, S("Clav. Control..:"), Campo[8]);
    pPonFiltro(rejilla, 2, 0, S("Fecha Nacimiento D/H.:"), Campo[9], Campo[10]);
    pPonFiltro(rejilla, 2, 2, S("Fecha Alta D/H.:"), Campo[11], Campo[12]);
    pPonFiltro(rejilla, 2, 4, S("Lote..:"), Campo[17]);
    CmbAnio = new QComboBox(SSPanel1);
    CmbAnio->setObjectName(S("CmbAnio"));
    CmbMes = new QComboBox(SSPanel1);
    CmbMes->setObjectName(S("CmbMes"));
    pPonFiltro(rejilla, 3, 0, S("Año Alta..:"), CmbAnio);
    pPonFiltro(rejilla, 3, 2, S("Mes Alta..:"), CmbMes);
    auto* sexo = new QGroupBox(SSPanel1);
    auto* capaSexo = new QHBoxLayout(sexo);
    capaSexo->setContentsMargins(4, 0, 4, 0);
    optTodos = new QRadioButton(S("Todos"), sexo);
    optTodos->setObjectName(S("optTodos"));
    optMachos = new QRadioButton(S("Machos"), sexo);
    optMachos->setObjectName(S("optMachos"));
    optHembras = new QRadioButton(S("Hembras"), sexo);
    optHembras->setObjectName(S("optHembras"));
    for (auto* b : {optTodos, optMachos, optHembras}) capaSexo->addWidget(b);
    rejilla->addWidget(sexo, 3, 4, 1, 2);
    chkHistor = new QCheckBox(S("Datos del Histórico.:"), SSPanel1);
    chkHistor->setObjectName(S("chkHistor"));
    chkHistor->setLayoutDirection(Qt::RightToLeft);
    rejilla->addWidget(chkHistor, 3, 6, 1, 2);
    // the history's filters
    pPonFiltro(rejilla, 4, 0, S("Destino.....:"), Campo[13]);
    pPonFiltro(rejilla, 4, 2, S("Causa Baja.:"), Campo[7]);
    pPonFiltro(rejilla, 4, 4, S("Fecha Baja D/H.:"), Campo[14], Campo[15]);
    pPonFiltro(rejilla, 4, 6, S("Guía de Baja..:"), Campo[16]);
    cmbAnioB = new QComboBox(SSPanel1);
    cmbAnioB->setObjectName(S("cmbAnioB"));
    cmbMesB = new QComboBox(SSPanel1);
    cmbMesB->setObjectName(S("cmbMesB"));
    pPonFiltro(rejilla, 5, 0, S("Año de Baja.:"), cmbAnioB);
    pPonFiltro(rejilla, 5, 2, S("Mes de Baja.:"), cmbMesB);
    btnTerminal = new QPushButton(S("Terminal"), SSPanel1);
    btnTerminal->setObjectName(S("btnTerminal"));
    btnTerminal->setFocusPolicy(Qt::NoFocus);
    rejilla->addWidget(btnTerminal, 5, 4);
    btMuestrFicTratam = new QPushButton(S("Ficheros de Tratamientos"), SSPanel1);
    btMuestrFicTratam->setObjectName(S("btMuestrFicTratam"));
    btMuestrFicTratam->setFocusPolicy(Qt::NoFocus);
    rejilla->addWidget(btMuestrFicTratam, 5, 5);
    ProTerminal = new QProgressBar(SSPanel1);
    ProTerminal->setObjectName(S("ProTerminal"));
    ProTerminal->setMaximumHeight(14);
    ProTerminal->setValue(0);
    rejilla->addWidget(ProTerminal, 5, 6, 1, 2);
    for (int col = 1; col <= 7; col += 2) rejilla->setColumnStretch(col, 1);
    raiz->addWidget(SSPanel1);

    auto* estado = new QHBoxLayout;
    Progreso = new QProgressBar(this);
    Progreso->setObjectName(S("Progreso"));
    Progreso->setMaximumHeight(14);
    Progreso->setValue(0);
    estado->addWidget(Progreso, 1);
    lblTotal = new QLabel(S("Total 0"), this);
    lblTotal->setObjectName(S("lblTotal"));
    lblTotal->setMinimumWidth(90);
    estado->addWidget(lblTotal);
    raiz->addLayout(estado);

    // the side menu, the grid, and on the right the tree over the calendar
    auto* cuerpo = new QHBoxLayout;
    auto* caja = new QGroupBox(S("¿Que desea hacer con la vista actual?"), this);
    auto* capaCaja = new QVBoxLayout(caja);
    capaCaja->setContentsMargins(2, 2, 2, 2);
    LISTA = new clsTaskPanel(caja);
    LISTA->setObjectName(S("LISTA"));
    capaCaja->addWidget(LISTA);
    cuerpo->addWidget(caja);
    elGrid = new clsReportControl(this);
    elGrid->setObjectName(S("elGrid"));
    cuerpo->addWidget(elGrid, 1);
    auto* derecha = new QVBoxLayout;
    treLista = new QTreeWidget(this);
    treLista->setObjectName(S("treLista"));
    treLista->setHeaderHidden(true);
    treLista->setMinimumWidth(220);
    derecha->addWidget(treLista, 1);
    auto* marco = new QGroupBox(S("Fecha de Tratamiento"), this);
    marco->setObjectName(S("marcoFecha"));
    auto* capaMarco = new QVBoxLayout(marco);
    capaMarco->setContentsMargins(2, 2, 2, 2);
    DatePicker1 = new QCalendarWidget(marco);
    DatePicker1->setObjectName(S("DatePicker1"));
    DatePicker1->setDateRange(QDate(1900, 1, 1), QDate(2050, 12, 31));
    capaMarco->addWidget(DatePicker1);
    btnHoy = new QPushButton(S("Hoy"), marco);
    btnHoy->setObjectName(S("btnHoy"));
    btnHoy->setFocusPolicy(Qt::NoFocus);
    capaMarco->addWidget(btnHoy);
    derecha->addWidget(marco);
    cuerpo->addLayout(derecha);
    raiz->addLayout(cuerpo, 1);

    pCierraCampos();
    pOrdenCampos({0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 17, 13, 7, 14, 15, 16});

    connect(LISTA, &clsTaskPanel::ItemClick, this, [this](int g, int p) { pAccion(g, p); });
    connect(elGrid, &QTreeView::doubleClicked, this,
            [this](const QModelIndex& i) { pCambiaMarca(elGrid->fModelo()->fFilaDe(i)); });
    connect(treLista, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int) { pClickNodo(item); });
    connect(chkHistor, &QCheckBox::toggled, this, [this](bool m) { pHistorico(m); });
    connect(DatePicker1, &QCalendarWidget::selectionChanged, this,
            [this] { mFecha = DatePicker1->selectedDate().toString(S("dd/MM/yyyy")); });
    connect(btnHoy, &QPushButton::clicked, this, [this] { DatePicker1->setSelectedDate(QDate::currentDate()); });
    connect(btnTerminal, &QPushButton::clicked, this, [this] { pCargaTerminal(); });
    connect(btMuestrFicTratam, &QPushButton::clicked, this, [] {});
}

void frmCapTratMasivos::pCarga() {
    // the reader folder of treated animals: the only thing written into the program folder (the
    // pictures come from the program's resources)
    const QString programa = fCarpetaPrograma().trimmed();
    if (!programa.isEmpty()) QDir(programa).mkpath(S("FicTratam"));
    pLlenaAniosMeses(CmbAnio, CmbMes);
    pLlenaAniosMeses(cmbAnioB, cmbMesB);
    optTodos->setChecked(true);
    chkHistor->setChecked(true);
    chkHistor->setChecked(false);
    DatePicker1->setSelectedDate(QDate::currentDate());
    mFecha = DatePicker1->selectedDate().toString(S("dd/MM/yyyy"));
    pPreparaMenuLateral();
    pPreparaGrid();
    pCargaArbolMedicamentos();
    pCreaTablasRecetas();
    btMuestrFicTratam->setVisible(fExisteFormulario(S("frmConsFicTratam")));
    btnTerminal->setEnabled(static_cast<bool>(gEnganches().frmDatTerminal));
    pMaximizaForm(this);
}

void frmCapTratMasivos::pPreparaMenuLateral() {
    LISTA->pBorra();
    const int g = LISTA->fAnadeGrupo(S("applications_16"), S("Opciones"));
    LISTA->fAnadeEnlace(g, S("Mostrar Datos"), fIconoRecurso(S("COMPUTER_16")));
    LISTA->fAnadeEnlace(g, S("Eliminar Todo"), fIconoRecurso(S("CANCELA_16_2")));
    LISTA->fAnadeEnlace(g, S("Iniciar Captura"), fIconoRecurso(S("PROJECT_WIZ_VB7")));
    LISTA->fAnadeEnlace(g, S("Borrar Línea"), fIconoRecurso(S("Borrar_16")));
    LISTA->fAnadeEnlace(g, S("Salir"), fIconoRecurso(S("CANCELA_16")));
    const int t = LISTA->fAnadeGrupo(S("paste_16"), S("Tablas Asociadas"));
    LISTA->fAnadeEnlace(t, S("Medicamentos"), fIconoRecurso(S("TRATAMIENTO")));
    LISTA->fAnadeEnlace(t, S("Naturaleza"), fIconoRecurso(S("Causas")));
    LISTA->fAnadeEnlace(t, S("Proveedores"), fIconoRecurso(S("Procedencias")));
    LISTA->fAnadeEnlace(t, S("Ir Ficha Crotal"), fIconoRecurso(S("REFBARH")));
}

void frmCapTratMasivos::pPreparaGrid() {
    for (int c = 0; c < CeldaTrat::Total; ++c)
        elGrid->fAnadeColumna(S(kColumnas[c].caption), kColumnas[c].ancho * kTwipsColumna, kColumnas[c].redimensiona);
    clsModeloReport* m = elGrid->fModelo();
    m->pMarcaColumna(CeldaTrat::Marca, fMarcado(), fIconoMarca(), QString());
    pFormateaGrid(elGrid);
    elGrid->pAgrupa(CeldaTrat::IdExp);
}

void frmCapTratMasivos::pHistorico(bool marcado) {
    for (int i : {7, 13, 14, 15, 16}) Campo[i]->setEnabled(marcado);
    cmbAnioB->setEnabled(marcado);
    cmbMesB->setEnabled(marcado);
    if (marcado && isVisible()) Campo[13]->setFocus(Qt::OtherFocusReason);
}

void frmCapTratMasivos::pAccion(int grupo, int posicion) {
    if (grupo == 0) {
        switch (posicion) {
        case 1: pMuestraDatos(); break;
        case 2: pEliminaTodo(); break;
        case 3: pCaptura(); break;
        case 4: pBorraLin(); break;
        case 5: fMarco()->close(); break;
        default: break;
        }
        return;
    }
    const auto& ejecuta = gEnganches().pEjecutaOpcion;
    switch (posicion) {
    case 1: if (ejecuta) ejecuta(1084); break;
    case 2: if (ejecuta) ejecuta(1085); break;
    case 3: if (ejecuta) ejecuta(1061); break;
    case 4: pIrFicha(); break;
    default: break;
    }
}

// ---- the filters ----

bool frmCapTratMasivos::fAyudaCampo(int Index) {
    TipoAyuda.clear();
    const QString farm = fEntreComillas(fExplotacionActual());
    if (Index == 0) {
        SQLAyuda = S("Select Codigo,FechaAlta, FecNac ,Procedencia From HistGana Where Alta_Baja = 'A' And IdExp = ") + farm;
        TablaAyuda = S("HistGana");
        TipoHelp = 3;
        return true;
    }
    if (Index == 17) {
        SQLAyuda = chkHistor->isChecked()
                       ? S("Select SerieLote From HistGana where alta_Baja = 'B' And IdExp = ") + farm +
                             S(" Group by SerieLote Order by SerieLote ")
                       : S("Select SerieLote From Ganado Group by SerieLote");
        TablaAyuda = chkHistor->isChecked() ? S("HistGana") : S("Ganado");
        TipoHelp = 3;
        return true;
    }
    return fPonAyudaFiltro(*this, Index, kAyudas);
}

void frmCapTratMasivos::pFalla(const QString& mensaje, bool& Ack) {
    fMuestraMensaje(mensaje, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
    Ack = false;
}

void frmCapTratMasivos::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    Ack = true;
    QLineEdit* c = Campo.value(Index, nullptr);
    if (!c) return;
    c->setText(c->text().toUpper());
    if (Tipo == QLatin1String("LostFocus")) QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    const QString t = c->text();
    const QString farm = fExplotacionActual();
    if (const clsCatalogoFiltro* cat = fCatalogoFiltro(Index, kCatalogos)) {
        QString nombre;
        if (!t.trimmed().isEmpty() && !fNombreCatalogo(S(cat->tabla), t.trimmed(), nombre)) pFalla(S(cat->mensaje), Ack);
        return;
    }
    QString mensaje;
    switch (Index) {
    case 0: {
        if (t.isEmpty()) return;
        if (t.size() < 12 && t.startsWith(S("FR"))) {
            pFalla(S("Crotal Incorrecto, compruebe el D.I.B. antes de continuar"), Ack);
            return;
        }
        // the reading rules, for their own messages only
        QString lectura = t.trimmed(), codigo = t.trimmed(), fechaNac, sexo, raza, resto;
        fLeeCrotalLector(lectura, codigo, fechaNac, sexo, raza, false, resto);
        if (!gConFiches().fExiste(S("SELECT Codigo FROM HistGana WHERE Codigo = ? AND IdExp = ?"), {t, farm}))
            pFalla(S("Código no exite"), Ack);
        return;
    }
    case 1:
        if (t.isEmpty()) c->setText(Campo[0]->text().trimmed().right(4));
        return;
    case 6:
    case 16:
    case 17: {
        if (t.trimmed().isEmpty()) return;
        const QString columna = Index == 6 ? S("GuiaAlta") : Index == 16 ? S("GuiaBaja") : S("SerieLote");
        const QString tipo = Index == 16 ? S("B") : S("A");
        if (!gConFiches().fExiste(S("SELECT ") + columna + S(" FROM HistGana WHERE ") + columna +
                                      S(" = ? AND Alta_Baja = ? AND IdExp = ?"),
                                  {t.trimmed(), tipo, farm}))
            pFalla(Index == 17 ? S("Lote NO Existe") : S("Guia de Alta no exite"), Ack);
        return;
    }
    case 9:
    case 11:
    case 14:
        if (!fVerificaFechaDesde(c, mensaje)) pFalla(mensaje, Ack);
        return;
    case 10:
    case 12:
    case 15:
        if (!fVerificaFechaHasta(Campo[Index - 1], c, mensaje)) pFalla(mensaje, Ack);
        return;
    default:
        return;
    }
}

clsFiltroTratMasivos frmCapTratMasivos::fFiltro() const {
    clsFiltroTratMasivos f;
    for (int i = 0; i < kCampos; ++i) f.campo[i] = Campo[i]->text();
    f.sexo = optMachos->isChecked() ? S("M") : optHembras->isChecked() ? S("H") : QString();
    f.anio = fAnioElegido(CmbAnio);
    f.mes = fMesElegido(CmbMes);
    f.anioB = fAnioElegido(cmbAnioB);
    f.mesB = fMesElegido(cmbMesB);
    f.historico = chkHistor->isChecked();
    return f;
}

// ---- the grid ----

void frmCapTratMasivos::pTotal() { lblTotal->setText(S("Total ") + QString::number(elGrid->fModelo()->fNumFilas())); }

void frmCapTratMasivos::pMuestraDatos() {
    pCargaAnimales(chkHistor->isChecked() ? FormaTratMasivos::Historico : FormaTratMasivos::Censo);
}

void frmCapTratMasivos::pCargaAnimales(FormaTratMasivos forma, const QString& explotacion) {
    QString sql;
    QVariantList valores;
    pDameSQLTratMasivos(fFiltro(), forma, explotacion, sql, valores);
    clsModeloReport* m = elGrid->fModelo();
    int anadidas = 0;
    long numero = 0;
    QString error;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = fLeeAnimalesTratamiento(sql, valores, mHoy, *m, m_codigos, anadidas, numero, error,
                                            [this](int hechas, int total) {
                                                Progreso->setMaximum(qMax(total, hechas));
                                                Progreso->setValue(hechas);
                                                QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                                            });
    QApplication::restoreOverrideCursor();
    elGrid->pRedibuja();
    pTotal();
    Progreso->setValue(0);
    if (!ok) pMensajeErrorBD(numero, S("pCargaAnimales"), error);
}

void frmCapTratMasivos::pBorraLin() {
    const int fila = elGrid->fFilaActual();
    clsModeloReport* m = elGrid->fModelo();
    if (fila < 0 || fila >= m->fNumFilas()) return;
    m_codigos.remove(m->fTexto(fila, CeldaTrat::Codigo).trimmed());
    m->pBorraFila(fila);
    m->pPuebla();
    pTotal();
}

void frmCapTratMasivos::pEliminaTodo() {
    elGrid->pBorraFilas();
    m_codigos.clear();
    pTotal();
    pDesmarcaArbol();
}

void frmCapTratMasivos::pCambiaMarca(int fila) {
    clsModeloReport* m = elGrid->fModelo();
    if (fila < 0 || fila >= m->fNumFilas()) return;
    const bool marcado = m->fTexto(fila, CeldaTrat::Marca) == fMarcado();
    m->pPonValor(fila, CeldaTrat::Marca, marcado ? fDesmarcado() : fMarcado(), marcado ? fDesmarcado() : fMarcado());
}

void frmCapTratMasivos::pIrFicha() {
    const clsModeloReport* m = elGrid->fModelo();
    const int fila = elGrid->fFilaActual();
    if (m->fNumFilas() == 0 || fila < 0 || fila >= m->fNumFilas()) return;
    const QString codigo = m->fTexto(fila, CeldaTrat::Codigo).trimmed();
    if (codigo.isEmpty()) return;
    clsPeticionVentana p;
    p.ventana = S("frmHistor");
    p.ElCodigo = S(" and Codigo = ") + fEntreComillas(codigo);
    QObject* o = clsRegistroVentanas::fCrea(p);
    if (auto* v = qobject_cast<clsVentanaDatos*>(o)) v->pMuestra();
    else if (auto* w = qobject_cast<QWidget*>(o)) w->show();
}

QVector<clsAnimalCaptura> frmCapTratMasivos::fAnimales() const {
    const clsModeloReport* m = elGrid->fModelo();
    QVector<clsAnimalCaptura> r;
    r.reserve(m->fNumFilas());
    for (int f = 0; f < m->fNumFilas(); ++f)
        r.append({m->fTexto(f, CeldaTrat::Codigo), m->fTexto(f, CeldaTrat::FechaNac), m->fTexto(f, CeldaTrat::IdExp),
                  m->fTexto(f, CeldaTrat::Marca) == fMarcado()});
    return r;
}

// ---- the reader file ----

void frmCapTratMasivos::pFechaDesdeFichero(const QString& codigoFichero) {
    if (codigoFichero.isEmpty()) return;
    const QString fecha = fFechaDeCodigoFichero(codigoFichero);
    if (fecha.isEmpty()) {
        fMuestraMensaje(S("No se pudo cumplimentar el dato fecha de tratamiento"), S("Atención"), Icono::Aviso,
                        S("Marque la fecha de la misma"), QString(), Boton::Aceptar);
        return;
    }
    mFecha = fecha;
    DatePicker1->setSelectedDate(fFechaDeTexto(fecha));
    DatePicker1->setCurrentPage(fFechaDeTexto(fecha).year(), fFechaDeTexto(fecha).month());
    mFecha = fecha;
}

void frmCapTratMasivos::pCargaTerminal() {
    const auto& elige = gEnganches().frmDatTerminal;
    if (!elige) return;
    for (int i : {0, 1}) {
        bool ok = true;
        LPVerifCampo(S("LostFocus"), i, ok);
        if (!ok) {
            Campo[i]->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    QStringList crotales;
    bool aceptado = false;
    QString fichero;
    elige(crotales, aceptado, S("Tratam"), fichero);
    if (aceptado) {
        elGrid->pBorraFilas();
        m_codigos.clear();
        pCargaArbolMedicamentos();
        ProTerminal->setMaximum(int(crotales.size()) + 1);
        pFechaDesdeFichero(fichero);
        int hechos = 0;
        for (const QString& codigo : crotales) {
            Campo[0]->setText(codigo);
            pCargaAnimales(FormaTratMasivos::Lector, fExplotacionLector(codigo, mFecha));
            ProTerminal->setValue(++hechos);
        }
        if (!crotales.isEmpty()) {
            pMarcaNodoFichero(fichero);
            pFechaDesdeFichero(fichero);
        }
    }
    ProTerminal->setValue(0);
    Campo[0]->clear();
}

// ---- the medicine tree ----

QString frmCapTratMasivos::fClave(const QTreeWidgetItem* item) { return item ? item->data(0, kRolClave).toString() : QString(); }

int frmCapTratMasivos::fImagen(const QTreeWidgetItem* item) { return item ? item->data(0, kRolImagen).toInt() : 0; }

void frmCapTratMasivos::pPonImagen(QTreeWidgetItem* item, int imagen) {
    item->setData(0, kRolImagen, imagen);
    item->setIcon(0, fImagenArbol(imagen));
}

void frmCapTratMasivos::pCargaArbolMedicamentos() {
    treLista->clear();
    QVector<clsNodoMedicamento> nodos;
    fLeeArbolMedicamentos(nodos);
    QHash<QString, QTreeWidgetItem*> porClave;
    for (const clsNodoMedicamento& n : nodos) {
        QTreeWidgetItem* padre = n.padre.isEmpty() ? nullptr : porClave.value(n.padre);
        auto* item = padre ? new QTreeWidgetItem(padre) : new QTreeWidgetItem(treLista);
        item->setText(0, n.texto);
        item->setData(0, kRolClave, n.clave);
        pPonImagen(item, n.imagen);
        if (!porClave.contains(n.clave)) porClave.insert(n.clave, item);
        if (n.padre.isEmpty()) item->setExpanded(true);
    }
}

QVector<clsNodoMedicamento> frmCapTratMasivos::fNodos() const {
    QVector<clsNodoMedicamento> r;
    std::function<void(QTreeWidgetItem*)> recorre = [&](QTreeWidgetItem* item) {
        r.append({fClave(item), item->text(0), fClave(item->parent()), fImagen(item)});
        for (int i = 0; i < item->childCount(); ++i) recorre(item->child(i));
    };
    for (int i = 0; i < treLista->topLevelItemCount(); ++i) recorre(treLista->topLevelItem(i));
    return r;
}

QTreeWidgetItem* frmCapTratMasivos::fNodo(const QString& clave) const {
    QTreeWidgetItemIterator it(treLista);
    for (; *it; ++it)
        if (fClave(*it) == clave) return *it;
    return nullptr;
}

void frmCapTratMasivos::pClickNodo(QTreeWidgetItem* item) {
    if (!item) return;
    const QString clave = fClave(item);
    const int imagen = fImagen(item);
    if (clave.startsWith(QLatin1Char('G'))) pPonImagen(item, imagen == 8 ? 1 : 8);
    else if (clave.startsWith(QLatin1Char('M')) && fClave(item->parent()) == QLatin1String("ri"))
        pPonImagen(item, imagen == 8 ? 5 : 8);
}

void frmCapTratMasivos::pDesmarcaArbol() {
    QTreeWidgetItemIterator it(treLista);
    for (; *it; ++it) {
        if (fImagen(*it) != 8) continue;
        pPonImagen(*it, fClave(*it).startsWith(QLatin1Char('G')) ? 1 : 5);
        (*it)->setExpanded(false);
    }
}

void frmCapTratMasivos::pMarcaNodoFichero(const QString& codigoFichero) {
    if (treLista->topLevelItemCount() == 0 || codigoFichero.size() < 5) return;
    const QString inicio = codigoFichero.left(5);
    const bool grupo = codigoFichero.startsWith(QLatin1Char('G'));
    QTreeWidgetItemIterator it(treLista);
    for (; *it; ++it) {
        if (!fClave(*it).startsWith(inicio)) continue;
        const int imagen = fImagen(*it);
        if (grupo) pPonImagen(*it, imagen == 8 ? 1 : 8);
        else pPonImagen(*it, imagen == 8 ? 5 : 8);
        (*it)->setExpanded(true);
        for (QTreeWidgetItem* p = (*it)->parent(); p; p = p->parent()) p->setExpanded(true);
    }
}

// ---- the run ----

void frmCapTratMasivos::pCaptura() {
    clsCapturaMasiva c;
    c.fecha = mFecha;
    c.animales = fAnimales();
    c.medicamentos = fMedicamentosMarcados(fNodos());
    c.historico = chkHistor->isChecked();
    c.alCapturar = [this] { Campo[0]->setFocus(Qt::OtherFocusReason); };
    c.progreso = [this](int hechos, int total) {
        Progreso->setMaximum(total);
        Progreso->setValue(hechos);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    bool ok = true;
    fCompruebaFechasNacimiento(c, ok);
    if (!ok) return;
    pIniciaCaptura(c);
    Progreso->setValue(0);
}
