/*
 * Shows the files received from the reader and turns the chosen one into a listing or a
 * provisional exit. Choosing a row in LISTA makes pMuestraFichero load the grid, and every later
 * step reads its rows back from the grid, so rows dropped there are dropped from the work.
 * mFichero names the file shown; while it is empty, checking, listing the census and taking in are
 * disabled. The panels are pages of one stack, with the list and grid as page 0. An exit goes from
 * LPBoton(4), which filters the rows, through the ssBaja fields to pGeneracion.
 */
#include "common/Avisos.h"
#include "framework/ui/DialogosNucleo.h"
#include "movements/salidas/ui/frmMuesM90.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTextCursor>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "common/clsRegistroVentanas.h"
#include "exchange/FicherosLector.h"
#include "exchange/ui/VentanaLector.h"
#include "framework/RutinasForm.h"
#include "framework/ui/CabezaVentana.h"
#include "framework/ui/CierreDiferido.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/Formularios.h"
#include "movements/salidas/BajaLector.h"
#include "movements/salidas/SalidasProvisionales.h"
#include "movements/salidas/ui/CamposSalida.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {

QString fExplo() { return gConfiguracion().Explotacion.trimmed(); }
void pError(const QString& m) { fMuestraMensaje(m, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar); }
// The rows not in the census; false after the error's own text.
bool fFaltanEnCenso(const QVector<tCodigoLeido>& filas, QVector<int>& faltan) {
    QString error;
    if (fCodigosSinCenso(filas, faltan, error)) return true;
    pError(error);
    return false;
}
void pAviso(const QString& m) { fMuestraMensaje(m, S("ATENCIÓN"), Icono::Aviso, QString(), QString(), Boton::Aceptar); }

// Position i labels Campo[i]. LPVerifCampo, fAyudaCampo and pGeneracion address the fields by
// these numbers, so a label cannot move without them.
const char* kEtiquetas[] = {"Nº. Provisional:",     "Fecha de Baja:",       "Causa.............:",
                            "Destino...........:",  "Cliente............:", "Texto..............:",
                            "Observaciones..............:"};
// The position is the order number that pImprimeCenso hands to the listing.
const char* kOpciones[] = {"Por Lote",  "Por Fecha de Alta", "Por Codigo", "Por Fecha Nacimiento",
                           "Por Edad",  "Por Nº Abreviado"};

}  // namespace

// One value shared by all windows of the class, returned by reference so that it can be set from
// outside. While it is empty, fRutaExporta gives no path.
QString& frmMuesM90::sRutaExporta() {
    static QString r;
    return r;
}

// Makes a new device on each call, a high resolution printer unless the function has been replaced
// through the reference.
std::function<std::unique_ptr<QPagedPaintDevice>()>& frmMuesM90::sImpresora() {
    static std::function<std::unique_ptr<QPagedPaintDevice>()> f = [] {
        return std::unique_ptr<QPagedPaintDevice>(new QPrinter(QPrinter::HighResolution));
    };
    return f;
}

frmMuesM90::frmMuesM90(QWidget* parent) : clsVentanaDatos(S("frmMuesM90"), parent) { pConstruye(); }

