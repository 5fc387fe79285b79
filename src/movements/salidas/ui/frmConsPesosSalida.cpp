#include "movements/salidas/ui/frmConsPesosSalida.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <functional>

#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "common/clsRegistroVentanas.h"
#include "framework/NumeroLlano.h"
#include "framework/RutinasForm.h"
#include "framework/ui/CabezaVentana.h"
#include "framework/ui/CombosAnioMes.h"
#include "framework/ui/DialogosNucleo.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/Formularios.h"
#include "masters/AyudasGanado.h"
#include "masters/Comprobaciones.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"
#include "platform/TextoFuente.h"
#include "reports/ui/SacaListado.h"

namespace {
const QColor kColorTeorico(21, 66, 139);

}  // namespace

frmConsPesosSalida::frmConsPesosSalida(QWidget* parent)
    : clsVentanaConsultaBase(S("frmConsPesosSalida"),
                             {.verificaAlAvanzar = false, .preguntaSalir = false, .tituloFalla = "Error"}, parent) {
    NomListado = S("LPesosSalida");
    pConstruye();
}

void frmConsPesosSalida::pConstruye() {
    setWindowTitle(S("Consulta de Pesos Salida"));
    auto* raiz = new QVBoxLayout(this);
    const int longitudes[18] = {20, 0, 4, 4, 4, 4, 10, 10, 10, 10, 10, 10, 10, 18, 0, 4, 4, 4};
    const clsPanelCriterios criterios = fPanelCriterios(*this, longitudes);
    QWidget* filtro = criterios.panel;
    QGridLayout* rejilla = criterios.rejilla;
    // the criteria by rows of the panel, four a row so that the window fits a screen 1024 wide
    static const clsCriterioFiltro kCriterios[] = {
        {0, 0, "Código..:", 0}, {0, 2, "Granja.:", 15}, {0, 4, "Guía Alta..:", 1}, {0, 6, "Raza..:", 2},
        {1, 0, "Procedencia..:", 3}, {1, 2, "Clav. Control..:", 4}, {1, 4, "Corral...:", 5}, {1, 6, "Lote..:", 13},
        {2, 0, "Fec. Nac D/H.:", 6, 7}, {2, 2, "Fecha Alta D/H..:", 8, 9}, {2, 4, "Raza Trabajo..:", 16},
        {2, 6, "Tipo Canal..:", 17},
        {3, 4, "Kilos D/H.....:", 10, 11}, {3, 6, "Fecha Salida......:", 12}};
    criterios.pPonCampos(kCriterios);
    CmbAnio = criterios.fPonLista(3, 0, "Año Alta..:", "CmbAnio");
    CmbMes = criterios.fPonLista(3, 2, "Mes Alta..:", "CmbMes");
    Campo[14]->setText(S("Este campo para recoger el ultimo foco"));
    Campo[14]->setFixedSize(1, 1);
    rejilla->addWidget(Campo[14], 4, 8);
    auto* GroupBox1 = fNombrado<QGroupBox>("GroupBox1", filtro);
    auto* g1 = new QHBoxLayout(GroupBox1);
    chkMacho = new QRadioButton(S("Machos"), GroupBox1);
    chkHembras = new QRadioButton(S("Hembras"), GroupBox1);
    chkTodos = new QRadioButton(S("Todos"), GroupBox1);
    for (auto* b : {chkMacho, chkHembras, chkTodos}) g1->addWidget(b);
    rejilla->addWidget(GroupBox1, 4, 0, 1, 2);
    auto* GroupBox2 = fNombrado<QGroupBox>("GroupBox2", filtro);
    auto* g2 = new QHBoxLayout(GroupBox2);
    optExp[0] = new QRadioButton(S("Explotación Actual"), GroupBox2);
    optExp[1] = new QRadioButton(S("Todas"), GroupBox2);
    g2->addWidget(optExp[0]);
    g2->addWidget(optExp[1]);
    rejilla->addWidget(GroupBox2, 4, 2, 1, 2);
    Progreso = fNombrado<QProgressBar>("Progreso", filtro);
    Progreso->setValue(0);
    rejilla->addWidget(Progreso, 4, 4, 1, 2);
    lblTotal = fNombrado<QLabel>("lblTotal", S("Total 0"), filtro);
    rejilla->addWidget(lblTotal, 4, 6, 1, 2);
    raiz->addWidget(filtro);
    // the tab order of the fields
    const int orden[] = {0, 15, 1, 2, 3, 4, 5, 13, 6, 7, 8, 9, 16, 17, 10, 11, 12, 14};
    for (int i = 0; i + 1 < 18; ++i) setTabOrder(Campo[orden[i]], Campo[orden[i + 1]]);

    pBotonAyudaOculto(*this);

    fPonCuerpo(raiz, S("Consulta de Pesos Salida"));
    connect(elGrid, &clsReportControl::filaActivada, this, [this](int fila) { pAbreAnimal(fila); });
}

