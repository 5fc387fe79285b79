#include "economics/ui/frmConsModiGastos.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/Globales.h"
#include "common/LecturaCrotal.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "common/clsRegistroVentanas.h"
#include "economics/clsConsulGastos.h"
#include "framework/RutinasForm.h"
#include "framework/ui/CombosAnioMes.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/Formularios.h"
#include "platform/clsConexionBD.h"
#include "platform/clsModeloReport.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"

namespace {
QString S(const char* t) { return QString::fromUtf8(t); }
QString fFarm() { return gConfiguracion().Explotacion.trimmed(); }

// The exit criteria, enabled while "Mostar Beneficios..:" is ticked.
const int kCamposBaja[] = {13, 14, 15, 16, 17};

const clsAyudaFiltro kAyudas[] = {
    {2, "Select * From Causas", "Causas"},         {13, "Select * From Causas", "Causas"},
    {3, "Select * From Razas", "Razas"},           {4, "Select * From Lotes", "Lotes"},
    {5, "Select * From Procedencias", "Procedencias"}, {14, "Select * From Procedencias", "Procedencias"},
    {7, "Select * From Claves", "Claves"},         {18, "Select * From RazaTra", "RazaTra"},
    {19, "Select * From TipoAnimal", "TipoAnimal"}, {20, "Select * From TipoCanal", "TipoCanal"},
};
}  // namespace

clsVentanaConsultaGastos::clsVentanaConsultaGastos(const QString& nombre, const QString& titulo,
                                                   const char* const (&rotulos)[27], bool vaciaBaja, QWidget* parent)
    : clsVentanaDatos(nombre, parent), m_vaciaBaja(vaciaBaja) {
    setWindowTitle(titulo);
    auto* raiz = new QVBoxLayout(this);
    const int longitudes[clsFiltroConsultaGastos::kCampos] = {20, 10, 4, 4, 4, 4, 18, 4, 10, 10, 10, 10, 20, 4,
                                                              4,  18, 10, 10, 4, 4, 4, 10, 10, 10, 10, 10, 10};
    const clsPanelCriterios criterios = fPanelCriterios(*this, longitudes);
    QGridLayout* rejilla = criterios.rejilla;
    const clsCriterioFiltro kCriterios[] = {
        {0, 0, rotulos[0], 0},        {0, 2, rotulos[1], 1},       {0, 4, rotulos[2], 2},  {0, 6, rotulos[3], 3},
        {1, 0, rotulos[4], 4},        {1, 2, rotulos[5], 5},       {1, 4, rotulos[6], 6},  {1, 6, rotulos[7], 7},
        {2, 0, rotulos[8], 8, 9},     {2, 2, rotulos[10], 10, 11}, {2, 4, rotulos[12], 12},
        {3, 0, rotulos[18], 18},      {3, 2, rotulos[19], 19},     {3, 4, rotulos[20], 20},
        {4, 0, rotulos[21], 21, 22},  {4, 2, rotulos[23], 23, 24}, {4, 4, rotulos[25], 25, 26},
        {6, 0, rotulos[13], 13},      {6, 2, rotulos[14], 14},     {6, 4, rotulos[15], 15},
        {6, 6, rotulos[16], 16, 17}};
    criterios.pPonCampos(kCriterios);
    CmbAnio = criterios.fPonLista(2, 6, "Año Alta..:", "CmbAnio");
    CmbMes = criterios.fPonLista(3, 6, "Mes Alta..:", "CmbMes");
    chkBenef = new QCheckBox(S("Mostar Beneficios..:"), criterios.panel);
    chkBenef->setObjectName(S("chkBenef"));
    rejilla->addWidget(chkBenef, 5, 0, 1, 2);
    cmbAnioB = criterios.fPonLista(7, 0, "Año Baja...............:", "cmbAnioB");
    cmbMesB = criterios.fPonLista(7, 2, "Mes Baja.............:", "cmbMesB");
    rejilla->addWidget(fGrupoSexo(criterios.panel, chkMacho, chkHembras, chkTodos, false), 7, 4, 1, 2);
    chkTodos->setChecked(true);
    QHBoxLayout* barra = new QHBoxLayout;
    pPonProgreso(criterios.panel, barra, Progreso, 1);
    rejilla->addLayout(barra, 7, 6, 1, 2);
    raiz->addWidget(criterios.panel);
    pCierraCampos();
    pOrdenCampos({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 18, 19, 20, 21, 22, 23, 24, 25, 26, 15, 14, 13, 16, 17});
    connect(chkBenef, &QCheckBox::toggled, this, [this](bool on) { pBeneficios(on); });
    pBotonAyudaOculto(*this);
    const clsCuerpoConsulta cuerpo = fCuerpoConsulta(this, raiz, titulo);
    TaskPanel = cuerpo.TaskPanel;
    elGrid = cuerpo.elGrid;
    lblTotal = new QLabel(S("Total 0"), this);
    lblTotal->setObjectName(S("lblTotal"));
    cuerpo.derecha->addWidget(lblTotal);
}

