#include "health/treatments/ui/frmConsTratamIndiv.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "masters/Comprobaciones.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "framework/RutinasForm.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/Formularios.h"
#include "health/treatments/FicherosTratamiento.h"
#include "health/treatments/MaestroTratamientos.h"
#include "health/treatments/ui/frmManTratamiento.h"
#include "platform/clsConexionBD.h"
#include "platform/clsModeloReport.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"
#include "reports/clsCrystal11.h"

namespace {
QString S(const char* t) { return QString::fromUtf8(t); }
namespace C = CeldaTratamiento;
enum {
    kAnimal, kDesde, kHasta, kReceta, kMedicamento, kNaturaleza, kProveedor, kAbreviado, kValor, kAltaDesde,
    kAltaHasta, kFinDesde, kFinHasta, kCampos
};

void pError(const QString& mensaje) {
    fMuestraMensaje(mensaje, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
}
}  // namespace

frmConsTratamIndiv::frmConsTratamIndiv(QWidget* parent) : clsVentanaDatos(S("frmConsTratamIndiv"), parent) {
    setWindowTitle(S("Maestro de Tratamientos (individual)"));
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(2, 2, 2, 2);
    auto* filtros = new QWidget(this);
    filtros->setObjectName(S("SSPanel1"));
    auto* rejilla = new QGridLayout(filtros);
    rejilla->setContentsMargins(2, 2, 2, 2);
    const int largos[kCampos] = {20, 10, 10, 60, 4, 4, 4, 4, 60, 10, 10, 10, 10};
    for (int i = 0; i < kCampos; ++i) {
        QLineEdit* c = fAnadeCampo();
        c->setObjectName(S("Campo") + QString::number(i));
        c->setMaxLength(largos[i]);
        c->setParent(filtros);
    }
    pPonFiltro(rejilla, 0, 0, S("Nº identificación..: "), Campo[kAnimal]);
    pPonFiltro(rejilla, 1, 0, S("F. Tratamiento (D/H)"), Campo[kDesde], Campo[kHasta]);
    pPonFiltro(rejilla, 2, 0, S("Nº Receta..:"), Campo[kReceta]);
    pPonFiltro(rejilla, 0, 2, S("Medicamiento...:"), Campo[kMedicamento]);
    pPonFiltro(rejilla, 1, 2, S("Naturaleza..:"), Campo[kNaturaleza]);
    pPonFiltro(rejilla, 2, 2, S("Proveedor..:"), Campo[kProveedor]);
    pPonFiltro(rejilla, 0, 4, S("Nº Abreviado"), Campo[kAbreviado]);
    pPonFiltro(rejilla, 1, 4, S("Fecha de Alta: (D/H)"), Campo[kAltaDesde], Campo[kAltaHasta]);
    pPonFiltro(rejilla, 2, 4, S("Fecha Fin(D/H)"), Campo[kFinDesde], Campo[kFinHasta]);
    Progreso = new QProgressBar(filtros);
    Progreso->setObjectName(S("Progreso"));
    Progreso->setMaximumHeight(14);
    Progreso->setValue(0);
    rejilla->addWidget(Progreso, 3, 0, 1, 3);
    lblTotal = new QLabel(S("Total 0"), filtros);
    lblTotal->setObjectName(S("lblTotal"));
    rejilla->addWidget(lblTotal, 3, 3);
    rejilla->setColumnStretch(6, 1);
    raiz->addWidget(filtros);

    const clsCuerpoConsulta cuerpo = fCuerpoConsulta(this, raiz, S("Maestro de Tratamientos (individual)"));
    TaskPanel = cuerpo.TaskPanel;
    captionTitle = cuerpo.captionTitle;
    elGrid = cuerpo.elGrid;
    m_panelDetalle = fPanelTitulo(this, txtTitulo);

    // the mass change: the column, the value (Campo(8)) and "Iniciar"
    m_panelCambio = new QWidget(this);
    m_panelCambio->setObjectName(S("panelCambio"));
    auto* capa = new QVBoxLayout(m_panelCambio);
    capa->setContentsMargins(2, 2, 2, 2);
    capa->addWidget(new QLabel(S("Modificación Masiva"), m_panelCambio));
    cmdCambio = new QComboBox(m_panelCambio);
    cmdCambio->setObjectName(S("cmdCambio"));
    cmdCambio->addItems(fTextosCambioTratamiento());
    cmdCambio->setCurrentIndex(-1);
    capa->addWidget(cmdCambio);
    Campo[kValor]->setParent(m_panelCambio);
    capa->addWidget(Campo[kValor]);
    Command1 = new QPushButton(S("Iniciar"), m_panelCambio);
    Command1->setObjectName(S("Command1"));
    capa->addWidget(Command1);

    pBotonesOcultosConsulta(this, rejilla, 3, 5, filtros);
    pOrdenCampos({kAnimal, kDesde, kHasta, kReceta, kMedicamento, kNaturaleza, kProveedor, kAbreviado, kAltaDesde,
                  kAltaHasta, kFinDesde, kFinHasta, kValor});

    pMenuImprimirGrid(this, elGrid, [this] { pImprimeGrid(); });
    connect(elGrid, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
        const int fila = elGrid->fModelo()->fFilaDe(i);
        if (fila >= 0) pAbreFicha(fila);
    });
    connect(TaskPanel, &clsTaskPanel::ItemClick, this, [this](int, int posicion) { pAccion(posicion); });
    connect(Command1, &QPushButton::clicked, this, [this] { pCambioMasivoTratamientos(); });
}