void frmConsPesosSalida::pCreaPanelTareas() {
    panelDetalle = fNombrado<QWidget>("panelDetalle", this);
    auto* pd = new QVBoxLayout(panelDetalle);
    pd->addWidget(new QLabel(S("Agrupacion"), panelDetalle));
    cmbAgrupa = fNombrado<QComboBox>("cmbAgrupa", panelDetalle);
    pd->addWidget(cmbAgrupa);
    pd->addWidget(new QLabel(S("Orden del Listado"), panelDetalle));
    cmbOrden = fNombrado<QComboBox>("cmbOrden", panelDetalle);
    pd->addWidget(cmbOrden);
    pd->addWidget(new QLabel(S("Título del Listado"), panelDetalle));
    txtTitulo = fNombrado<QLineEdit>("txtTitulo", panelDetalle);
    pd->addWidget(txtTitulo);
    const int general = TaskPanel->fAnadeGrupo(S("General"), S("General"));
    TaskPanel->fAnadeEnlace(general, S("Mostrar Datos"), fIconoRecurso(S("COMPUTER_16")));
    TaskPanel->fAnadeEnlace(general, S("Salir"), fIconoRecurso(S("CANCELA_16")));
    TaskPanel->fAnadeEnlace(general, S("Imprimir "), fIconoRecurso(S("PRINT_16")));
    TaskPanel->fAnadeControl(general, panelDetalle);
    pColoresPanel();
    connect(TaskPanel, &clsTaskPanel::ItemClick, this, [this](int grupo, int posicion) {
        if (grupo == 0) pAccion(posicion);
    });
    connect(cmbAgrupa, QOverload<int>::of(&QComboBox::activated), this, [this](int) {
        if (!PrimeraVez) pMuestraDatos();
    });
}

void frmConsPesosSalida::pPreparaGridPesos() {
    static const clsColumnaConsulta columnas[20] = {
        {"Granja", 40},       {"idExp", 40},       {"Codigo", 100},             {"Lote", 120},
        {"Fecha Alta", 80},   {"Peso Compra", 70}, {"Sexo", 30},                {"Raza Trabajo", 120},
        {"Guia Alta", 80},    {"Ganancia", 80},    {"Peso Actual", 70},         {"Fecha Salida", 70},
        {"Peso Salida", 70},  {"Desv.", 40},       {"Corral", 90},              {"Raza", 130},
        {"Procedencia", 130}, {"Tipo Canal", 120}, {"Num Animales", 100, false}, {"Animales", 100, false}};
    pPonColumnas(elGrid, columnas, 15, {5, 9, 10, 12, 13});
    cmbAgrupa->addItems(clsPesosSalida::fOpcionesAgrupa());
    cmbAgrupa->setCurrentIndex(0);
    cmbOrden->addItems(clsPesosSalida::fOpcionesOrden());
    cmbOrden->setCurrentIndex(8);
    pFormateaGrid(elGrid);
    // the levels: farm unit, farm, and the batch that groups the animals bought together
    elGrid->pAgrupa(QVector<int>{0, 1, 18});
}

