#include "certification/ui/frmConsComunica.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "certification/ConsultaCertificados.h"
#include "certification/ui/CuerpoCertificados.h"
#include "certification/ui/frmExportMontarez.h"
#include "masters/AyudasGanado.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "common/clsRegistroVentanas.h"
#include "framework/RutinasForm.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/DialogosNucleo.h"
#include "framework/ui/Formularios.h"
#include "platform/clsConexionBD.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"
#include "reports/clsCrystal11.h"
#include "reports/ui/SacaListado.h"
#include "platform/TextoFuente.h"

namespace {
constexpr int kClave = Qt::UserRole;
QString fDia(const QDate& d) { return d.isValid() ? d.toString(S("dd/MM/yyyy")) : QString(); }
}  // namespace

frmConsComunica::frmConsComunica(QWidget* parent) : clsConsultaCerti(S("frmConsComunica"), parent) {
    // the task panel's items: "Imprimir", "Borrar Certificación", "Añadir Crotal", "Quitar Crotal",
    // "Enviar a Fichero", "Salir"
    mAcciones = {[this] { pImprimeComunicacion(); }, [this] { pBorraComunicacion(); }, [this] { pQuitaCrotal(); },
                 [this] { pEnviaFichero(); }, [this] { pAnadeCrotal(); }, 5};
    setWindowTitle(S("Consulta de Comunicaciones"));
    QVBoxLayout* derecha = pMontaCuerpo(3000, S("Procesando.... Espere un momento"));

    // "Datos a Mostrar"
    auto* datos = new QGroupBox(S("Datos a Mostrar"), this);
    datos->setObjectName(S("fraDatos"));
    auto* d = new QVBoxLayout(datos);
    const char* tipos[] = {"Altas", "Bajas", "Muertes"};
    const char* situaciones[] = {"Enviados", "Pendientes", "Todos"};
    auto* tipo = new QGroupBox(datos);
    auto* t = new QVBoxLayout(tipo);
    auto* situacion = new QGroupBox(S(" Situación "), datos);
    auto* s = new QVBoxLayout(situacion);
    for (int i = 0; i < 3; ++i) {
        optAltasBajas[i] = new QRadioButton(S(tipos[i]), tipo);
        optAltasBajas[i]->setObjectName(S("optAltasBajas_%1").arg(i));
        t->addWidget(optAltasBajas[i]);
        optSituacion[i] = new QRadioButton(S(situaciones[i]), situacion);
        optSituacion[i]->setObjectName(S("optSituacion_%1").arg(i));
        s->addWidget(optSituacion[i]);
        connect(optAltasBajas[i], &QRadioButton::clicked, this, [this] { pVacia(); });
        connect(optSituacion[i], &QRadioButton::clicked, this, [this] { pVacia(); });
    }
    optAltasBajas[0]->setChecked(true);
    optSituacion[2]->setChecked(true);
    d->addWidget(tipo);
    d->addWidget(situacion);
    for (const char* n : {"PRINT_16", "Borrar", "GuiaBaja", "Borrar", "COMUNICACION", "CANCELA_16", "COMUNICACION",
                          "NoEnviado", "Paste_16", "mdf_ndf_dbfiles"})
        m_imagenes << fIconoRecurso(S(n));
    const int g = TaskPanel->fAnadeGrupo(S("Acciones"), S("Acciones a realizar"));
    const char* acciones[] = {"Imprimir", "Borrar Certificación", "Añadir Crotal", "Quitar Crotal", "Enviar a Fichero",
                              "Salir"};
    for (int i = 0; i < 6; ++i) TaskPanel->fAnadeEnlace(g, S(acciones[i]), m_imagenes.value(i));
    TaskPanel->fAnadeControl(g, datos);
    TaskPanel->pColores(QColor(207, 225, 248), Qt::white, QColor(112, 135, 169));

    // The add panel.
    ssAddCerti = fPanelAnadeCerti(this, {S("Código.....:"), S("Registro...:"), S("Fecha.....:")}, 1);
    static_cast<QGridLayout*>(ssAddCerti->layout())->addWidget(new QLabel(S("Introduzca los datos "), ssAddCerti), 0, 0, 1, 3);
    Campo[0]->setMaxLength(20);
    Campo[1]->setMaxLength(5);
    Campo[2]->setMaxLength(10);
    derecha->addWidget(ssAddCerti);
    setTabOrder(Campo[0], Campo[1]);
    setTabOrder(Campo[1], Campo[2]);
    setTabOrder(Campo[2], ElUltimo);

    mAcciones.selecciona = [this](QTreeWidgetItem* nodo) { pSeleccionaNodo(nodo); };
    mAcciones.raizAbierta = 9;
    mAcciones.raizCerrada = 8;
    mAcciones.codigoFila = [this](int fila) { return fila < 0 || fila >= mLineas.size() ? QString() : mLineas[fila].codigo; };
    mAcciones.ayudaCodigo = [] { return fAyudaCodigosHistorico(gConfiguracion().Explotacion.trimmed()); };
    pConectaCuerpo();
}

