/*
 * Shows the declarations on the left and the animals of the clicked one on the right, and runs the
 * bar's actions on the chosen row. LPCargaDatos reads the rows and fills the list from them, while
 * a click queries the animals afresh. Before printing, showing or deleting, fDeclaracionElegida
 * copies the row's number, exit date and stored flag into members, and the action methods work
 * from those copies. pMuestra passes the number and date on to a new frmAnexoXI and asks for a
 * reload once that window closes.
 */
#include "registers/anexoxi/ui/CHistAnexoXI.h"

#include <QDate>
#include <QHeaderView>
#include <QPointer>
#include <QResizeEvent>
#include <QTreeWidget>

#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "common/clsRegistroVentanas.h"
#include "framework/RutinasForm.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/Formularios.h"
#include "framework/ui/xpKlimoToolTip.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/xpMenuSupKlimo.h"
#include "registers/anexoxi/ui/frmAnexoXI.h"
#include "platform/TextoFuente.h"
#include "reports/ui/SacaListado.h"

namespace {

// The columns of the declaration list: caption, width, resizable, right-aligned.
const clsColumnaConsulta kColumnas[7] = {{"Num Docum", 300, true, false}, {"Fecha", 200, true, false},
                                         {"Documento", 100, true, false}, {"Machos", 300, true, true},
                                         {"Hembras", 200, true, true},    {"Total", 300, true, true},
                                         {"NumProvi", 300, true, false}};
// Positions in kColumnas: a column moved there has to move here too, and in the two row lists that
// LPCargaDatos builds.
enum { cNumDocu, cFecha, cDocumento, cMachos, cHembras, cTotal, cNumProvi };

}  // namespace

CHistAnexoXI::CHistAnexoXI(QWidget* parent) : clsHistorialFilas(S("CHistAnexoXI"), parent) {
    setWindowTitle(S("Historico Anexo XI"));
    pPreparaLineas();
    pPrepara();
    // Button 0 leaves without a selection. For the others fDeclaracionElegida runs first and also
    // loads mNumProvi, mFechaBaja and m_guardada, on which the actions behind LPBoton depend.
    connect(xpMenuSupKlimo1, &xpMenuSupKlimo::PulsaBoton, this, [this](int i) {
        // the bar acts on the selected declaration
        if (i == 0 || fDeclaracionElegida()) LPBoton(i);
    });
    connect(xpMenuSupKlimo1, &xpMenuSupKlimo::EntraBoton, this,
            [](bool, QWidget* boton, const QString& texto) { pMuestraGlobo(boton, texto); });
    connect(xpMenuSupKlimo1, &xpMenuSupKlimo::SaleBoton, this, [] { gToolTip().Terminar(); });
    // a click on the list shows the declaration's animals
    pEnlazaListas([this] { pCargaCrotales(); });
}

void CHistAnexoXI::pPreparaLineas() {
    pPonColumnas(Lineas, kColumnas, 15);
    pFormateaGrid(Lineas);
}

void CHistAnexoXI::pPrepara() {
    xpMenuSupKlimo1->pAnadeBoton(fIconoBarra(S("132x16")), S("Salir"), 0);
    xpMenuSupKlimo1->pAnadeBoton(fIconoBarra(S("print_16")), S("Imprime el Anexo XI seleccionado"), 1);
    xpMenuSupKlimo1->pAnadeBoton(fIconoBarra(S("COMPUTER_16")), S("Muestra el Anexo XI seleccionado"), 2);
    xpMenuSupKlimo1->pAnadeBoton(fIconoBarra(S("Borrar_16")), S("Presione para borrar filas seleccionadas"), 3);
    lLista->setHeaderLabels({S("Crotales"), S("Especie"), S("Num. Animales"), S("Edades Aprox."), S("Idenf Indiv"),
                             S("Idenf Lotes"), S("Sexo")});
    lLista->header()->resizeSection(0, fPixeles(2000));
    for (int c = 1; c < 7; ++c) lLista->header()->resizeSection(c, fPixeles(1000));
}