void frmConsPesosSalida::pCarga() {
    PrimeraVez = true;
    pLlenaAniosMeses(CmbAnio, CmbMes);
    chkTodos->setChecked(true);
    optExp[0]->setChecked(true);
    pCreaPanelTareas();
    pPreparaGridPesos();
    fMarco()->resize(fPixeles(15200), fPixeles(8000));
    PrimeraVez = false;
}

void frmConsPesosSalida::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    Ack = true;
    QLineEdit* c = fCampoMayusculas(*this, Tipo, Index);
    if (!c) return;
    const QString t = c->text();
    const QString farm = gConfiguracion().Explotacion.trimmed();
    const auto fExisteTablas = [&](const char* tabla, const char* mensaje) {
        if (t.trimmed().isEmpty()) return;
        if (!fExisteEnCatalogo(S(tabla), t.trimmed()))
            pFalla(S(mensaje), Ack);
    };
    QString mensaje;
    const auto fNumero = [&](QLineEdit* campo) {
        double v = 0;
        if (!fNumeroTecleado(campo->text().trimmed(), v)) return false;
        campo->setText(fNumeroLlano(v));
        return true;
    };
    switch (Index) {
    case 0:
        if (t.startsWith(S("FR")) && t.size() < 12) {
            fMuestraMensaje(S("Crotal Incorrecto"), S("Error en D.I.B"), Icono::Aviso,
                            S("Compruebe el D.I.B. antes de continuar"), QString(), Boton::Aceptar);
            Ack = false;
            return;
        }
        if (!t.isEmpty()) {
            tBuscaFicheros b;
            b.valor = t;
            b.idExp = farm;
            if (!fExisteEnFicheros(b)) pFalla(S("Código no exite"), Ack);
        }
        return;
    case 1:
        if (!t.trimmed().isEmpty() &&
            !fExisteEnFicheros({.columna = S("GuiaAlta"), .valor = t, .idExp = farm, .altaBaja = S("A")}))
            pFalla(S("Guia de Alta no exite"), Ack);
        return;
    case 2: fExisteTablas("Razas", "Código de Raza no Existe"); return;
    case 3: fExisteTablas("Procedencias", "Código de Procedencia no Existe"); return;
    case 4: fExisteTablas("Claves", "Clave no Existe"); return;
    case 5: fExisteTablas("Lotes", "Código de Corral no Existe"); return;
    case 16: fExisteTablas("RazaTra", "Código de Raza de Trabajo NO Existe"); return;
    case 17: fExisteTablas("TipoCanal", "Tipo Canal NO Existe"); return;
    case 6:
    case 8:
    case 12:
        if (!fVerificaFechaDesde(c, mensaje)) pFalla(mensaje, Ack);
        return;
    case 7:
    case 9:
        if (!fVerificaFechaHasta(Campo[Index - 1], c, mensaje)) pFalla(mensaje, Ack);
        return;
    case 10:
        if (t.trimmed().isEmpty()) {
            c->setText(S("0"));
            return;
        }
        if (!fNumero(c)) pFalla(S("Dato no numérico"), Ack);
        return;
    case 11:
        if (t.trimmed().isEmpty()) {
            if (!Campo[10]->text().trimmed().isEmpty()) c->setText(S("9999"));
            return;
        }
        if (Campo[10]->text().trimmed().isEmpty()) Campo[10]->setText(S("0"));
        if (!fNumero(c)) {
            pFalla(S("Dato no numérico"), Ack);
            return;
        }
        if (fValorNumero(c->text()) < fValorNumero(Campo[10]->text()))
            pFalla(S("Cantidad DESDE debe ser menor o igual que Cantidad HASTA"), Ack);
        return;
    case 13:
        if (!t.trimmed().isEmpty()) {
            tBuscaFicheros b;
            b.columna = S("SerieLote");
            b.valor = t;
            b.altaBaja = S("A");
            if (!fExisteEnFicheros(b)) pFalla(S("Numero Lote NO Existe"), Ack);
        }
        return;
    default: return;
    }
}