void frmMuesM90::pConstruye() {
    setWindowTitle(S("Ficheros Recepcionados......."));
    QVBoxLayout* raiz = nullptr;
    QFont negrita;
    auto* cuerpo = fCuerpoVentanaLector(this, S("Ficheros recepcionados"), S("Elija la opción "), raiz, &negrita);
    // Must keep this object name: pMuestraPanel, pActualizaBotones and LPBoton find the stack by
    // it, as no member holds it.
    auto* paginas = fNombrado<QStackedWidget>("paginas", Fondo);
    cuerpo->addWidget(paginas, 1);

    // the list and the grid
    auto* principal = new QWidget(paginas);
    auto* pl = new QHBoxLayout(principal);
    pl->setContentsMargins(0, 0, 0, 0);
    auto* izq = new QVBoxLayout;
    izq->addWidget(new QLabel(S("FICHEROS ACTIVOS"), principal));
    LISTA = fNombrado<QTreeWidget>("LISTA", principal);
    LISTA->setColumnCount(1);
    LISTA->setHeaderLabels({S("Ficheros")});
    LISTA->setRootIsDecorated(false);
    LISTA->setSortingEnabled(false);
    izq->addWidget(LISTA, 1);
    pl->addLayout(izq, 2);
    auto* der = new QVBoxLayout;
    der->addWidget(new QLabel(S("DATOS ADJUNTOS"), principal));
    elGrid = fNombrado<QTableWidget>("elGrid", 0, 2, principal);
    pRejillaLectura(elGrid, false);
    der->addWidget(elGrid, 1);
    TotalFic = fNombrado<QLabel>("TotalFic", S("Total Animales 0"), principal);
    der->addWidget(TotalFic);
    pl->addLayout(der, 3);
    // Added first so that it is page 0, the page pMuestraPanel returns to.
    paginas->addWidget(principal);

    // a panel over the list and the grid, under its bold heading
    auto panel = [&](QWidget*& w, const char* nombre, const char* titulo) {
        // w is a reference to the member, so ssInforma or ssBaja is already set when the lines
        // after the call use it as a parent.
        w = new QWidget(paginas);
        w->setObjectName(S(nombre));
        auto* l = new QVBoxLayout(w);
        auto* t = new QLabel(S(titulo), w);
        t->setFont(negrita);
        l->addWidget(t);
        return l;
    };
    // the information panel
    auto* il = panel(ssInforma, "ssInforma", "INFORMACIÓN DE PROCESO");
    Texto = fNombrado<QTextEdit>("Texto", ssInforma);
    Texto->setReadOnly(true);
    il->addWidget(Texto, 1);
    auto* ib = new QHBoxLayout;
    il->addLayout(ib);
    Boton[2] = new QPushButton(S("Cancelar"), ssInforma);
    Boton[3] = new QPushButton(S("Listar"), ssInforma);
    ib->addStretch(1);
    ib->addWidget(Boton[2]);
    ib->addWidget(Boton[3]);
    paginas->addWidget(ssInforma);

    // the order panel
    OrdenLis = fNombrado<QGroupBox>("OrdenLis", S("Ordenación"), paginas);
    auto* ol = new QVBoxLayout(OrdenLis);
    // None is checked at the start, so pImprimeCenso passes -1 until the user picks one.
    for (int i = 0; i < 6; ++i) {
        Option1[i] = new QRadioButton(S(kOpciones[i]), OrdenLis);
        Option1[i]->setObjectName(S("Option1_%1").arg(i));
        ol->addWidget(Option1[i]);
    }
    xpImprime = fNombrado<QPushButton>("xpImprime", S("Imprimir"), OrdenLis);
    ol->addWidget(xpImprime);
    ol->addStretch(1);
    paginas->addWidget(OrdenLis);

    // the exit panel
    auto* bl = panel(ssBaja, "ssBaja", "Generación de Guias de Baja");
    bl->addWidget(new QLabel(S("Seleccione Criterios"), ssBaja));
    auto* rejilla = new QGridLayout;
    bl->addLayout(rejilla);
    for (int i = 0; i < 7; ++i) {
        // Seven calls in a row give Campo[0] to Campo[6] in the order of kEtiquetas; each field is
        // then moved onto the exit panel.
        QLineEdit* c = fAnadeCampo();
        c->setParent(ssBaja);
        auto* l = new QLabel(S(kEtiquetas[i]), ssBaja);
        l->setBuddy(c);
        Label.append(l);
        rejilla->addWidget(l, i, 0);
        rejilla->addWidget(c, i, 1);
    }
    for (int i = 0; i < 3; ++i) {
        // The names stand beside the three coded fields: lblNombre[0] in row 2 with the cause,
        // lblNombre[2] in row 4 with the client.
        lblNombre[i] = new QLabel(ssBaja);
        lblNombre[i]->setObjectName(S("lblNombre%1").arg(i));
        rejilla->addWidget(lblNombre[i], i + 2, 2);
    }
    ExteNom = fNombrado<QLineEdit>("ExteNom", ssBaja);
    ExteNom->hide();
    // Brings the text field's double click and focus to eventFilter, which shows and hides
    // ExteNom.
    Campo[5]->installEventFilter(this);
    chkCodBarras = fNombrado<QCheckBox>("chkCodBarras", S("Listado con Códigos de Barras"), ssBaja);
    bl->addWidget(chkCodBarras);
    auto* bb = new QHBoxLayout;
    bl->addLayout(bb);
    Boton[7] = new QPushButton(S("Ayuda"), ssBaja);
    BotonBaja[0] = new QPushButton(S("Cancelar"), ssBaja);
    BotonBaja[1] = new QPushButton(S("Generación"), ssBaja);
    BotonBaja[0]->setObjectName(S("BotonBaja0"));
    BotonBaja[1]->setObjectName(S("BotonBaja1"));
    bb->addWidget(Boton[7]);
    bb->addStretch(1);
    bb->addWidget(BotonBaja[0]);
    bb->addWidget(BotonBaja[1]);
    bl->addStretch(1);
    paginas->addWidget(ssBaja);

    // the window's buttons
    auto* botones = new QHBoxLayout;
    raiz->addLayout(botones);
    // The numbers skip 2, 3 and 7 because those buttons already stand on the panels. All eight
    // must exist before the loop below names and connects them.
    const QPair<int, const char*> principales[] = {
        {0, "Cancelar"}, {1, "Comprobar"}, {4, "Incorporar"}, {5, "Imprimir"}, {6, "List.Censo"}};
    for (const auto& b : principales) {
        Boton[b.first] = new QPushButton(S(b.second), this);
        botones->addWidget(Boton[b.first]);
    }
    for (int i = 0; i < 8; ++i) {
        Boton[i]->setObjectName(S("Boton%1").arg(i));
        connect(Boton[i], &QAbstractButton::clicked, this, [this, i] { LPBoton(i); });
    }
    pCierraCampos();

    // A file is shown when its row becomes the current one, by a click or by the arrow keys.
    connect(LISTA, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        // The item is null when no row is current, as when pLlenaLista clears the list.
        if (item) pMuestraFichero(item->data(0, Qt::UserRole).toString());
    });
    connect(xpImprime, &QPushButton::clicked, this, [this] { pImprimeCenso(); });
    // The panel's Cancelar only leaves the panel; the window's own, with the same text, closes the
    // window through LPBoton(0).
    connect(BotonBaja[0], &QPushButton::clicked, this, [this] { pCancelaBaja(); });
    connect(BotonBaja[1], &QPushButton::clicked, this, [this] { pGeneracion(); });
}

