/*
 * Shows the farm's stored documents in a grid and runs the bar's actions on the focused row.
 * Button clicks and row activations both end in LPBoton, which has fFilaElegida copy the row's
 * number and date into mNumero and mFecha before it shows, prints or deletes. Showing and printing
 * first confirm that the document is still stored. Closing a document window asks for a new
 * activation, so the list follows what was done there.
 */
#include "registers/cadena/ui/frmConsDocCadAlimen.h"

#include <QDate>
#include <QPointer>
#include <QVBoxLayout>

#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "framework/RutinasForm.h"
#include "framework/ui/Formularios.h"
#include "framework/ui/xpKlimoToolTip.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/xpMenuSupKlimo.h"
#include "registers/cadena/DocCadAlimentaria.h"
#include "registers/cadena/ui/frmDocCadAlimenta.h"
#include "platform/TextoFuente.h"

namespace {

// An icon of the program's icon folder, else the program's own.
QIcon fIcono(const QString& nombre) {
    const QIcon i = fCargaIcono(nombre);
    return i.isNull() ? fIconoRecurso(nombre) : i;
}

// palabra brings its own spaces because it is pasted between two fragments: " impresion " gives
// "Se produjo un error en la impresion del informe".
void pErrorAccion(const char* palabra) {
    fMuestraMensaje(S("Se produjo un error en la") + S(palabra) + S("del informe"), S("ATENCIÓN"), Icono::Aviso,
                    QString(), QString(), Boton::Aceptar);
}

}  // namespace

frmConsDocCadAlimen::frmConsDocCadAlimen(QWidget* parent) : clsHistorialAnexo(S("frmConsDocCadAlimen"), parent) {
    setWindowTitle(S("Historico Documentos Cadena Alimentaria"));
    auto* raiz = new QVBoxLayout(this);
    xpMenuSupKlimo1 = new xpMenuSupKlimo(this);
    raiz->addWidget(xpMenuSupKlimo1);
    Lineas = new clsReportControl(this);
    Lineas->setObjectName(S("Lineas"));
    raiz->addWidget(Lineas, 1);
    pCreaColumnas();
    pPrepara();
    pAjustaControles();
    connect(xpMenuSupKlimo1, &xpMenuSupKlimo::PulsaBoton, this, [this](int i) { LPBoton(i); });
    connect(xpMenuSupKlimo1, &xpMenuSupKlimo::EntraBoton, this,
            [](bool, QWidget* boton, const QString& texto) { pMuestraGlobo(boton, texto); });
    connect(xpMenuSupKlimo1, &xpMenuSupKlimo::SaleBoton, this, [] { gToolTip().Terminar(); });
    // the user activating a row shows its document
    connect(Lineas, &clsReportControl::filaActivada, this, [this](int fila) {
        // LPBoton(2) works on the grid's current row, so the activated row has to become current
        // first.
        Lineas->pSeleccionaFila(fila);
        LPBoton(2);
    });
}

void frmConsDocCadAlimen::pCreaColumnas() {
    // The order is that of the values fListaDocCadAlimentaria returns. LPCargaDatos fills the
    // cells by position and fFilaElegida reads column 0 as the date and column 1 as the number, so
    // a moved column must be moved in all three.
    const QList<QPair<const char*, int>> columnas = {{"Fecha", 100},       {"Num Docum", 200},
                                                     {"Documento", 100},   {"Titular", 300},
                                                     {"Declaración", 200}, {"Fecha Prev. Salida", 100},
                                                     {"Fecha Prev. Recep", 100}};
    for (const auto& [caption, ancho] : columnas) Lineas->fAnadeColumna(S(caption), ancho * 15);
    pFormateaGrid(Lineas);
}

void frmConsDocCadAlimen::pAjustaControles() {
    // the grid takes the window's width but 100 twips each side and the height below the bar,
    // and follows the window through the layout
    layout()->setContentsMargins(fPixeles(100), 4, fPixeles(100), 4);
}

void frmConsDocCadAlimen::pPrepara() {
    xpMenuSupKlimo1->pAnadeBoton(fIcono(S("132x16")), S("Salir"), 0);
    xpMenuSupKlimo1->pAnadeBoton(fIcono(S("print_16")), S("Imprime el Documento seleccionado"), 1);
    xpMenuSupKlimo1->pAnadeBoton(fIcono(S("COMPUTER_16")), S("Muestra el Documento seleccionado"), 2);
    xpMenuSupKlimo1->pAnadeBoton(fIcono(S("Borrar_16")), S("Borra el Documento seleccionado"), 3);
    xpMenuSupKlimo1->pAnadeBoton(fIcono(S("CapturaGasto")), S("Documento Nuevo"), 4);
}

void frmConsDocCadAlimen::pCarga() {
    Tag = 0;
    // the grid follows the window through its layout
    pMaximizaForm(this);
}

void frmConsDocCadAlimen::LPIniciaTodo() { Lineas->pBorraFilas(); }