void CHistAnexoXI::pCarga() {
    Tag = 0;
    fMarco()->resize(fPixeles(7620), fPixeles(5955));
    pMaximizaForm(this);
    // The layout is worked out from width() and height(), so it follows the sizing calls.
    pAjustaControles();
}

void CHistAnexoXI::pAjustaControles() {
    // the bar on top, the declarations on the left below it, the animals beside them
    const int barra = xpMenuSupKlimo1->sizeHint().height();
    xpMenuSupKlimo1->setGeometry(0, 0, width(), barra);
    const int alto = qMax(0, height() - barra - fPixeles(600));
    // The declarations take 11/20 of the width, with a floor: at 1000 pixels wide they get 550 if
    // the floor is lower, and the animals get the other 450 less the gap.
    const int ancho = qMax(fPixeles(3000), width() * 11 / 20);
    Lineas->setGeometry(0, barra + fPixeles(300), ancho, alto);
    lLista->setGeometry(ancho + fPixeles(100), barra + fPixeles(300), qMax(0, width() - ancho - fPixeles(100)), alto);
}

void CHistAnexoXI::LPIniciaTodo() {
    clsHistorialFilas::LPIniciaTodo();
    lLista->clear();
}

void CHistAnexoXI::LPCargaDatos() {
    QVector<clsFilaHistAnexoXI> filas;
    clsErrorAnexo error;
    if (!fListaAnexoXI(filas, error)) {
        pMensajeErrorBD(error.numero, windowTitle() + S(" (Form Load)"), error.descripcion);
        return;
    }
    // Replaced only after a successful read, so a failed query leaves the earlier rows in place.
    m_filas = filas;
    QVector<QPair<QVariantList, QStringList>> lista;
    for (const clsFilaHistAnexoXI& f : filas) {
        const QString fecha = f.fechExp.isValid() ? f.fechExp.toString(S("dd/MM/yyyy")) : QString();
        const int total = f.machos + f.hembras;
        // Each row goes in twice in column order, first as typed values and then as the texts
        // shown: 3 males and 4 females give the number 7 and the text "7". An invalid expedition
        // date becomes a null value and an empty text.
        lista.append({{f.numDocu, f.fechExp.isValid() ? QVariant(f.fechExp) : QVariant(), f.docuTrasl, f.machos,
                       f.hembras, total, f.numProvi},
                      {f.numDocu, fecha, f.docuTrasl, QString::number(f.machos), QString::number(f.hembras),
                       QString::number(total), f.numProvi}});
    }
    pLlenaDocumentos(lista);
}

// False means that no action may run, either because no row is chosen or because the row has no
// valid exit date, without which the declaration's key is incomplete.
bool CHistAnexoXI::fDeclaracionElegida() {
    const clsFilaHistAnexoXI* f = fFilaElegida();
    if (!f) return false;
    // the declaration is kept by its number and exit date (the list shows its expedition date)
    mNumProvi = f->numProvi;
    mFechaBaja = f->fechBaj.isValid() ? f->fechBaj.toString(S("dd/MM/yyyy")) : QString();
    m_guardada = f->guardada;
    return !mFechaBaja.isEmpty();
}

// Relies on the m_guardada that fDeclaracionElegida has just copied from the chosen row.
bool CHistAnexoXI::fSinDeclaracion() {
    if (m_guardada) return false;
    fMuestraMensaje(S("Este documento de salida no tiene Anexo XI: muéstrelo para rellenarlo"), S("ATENCIÓN"),
                    Icono::Informacion, QString(), QString(), Boton::Aceptar);
    return true;
}