// Leaves in mHayFicheros whether there is anything to work on. Both a folder that cannot be used
// and an empty one give false after a message, and showEvent then closes the window.
void frmMuesM90::pCarga() {
    pIniciaForm(this, 7605, 7380);
    pFijaTamanoForm(this, 7605, 7380);
    QString base;
    m_carpeta = fCreaCarpetasLector(fExplo(), base);
    if (m_carpeta.isEmpty() || !QFileInfo(m_carpeta).isDir() || !QFileInfo(m_carpeta).isReadable()) {
        // the farm's reader folder cannot be made or read (path/file access error)
        mHayFicheros = false;
        pError(S("Error.- ") + S(" 75") + S(" Ha ocurrido un error el proceso de comunicación de Datos.") + S("\r\n") +
               S("Este Proceso se Abortará."));
    } else {
        mHayFicheros = pLlenaLista();
        if (!mHayFicheros) pError(S("No Existen ficheros para Procesar"));
    }
    Campo[5]->setText(fTextoLector());
    TotalFic->setText(S("Total Animales 0"));
    pVaciaRejilla();
    // Goes to page 0 and sets the buttons for the first time; with no file shown yet, only those
    // that do not need one stay enabled.
    pMuestraPanel(nullptr, false);
}

void frmMuesM90::showEvent(QShowEvent* ev) {
    clsVentanaDatos::showEvent(ev);
    if (mHayFicheros) return;
    // a farm without pending files: the window goes as soon as it is shown
    pCierraEnSeguida(*this);
}