bool frmConsPesosSalida::fAyudaCampo(int Index) {
    struct Ayuda {
        int campo;
        const char* sql;
        const char* tabla;
        int tipo;
    };
    static const Ayuda ayudas[] = {
        {2, "Razas", "Razas", 2},
        {3, "Procedencias", "Procedencias", 2},
        {4, "Claves", "Claves", 2},
        {5, "Lotes", "Lotes", 2},
        {15, "Granjas", "Granjas", 2},
        {16, "RazaTra", "RazaTra", 2},
        {17, "TipoCanal", "TipoCanal", 2}};
    TipoAyuda.clear();
    mTipoFiltro = (Index == 10 || Index == 11) ? S("N") : QString();
    if (Index == 0) return fPonAyuda(*this, fAyudaAltasHistorico(), S("HistGana"), 3);
    if (Index == 13) return fPonAyuda(*this, fAyudaSeriesCenso(), S("Ganado"), 3);
    for (const Ayuda& a : ayudas)
        if (a.campo == Index) {
            return fPonAyuda(*this, S(a.sql), S(a.tabla), a.tipo);
        }
    return false;
}

void frmConsPesosSalida::LPBoton(int Index) { pBotonEstandar(this, nullptr, Index, 13); }

void frmConsPesosSalida::LPTecla(int tecla) {
    if (fTeclaSalida(*this, tecla)) return;
    pTeclaEstandar(tecla);
}

void frmConsPesosSalida::pAccion(int posicion) {
    switch (posicion) {
    case 1: pMuestraDatos(); break;
    case 2: fMarco()->close(); break;
    case 3: pImprime(); break;
    default: break;
    }
}

void frmConsPesosSalida::pLeeFiltro() {
    clsFiltroPesosSalida& f = mPesos.mFiltro;
    const auto t = [this](int i) { return Campo[i]->text(); };
    f.codigo = t(0);
    f.guiaAlta = t(1);
    f.raza = t(2);
    f.procedencia = t(3);
    f.clave = t(4);
    f.corral = t(5);
    f.fecNacDesde = t(6);
    f.fecNacHasta = t(7);
    f.fecAltaDesde = t(8);
    f.fecAltaHasta = t(9);
    f.kilosDesde = t(10);
    f.kilosHasta = t(11);
    f.fechaSalida = t(12).trimmed();
    f.lote = t(13);
    f.granja = t(15);
    f.razaTrabajo = t(16);
    f.tipoCanal = t(17);
    f.sexo = fSexoElegido();
    f.anio = CmbAnio->currentIndex() < CmbAnio->count() - 1 ? CmbAnio->currentText().toInt() : 0;
    f.mes = CmbMes->currentIndex() < CmbMes->count() - 1 ? CmbMes->currentText().left(2).toInt() : 0;
    f.todas = optExp[1]->isChecked();
    f.agrupa = cmbAgrupa->currentText();
}

void frmConsPesosSalida::pMuestraDatos() {
    elGrid->pBorraFilas();
    for (int i : {10, 11, 12}) {
        bool ack = true;
        LPVerifCampo(S("LostFocus"), i, ack);
    }
    if (Campo[11]->text().trimmed().isEmpty()) Campo[11]->setText(S("9999"));
    if (pPasoEstimaciones()) pPasoPesadas();
}