void clsVentanaConsultaGastos::pCargaPanel() {
    pLlenaAniosMeses(CmbAnio, CmbMes);
    pLlenaAniosMeses(cmbAnioB, cmbMesB);
    chkBenef->setChecked(true);
    chkBenef->setChecked(false);
}

void clsVentanaConsultaGastos::pBeneficios(bool marcado) {
    for (int i : kCamposBaja) {
        Campo[i]->setEnabled(marcado);
        if (!marcado && m_vaciaBaja) Campo[i]->clear();
    }
    cmbAnioB->setEnabled(marcado);
    cmbMesB->setEnabled(marcado);
    if (!marcado && m_vaciaBaja) {
        cmbAnioB->setCurrentIndex(cmbAnioB->count() - 1);
        cmbMesB->setCurrentIndex(cmbMesB->count() - 1);
    }
    if (marcado && !PrimeraVez) Campo[15]->setFocus(Qt::OtherFocusReason);
}

void clsVentanaConsultaGastos::pProgreso(int hecho, int total) {
    Progreso->setMaximum(qMax(1, total));
    Progreso->setValue(qMin(hecho, total));
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void clsVentanaConsultaGastos::pFalla(const QString& mensaje, bool& Ack, const QString& segundo) {
    fMuestraMensaje(mensaje, S("ERROR"), Icono::Error, segundo, QString(), Boton::Aceptar);
    Ack = false;
}

void clsVentanaConsultaGastos::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    Ack = true;
    QLineEdit* c = fCampoMayusculas(*this, Tipo, Index);
    if (!c) return;
    const QString t = c->text().trimmed();
    if (t.isEmpty() && Index != 1 && Index != 9 && Index != 11 && Index != 17) return;
    const auto fExisteTablas = [&](const char* tabla, const char* mensaje) {
        if (!fExisteCatalogo(S(tabla), t)) pFalla(S(mensaje), Ack);
    };
    QString mensaje;
    switch (Index) {
    case 0: {
        if (t.startsWith(QLatin1String("FR")) && t.size() < 12) {
            pFalla(S("Crotal Incorrecto, compruebe el D.I.B. antes de continuar"), Ack, S("Error en D.I.B"));
            return;
        }
        QString lectura = t, codigo = t, nac, sexo, raza, resto;
        fLeeCrotalLector(lectura, codigo, nac, sexo, raza, false, resto);
        if (!gConFiches().fExiste(S("SELECT Codigo FROM HistGana WHERE Codigo = ? AND IdExp = ?"), {t, fFarm()}))
            pFalla(S("Código no exite"), Ack);
        return;
    }
    case 1:
        if (t.isEmpty()) c->setText(Campo[0]->text().trimmed().right(4));
        return;
    case 2:
    case 13: fExisteTablas("Causas", "Código de Causa no Existe"); return;
    case 3: fExisteTablas("Razas", "Código de Raza no Existe"); return;
    case 4: fExisteTablas("Lotes", "Código de Corral no Existe"); return;
    case 5:
    case 14: fExisteTablas("Procedencias", "Código de Procedencia no Existe"); return;
    case 7: fExisteTablas("Claves", "Clave no Existe"); return;
    case 12:
        if (!gConFiches().fExiste(
                S("SELECT Codigo FROM HistGana WHERE SerieLote = ? AND Alta_Baja = 'A' AND IdExp = ?"), {t, fFarm()}))
            pFalla(S("Lote NO Existe"), Ack);
        return;
    case 8:
    case 10:
    case 16:
        if (!fVerificaFechaDesde(c, mensaje)) pFalla(mensaje, Ack);
        return;
    case 9:
    case 11:
    case 17:
        if (!fVerificaFechaHasta(Campo[Index - 1], c, mensaje)) pFalla(mensaje, Ack);
        return;
    default: return;  // guides, working breed, types and cost dates take any text
    }
}