void CHistAnexoXI::pCargaCrotales() {
    // Emptied before anything can fail, so that no animals of another declaration stay on view
    // when there is no row or the read fails.
    lLista->clear();
    const clsFilaHistAnexoXI* f = fFilaElegida();
    if (!f) return;
    QVector<clsAnimalAnexoXI> animales;
    clsErrorAnexo error;
    // every line of the number, whatever its exit date
    if (!fAnimalesAnexoXI(f->numProvi, QString(), animales, error)) {
        pMensajeErrorBD(error.numero, windowTitle(), error.descripcion);
        return;
    }
    const QDate hoy = QDate::currentDate();
    QVector<QStringList> filas;
    filas.reserve(animales.size());
    for (const clsAnimalAnexoXI& a : animales) {
        QStringList celdas = fFilaAnimalAnexoXI(a, hoy);
        // the ear tag first, then the shipment's cells
        celdas.prepend(celdas.takeLast());
        celdas << (a.sexo == QLatin1String("M") ? S("Macho") : S("Hembra"));
        filas << celdas;
    }
    pLlenaAnimales(filas);
}

void CHistAnexoXI::LPBoton(int Index) {
    // the bar: leave, print, show, delete
    switch (Index) {
    case 0: fMarco()->close(); return;
    case 1: pImprime(); return;
    case 2: pMuestra(); return;
    case 3: pBorra(); return;
    default: return;
    }
}

// The word brings its own spaces: " impresion " gives "Se produjo un error en la impresion del
// informe" and a title starting "ERROR IMPRESION".
void CHistAnexoXI::pErrorAccion(const char* palabra) {
    const QString p = S(palabra);
    fCajaMensaje(S("Se produjo un error en la") + p + S("del informe"), Icono::Error, Boton::Aceptar,
                 S("ERROR") + p.toUpper());
}

bool CHistAnexoXI::fDeclaracionGuardada(const char* palabra) {
    bool existe = false;
    clsErrorAnexo error;
    // Asks the database, because m_guardada only tells how things stood when the list was last
    // read.
    if (fExisteAnexoXI(mNumProvi, mFechaBaja, existe, error) && existe) return true;
    // gone meanwhile (another window deleted it), or unreadable: the list is read again
    pErrorAccion(palabra);
    pPideActivacion();
    return false;
}

void CHistAnexoXI::pImprime() {
    // the declaration's print alone: its window is not opened
    if (fSinDeclaracion() || !fDeclaracionGuardada(" impresion ")) return;
    if (!fSacaListado([&](QString& error) { return fImprimeAnexoXI(mNumProvi, error, frmAnexoXI::sRutaExporta()); }))
        pErrorAccion(" impresion ");
}

void CHistAnexoXI::pMuestra() {
    // an exit document without a declaration opens its window on a new one
    if (m_guardada && !fDeclaracionGuardada(" visualizacion ")) return;
    auto* v = new frmAnexoXI;
    // The key goes in before pCarga, which trims it and opens the declaration with it.
    v->mNumProvi = mNumProvi;
    v->mFechaBaja = mFechaBaja;
    // the list is read again when the declaration closes
    QPointer<CHistAnexoXI> yo(this);
    connect(v, &clsVentanaDatos::cerrada, this, [yo] {
        if (yo) yo->pPideActivacion();
    });
    v->pColocaEnArea();
    v->pCarga();
    v->pMuestra();
}

void CHistAnexoXI::pBorra() {
    if (fSinDeclaracion()) return;
    // No is the preselected answer, so a hasty Enter deletes nothing.
    if (fMuestraMensaje(S("¿Quiere eliminar esta ficha del Anexo XI?"), S("ATENCIÓN"), Icono::Aviso,
                        S("Eliminación de una Ficha"), QString(), Boton::SiNo, Boton::No) == Boton::Si) {
        clsErrorAnexo error;
        if (!fBorraAnexoXI(mNumProvi, mFechaBaja, error))
            pMensajeErrorBD(error.numero, windowTitle(), error.descripcion);
    }
    // The list is rebuilt whatever the answer or the result of the delete, so it shows what is
    // stored now.
    LPIniciaTodo();
    LPCargaDatos();
}