// Returns what fFicherosPendientes reports in hay, not a count of the rows added.
bool frmMuesM90::pLlenaLista() {
    LISTA->clear();
    bool hay = false;
    const QStringList nombres = fFicherosPendientes(m_carpeta, false, &hay);
    for (int i = 0; i < nombres.size(); ++i) {
        auto* item = new QTreeWidgetItem(LISTA, {S(" %1 %2").arg(i + 1).arg(nombres[i])});
        // The visible text carries a running number, so the first file reads " 1 " and its name.
        // The bare name is kept apart for pMuestraFichero to open.
        item->setData(0, Qt::UserRole, nombres[i]);
    }
    return hay;
}

// Empties only the grid. mFichero and the total are left to the caller, which must reset them when
// the file itself is gone.
void frmMuesM90::pVaciaRejilla() {
    elGrid->clearContents();
    elGrid->setRowCount(0);
    elGrid->setHorizontalHeaderLabels({S("COD. LEIDO"), S("CONVERSION")});
    elGrid->setColumnWidth(0, fPixeles(1800));
    elGrid->setColumnWidth(1, fPixeles(2100));
}

void frmMuesM90::pSeleccionaPrimera() {
    if (elGrid->rowCount() < 1) return;
    elGrid->selectRow(0);
    elGrid->scrollToTop();
}

void frmMuesM90::pMuestraFichero(const QString& nombre) {
    if (LISTA->topLevelItemCount() == 0) {
        TotalFic->setText(S("Total Animales 0"));
        return;
    }
    pVaciaRejilla();
    // Forgotten before the read, so a file that fails leaves an empty grid, no current file and
    // its buttons disabled.
    mFichero.clear();
    QVector<tCodigoLeido> filas;
    // The name is checked to be a plain file name before it is joined to the reader folder.
    if (!fEsNombreFicheroSimple(nombre) || !fLeeFicheroRecibido(QDir(m_carpeta).filePath(nombre), filas)) {
        pError(S("No se puede leer el fichero ") + nombre);
        pActualizaBotones();
        return;
    }
    mFichero = nombre;
    elGrid->setRowCount(filas.size());
    for (int r = 0; r < filas.size(); ++r) {
        auto* leido = new QTableWidgetItem(filas[r].leido);
        leido->setForeground(QColor(192, 0, 0));
        auto* conversion = new QTableWidgetItem(filas[r].conversion);
        conversion->setForeground(QColor(0, 192, 0));
        elGrid->setItem(r, 0, leido);
        elGrid->setItem(r, 1, conversion);
    }
    TotalFic->setText(S("Total Animales ") + QString::number(filas.size()));
    pSeleccionaPrimera();
    pActualizaBotones();
}

// Rows come back in grid order, so the positions that the census check puts in faltan are also
// grid rows. A cell without an item gives an empty text.
QVector<tCodigoLeido> frmMuesM90::fFilasRejilla() const {
    QVector<tCodigoLeido> r;
    for (int i = 0; i < elGrid->rowCount(); ++i) {
        tCodigoLeido f;
        if (auto* a = elGrid->item(i, 0)) f.leido = a->text();
        if (auto* b = elGrid->item(i, 1)) f.conversion = b->text();
        r << f;
    }
    return r;
}

// With mostrar false, or no panel, the list and grid come back whichever panel was named.
void frmMuesM90::pMuestraPanel(QWidget* panel, bool mostrar) {
    auto* paginas = findChild<QStackedWidget*>(S("paginas"));
    paginas->setCurrentIndex(mostrar && panel ? paginas->indexOf(panel) : 0);
    pActualizaBotones();
}

void frmMuesM90::pActualizaBotones() {
    auto* paginas = findChild<QStackedWidget*>(S("paginas"));
    QWidget* actual = paginas->currentWidget();
    // The order page does not count as a panel here: closing, checking and taking in stay enabled
    // over it.
    const bool panel = actual == ssInforma || actual == ssBaja;
    // with no file shown there is nothing to check, list or take in
    const bool hayFichero = !mFichero.isEmpty();
    Boton[0]->setEnabled(!panel);
    Boton[1]->setEnabled(!panel && hayFichero);
    Boton[4]->setEnabled(!panel && hayFichero);
    // Depends on the file alone, so the census listing can also be reached from the information
    // and exit panels.
    Boton[6]->setEnabled(hayFichero);
}

QString frmMuesM90::fRutaExporta(const QString& listado) const {
    // The listing's name is appended as it is: "out/" gives "out/LDocumento", while "out" would
    // give "outLDocumento".
    return sRutaExporta().isEmpty() ? QString() : sRutaExporta() + listado;
}