// Builds two parallel lists for each row, the typed values and the texts to show, and hands them
// to the grid together. A failed read shows the database message and leaves the grid as it was.
void frmConsDocCadAlimen::LPCargaDatos() {
    QVector<QVector<QVariant>> filas;
    clsErrorCadena error;
    if (!fListaDocCadAlimentaria(filas, error)) {
        pMensajeErrorBD(error.numero, windowTitle() + S(" (Form Load)"), error.descripcion);
        return;
    }
    QVector<QPair<QVariantList, QStringList>> documentos;
    documentos.reserve(filas.size());
    for (const auto& f : filas) {
        QVariantList valores;
        QStringList textos;
        for (int c = 0; c < 7; ++c) {
            // Columns 0, 5 and 6 are dates and keep a real QDate as their value, which
            // fFilaElegida reads back from column 0. 5 March 2024 shows as "05/03/2024"; an
            // invalid or missing date gives a null value and an empty text.
            const bool fecha = c == 0 || c == 5 || c == 6;
            const QVariant v = f.value(c);
            if (fecha) {
                const QDate d = fFechaDeValor(v);
                valores << (d.isValid() ? QVariant(d) : QVariant());
                textos << (d.isValid() ? d.toString(S("dd/MM/yyyy")) : QString());
            } else {
                valores << v.toString().trimmed();
                textos << v.toString().trimmed();
            }
        }
        documentos.append({valores, textos});
    }
    fLlenaDocumentos(Lineas, documentos);
}

// This window has no entry fields to check, so every request is accepted.
void frmConsDocCadAlimen::LPVerifCampo(const QString&, int, bool& Ack) { Ack = true; }

// Returns false without a current row and then leaves mNumero and mFecha as they were.
bool frmConsDocCadAlimen::fFilaElegida() {
    const int fila = Lineas->fFilaActual();
    if (fila < 0) return false;
    clsModeloReport* m = Lineas->fModelo();
    mNumero = m->fTexto(fila, 1).trimmed();
    // The date is written again as dd/MM/yyyy, the form in which the document is looked up; the
    // cell's text serves only when the value holds no valid date.
    const QDate d = m->fValor(fila, 0).toDate();
    mFecha = d.isValid() ? d.toString(S("dd/MM/yyyy")) : m->fTexto(fila, 0);
    return true;
}

void frmConsDocCadAlimen::LPBoton(int Index) {
    // Closing and starting a new document need no focused row, so both are dealt with before the
    // row is asked for.
    if (Index == 0) {
        fMarco()->close();
        return;
    }
    if (Index == 4) {
        pNuevo();
        return;
    }
    // the other actions act on the focused document
    if (Index < 1 || Index > 3 || !fFilaElegida()) return;
    if (Index == 1) pImprime();
    else if (Index == 2) pVer();
    else pBorra();
}

bool frmConsDocCadAlimen::fDocumentoGuardado(const char* palabra) {
    // The document is read only to learn whether it exists and its content is dropped; the window
    // or the print that follows reads it again.
    clsDocCadAlimentaria doc;
    bool existe = false;
    clsErrorCadena error;
    if (fLeeDocCadAlimentaria(mNumero, mFecha, doc, existe, error) && existe) return true;
    // gone meanwhile (another window deleted it), or unreadable: the list is read again
    pErrorAccion(palabra);
    pPideActivacion();
    return false;
}

void frmConsDocCadAlimen::pVer() {
    if (!fDocumentoGuardado(" visualizacion ")) return;
    pAbreDocumento(fSeleccionDocCadAlimentaria(mNumero, fFechaDeTexto(mFecha)));
}

void frmConsDocCadAlimen::pAbreDocumento(const QString& elCodigo) {
    auto* v = new frmDocCadAlimenta;
    v->mNumProvi = mNumero;
    v->mFechaBaja = mFecha;
    v->ElCodigo = elCodigo;
    // the list is read again when the document closes
    QPointer<frmConsDocCadAlimen> yo(this);
    // The guarded pointer turns null when the history window is destroyed, so a document that
    // closes later does not call into it.
    connect(v, &clsVentanaDatos::cerrada, this, [yo] {
        if (yo) yo->pPideActivacion();
    });
    v->fForm = this;
    v->pColocaEnArea();
    v->pCarga();
    v->pMuestra();
}

void frmConsDocCadAlimen::pImprime() {
    // the document's print alone: its window is not opened
    if (!fDocumentoGuardado(" impresion ")) return;
    frmDocCadAlimenta::fImprimeDocumento(mNumero, mFecha);
}

void frmConsDocCadAlimen::pBorra() {
    if (fMuestraMensaje(S("¿Quiere eliminar este Documento?"), S("ATENCIÓN"), Icono::Aviso,
                        S("Eliminación de una Ficha"), QString(), Boton::SiNo) == Boton::Si) {
        clsErrorCadena error;
        if (!fBorraDocCadAlimentaria(mNumero, mFecha, error))
            pMensajeErrorBD(error.numero, windowTitle(), error.descripcion);
    }
    // The list is rebuilt after a "no" and after a failed delete too. The rows go first, so a list
    // that cannot be read leaves an empty grid.
    LPIniciaTodo();
    LPCargaDatos();
}

void frmConsDocCadAlimen::pNuevo() {
    QString numero;
    clsErrorCadena error;
    if (!fPropuestaNumeroC(numero, error)) {
        pErrorAccion(" Nuevo documento ");
        return;
    }
    // Replaces the key of the last chosen row; the next action on a row sets it again. The number
    // is only a proposal at this point, and the save may store another one.
    mNumero = numero;
    mFecha = QDate::currentDate().toString(S("dd/MM/yyyy"));
    pAbreDocumento(fSeleccionDocCadAlimentariaNuevo());
}
