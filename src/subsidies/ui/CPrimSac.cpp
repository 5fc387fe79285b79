/*
 * Shows the slaughter-premium applications on record and the animals of the chosen one, and
 * reprints, copies or deletes that application from the bar. pCarga prepares the grid, the
 * formats, the exchange folders and the buttons; LPCargaDatos then reads the applications into
 * m_filas and the grid. fExpedienteElegido turns the selected row back into a file number, and the
 * animal list and the three actions start from it. m_tablas selects the tables that are read,
 * copied from or deleted, so a derived window reuses this code over its own. The free functions
 * supply the dialogs that the papers call back while printing.
 */
#include "subsidies/ui/CPrimSac.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QResizeEvent>
#include <QTreeWidget>

#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "common/clsRegistroVentanas.h"
#include "framework/RutinasForm.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/DialogosNucleo.h"
#include "framework/ui/Formularios.h"
#include "framework/ui/xpKlimoToolTip.h"
#include "masters/Fichas.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/xpMenuSupKlimo.h"
#include "subsidies/SolicitudPrimas.h"
#include "subsidies/ui/frmCDPS.h"
#include "platform/TextoFuente.h"

namespace {

// The order must match the values that LPCargaDatos puts in a row. pAjustaControles adds these
// widths up (560 now) to size the grid, so a change here also moves the animal list.
const clsColumnaConsulta kColumnas[5] = {{"Nº Expediente", 200, true, false}, {"Fecha", 120, true, false},
                                         {"Machos", 80, true, true},          {"Hembras", 80, true, true},
                                         {"Total", 80, true, true}};
}  // namespace

// Qt returns a null string on cancel, so `respuesta` is overwritten in that case too and the
// caller must test the result first. An empty answer that was accepted still gives true.
bool fPideDocumentosPrima(QWidget* padre, const QString& propuesto, QString& respuesta) {
    bool aceptado = false;
    respuesta = QInputDialog::getText(padre, S("Nº de Documentos"),
                                      S("Introduzca el Nº de Documentos de Identificación que acredita"),
                                      QLineEdit::Normal, propuesto, &aceptado);
    return aceptado;
}

// exec() blocks until the dialog is closed, which lets it live on the stack; its result is not
// used.
void pAnexoDocumentacionPrima(QWidget* padre) {
    frmCDPS anexo(padre);
    anexo.exec();
}

CPrimSac::CPrimSac(QWidget* parent)
    : CPrimSac(fPrimaSacrificio(), S("CPrimSac"),
               S("Relación de Lotes enviados a la Solicitud de Ayudas al Sacrificio"), parent) {}

// Keeps a reference to `tablas`, not a copy, so the tables must outlive the window. pFormatos is
// left to pCarga because a virtual call made here would run this class's version and not a derived
// one.
CPrimSac::CPrimSac(const clsTablasPrima& tablas, const QString& nombre, const QString& caption, QWidget* parent)
    : clsHistorialFilas(nombre, parent), m_tablas(tablas) {
    setWindowTitle(caption);
    xpMenuSupKlimo1->setObjectName(S("xpMenuSupKlimo"));
    const char* ordenes[2] = {"Ordenar por Fecha", "Ordenar por Codigo"};
    for (int i = 0; i < 2; ++i) {
        optOrden[i] = new QRadioButton(S(ordenes[i]), this);
        optOrden[i]->setObjectName(S("optOrden_") + QString::number(i));
    }
    // Both buttons share the same parent, so Qt makes them exclusive and checking this one is
    // enough to set the initial order by code.
    optOrden[1]->setChecked(true);
    CmbFormato = new QComboBox(this);
    CmbFormato->setObjectName(S("CmbFormato"));
    // The quality-beef tables have no third-country premium: chkTerceros stays null for them, and
    // code that uses it must test the pointer.
    if (!tablas.calidad) {
        chkTerceros = new QCheckBox(S("Prima de Terceros Paises"), this);
        chkTerceros->setObjectName(S("chkTerceros"));
        connect(CmbFormato, &QComboBox::currentIndexChanged, this,
                [this](int i) { chkTerceros->setVisible(i == 0); });
    }
    connect(xpMenuSupKlimo1, &xpMenuSupKlimo::PulsaBoton, this, [this](int i) { LPBoton(i); });
    pGlobosBarra(xpMenuSupKlimo1);
    pEnlazaListas([this] { pCargaAnimalesExpediente(); });
}