void frmConsTratamIndiv::pCarga() {
    pColumnasTratamientos(*elGrid->fModelo());
    elGrid->pRedibuja();
    pFormateaGrid(elGrid);
    TaskPanel->pBorra();
    const int g = fAnadeGrupoAcciones(TaskPanel);
    TaskPanel->fAnadeTexto(g, S("Detales del Listado:"));
    TaskPanel->fAnadeControl(g, m_panelDetalle);
    TaskPanel->fAnadeTexto(g, S("Modificaciones Masivas:"));
    TaskPanel->fAnadeControl(g, m_panelCambio);
    TaskPanel->fAnadeEnlace(g, S("Marcar Todos"), fIconoRecurso(S("TICK")));
    TaskPanel->fAnadeEnlace(g, S("Desmarcar Todos"), fIconoRecurso(S("NOTICK")));
    TaskPanel->fAnadeEnlace(g, S("Mostrar Datos"), fIconoRecurso(S("COMPUTER_16")));
    TaskPanel->fAnadeEnlace(g, S("Salir"), fIconoRecurso(S("CANCELA_16")));
    pCierraPanelConsulta(*this, TaskPanel);
}

void frmConsTratamIndiv::pPrimeraActivacion() { pPrimeraActivacionConsulta(*this, kAnimal); }

void frmConsTratamIndiv::pAccion(int posicion) {
    switch (posicion) {
    case 1: pAbreFicha(-1); break;
    case 2:
        if (const int fila = elGrid->fFilaActual(); fila >= 0) pAbreFicha(fila);
        break;
    case 3: pBorraMarcados(); break;
    case 4: pImprimeListadoTratamientos(); break;
    case 9: pMarcaTodos(true); break;
    case 10: pMarcaTodos(false); break;
    case 11: pMuestraTratamientos(); break;
    case 12:
        if (QWidget* m = fMarco()) m->close();
        break;
    default: break;
    }
}

void frmConsTratamIndiv::LPBoton(int Index) { pBotonConsulta(*this, Index, kFinHasta); }

void frmConsTratamIndiv::LPTecla(int tecla) { pTeclaConsulta(*this, tecla); }

bool frmConsTratamIndiv::fAyudaCampo(int Index) {
    mTipoFiltro.clear();
    TipoAyuda.clear();
    QString tabla;
    if (Index == kAnimal) {
        SQLAyuda = S("Select Codigo, FecNac, Sexo, Raza From HistGana Where Alta_Baja = 'A' And IdExp = ") +
                   fEntreComillas(fExplotacionActual());
        TablaAyuda = S("HistGana");
        TipoHelp = 3;
        return true;
    }
    if (Index == kMedicamento) tabla = S("Medicamentos");
    if (Index == kNaturaleza) tabla = S("Naturaleza");
    if (Index == kProveedor) tabla = S("Proveedor");
    if (Index == kValor) {
        const int c = cmdCambio->currentIndex();
        if (c == int(CambioTratamiento::Medicamento)) tabla = S("Medicamentos");
        if (c == int(CambioTratamiento::Naturaleza)) tabla = S("Naturaleza");
        if (c == int(CambioTratamiento::Proveedor)) tabla = S("Proveedor");
    }
    if (tabla.isEmpty()) return false;
    SQLAyuda = S("Select * From ") + tabla;
    TablaAyuda = tabla;
    TipoHelp = 2;
    return true;
}

