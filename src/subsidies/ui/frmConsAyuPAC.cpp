/*
 * Shows the inscriptions in a list and the animals of the clicked one in a grid, and runs the
 * button bar's operations on them. A click stores the inscription in mNumero and loads its lines
 * through pCargaLineas; export, printing, import and the removal of an animal then work on
 * mNumero. mLineas mirrors the grid so that a grid row can be turned back into an animal's code.
 * pCarga prepares columns and icons first, and the list is read on the first activation.
 * Operations that change the stored data reload what is shown afterwards.
 */
#include "subsidies/ui/frmConsAyuPAC.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QTreeWidget>

#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "framework/RutinasForm.h"
#include "framework/ui/CabezaVentana.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/Formularios.h"
#include "framework/ui/xpKlimoToolTip.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/xpMenuSupKlimo.h"
#include "registers/ui/clsHistorialAnexo.h"
#include "reports/clsCrystal11.h"
#include "reports/ui/SacaListado.h"
#include "subsidies/ui/frmImporPliegos.h"
#include "platform/TextoFuente.h"

namespace {
// An invalid date, such as a missing one, shows as blank.
QString fDia(const QDate& d) { return d.isValid() ? d.toString(S("dd/MM/yyyy")) : QString(); }
// Returns the button pressed. Callers go on only when it equals Boton::Si, so any other way out of
// the question counts as No.
int fAviso(const QString& texto) {
    return fMuestraMensaje(texto, S("ATENCIÓN"), Icono::Aviso, QString(), QString(), Boton::SiNo);
}
void pInforma(const QString& texto) {
    fMuestraMensaje(texto, S("ATENCIÓN"), Icono::Informacion, QString(), QString(), Boton::Aceptar);
}
void pError(const QString& texto) { fMuestraMensaje(texto, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar); }
}  // namespace

frmConsAyuPAC::frmConsAyuPAC(QWidget* parent) : clsVentanaDatos(S("frmConsAyuPAC"), parent) {
    setWindowTitle(S("Consultas Ayudas a la PAC"));
    xpMenuSupKlimo1 = fNombrado<xpMenuSupKlimo>("xpMenuSupKlimo", this);
    lLista = fNombrado<QTreeWidget>("lLista", this);
    lLista->setRootIsDecorated(false);
    lLista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    elGrid = fNombrado<clsReportControl>("elGrid", this);
    Progreso = fNombrado<QProgressBar>("Progreso", this);
    Progreso->setValue(0);
    lblTotal = fNombrado<QLabel>("lblTotal", this);
    connect(xpMenuSupKlimo1, &xpMenuSupKlimo::PulsaBoton, this, [this](int i) { LPBoton(i); });
    pGlobosBarra(xpMenuSupKlimo1);
    // The number is read from column 0, so that column must remain the inscription's number. fItem
    // and pBorraInscripcion rely on this too.
    connect(lLista, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem*, int) {
        const QList<QTreeWidgetItem*> elegidos = lLista->selectedItems();
        if (elegidos.isEmpty()) return;
        mNumero = elegidos.first()->text(0);
        pCargaLineas(mNumero);
    });
}

void frmConsAyuPAC::pPrepara() {
    // Kept as members because pCargaEnvios gives one or the other to each row; they must be loaded
    // before the list is filled.
    m_enviado = clsHistorialAnexo::fIconoBarra(S("FicMadre"));
    m_pendiente = clsHistorialAnexo::fIconoBarra(S("InsertMasiv"));
    const struct {
        const char* icono;
        const char* texto;
    } botones[] = {{"132x16", "Salir"},
                   {"Save_16", "Generar Fichero para Administración (Formato ACCESS)"},
                   {"Borrar_16", "Borrar Inscripción"},
                   {"Cancela_!6", "Eliminar Crotal de Inscripción"},
                   {"print_16_2", "Impresión de Documento"},
                   {"VerFicM90", "Importar datos de otra Expltoacion"}};
    // The position in the table is the button's number, the same one LPBoton receives. A new or
    // moved entry needs its case changed there.
    for (int i = 0; i < 6; ++i)
        xpMenuSupKlimo1->pAnadeBoton(clsHistorialAnexo::fIconoBarra(S(botones[i].icono)), S(botones[i].texto), i);
    lLista->setHeaderLabels({S("Nº Registro"), S("F. Envío"), S("H. Envío"), S("NIF"), S("Denominación")});
    const int anchos[] = {800, 800, 700, 800, 1500};
    for (int c = 0; c < 5; ++c) lLista->header()->resizeSection(c, fPixeles(anchos[c]) * 2);
    static const clsColumnaConsulta columnas[] = {{"Explotación", 0}, {"Codigo", 300},    {"F. Baja", 200},
                                                  {"Nº Certi", 200},  {"Cód. Rega", 300}, {"N.I.F./C.I.F.", 400}};
    pPonColumnas(elGrid, columnas, 15);
    // The farm column is hidden but still needed, as pCargaLineas groups the rows by it.
    elGrid->setColumnHidden(0, true);
    pFormateaGrid(elGrid);
}