void CPrimSac::pColumnasExpedientes() {
    pPonColumnas(Lineas, kColumnas, 15);
    pFormateaGrid(Lineas);
}

// The region number is used directly as the index of the format: region 2 selects "Castilla y
// León", while 7 or a negative number falls back to 0. The order of the items therefore carries
// meaning.
void CPrimSac::pFormatos() {
    CmbFormato->addItems({S("Castilla-La Mancha"), S("Junta de Extremadura"), S("Castilla y León")});
    // the format follows the farm's region until the user changes it
    const int region = static_cast<int>(fValorNumero(fDameComunidad()));
    CmbFormato->setCurrentIndex(region >= 0 && region < 3 ? region : 0);
    // setCurrentIndex emits nothing when the index stays the same, so the box is set here as well
    // as in the signal handler.
    if (chkTerceros) chkTerceros->setVisible(CmbFormato->currentIndex() == 0);
}

int CPrimSac::fIconoReimpresion() const { return Icono::Informacion; }

// The order matters at the end: pAjustaControles takes the bar's height from its size hint and the
// space from the window's size, so it comes after the buttons are added and the window is
// maximised. A failed read of the folders is reported but does not stop the window from opening.
void CPrimSac::pCarga() {
    Tag = 0;
    pColumnasExpedientes();
    pFormatos();
    QString error;
    if (!fLeeInterfac(fRutaInterfacDatos(), mCarpetas, error))
        pMensajeErrorBD(0, windowTitle() + S(" (Form Load)"), error);
    pPrepara();
    pMaximizaForm(this);
    pAjustaControles();
}

// The last argument is the index the bar emits and LPBoton switches on, so both must change
// together. The six headers follow the order in which pCargaAnimalesExpediente builds its rows.
void CPrimSac::pPrepara() {
    xpMenuSupKlimo1->pAnadeBoton(fIconoBarra(S("132x16")), S("Salir"), 0);
    xpMenuSupKlimo1->pAnadeBoton(fIconoBarra(S("print_16")), S("Lista de nuevo el Expediente seleccionado"), 1);
    xpMenuSupKlimo1->pAnadeBoton(fIconoBarra(S("Save_16")), S("Copia el Fichero seleccionado"), 2);
    xpMenuSupKlimo1->pAnadeBoton(fIconoBarra(S("Borrar_16")), S("Presione para borrar filas seleccionadas"), 3);
    lLista->setHeaderLabels({S("Codigo"), S("Fecha Nac"), S("Fecha Baja"), S("Sexo"), S("Guia"), S("Raza")});
    const int anchos[6] = {1635, 1019, 1019, 510, 1110, 1635};
    for (int c = 0; c < 6; ++c) lLista->header()->resizeSection(c, fPixeles(anchos[c]));
}

void CPrimSac::pAjustaControles() {
    // the bar on top, the order and the format below it, the applications on the left and the
    // animals of the one clicked beside them
    const int barra = xpMenuSupKlimo1->sizeHint().height();
    xpMenuSupKlimo1->setGeometry(0, 0, width(), barra);
    const int fila = barra + fPixeles(60);
    const int alto = qMax(fPixeles(300), optOrden[0]->sizeHint().height());
    // Lays the controls out from left to right, each starting where the previous one ends.
    // chkTerceros goes last, so hiding it leaves no gap between the others, and it is skipped when
    // null.
    int x = fPixeles(60);
    for (QWidget* w : {static_cast<QWidget*>(optOrden[0]), static_cast<QWidget*>(optOrden[1]),
                       static_cast<QWidget*>(CmbFormato), static_cast<QWidget*>(chkTerceros)}) {
        if (!w) continue;
        const int ancho = qMax(w->sizeHint().width(), w == CmbFormato ? fPixeles(2800) : 0);
        w->setGeometry(x, fila, ancho, alto);
        x += ancho + fPixeles(150);
    }
    const int arriba = fila + alto + fPixeles(60);
    const int altoGrid = qMax(0, height() - arriba - fPixeles(100));
    int anchoGrid = 0;
    for (const clsColumnaConsulta& c : kColumnas) anchoGrid += c.ancho;
    // The grid takes its columns plus a margin, but at most half the window: at a width of 1000 it
    // gets 500, because the columns alone need 560. The animal list takes the rest, and the qMax
    // calls keep a very small window from giving negative sizes.
    anchoGrid = qMin(anchoGrid + fPixeles(400), width() / 2);
    Lineas->setGeometry(0, arriba, anchoGrid, altoGrid);
    lLista->setGeometry(anchoGrid + fPixeles(100), arriba, qMax(0, width() - anchoGrid - fPixeles(100)), altoGrid);
}