bool clsVentanaConsultaGastos::fAyudaCampo(int Index) {
    TipoAyuda.clear();
    mTipoFiltro.clear();
    switch (Index) {
    case 0:
        return fPonAyuda(*this,
                         S("Select Codigo, FechaAlta, FecNac, Procedencia From HistGana Where Alta_Baja = 'A' And IdExp = ") +
                             fEntreComillas(fFarm()),
                         S("HistGana"), 3);
    case 12: return fPonAyuda(*this, S("Select Distinct SerieLote From Ganado Order by SerieLote"), S("HistGana"), 3);
    default: return fPonAyudaFiltro(*this, Index, kAyudas);
    }
}

void clsVentanaConsultaGastos::LPBoton(int Index) { pBotonEstandar(this, nullptr, Index, 23); }

void clsVentanaConsultaGastos::LPTecla(int tecla) {
    if (!fTeclaSalida(*this, tecla)) pTeclaEstandar(tecla);
}

clsFiltroConsultaGastos clsVentanaConsultaGastos::fFiltro() const {
    clsFiltroConsultaGastos f;
    for (int i = 0; i < clsFiltroConsultaGastos::kCampos; ++i) f.campo[i] = Campo[i]->text();
    f.sexo = chkMacho->isChecked() ? S("M") : chkHembras->isChecked() ? S("H") : QString();
    f.anio = fAnioElegido(CmbAnio);
    f.mes = fMesElegido(CmbMes);
    f.anioBaja = fAnioElegido(cmbAnioB);
    f.mesBaja = fMesElegido(cmbMesB);
    return f;
}

void clsVentanaConsultaGastos::pAnadeTablasAsociadas(bool conFicha) {
    const int tablas = TaskPanel->fAnadeGrupo(S("Tablas Asociadas"), S("Tablas Asociadas"));
    const char* const asociadas[][2] = {{"Corrales/Lotes", "mdf_ndf_dbfiles"}, {"Causas", "Causas"},
                                        {"Procedencias", "Procedencias"},       {"Razas", "Razas"},
                                        {"Claves", "Claves"},                   {"Gastos Entrada", "comunes"},
                                        {"Gastos Animal/Día", "Variable"},      {"Gastos por Fecha", "Extraordinario"}};
    for (const auto& it : asociadas) TaskPanel->fAnadeEnlace(tablas, S(it[0]), fIconoRecurso(S(it[1])));
    if (conFicha) TaskPanel->fAnadeEnlace(tablas, S("Ir Ficha Crotal"), fIconoRecurso(S("REFBARH")));
    TaskPanel->pColores(QColor(207, 225, 248), Qt::white, QColor(112, 135, 169));
}

bool clsVentanaConsultaGastos::fTablaAsociada(int posicion) { return fEjecutaTablaCaptura(posicion); }

// ---- frmConsModiGastos ----