void frmConsAyuPAC::pCarga() {
    pPrepara();
    fMarco()->resize(fPixeles(15000), fPixeles(8500));
    pAcomoda();
}

// The list is filled here and not in pCarga, once the window has been maximized.
void frmConsAyuPAC::pPrimeraActivacion() {
    pMaximizaForm(this);
    pCargaEnvios();
}

void frmConsAyuPAC::resizeEvent(QResizeEvent* ev) {
    clsVentanaDatos::resizeEvent(ev);
    pAcomoda();
}

// Places the bar on top, the list on the left, the grid on the right and a strip below the grid
// for the progress bar and the total. It computes everything from the current size, so it can run
// again at each resize.
void frmConsAyuPAC::pAcomoda() {
    const int barra = xpMenuSupKlimo1->sizeHint().height();
    xpMenuSupKlimo1->setGeometry(0, 0, width(), barra);
    const int arriba = qMax(barra, fPixeles(360));
    const int pie = fPixeles(600);
    const int alto = qMax(50, height() - arriba - pie);
    // The list takes at most half of the window, and the grid gets the rest.
    const int ancho = qMin(width() / 2, fPixeles(4600) * 2);
    lLista->setGeometry(0, arriba, ancho, alto);
    elGrid->setGeometry(ancho + fPixeles(100), arriba, qMax(50, width() - ancho - fPixeles(100)), alto);
    // The progress bar ends 3000 units before the right edge and the total begins 2900 before it,
    // which leaves a gap of 100 between them. The minimum of 50 keeps a small window from giving a
    // negative width.
    Progreso->setGeometry(ancho + fPixeles(100), arriba + alto + 2, qMax(50, width() - ancho - fPixeles(3100)), fPixeles(250));
    lblTotal->setGeometry(width() - fPixeles(2900), arriba + alto + 2, fPixeles(2800), fPixeles(250));
}

QTreeWidgetItem* frmConsAyuPAC::fItem(const QString& numero) const {
    for (int i = 0; i < lLista->topLevelItemCount(); ++i)
        if (lLista->topLevelItem(i)->text(0) == numero) return lLista->topLevelItem(i);
    return nullptr;
}

void frmConsAyuPAC::pCargaEnvios() {
    // Emptied before the read, so a failed one leaves no old rows on screen. The tree owns its
    // items and deletes them here.
    lLista->clear();
    QVector<tInscripcionAyuda> inscripciones;
    if (clsErrorBD error; !fInscripcionesAyuda(inscripciones, error)) {
        pErrorLectura(error);
        return;
    }
    for (const tInscripcionAyuda& c : inscripciones) {
        // The date and time of sending are filled in only for an inscription marked "S"; the
        // others show blanks and the pending icon.
        const bool enviada = c.enviado == QLatin1String("S");
        auto* item = new QTreeWidgetItem(lLista, {c.numero, enviada ? fDia(c.fecha) : QString(),
                                                  enviada ? c.hora : QString(), c.nif, c.denominacion});
        item->setData(0, Qt::UserRole, S("A") + c.numero);
        item->setIcon(0, enviada ? m_enviado : m_pendiente);
    }
}

void frmConsAyuPAC::pErrorLectura(const clsErrorBD& error) { pMensajeErrorBD(error, windowTitle()); }

void frmConsAyuPAC::pCargaLineas(const QString& numero) {
    // Grid and mLineas are emptied together before reading. If the read fails, neither keeps the
    // animals of the previous inscription.
    elGrid->pBorraFilas();
    mLineas.clear();
    QVector<tLineaAyuda> lineas;
    // a read that fails is told, never shown as an inscription without animals
    if (clsErrorBD error; !fLineasAyuda(numero, lineas, error)) {
        lblTotal->clear();
        pErrorLectura(error);
        return;
    }
    // With a maximum of 0 a QProgressBar turns into a busy indicator, so an inscription without
    // lines uses 1.
    Progreso->setMaximum(qMax(1, int(lineas.size())));
    lblTotal->setText(S("Total ") + QString::number(lineas.size()));
    int i = 0;
    for (const tLineaAyuda& l : lineas) {
        // The first list holds the cell values, with the date as a date; the second holds the
        // texts to show.
        elGrid->fAnadeFila({l.granja, l.codigo, l.fechaBaja, l.numCerti, l.codRega, l.nif},
                           {l.granja, l.codigo, fDia(l.fechaBaja), l.numCerti, l.codRega, l.nif});
        Progreso->setValue(++i);
    }
    mLineas = lineas;
    // Grouping by farm is applied once, at the first load that brings lines; m_agrupado stops
    // later loads from repeating it.
    if (!m_agrupado && !lineas.isEmpty()) {
        elGrid->pAgrupa(0);
        m_agrupado = true;
    }
    elGrid->pRedibuja();
    pTerminaProgreso(Progreso, true);
}