// On a failed read it returns before touching m_filas or the grid, so the previous applications
// stay listed.
void CPrimSac::LPCargaDatos() {
    QVector<clsExpedienteHistorico> filas;
    int error = 0;
    QString descripcion;
    if (!fListaExpedientesHistorico(m_tablas, filas, error, descripcion)) {
        pMensajeErrorBD(error, windowTitle(), descripcion);
        return;
    }
    // m_filas and the grid rows are filled from the same result in the same order, which keeps a
    // row and its record together. Each row carries typed values beside their display texts: 12
    // males and 8 females give a total of 20 in both. An invalid date becomes a null value and a
    // blank text.
    m_filas = filas;
    QVector<QPair<QVariantList, QStringList>> lista;
    for (const clsExpedienteHistorico& f : filas) {
        const qint64 total = f.machos + f.hembras;
        lista.append({{f.expediente, f.fecha.isValid() ? QVariant(f.fecha) : QVariant(), f.machos, f.hembras, total},
                      {f.expediente, f.fecha.isValid() ? f.fecha.toString(S("dd/MM/yyyy")) : QString(),
                       QString::number(f.machos), QString::number(f.hembras), QString::number(total)}});
    }
    pLlenaDocumentos(lista);
}

// Returns false and leaves both outputs untouched when no row is selected. A record without a
// valid date still succeeds, with `fecha` empty.
bool CPrimSac::fExpedienteElegido(QString& expediente, QString& fecha) const {
    const clsExpedienteHistorico* f = fFilaElegida();
    if (!f) return false;
    expediente = f->expediente;
    fecha = f->fecha.isValid() ? f->fecha.toString(S("dd/MM/yyyy")) : QString();
    return true;
}

void CPrimSac::pCargaAnimalesExpediente() {
    QString expediente, fecha;
    if (!fExpedienteElegido(expediente, fecha)) return;
    // Cleared before the read, so a failure leaves the list empty and not showing the animals of
    // another application. With no row selected the method has already returned and the list is
    // kept.
    lLista->clear();
    QVector<clsAnimalHistorico> animales;
    int error = 0;
    QString descripcion;
    if (!fAnimalesExpedienteHistorico(m_tablas, expediente, optOrden[0]->isChecked(), animales, error, descripcion)) {
        pMensajeErrorBD(error, windowTitle(), descripcion);
        return;
    }
    const auto fechaTexto = [](const QDate& d) { return d.isValid() ? d.toString(S("dd/MM/yyyy")) : QString(); };
    QVector<QStringList> filas;
    filas.reserve(animales.size());
    for (const clsAnimalHistorico& a : animales)
        filas << QStringList{a.codigo, fechaTexto(a.fecNac), fechaTexto(a.fechaBaja), a.sexo, a.guia, a.raza};
    pLlenaAnimales(filas);
}

void CPrimSac::LPBoton(int Index) {
    switch (Index) {
    case 0:
        fMarco()->close();
        return;
    case 1: {
        QString expediente, fecha;
        if (!fExpedienteElegido(expediente, fecha)) return;
        if (fMuestraMensaje(S("¿Quiere Listar el Expediente seleccionado?"), S("ATENCIÓN"), fIconoReimpresion(),
                            QString(), QString(), Boton::SiNo) != Boton::Si)
            return;
        clsReimpresion r;
        r.expediente = expediente;
        r.fechaFila = fecha;
        r.formato = CmbFormato->currentIndex();
        // A tick can remain on the box after another format has hidden it, so it counts only while
        // the box is not hidden.
        r.terceros = chkTerceros && !chkTerceros->isHidden() && chkTerceros->isChecked();
        r.porFecha = optOrden[0]->isChecked();
        pReimprime(r);
        return;
    }
    case 2:
        pCopia();
        return;
    case 3:
        pBorra();
        return;
    default:
        return;
    }
}

// Works on a copy because the callbacks for the questions and notices have to be stored in the
// data before printing. Those callbacks hold a pointer to this window, which must still exist when
// they run.
void CPrimSac::pReimprime(const clsReimpresion& datos) {
    clsReimpresion r = datos;
    pPreguntasPapelesPrima(this, r);
    pReimprimeSacrificio(r);
}