void frmMuesM90::LPBoton(int Index) {
    switch (Index) {
    case 0:
        fMarco()->close();
        return;
    case 1: {
        const QVector<tCodigoLeido> filas = fFilasRejilla();
        QVector<int> faltan;
        // The reason has already been shown, and the page in view stays as it was.
        if (!fFaltanEnCenso(filas, faltan)) return;
        Texto->clear();
        QTextCursor cursor(Texto->document());
        for (const tTrozoInforme& t : fInformeComprobacion(mFichero, filas, faltan)) {
            QTextCharFormat formato;
            formato.setFontFamilies({S("Arial")});
            formato.setFontWeight(t.negrita ? QFont::Bold : QFont::Normal);
            formato.setForeground(QColor(t.color));
            cursor.insertText(QString(t.texto).replace(S("\r\n"), S("\n")), formato);
        }
        pMuestraPanel(ssInforma, true);
        // Listar is offered only when some code is not in the census. pActualizaBotones does not
        // touch this button, so its state is settled here.
        Boton[3]->setEnabled(!faltan.isEmpty());
        pSeleccionaPrimera();
        return;
    }
    case 2:
        Texto->clear();
        pMuestraPanel(ssInforma, false);
        return;
    case 3: {
        const QVector<tCodigoLeido> filas = fFilasRejilla();
        QVector<int> faltan;
        // The census is asked again because the result of Comprobar is not kept.
        if (!fFaltanEnCenso(filas, faltan)) return;
        // An emptied function gives a null device, passed on as such; otherwise the device lives
        // until the end of this case.
        std::unique_ptr<QPagedPaintDevice> dispositivo = sImpresora() ? sImpresora()() : nullptr;
        if (!fImprimeComprobacionLector(mFichero, filas, faltan, dispositivo.get()))
            pError(S("No se ha podido imprimir el listado de comprobación"));
        pMuestraPanel(ssInforma, true);
        Boton[3]->setEnabled(true);
        pSeleccionaPrimera();
        return;
    }
    case 4: {
        QVector<tCodigoLeido> filas = fFilasRejilla();
        const int antes = filas.size();
        clsAvisos avisos;
        // filas goes in by reference and can come back shorter; the comparison with antes detects
        // it.
        const bool pasa = fPreCompruebaBajaLector(filas, avisos);
        pMuestraAvisos(avisos);
        if (filas.size() != antes) {
            // the rows already on an exit document go from the grid
            const QString fichero = mFichero;
            // Cutting 5 rows to 3 removes the last two, then the three kept are written over rows
            // 0 to 2. The loop uses the cells already there, so it can cope with fewer rows but
            // not with more.
            elGrid->setRowCount(filas.size());
            for (int r = 0; r < filas.size(); ++r) {
                elGrid->item(r, 0)->setText(filas[r].leido);
                elGrid->item(r, 1)->setText(filas[r].conversion);
            }
            mFichero = fichero;
        }
        pSeleccionaPrimera();
        // Comes after the grid update, so the dropped rows stay out even when the check refuses to
        // go on.
        if (!pasa) return;
        pMuestraPanel(ssBaja, true);
        // A cancelled exit leaves its data in the fields, so they are emptied on entering the
        // panel.
        pLimpiaBaja();
        Campo[0]->setFocus();
        return;
    }
    case 5: {
        clsAvisos avisos;
        fImprimeDocumentoLector(mFichero, fFilasRejilla(), avisos, fRutaExporta(S("LDocumento")));
        pMuestraAvisos(avisos);
        return;
    }
    case 6:
        // The listing needs a code in the first row; an empty grid or a blank first cell gets the
        // notice instead.
        if (elGrid->rowCount() > 0 && elGrid->item(0, 0) && !elGrid->item(0, 0)->text().trimmed().isEmpty()) {
            auto* paginas = findChild<QStackedWidget*>(S("paginas"));
            paginas->setCurrentWidget(OrdenLis);
            pActualizaBotones();
        } else {
            pAviso(S("Debe elegir un fichero a listar"));
        }
        return;
    case 7:
        clsVentanaDatos::LPBoton(7);
        return;
    default:
        return;
    }
}