void frmConsAyuPAC::LPBoton(int Index) {
    switch (Index) {
    case 0:
        if (QWidget* m = fMarco()) m->close();
        return;
    case 1: pGeneraFicheroAdministracion(); return;
    case 2:
        pBorraInscripcion();
        // A deleted inscription must not stay in mNumero, or printing and export would still act
        // on its number.
        mNumero.clear();
        return;
    case 3: pQuitaCrotal(); return;
    case 4: pImprime(); return;
    case 5: pImporta(); return;
    default: return;
    }
}

void frmConsAyuPAC::pBorraInscripcion() {
    if (lLista->topLevelItemCount() == 0) return;
    const QList<QTreeWidgetItem*> elegidos = lLista->selectedItems();
    if (elegidos.isEmpty()) return;
    // Takes the number from the selected row, not from mNumero.
    const QString numero = elegidos.first()->text(0);
    if (fAviso(S("¿Está seguro en borrar la Inscpción ") + numero) != Boton::Si) return;
    if (!fBorraInscripcion(numero)) {
        pError(S("No se pudo borrar la inscripcion"));
        return;
    }
    pInforma(S("Proceso finalizado correctamente"));
    // The list is read again and the grid emptied, since its lines belonged to the deleted
    // inscription.
    pCargaEnvios();
    elGrid->pBorraFilas();
    elGrid->pRedibuja();
    mLineas.clear();
}

void frmConsAyuPAC::pQuitaCrotal() {
    if (mNumero.isEmpty()) return;
    const int fila = elGrid->fFilaActual();
    // The grid row serves as an index into mLineas, so both must keep the same order. A row out of
    // range gives an empty code, which is never passed to the removal.
    const QString codigo = fila >= 0 && fila < mLineas.size() ? mLineas[fila].codigo : QString();
    if (fAviso(S("¿Está seguro de quitar el Código ") + codigo) != Boton::Si) return;
    if (codigo.isEmpty() || !fQuitaLineaAyuda(mNumero, codigo)) {
        pError(S("No se pudo borrar la inscripcion"));
        return;
    }
    pInforma(S("Proceso finalizado correctamente"));
    pCargaLineas(mNumero);
}

void frmConsAyuPAC::pImprime() {
    if (mNumero.isEmpty()) return;
    clsCrystal11 informe;
    informe.mListado = fCarpetaPrograma().trimmed() + S("\\LPliego.RPT");
    // Limits the report to this inscription; the number is quoted because the formula compares it
    // as text.
    informe.mFormula = S("{CabeAyuPAC.NumReg} = ") + fEntreComillas(mNumero);
    fSacaListado([&](QString& error) { return informe.fnCRView({}, {}, error, {}, {}, {}); });
}

void frmConsAyuPAC::pGeneraFicheroAdministracion() {
    if (mNumero.isEmpty()) return;
    const QString numero = mNumero;
    if (fAviso(S("Está seguro de crear el fichero de Administración con la inscripción ") + numero + S(" (S/N)?")) !=
        Boton::Si)
        return;
    // Worked out once, so the path told to the user at the end is the one that was written.
    const QString ruta = fRutaFicheroAdministracion();
    QString mensaje;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ResultadoFichero r = fGeneraFicheroAdministracion(numero, ruta, fAhoraAyudas(), mensaje);
    // Restored before the result is examined, so neither message appears under the wait cursor.
    QApplication::restoreOverrideCursor();
    if (r != ResultadoFichero::Generado) {
        pError(mensaje);
        return;
    }
    pInforma(S("PROCESO FINALIZADO CORRECTAMENTE\nEl fichero generado es ") + ruta);
    pImprime();
}

void frmConsAyuPAC::pImporta() {
    if (mNumero.isEmpty()) {
        pError(S("Debe elegir una inscripcion"));
        return;
    }
    frmImporPliegos dialogo(this);
    dialogo.mNumInsc = mNumero;
    dialogo.exec();
    // Reloaded however the dialog was closed, so any lines it added appear in the grid.
    pCargaLineas(mNumero);
}