bool frmConsPesosSalida::pPasoEstimaciones() {
    pLeeFiltro();
    mPesos.mDecimales = gConfiguracion().DecimalesCantidad > 0 ? gConfiguracion().DecimalesCantidad : 2;
    mPesos.pProgreso = [this](int hecho, int total) {
        Progreso->setMaximum(qMax(1, total));
        Progreso->setValue(qMin(hecho, total));
        if (hecho % 200 == 0) QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = mPesos.pMuestraEstimaciones();
    QApplication::restoreOverrideCursor();
    if (ok) pMuestraErrores(mPesos.mErrores, S("Error"));
    pPintaFilas();
    // every row of the grid, the group rows of each level with the animals
    int filas = 0;
    const clsModeloReport* m = elGrid->fModelo();
    const std::function<void(const QModelIndex&)> cuenta = [&](const QModelIndex& padre) {
        for (int r = 0; r < m->rowCount(padre); ++r) {
            ++filas;
            cuenta(m->index(r, 0, padre));
        }
    };
    cuenta(QModelIndex());
    lblTotal->setText(S("Total ") + QString::number(filas) + S(" "));
    pTerminaProgreso(Progreso, ok);
    if (!ok) pFallaExplotaciones();
    return ok;
}

bool frmConsPesosSalida::pPasoPesadas() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const qsizetype antes = mPesos.mErrores.size();
    const bool ok = mPesos.pMuestraPesadas();
    QApplication::restoreOverrideCursor();
    if (ok) pMuestraErrores(mPesos.mErrores.mid(antes), S("Error"));
    if (!ok) {
        Progreso->setValue(0);
        pFallaExplotaciones();
        return false;
    }
    pPintaFilas();
    elGrid->pPliegaNiveles(1);
    pTerminaProgreso(Progreso, true);
    lblTotal->setText(S("Total ") + QString::number(mPesos.mFilas.size()) + S(" "));
    return true;
}

void frmConsPesosSalida::pFallaExplotaciones() {
    // an empty list would read as a census without animals
    fMuestraMensaje(mPesos.mErrores.value(mPesos.mErrores.size() - 1), S("Error"), Icono::Error, QString(), QString(),
                    Boton::Aceptar);
}

void frmConsPesosSalida::pPintaFilas() {
    clsModeloReport* m = elGrid->fModelo();
    m->pBorraFilas();
    m->pInicia();
    for (const auto& f : mPesos.mFilas) {
        const int fila = m->fAnadeFila(f.valor, f.texto.toVector());
        if (f.tipo != clsFilaPesoSalida::Banda) m->pColorFila(fila, QColor(), kColorTeorico);
    }
    m->pPuebla();
}

void frmConsPesosSalida::pAbreAnimal(int fila) {
    if (fila < 0 || fila >= mPesos.mFilas.size()) return;
    const clsFilaPesoSalida& f = mPesos.mFilas.at(fila);
    const QString codigo = f.texto.at(2).trimmed();
    if (codigo.isEmpty()) return;
    // the query waits for the card: disabled until the card closes
    pAbreVentana(S("fGanado"), fSeleccionFichaCensoPesoSalida(codigo, f.idExp));
}

void frmConsPesosSalida::pImprime() {
    if (mPesos.mFilas.isEmpty()) return;
    clsDialogo interno;
    interno.mensaje = S("Tipo de listado");
    interno.texto = S("Elija el listado de pesos de salida que desea imprimir");
    interno.botonesPropios = {{11, S("Listado Detallado")}, {12, S("Listado Resumido")}};
    clsDialogo d = fDialogoTarea(S("Dialog005"), interno);
    d.titulo = S("Pesos Salida");
    d.icono = Icono::Informacion;
    d.botones = Boton::Cancelar;
    IMensajes* mensajes = fMensajesInstalados();
    pImprimeEleccion(mensajes ? mensajes->fMuestra(d) : 0);
}

void frmConsPesosSalida::pImprimeEleccion(int boton) {
    if (boton != 11 && boton != 12) return;
    QString error;
    if (!mPesos.pCreaTempPesoSalida(error)) {
        fMuestraMensaje(error, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
        return;
    }
    const QString titulo = clsPesosSalida::fTituloListado(txtTitulo->text(), Campo[10]->text(), Campo[11]->text(),
                                                          Campo[12]->text());
    fSacaListado([&](QString& error) {
        return clsPesosSalida::pImprimePesosSalida(boton == 11, titulo, cmbAgrupa->currentText().contains(S("Lote")),
                                                   cmbOrden->currentIndex(), error, mRutaExporta);
    });
}

void pRegistraVentanasSalidasPesos() {
    pRegistraConCarga<frmConsPesosSalida>("frmConsPesosSalida");
}