void frmConsTratamIndiv::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    Ack = true;
    QLineEdit* c = Campo.value(Index, nullptr);
    if (!c) return;
    if (Tipo == QLatin1String("LostFocus")) QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    c->setText(c->text().toUpper());
    const QString t = c->text().trimmed();
    const auto falla = [&](const QString& m) {
        pError(m);
        Ack = false;
    };
    const auto existe = [](const char* tabla, const QString& codigo) {
        return fExisteCodigo(gConTablas(), S(tabla), codigo);
    };
    const auto fecha = [&](QLineEdit* campo, const QString& mensaje) {
        QString texto = campo->text().trimmed();
        bool correcto = false;
        pValidaFecha(texto, correcto);
        if (!correcto || !fFechaDeTexto(texto).isValid()) {
            falla(mensaje);
            return false;
        }
        campo->setText(texto);
        return true;
    };
    switch (Index) {
    case kAnimal:
        if (!t.isEmpty() && !fExisteEnFicheros({.valor = t, .idExp = fExplotacionActual(), .altaBaja = S("A")}))
            falla(S("Código no existe"));
        return;
    case kDesde:
    case kAltaDesde:
    case kFinDesde:
        if (!t.isEmpty()) fecha(c, S("Formato de Fecha no Válido"));
        return;
    case kHasta:
    case kAltaHasta:
    case kFinHasta: {
        if (t.isEmpty() || !fecha(c, S("Formato de Fecha no Válido"))) return;
        const QDate desde = fFechaDeTexto(Campo[Index - 1]->text());
        if (desde.isValid() && fFechaDeTexto(c->text()) < desde)
            falla(S("Fecha desde debe ser menor o igual que fecha hasta"));
        return;
    }
    case kMedicamento:
        if (!t.isEmpty() && !existe("Medicamentos", t)) falla(S("Código de Medicamento no existe"));
        return;
    case kNaturaleza:
        if (!t.isEmpty() && !existe("Naturaleza", t)) falla(S("Naturaleza no existe"));
        return;
    case kProveedor:
        if (!t.isEmpty() && !existe("Proveedor", t)) falla(S("Proveedor no existe"));
        return;
    case kValor:
        switch (CambioTratamiento(cmdCambio->currentIndex())) {
        case CambioTratamiento::Medicamento:
        case CambioTratamiento::Naturaleza:
        case CambioTratamiento::Proveedor: {
            const int i = cmdCambio->currentIndex();
            const char* tabla = i == int(CambioTratamiento::Medicamento) ? "Medicamentos"
                                : i == int(CambioTratamiento::Naturaleza) ? "Naturaleza"
                                                                          : "Proveedor";
            if (t.isEmpty() || !existe(tabla, t)) falla(S("Codigo Incorrecto"));
            return;
        }
        case CambioTratamiento::FechaTratamiento:
        case CambioTratamiento::FechaFinTrata:
        case CambioTratamiento::FechaAdquisicion:
            if (t.isEmpty()) c->setText(QDate::currentDate().toString(S("dd/MM/yyyy")));
            fecha(c, S("Formato de Fecha Incorrecto"));
            return;
        case CambioTratamiento::Cantidad: {
            double v = 0;
            if (t.isEmpty()) c->setText(fFormatoNumero(0, S("#,##0.000")));
            if (!fNumeroTecleado(c->text(), v)) return falla(S("Este dato debe ser numérico"));
            c->setText(fFormatoNumero(v, S("#,##0.000")));
            return;
        }
        default: return;
        }
    default:
        return;
    }
}

bool frmConsTratamIndiv::fVerificaTodos() { return fVerificaCamposConsulta(*this, kCampos); }

tFiltroTratamientos frmConsTratamIndiv::fFiltro() const {
    tFiltroTratamientos f;
    f.numIden = Campo[kAnimal]->text();
    f.desde = fFechaDeTexto(Campo[kDesde]->text().trimmed());
    f.hasta = fFechaDeTexto(Campo[kHasta]->text().trimmed());
    f.receta = Campo[kReceta]->text();
    f.medicamento = Campo[kMedicamento]->text();
    f.naturaleza = Campo[kNaturaleza]->text();
    f.proveedor = Campo[kProveedor]->text();
    f.abreviado = Campo[kAbreviado]->text();
    f.altaDesde = fFechaDeTexto(Campo[kAltaDesde]->text().trimmed());
    f.altaHasta = fFechaDeTexto(Campo[kAltaHasta]->text().trimmed());
    f.finDesde = fFechaDeTexto(Campo[kFinDesde]->text().trimmed());
    f.finHasta = fFechaDeTexto(Campo[kFinHasta]->text().trimmed());
    return f;
}