// The listed numbers get their own text and a request to try again; another number, such as 70, is
// shown with `descripcion`. The origin is ignored.
void CPrimSac::LPDisquetError(int ErrNum, const QString&, const QString& descripcion) {
    const char* texto = nullptr;
    switch (ErrNum) {
    case 18: texto = "¡¡Se ha producido una interrupción por parte del usuario!!"; break;
    case 57: texto = "¡¡Error de E/S de dispositivo!!"; break;
    case 61: texto = "¡¡Disco lleno!!"; break;
    case 68: texto = "¡¡El dipositivo no está disponible!!"; break;
    case 71: texto = "¡¡El disco no está listo o no se halla en la disquetera!!"; break;
    case 75: texto = "¡¡Error de acceso ala ruta o al archivo!!"; break;
    case 76: texto = "¡¡No se ha encontrado la ruta de acceso!!"; break;
    default: break;
    }
    const QString mensaje = texto ? S(texto) + S("\rPor favor, compruebe y vuelva a intentarlo.")
                                  : S("Se ha producido un error no interceptable: ") + QString::number(ErrNum) +
                                        S(" ") + descripcion;
    fMuestraMensaje(mensaje, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
}

void CPrimSac::pCopia() {
    QString expediente, fecha;
    if (!fExpedienteElegido(expediente, fecha)) return;
    // The trim makes a file number of blanks count as empty, so it ends in the message below and
    // not in a copy.
    expediente = expediente.trimmed();
    if (expediente.isEmpty()) {
        fMuestraMensaje(S("Debe seleccionar un Fichero con un Doble Click"), S("ERROR"), Icono::Error, QString(),
                        QString(), Boton::Aceptar);
        return;
    }
    if (fMuestraMensaje(S("¿Quiere copiar el Fichero seleccionado?"), S("ATENCIÓN"), Icono::Aviso, QString(), QString(),
                        Boton::SiNo, fDefectoPreguntas()) != Boton::Si)
        return;
    QString error;
    int numero = 0;
    // value(0) gives an empty path when the folder list is empty, where indexing would be out of
    // range. The outcomes split in two: no file to copy gets a plain notice, while a destination
    // or copy error goes to the device message, with 57 standing in when no number was reported.
    switch (fCopiaFicheroPrima(expediente, mCarpetas.value(0), error, &numero)) {
    case CopiaPrima::Correcto:
        fMuestraMensaje(S("La operación ha resultado satisfactoria"), S("ATENCIÓN"), Icono::Informacion, QString(),
                        QString(), Boton::Aceptar);
        return;
    case CopiaPrima::SinExpediente:
    case CopiaPrima::SinOrigen:
        fMuestraMensaje(S("Este Fichero no está creado"), S("ERROR"), Icono::Error, QString(), QString(),
                        Boton::Aceptar);
        return;
    case CopiaPrima::SinDestino:
    case CopiaPrima::Error:
        LPDisquetError(numero ? numero : 57, windowTitle(), error);
        return;
    }
}

// Asks three times, and the first answer other than yes ends it with nothing deleted.
void CPrimSac::pBorra() {
    QString expediente, fecha;
    if (!fExpedienteElegido(expediente, fecha)) return;
    const char* const preguntas[3] = {"¿Quiere eliminar del Histórico de Primas de Sacrificio el Expediente ",
                                      "¿Está seguro de eliminar del Histórico de Primas de Sacrificio el Expediente ",
                                      "¿Confirme la eliminación del Histórico de Primas de Sacrificio  el Expediente "};
    for (const char* p : preguntas)
        if (fMuestraMensaje(S(p) + expediente + S("?"), S("ATENCIÓN"), Icono::Aviso, QString(), QString(), Boton::SiNo,
                            fDefectoPreguntas()) != Boton::Si)
            return;
    int borradas = 0, error = 0;
    QString descripcion;
    if (!fBorraExpedienteHistorico(m_tablas, expediente, borradas, error, descripcion))
        pMensajeErrorBD(error, windowTitle(), descripcion);
    // Runs after a failed deletion as well, so the grid is read again from the tables whatever the
    // outcome.
    lLista->clear();
    LPIniciaTodo();
    LPCargaDatos();
}