namespace {
const char* const kRotulosModi[27] = {
    "Código................:", "Num Abrev..:", "Causa Alta....:", "Raza...............................:",
    "Corrales..:", "Procedencia..:", "Guía de Alta.......:", "Clav. Control...:", "Fecha Nac D/H..:", "",
    "Fecha de Alta D/H..........:", "", "Lote....:", "Causa Baja..:", "Destino...............:",
    "Guía de Baja...............................:", "Fecha Baja D/H..:", "", "Raza Trabajo..:", "Tipo Animal..:",
    "Tipo Canal......:", "T. Gasto Entrada D/H.....:", "", "T Gasto Animal/Día D/H.............:", "",
    "T Gasto por Fecha D/H...:", ""};
const char* const kRotulosEstruc[27] = {
    "Código..:", "Num Abre.:", "Causa Alta.:", "Raza...:", "Corrales..:", "Procedencia...:", "Guía de alta..:",
    "Clav. Control..:", "Fecha Nacimiento D/H.:", "", "Fecha Alta D/H.:", "", "Lote......:", "Causa Baja.:",
    "Destino..:", "Guía de Baja..:", "Fecha Baja D/H.:", "", "Raza de Trabajo..:", "Tipo Animal.:", "Tipo Canal...:",
    "T. Gasto Entrada D/H.:", "", "T Gasto Animal/Día D/H.:", "", "T Gasto por Fecha D/H.:", ""};
}  // namespace

frmConsModiGastos::frmConsModiGastos(QWidget* parent)
    : clsVentanaConsultaGastos(S("frmConsModiGastos"), S("Consulta y Modificacion de Gastos e Ingresos"), kRotulosModi,
                               true, parent) {
    auto* filtro = findChild<QWidget*>(S("ctlFlatBtn1"));
    auto* rejilla = filtro ? qobject_cast<QGridLayout*>(filtro->layout()) : nullptr;
    auto* clases = new QGroupBox(filtro);
    clases->setObjectName(S("optGasto"));
    auto* gc = new QHBoxLayout(clases);
    const char* const kClases[] = {"Gastos por Fecha", "Gastos Entrada", "Gastos Animal / Dia", "Ingresos Varios",
                                   "Ing. Animal/dia"};
    for (int i = 0; i < 5; ++i) {
        optGasto[i] = new QRadioButton(S(kClases[i]), clases);
        optGasto[i]->setObjectName(S("optGasto") + QString::number(i));
        gc->addWidget(optGasto[i]);
    }
    optGasto[1]->setChecked(true);
    auto* listas = new QGroupBox(filtro);
    listas->setObjectName(S("optConsulta"));
    auto* gl = new QHBoxLayout(listas);
    optResumida = new QRadioButton(S("Lista Resumida"), listas);
    optDetallada = new QRadioButton(S("Lista Detallada"), listas);
    optResumida->setObjectName(S("optResumida"));
    optDetallada->setObjectName(S("optDetallada"));
    gl->addWidget(optResumida);
    gl->addWidget(optDetallada);
    optResumida->setChecked(true);
    if (rejilla) {
        rejilla->addWidget(clases, 8, 0, 1, 5);
        rejilla->addWidget(listas, 8, 5, 1, 3);
    }
    connect(elGrid, &clsReportControl::filaActivada, this, [this](int fila) { pAbreAnimal(fila); });
}

void frmConsModiGastos::pCarga() {
    PrimeraVez = true;
    pCargaPanel();
    const int opciones = TaskPanel->fAnadeGrupo(S("Opciones"), S("Opciones"));
    TaskPanel->fAnadeEnlace(opciones, S("Mostrar Datos"), fIconoRecurso(S("COMPUTER_16")));
    TaskPanel->fAnadeEnlace(opciones, S("Eliminar el Gasto Seleccionado"), fIconoRecurso(S("CANCELA_16_2")));
    TaskPanel->fAnadeEnlace(opciones, S("Salir"), fIconoRecurso(S("CANCELA_16")));
    auto* panel = new QWidget(TaskPanel);
    auto* capa = new QVBoxLayout(panel);
    capa->addWidget(new QLabel(S("Agrupacion"), panel));
    cmbAgrupa = new QComboBox(panel);
    cmbAgrupa->setObjectName(S("cmbAgrupa"));
    cmbAgrupa->addItems({S("Lote"), S("Fecha Alta"), S("Guia Alta"), S("Corral"), S("Raza Trabajo")});
    capa->addWidget(cmbAgrupa);
    TaskPanel->fAnadeControl(opciones, panel);
    pAnadeTablasAsociadas(true);
    connect(TaskPanel, &clsTaskPanel::ItemClick, this, [this](int grupo, int posicion) { pAccion(grupo, posicion); });
    lblTotal->setText(S("Total 0"));
    pMaximizaForm(this);
    PrimeraVez = false;
}