void frmConsTratamIndiv::pMuestraTratamientos() {
    if (!fVerificaTodos()) return;
    int n = 0;
    QString error;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = fCargaTratamientos(*elGrid->fModelo(), fFiltro(), n, error, [this](int hechas, int previstas) {
        Progreso->setMaximum(qMax(1, previstas));
        Progreso->setValue(hechas);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    QApplication::restoreOverrideCursor();
    Progreso->setValue(0);
    elGrid->pRedibuja();
    lblTotal->setText(S("Total..: ") + QString::number(n));
    if (!ok)
        fMuestraMensaje(error, S("Atencion"), Icono::Error, S("pRellenaGrid"), QString(), Boton::Aceptar);
}

void frmConsTratamIndiv::pMarcaTodos(bool marca) {
    clsModeloReport* m = elGrid->fModelo();
    for (int i = 0; i < m->fNumFilas(); ++i) m->pPonValor(i, C::Marca, marca);
    elGrid->viewport()->update();
}

void frmConsTratamIndiv::pBorraMarcados() {
    if (elGrid->fModelo()->fNumFilas() == 0) return;
    if (fMuestraMensaje(S("¿  DESEA ELIMINAR LOS REGISTROS SELECCIONADOS (S/N)? "), S("ATENCIÓN"), Icono::Aviso, QString(),
                        QString(), Boton::SiNo) != Boton::Si)
        return;
    int error = 0;
    QString descripcion;
    if (!fBorraTratamientos(fFilasMarcadas(*elGrid->fModelo()), error, descripcion)) {
        pMensajeErrorBD(error, S("Borrado de Tratamientos"), descripcion);
        return;
    }
    fMuestraMensaje(S("Proceso Finalizado"), S("ATENCIÓN"), Icono::Informacion, QString(), QString(), Boton::Aceptar);
    pMuestraTratamientos();
}

void frmConsTratamIndiv::pCambioMasivoTratamientos() {
    if (Campo[kValor]->text().trimmed().isEmpty()) return;
    bool ok = true;
    LPVerifCampo(S("Actua"), kValor, ok);
    if (!ok || elGrid->fModelo()->fNumFilas() == 0) return;
    const int columna = cmdCambio->currentIndex();
    int error = 0;
    QString descripcion;
    if (columna < 0 || !fCambioMasivoTratamientos(CambioTratamiento(columna), Campo[kValor]->text(),
                                                  fFilasMarcadas(*elGrid->fModelo()), error, descripcion)) {
        pError(S("La Actualización no ha sido posible"));
        return;
    }
    fMuestraMensaje(S("Proceso Finalizado Correctamente"), S("ATENCIÓN"), Icono::Informacion, QString(), QString(),
                    Boton::Aceptar);
    if (columna == int(CambioTratamiento::FechaTratamiento))
        fMuestraMensaje(S("Recuerde que para que estos cambios surjan efectos,") + QLatin1Char('\r') +
                            S("deberá abrir y volver a regenerar el libro."),
                        S("ATENCIÓN"), Icono::Informacion, QString(), QString(), Boton::Aceptar);
    pMuestraTratamientos();
}

void frmConsTratamIndiv::pImprimeListadoTratamientos() {
    if (!fVerificaTodos()) return;
    QString oficial, responsable;
    pOficialResponsable(oficial, responsable);
    clsCrystal11 informe;
    informe.mListado = fCarpetaPrograma() + S("/LLisTratamAni.RPT");
    informe.mFormula = fFormulaTratamientos(fFiltro());
    if (!mRutaExporta.isEmpty()) {
        informe.bExporta = true;
        informe.mRuta = mRutaExporta;
    }
    informe.fnCRView({S("Explotcion"), S("CodigoExp"), S("Responsable"), S("Titulo")},
                     {QString(gConfiguracion().NombreExplotacion).trimmed(), oficial, responsable, txtTitulo->text()});
}

void frmConsTratamIndiv::pImprimeGrid() { pImprimeGridConsulta(elGrid, txtTitulo->text(), mRutaGrid, this); }

void frmConsTratamIndiv::pAbreFicha(int fila) {
    if (fila < 0) {
        frmManTratamiento::fAbre(this, tClaveTratamiento{}, QString());
        return;
    }
    const clsModeloReport* m = elGrid->fModelo();
    if (fila >= m->fNumFilas()) return;
    tClaveTratamiento clave;
    clave.numIden = m->fValor(fila, C::NumIden).toString();
    const QString medicamento = m->fValor(fila, C::Medicamento).toString();
    clave.medicamento = medicamento.left(medicamento.indexOf(S(" | "))).trimmed();
    clave.fecha = m->fValor(fila, C::Fecha).toDate();
    frmManTratamiento::fAbre(this, clave, m->fValor(fila, C::Receta).toString());
}