void frmMuesM90::pImprimeCenso() {
    int opcion = -1;
    for (int i = 0; i < 6; ++i)
        if (Option1[i]->isChecked()) opcion = i;
    const QVector<tCodigoLeido> filas = fFilasRejilla();
    // Returns to the list before printing, so the window is usable again whatever the print
    // reports.
    pMuestraPanel(OrdenLis, false);
    clsAvisos avisos;
    fImprimeCensoLector(filas, opcion, avisos, fRutaExporta(S("LCenActuM90")));
    pMuestraAvisos(avisos);
}

void frmMuesM90::pLimpiaBaja() {
    // Field 5 holds the remembered text, loaded by pCarga and saved on leaving the field, so it
    // survives from one exit to the next.
    for (int i = 0; i <= 6; ++i)
        if (i != 5) Campo[i]->clear();
    for (QLabel* l : lblNombre) l->clear();
    // Without this, a number accepted for the previous exit could go through again without being
    // checked.
    m_numeroAceptado.clear();
    m_propuesto = false;
}

void frmMuesM90::pCancelaBaja() { pMuestraPanel(ssBaja, false); }

bool frmMuesM90::fAyudaCampo(int Index) {
    static const char* tablas[] = {"Causas", "Procedencias", "Clientes"};
    // Only fields 2 to 4 have a help table; the offset of 2 maps field 3, the destination, to
    // "Procedencias".
    if (Index < 2 || Index > 4) return false;
    return fPonAyuda(*this, S(tablas[Index - 2]), S(tablas[Index - 2]), 2);
}

void frmMuesM90::pSalidaDeCampo(int i, QWidget* ahora) {
    // the remembered text is kept whichever way the focus goes
    if (i == 5) fGuardaCabezaTexto(Campo[5]->text());
    clsVentanaDatos::pSalidaDeCampo(i, ahora);
}

bool frmMuesM90::eventFilter(QObject* obj, QEvent* ev) {
    if (obj == Campo.value(5) && ev->type() == QEvent::MouseButtonDblClick) {
        // a wider view of the text
        ExteNom->setGeometry(Campo[5]->x(), Campo[5]->y(), ssBaja->width() - Campo[5]->x() - 6, Campo[5]->height());
        ExteNom->setText(Campo[5]->text());
        ExteNom->show();
        ExteNom->raise();
        ExteNom->setFocus();
        // The double click ends here, so the field does not also select a word.
        return true;
    }
    // Coming back to the field removes the overlay; the event still goes on to the base class.
    if (obj == Campo.value(5) && ev->type() == QEvent::FocusIn) ExteNom->hide();
    return clsVentanaDatos::eventFilter(obj, ev);
}

void frmMuesM90::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    Ack = true;
    if (Tipo == S("LostFocus")) QCoreApplication::processEvents();
    QLineEdit* c = Campo.value(Index, nullptr);
    if (!c) return;
    const QString t = c->text().trimmed();
    switch (Index) {
    case 0: {
        // Only a number that was typed is tested for digits. An empty one goes on to
        // fCompruebaNumeroProvisional, which receives numero and propuesto by reference and can
        // fill them.
        if (!t.isEmpty() && !fEsNumeroLector(t)) {
            Ack = false;
            pError(S("El número provisional sólo admite cifras"));
            return;
        }
        // the number accepted when the field was left is not asked about again
        if (Tipo == S("Actua") && !t.isEmpty() && t == m_numeroAceptado) return;
        QString numero = t;
        bool propuesto = false;
        clsAvisos avisos;
        const ResultadoNumero r = fCompruebaNumeroProvisional(numero, propuesto, fPreguntasDialogo(), avisos, true);
        pMuestraAvisos(avisos);
        if (r == ResultadoNumero::Falla) {
            Ack = false;
            // A refused number is forgotten, so the next check goes through the questions again.
            m_numeroAceptado.clear();
            return;
        }
        // An existing number is only announced; it is accepted like any other.
        if (r == ResultadoNumero::Reabre) pAviso(S("¡¡Número Provisional Existe!!. "));
        c->setText(numero);
        // Field and member get the same text, which is what lets the early return above recognise
        // it. m_propuesto belongs to this number and goes with it to pGeneracion.
        m_numeroAceptado = numero;
        m_propuesto = propuesto;
        return;
    }
    case 1:
        Ack = fVerificaFechaSalida(c);
        return;
    case 2:
    case 3:
    case 4:
        // The same offset picks the kind of code and its name label, so CodigoSalida must keep the
        // order cause, destination, client.
        Ack = fVerificaCodigoSalida(static_cast<CodigoSalida>(Index - 2), c, lblNombre[Index - 2]);
        return;
    // The two free texts, fields 5 and 6, are accepted as typed.
    default:
        return;
    }
}