void frmConsModiGastos::pAccion(int grupo, int posicion) {
    if (grupo == 0) {
        switch (posicion) {
        case 1: pMuestraGastos(); return;
        case 2: pEliminaGasto(); return;
        case 3: fMarco()->close(); return;
        default: return;
        }
    }
    if (!fTablaAsociada(posicion) && posicion == 9) pIrFicha();
}

clsPeticionImputaciones frmConsModiGastos::fPeticion() const {
    clsPeticionImputaciones p;
    for (int i = 0; i < 5; ++i)
        if (optGasto[i]->isChecked()) p.clase = ClaseImputacion(i);
    p.resumida = optResumida->isChecked();
    p.agrupa = AgrupaImputacion(qBound(0, cmbAgrupa ? cmbAgrupa->currentIndex() : 0, 4));
    p.filtro = fFiltro();
    return p;
}

bool frmConsModiGastos::pMuestraGastos() {
    m_mostrada = fPeticion();
    m_hayMostrada = true;
    int datos = 0;
    QString error;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = fLlenaImputaciones(m_mostrada, *elGrid->fModelo(), datos, error,
                                       [this](int hecho, int total) { pProgreso(hecho, total); });
    QApplication::restoreOverrideCursor();
    elGrid->pRedibuja();
    elGrid->pPliegaGrupos(true);
    // the label counts the data rows shown
    lblTotal->setText(S("Total  ") + QString::number(datos));
    Progreso->setValue(0);
    return ok;
}