void frmConsComunica::pCarga() {
    const struct {
        const char* caption;
        int ancho;
    } columnas[] = {{"Fecha", 70},        {"Registro", 70},   {"Codigo", 100},    {"Guía de Alta", 120},
                    {"F.Alta", 70},       {"Cod Explotacion", 80}, {"Sexo", 30},  {"F. Nacimiento", 70},
                    {"Peso. Ent", 70},    {"Guia Baja", 120}, {"F. salida", 70},  {"Peso. Sali", 70},
                    {"Motivo", 90},       {"Raza", 120}};
    for (int i = 0; i < 14; ++i)
        elGrid->fAnadeColumna(S(columnas[i].caption), columnas[i].ancho * 15, true,
                              (i == 8 || i == 11) ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
    elGrid->fAnadeColumna(S("Tipo"), 0, false);
    elGrid->setColumnHidden(14, true);
    pFormateaGrid(elGrid);
    pCargaArbol();
    ssAddCerti->setVisible(false);
    ssInfor->setVisible(false);
    fMarco()->resize(fPixeles(15000), fPixeles(8500));
}

QChar frmConsComunica::fTipo() const {
    if (optAltasBajas[1]->isChecked()) return QLatin1Char('B');
    if (optAltasBajas[2]->isChecked()) return QLatin1Char('M');
    return QLatin1Char('A');
}

QString frmConsComunica::fEnviado() const {
    if (optSituacion[0]->isChecked()) return S("S");
    if (optSituacion[1]->isChecked()) return S("N");
    return QString();
}

void frmConsComunica::pCargaArbol() {
    treLista->blockSignals(true);
    treLista->clear();
    QVector<tCabeceraComunicacion> cabeceras;
    QString error;
    fCabecerasComunicacion(fTipo(), fEnviado(), cabeceras, &error);
    if (!cabeceras.isEmpty()) {
        auto* root = new QTreeWidgetItem(treLista, {S("Comunicación ")});
        root->setData(0, kClave, S("ri"));
        root->setIcon(0, m_imagenes.value(8));
        for (const tCabeceraComunicacion& c : cabeceras) {
            auto* n = new QTreeWidgetItem(root, {fDia(c.fecha) + S("-") + c.numero});
            n->setData(0, kClave, S("P") + c.numero);
            n->setIcon(0, m_imagenes.value(c.enviado == QLatin1String("S") ? 6 : 7));
        }
        root->setExpanded(true);
        if (QTreeWidgetItem* n = mNumero.isEmpty() ? nullptr : fNodo(S("P") + mNumero)) treLista->setCurrentItem(n);
        else mNumero.clear();
    } else {
        mNumero.clear();
    }
    treLista->blockSignals(false);
    // communications that cannot be read are said, not shown as none of that kind
    if (!error.isEmpty()) fMuestraMensaje(error, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
}

void frmConsComunica::pVacia() {
    pCargaArbol();
    elGrid->pBorraFilas();
    elGrid->pRedibuja();
    mLineas.clear();
    lblTotal->setText(S("Total Animales"));
}

void frmConsComunica::pSeleccionaNodo(QTreeWidgetItem* nodo) {
    const QString clave = nodo ? nodo->data(0, kClave).toString() : QString();
    if (!clave.startsWith(QLatin1Char('P'))) {
        mNumero.clear();
        mLineas.clear();
        elGrid->pBorraFilas();
        elGrid->pRedibuja();
        lblTotal->setText(S("Total Animales"));
        return;
    }
    mNumero = clave.mid(1);
    pCargaLineas(mNumero);
}

void frmConsComunica::pCargaLineas(const QString& numero) {
    elGrid->pBorraFilas();
    mLineas.clear();
    QVector<tLineaComunicacion> lineas;
    QString error;
    if (!fLineasComunicacion(numero, lineas, &error) || lineas.isEmpty()) {
        elGrid->pRedibuja();
        if (!error.isEmpty()) fMuestraMensaje(error, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
        return;
    }
    pEmpiezaCarga();
    const QString formato = gSesion().formatoCantidad.isEmpty() ? S("###,##0") : gSesion().formatoCantidad;
    for (const tLineaComunicacion& l : lineas) {
        const QString sexo = l.sexo == QLatin1String("1") ? S("MACHO") : S("HEMBRA");
        elGrid->fAnadeFila({l.fecha, l.numero, l.codigo, l.guia, l.fecAlta, l.codExplota, sexo, l.fechaNac, l.pesoEnt,
                            l.guiaBaja, l.fechaSalida, l.pesoSali, l.motivo, l.raza, l.altaBaja},
                           {fDia(l.fecha), l.numero, l.codigo, l.guia, fDia(l.fecAlta), l.codExplota, sexo,
                            fDia(l.fechaNac), fFormatoNumero(l.pesoEnt, formato), l.guiaBaja, fDia(l.fechaSalida),
                            fFormatoNumero(l.pesoSali, formato), l.motivo, l.raza, l.altaBaja});
    }
    mLineas = lineas;
    pAcabaCarga(lineas.size());
}

void frmConsComunica::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    Ack = true;
    if (Index < 0 || Index >= Campo.size()) return;
    if (Tipo == QLatin1String("LostFocus")) QApplication::processEvents();
    QLineEdit* c = Campo[Index];
    const auto falla = [&](const QString& mensaje) {
        fMuestraMensaje(mensaje, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
        Ack = false;
    };
    const QChar alta(QLatin1Char('A'));
    const QString texto = c->text().trimmed();
    if (Index == 0) {
        if (texto.isEmpty()) return falla(S("Este Dato es obligatorio"));
        // a table that cannot be read refuses the field with its reason, never as a code it lacks
        QString error;
        if (!fEnHistoricoCerti(alta, texto, &error)) return falla(error.isEmpty() ? S("Codigo Incorrecto") : error);
        if (const QString rechazo = fRechazoYaRegistrado(alta, texto); !rechazo.isEmpty()) falla(rechazo);
    } else if (Index == 1) {
        QDate fecha;
        if (const QString rechazo = fRechazoNumeroRegistro(alta, texto, false, fecha); !rechazo.isEmpty())
            return falla(rechazo);
        if (fecha.isValid()) Campo[2]->setText(fDia(fecha));
    } else if (Index == 2) {
        QString t = texto.isEmpty() ? fDia(QDate::currentDate()) : texto;
        bool bien = false;
        pValidaFecha(t, bien);
        c->setText(t);
        if (!bien || !fFechaDeTexto(t).isValid()) return falla(S("Formato de Fecha Invalido"));
        QString error;
        const QDate registro = fFechaDeNumero(alta, Campo[1]->text().trimmed(), true, &error);
        if (!error.isEmpty()) return falla(error);
        if (registro.isValid() && registro != fFechaDeTexto(t))
            falla(S("Fecha no corresponde con la del Numero de Registro ") + fDia(registro));
    }
}

void frmConsComunica::pSalidaDeCampo(int i, QWidget* ahora) {
    if (!ahora || !isAncestorOf(ahora) || i < 0 || i >= Campo.size()) return;
    QLineEdit* campo = Campo[i];
    pColorCampo(campo);
    if (!campo->isEnabled()) return;
    const int destino = fIndiceCampo(ahora);
    const bool alUltimo = ahora == ElUltimo;
    if (!alUltimo && !(destino > i)) return;
    if (!fVerificaSalida(i, alUltimo)) return;
    pTeclaEstandar(this, Tecla::F4);
}

void frmConsComunica::pImprimeComunicacion() {
    if (mNumero.isEmpty()) return;
    clsCrystal11 informe;
    informe.mListado = fCarpetaPrograma().trimmed() + S("\\LComunicados.RPT");
    informe.mFormula = S("{LineCertiMontaraz.NumRegistro} =") + fEntreComillas(mNumero) +
                       S(" And {LineCertiMontaraz.IdExp} = ") + fEntreComillas(gConfiguracion().Explotacion.trimmed());
    fSacaListado([&](QString& error) {
        return informe.fnCRView({S("Explotacion")}, {gConfiguracion().NombreExplotacion.trimmed()}, error, {}, {}, {});
    });
}

void frmConsComunica::pAnadeCrotal() {
    if (!fVerificaCamposConFoco(*this, 3)) return;
    clsAvisos avisos;
    const AnadeCrotal r = fAnadeCrotalCerti(QLatin1Char('A'), Campo[0]->text().trimmed(),
                                            fFechaDeTexto(Campo[2]->text().trimmed()), Campo[1]->text().trimmed(),
                                            S("N"), avisos);
    pMuestraAvisos(avisos);
    if (r == AnadeCrotal::Fallo) return;
    Campo[0]->clear();
    Campo[0]->setFocus(Qt::OtherFocusReason);
    if (r == AnadeCrotal::Anadido) {
        mNumero.clear();
        pVacia();
    }
}

void frmConsComunica::pBorraComunicacion() {
    if (mNumero.isEmpty()) return;
    if (fMuestraMensaje(S("ESTÁ SEGURO DE BORRAR EL CERTIFICADO -") + mNumero + S("-"), S("ATENCIÓN"), Icono::Aviso,
                        QString(), QString(), Boton::SiNo) != Boton::Si)
        return;
    if (!fBorraComunicacion(mNumero)) {
        fMuestraMensaje(S("Error en el borrado de certificados"), S("ERROR"), Icono::Error, QString(), QString(),
                        Boton::Aceptar);
        return;
    }
    mNumero.clear();
    pVacia();
}

void frmConsComunica::pQuitaCrotal() {
    if (mLineas.isEmpty() || mNumero.isEmpty()) return;
    const int fila = elGrid->fFilaActual();
    if (fila < 0 || fila >= mLineas.size()) return;
    const QString codigo = mLineas[fila].codigo;
    if (fMuestraMensaje(S("ESTÁ SEGURO DE QUITAR EL CRITAL ") + codigo + S(" DEL CERTIFICADO ") + mLineas[fila].numero,
                        S("ATENCIÓN"), Icono::Aviso, QString(), QString(), Boton::SiNo) != Boton::Si)
        return;
    if (!fQuitaCrotalComunicacion(mNumero, codigo)) {
        fMuestraMensaje(S("Error en el borrado de certificados"), S("ERROR"), Icono::Error, QString(), QString(),
                        Boton::Aceptar);
        return;
    }
    // the header stays, and with it the node
    pVacia();
}

void frmConsComunica::pEnviaFichero() {
    if (mNumero.isEmpty()) return;
    frmExportMontarez dialogo(this);
    dialogo.pPrepara(mNumero);
    pVacia();
}