// Runs in a fixed order: fields, file name, questions on the animals, writing, resetting the
// window and printing. Each refusal up to the writing returns with the panel and its data still in
// place.
void frmMuesM90::pGeneracion() {
    if (!fVerificaCamposConFoco(*this, 7)) return;
    // The name is compared trimmed and in capitals, so "b12" passes unasked. For any other
    // initial, only an explicit yes continues.
    if (!mFichero.trimmed().toUpper().startsWith(QLatin1Char('B')) &&
        fMuestraMensaje(S("El fichero que quiere incluir, no está definido como fichero de baja, (DESEA CONTINUAR DE "
                          "TODAS LAS FORMAS(S/N)) "),
                        S("ERROR"), Icono::Error, QString(), QString(), Boton::SiNo) != Boton::Si)
        return;
    tDatosBajaLector d;
    d.numero = Campo[0]->text().trimmed();
    d.fecha = Campo[1]->text().trimmed();
    d.causa = Campo[2]->text();
    d.destino = Campo[3]->text();
    d.cliente = Campo[4]->text();
    d.texto = Campo[5]->text();
    d.observa = Campo[6]->text();
    d.propuesto = m_propuesto;
    // each animal's questions before anything is written
    bool fueraTramos = false;
    QStringList leidos;
    // The exit works with the converted codes, not with those read.
    for (const tCodigoLeido& f : fFilasRejilla()) leidos << f.conversion;
    clsAvisos avisos;
    clsPreguntasTrasAvisos preguntas(avisos);
    // Only the codes returned here go into the exit. fueraTramos is filled now but reported after
    // a successful generation.
    const QStringList aceptados = fCompruebaCrotalesBaja(leidos, d, fueraTramos, preguntas, avisos);
    pMuestraAvisos(avisos);
    tResultadoBajaLector r;
    const bool generada = pGeneraBajaProvisionalLector(d, aceptados, mFichero, r, avisos);
    pMuestraAvisos(avisos);
    if (!generada) {
        pActualizaBotones();
        // Must follow pActualizaBotones, which disables this button while the exit panel is up;
        // the user can then correct the data or close the window.
        Boton[0]->setEnabled(true);
        return;
    }
    if (fueraTramos)
        pAviso(S("Existen Animales con edades superiores o Inferiores a los tramos especificados") + S("\r\n") +
               S("Revise esta guía antes de actualizarla"));
    // The exit already exists at this point, so a file that could not be archived is reported and
    // the rest goes on.
    if (!r.archivado) pError(S("No se ha podido archivar el fichero ") + mFichero + S(" en FicBajas"));
    bool hay = false;
    // Looked up after the archiving, so hay tells whether other work remains; the last line closes
    // the window if not.
    fFicherosPendientes(m_carpeta, false, &hay);
    pLlenaLista();
    const QString texto = d.texto, observa = d.observa;
    pLimpiaBaja();
    // Emptied before pMuestraPanel, whose button update would otherwise leave the actions enabled
    // for a file already taken in.
    mFichero.clear();
    pVaciaRejilla();
    TotalFic->setText(S("Total Animales 0"));
    pMuestraPanel(ssBaja, false);
    // The number comes from the result, as the field has been cleared by now. Closing waits until
    // the print call has returned.
    fImprimeProvisionalConAvisos(r.numero, texto, observa, chkCodBarras->isChecked(), fRutaExporta(S("LSaliPro")));
    if (!hay) fMarco()->close();
}

void pRegistraVentanaMuesM90() { pRegistraConCarga<frmMuesM90>("frmMuesM90"); }