void frmConsModiGastos::pEliminaGasto() {
    clsModeloReport* m = elGrid->fModelo();
    if (!m_hayMostrada || m->fNumFilas() == 0) return;
    if (!elGrid->currentIndex().isValid()) return;
    const int fila = elGrid->fFilaActual();
    if (fila < 0) {
        fMuestraMensaje(S("Ha seleccionado una Cabecera"), S("Error Seleccion"), Icono::Informacion,
                        S("Debe seleccionar un animal o grupo de animales"), QString(), Boton::Aceptar);
        return;
    }
    if (fEsCabeceraImputacion(*m, fila, m_mostrada.resumida)) {
        fMuestraMensaje(S("Ha seleccionado un Titulo de Gastos"), S("Error Seleccion"), Icono::Informacion,
                        S("Debe seleccionar un animal o grupo de animales"), QString(), Boton::Aceptar);
        return;
    }
    if (fMuestraMensaje(S("Los Gastos seleccionados seran eliminados"), S("¿ELIMINAR?"), Icono::Aviso,
                        S("Esta accion eliminara los Gastos de los Animales ¿Desea Continuar?"), QString(), Boton::SiNo,
                        0) != Boton::Si)
        return;
    int borradas = 0;
    QString error;
    if (!fEliminaImputacion(m_mostrada, *m, fila, borradas, error)) {
        fMuestraMensaje(error, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
        return;
    }
    // the list read again, without the rows removed
    const clsPeticionImputaciones p = m_mostrada;
    int datos = 0;
    fLlenaImputaciones(p, *m, datos, error);
    elGrid->pRedibuja();
    elGrid->pPliegaGrupos(true);
    lblTotal->setText(S("Total  ") + QString::number(datos));
}

void frmConsModiGastos::pAbreAnimal(int fila) {
    const clsModeloReport* m = elGrid->fModelo();
    if (!m_hayMostrada || m_mostrada.resumida || fila < 0 || fila >= m->fNumFilas()) return;
    if (m->fTexto(fila, 0).trimmed().isEmpty()) return;
    const QString codigo = m->fTexto(fila, CeldaDetalle::Codigo).trimmed();
    if (codigo.isEmpty()) return;
    if (gConFiches().fExiste(S("SELECT Codigo FROM HistGana WHERE Codigo = ? AND Alta_Baja = 'B' AND IdExp = ?"),
                             {codigo, fFarm()}))
        fAbreVentanaRegistrada(S("frmHistor"), S(" and Codigo = ") + fEntreComillas(codigo), this);
    else
        fAbreVentanaRegistrada(S("fGanado"), S(" Where Codigo = ") + fEntreComillas(codigo), this);
}

void frmConsModiGastos::pIrFicha() {
    const clsModeloReport* m = elGrid->fModelo();
    const int fila = elGrid->fFilaActual();
    if (!m_hayMostrada || m_mostrada.resumida || fila < 0 || fila >= m->fNumFilas()) return;
    const QString codigo = m->fTexto(fila, CeldaDetalle::Codigo).trimmed();
    if (codigo.isEmpty()) return;
    fAbreVentanaRegistrada(S("frmHistor"), S(" and Codigo = ") + fEntreComillas(codigo), nullptr);
}

// ---- frmConsGastosEstruc ----

frmConsGastosEstruc::frmConsGastosEstruc(QWidget* parent)
    : clsVentanaConsultaGastos(S("frmConsGastosEstruc"), S("Consulta  Gastos/Ingresos"), kRotulosEstruc, false, parent) {
    pColumnasEstructuraLote(*elGrid->fModelo());
}

void frmConsGastosEstruc::pCarga() {
    PrimeraVez = true;
    pCargaPanel();
    const int opciones = TaskPanel->fAnadeGrupo(S("Opciones"), S("Opciones"));
    const char* const items[][2] = {{"Mostrar Datos", "COMPUTER_16"},
                                    {"Eliminar Todo", "CANCELA_16_2"},
                                    {"Imprimir", "PRINT_16"},
                                    {"Salir", "CANCELA_16"}};
    for (const auto& it : items) TaskPanel->fAnadeEnlace(opciones, S(it[0]), fIconoRecurso(S(it[1])));
    pAnadeTablasAsociadas(false);
    connect(TaskPanel, &clsTaskPanel::ItemClick, this, [this](int grupo, int posicion) { pAccion(grupo, posicion); });
    lblTotal->setText(S("Total 0"));
    pMaximizaForm(this);
    PrimeraVez = false;
}

void frmConsGastosEstruc::pAccion(int grupo, int posicion) {
    if (grupo != 0) {
        fTablaAsociada(posicion);
        return;
    }
    switch (posicion) {
    case 1: pMuestraEstructuraLote(); return;
    case 2:
        m_cuenta = 0;
        elGrid->pBorraFilas();
        elGrid->pRedibuja();
        lblTotal->setText(S("Total  0"));
        return;
    case 3: pImprimeEstructuraLote(); return;
    case 4: fMarco()->close(); return;
    default: return;
    }
}

bool frmConsGastosEstruc::pMuestraEstructuraLote() {
    QString error;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    clsModeloReport* m = elGrid->fModelo();
    m->pInicia();
    const bool ok = fMuestraEstructuraLote(fFiltro(), *m, m_cuenta, error, QDate::currentDate(),
                                           [this](int hecho, int total) { pProgreso(hecho, total); });
    m->pPuebla();
    QApplication::restoreOverrideCursor();
    if (m->fColumnaGrupo() < 0) elGrid->pAgrupa(0);
    elGrid->pRedibuja();
    // the label counts the sub-groups shown
    lblTotal->setText(S("Total  ") + QString::number(m_cuenta));
    Progreso->setValue(0);
    return ok;
}

void frmConsGastosEstruc::pImprimeEstructuraLote(const QString& rutaPdf) {
    const QString titulo = S("INFORME DE GASTOS E INGRESOS");
    elGrid->mCabecera = {gConfiguracion().NombreExplotacion.trimmed(), titulo,
                         S("Fecha..: ") + QDate::currentDate().toString(S("dd/MM/yyyy"))};
    elGrid->mPie = S("Pág &p de &P");
    if (rutaPdf.isEmpty()) {
        elGrid->mTitulo.clear();
        elGrid->pVistaPrevia();
        return;
    }
    pImprimeGridConsulta(elGrid, QString(), rutaPdf, this);
}

void pRegistraVentanasConsultaGastos() {
    pRegistraConCarga<frmConsModiGastos>("frmConsModiGastos");
    pRegistraConCarga<frmConsGastosEstruc>("frmConsGastosEstruc");
}
