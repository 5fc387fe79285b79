/*
 * Shows a prepared listing in a dialog with two tabs, its pages and its template text. The opener
 * fills CRREport and mNameRpt, then pCarga sets the printer up and gives the page view the address
 * of the report's document, so CRREport must stay in place while that view uses it. Edited text
 * takes two separate ways: going back to the preview lays the listing out again in memory, and
 * fGuarda writes the text to a file. Until the user moves, m_alPrincipio makes the show and resize
 * events return the preview to the top.
 */
#include "reports/ui/frmCRViwer.h"

#include "platform/ui/Medidas.h"
#include "platform/ui/DialogosFichero.h"

#include <QAction>
#include <QFileInfo>
#include <QScrollBar>
#include <QTimer>
#include <QInputDialog>
#include <QLabel>
#include <QPageLayout>
#include <QPageSize>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "reports/clsCrystal11.h"
#include "reports/clsInformePreparado.h"
#include "reports/ui/clsVistaPaginas.h"
#include "common/Globales.h"
#include "common/Mensajes.h"

frmCRViwer::frmCRViwer(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Visor de Listados"));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    // One printer object serves the window's whole life, so what is chosen in the print dialog is
    // still there the next time.
    m_impresora = std::make_unique<QPrinter>(QPrinter::HighResolution);

    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    TabControl1 = new QTabWidget(this);
    raiz->addWidget(TabControl1);

    // "Vista Previa"
    auto* pagina1 = new QWidget;
    auto* l1 = new QVBoxLayout(pagina1);
    l1->setContentsMargins(0, 0, 0, 0);
    auto* barra = new QToolBar(pagina1);
    CRViwer1 = new clsVistaPaginas(pagina1);
    lblPagina = new QLabel(pagina1);
    auto accion = [&](const QString& texto, const QKeySequence& tecla, auto&& f) {
        QAction* a = barra->addAction(texto);
        if (!tecla.isEmpty()) a->setShortcut(tecla);
        // Connected before f and therefore run before it: a pAlPrincipio still waiting in the
        // event queue then does nothing, instead of undoing the move that f makes.
        connect(a, &QAction::triggered, this, [this] { m_alPrincipio = false; });
        connect(a, &QAction::triggered, this, f);
        return a;
    };
    accion(QStringLiteral("Imprimir"), QKeySequence::Print, [this] { pImprime(); });
    accion(QStringLiteral("Exportar PDF"), QKeySequence(), [this] { pExporta(false); });
    accion(QStringLiteral("Exportar Excel"), QKeySequence(), [this] { pExporta(true); });
    barra->addSeparator();
    // The page view handles these four keys too, but only the actions clear m_alPrincipio.
    accion(QStringLiteral("Primera"), QKeySequence(Qt::CTRL | Qt::Key_Home), [this] { CRViwer1->setCurrentPage(1); });
    accion(QStringLiteral("Anterior"), QKeySequence(Qt::Key_PageUp), [this] { CRViwer1->setCurrentPage(CRViwer1->currentPage() - 1); });
    accion(QStringLiteral("Siguiente"), QKeySequence(Qt::Key_PageDown), [this] { CRViwer1->setCurrentPage(CRViwer1->currentPage() + 1); });
    accion(QStringLiteral("Última"), QKeySequence(Qt::CTRL | Qt::Key_End), [this] { CRViwer1->setCurrentPage(CRViwer1->pageCount()); });
    barra->addWidget(lblPagina);
    barra->addSeparator();
    accion(QStringLiteral("Ampliar"), QKeySequence::ZoomIn, [this] { CRViwer1->zoomIn(); });
    accion(QStringLiteral("Reducir"), QKeySequence::ZoomOut, [this] { CRViwer1->zoomOut(); });
    accion(QStringLiteral("100%"), QKeySequence(), [this] { CRViwer1->setZoomFactor(1.0); });
    accion(QStringLiteral("Ancho de página"), QKeySequence(), [this] { CRViwer1->fitToWidth(); });
    accion(QStringLiteral("Página entera"), QKeySequence(), [this] { CRViwer1->fitInView(); });
    l1->addWidget(barra);
    l1->addWidget(CRViwer1, 1);
    TabControl1->addTab(pagina1, QStringLiteral("Vista Previa"));

    // "Vista Diseño"
    auto* pagina2 = new QWidget;
    auto* l2 = new QVBoxLayout(pagina2);
    lblNombre = new QLabel(QStringLiteral("Nombre del Listado"), pagina2);
    CRDesignerCtrl111 = new QPlainTextEdit(pagina2);
    CRDesignerCtrl111->setLineWrapMode(QPlainTextEdit::NoWrap);
    CRDesignerCtrl111->setFont(QFont(QStringLiteral("DejaVu Sans Mono"), 10));
    // Editor and button stay disabled until pCambiaPestana has found the design view allowed and
    // loaded the text.
    CRDesignerCtrl111->setEnabled(false);
    cmbGuardar = new QPushButton(QStringLiteral("Guardar cambios"), pagina2);
    cmbGuardar->setEnabled(false);
    auto* fila = new QHBoxLayout;
    fila->addWidget(lblNombre, 1);
    fila->addWidget(cmbGuardar);
    l2->addLayout(fila);
    l2->addWidget(CRDesignerCtrl111, 1);
    TabControl1->addTab(pagina2, QStringLiteral("Vista Diseño"));

    connect(CRViwer1, &clsVistaPaginas::previewChanged, this, &frmCRViwer::pActualizaPagina);
    // Connected once both tabs exist: adding the first one emits currentChanged, which would run
    // pCambiaPestana in a half-built window.
    connect(TabControl1, &QTabWidget::currentChanged, this, &frmCRViwer::pCambiaPestana);
    connect(cmbGuardar, &QPushButton::clicked, this, [this] { fGuarda(); });
    resize(1000, 750);
}

// Defined here, where QPrinter is a complete type, as the unique_ptr needs to destroy it.
frmCRViwer::~frmCRViwer() = default;

// Gives the printer the document's page size and orientation. It runs on loading and again after a
// template change, since the new template may have another page size.
void frmCRViwer::pPreparaImpresora() {
    if (!CRREport) return;
    const clsDocumentoInforme& d = CRREport->documento;
    QSizeF tam = d.tamanoPagina;
    // The document's size is already turned, while QPageSize wants the upright sheet: 297 x 210
    // becomes 210 x 297 with Landscape.
    if (d.apaisado) tam.transpose();
    QPageLayout pl(QPageSize(tam, QPageSize::Millimeter), d.apaisado ? QPageLayout::Landscape : QPageLayout::Portrait,
                   QMarginsF(0, 0, 0, 0));
    pl.setMode(QPageLayout::FullPageMode);
    m_impresora->setFullPage(true);
    m_impresora->setPageLayout(pl);
    m_impresora->setDocName(CRREport->nombre);
}

void frmCRViwer::pCarga() {
    TabControl1->setCurrentIndex(0);
    // The printer is chosen before the layout is set, so that the layout is applied to the printer
    // that will be used.
    if (CRREport && !CRREport->impresora.isEmpty()) m_impresora->setPrinterName(CRREport->impresora);
    pPreparaImpresora();
    CRViwer1->pPonDocumento(CRREport ? &CRREport->documento : nullptr);
    // the first page, at its top, at 100 %; a page wider than the window as wide as the window,
    // so that nothing of it is cut at the right
    CRViwer1->setZoomMode(clsVistaPaginas::CienOAncho);
    // After the zoom, because the scroll position of a page depends on the page height at that
    // zoom.
    CRViwer1->setCurrentPage(1);
    m_alPrincipio = true;
    m_primeraActivacion = true;
    m_cargado = true;
    pActualizaPagina();
}

void frmCRViwer::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // the viewer's size is made for a large screen: on a smaller one, or placed near its edge, it
    // is brought inside, so that no page is cut at the right or at the foot; once the window
    // manager has framed it, again with its borders
    if (!e->spontaneous()) {
        pAjustaAlArea(this);
        QTimer::singleShot(0, this, [this] { pAjustaAlArea(this); });
    }
    // Covers an opener that shows the window without calling pCarga first.
    if (!m_cargado) pCarga();
    if (m_primeraActivacion) {
        m_primeraActivacion = false;
        // The first visit to the design tab after a load must read the template of the report now
        // set.
        m_disenoCargado = false;
    }
    // Put off to the event loop, so that the layout work of showing the window is done before the
    // bars are set.
    QTimer::singleShot(0, this, &frmCRViwer::pAlPrincipio);
}

void frmCRViwer::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    // the window is maximised or laid out after it is shown: it stays at the top of page 1
    // until the user moves through the listing
    if (m_alPrincipio) QTimer::singleShot(0, this, &frmCRViwer::pAlPrincipio);
}

QAbstractScrollArea* frmCRViwer::fVistaPaginas() const { return CRViwer1; }

void frmCRViwer::pAlPrincipio() {
    // Asked again here because the user may have moved between the timer's start and this call.
    if (!m_alPrincipio) return;
    QAbstractScrollArea* vista = fVistaPaginas();
    if (!vista) return;
    // The bars are connected once, though this method runs after each early resize.
    // actionTriggered comes from the user's handling of a bar and not from setValue, so the two
    // calls below do not clear the flag.
    if (!m_vistaConectada) {
        m_vistaConectada = true;
        for (QScrollBar* b : {vista->verticalScrollBar(), vista->horizontalScrollBar()})
            connect(b, &QAbstractSlider::actionTriggered, this, [this] { m_alPrincipio = false; });
    }
    vista->verticalScrollBar()->setValue(vista->verticalScrollBar()->minimum());
    vista->horizontalScrollBar()->setValue(vista->horizontalScrollBar()->minimum());
}

void frmCRViwer::pActualizaPagina() {
    lblPagina->setText(QStringLiteral(" Página %1 de %2 ").arg(CRViwer1->currentPage()).arg(CRViwer1->pageCount()));
}

// Index 1 is the design tab, index 0 the preview; the text is loaded on entering the first and
// applied on entering the second.
void frmCRViwer::pCambiaPestana(int indice) {
    if (indice == 1) {
        // The text is read once; later visits find it as the user left it, even when it could not
        // be laid out. Without "S" the flag stays false, so fGuarda refuses and the preview never
        // takes the editor's text.
        if (!m_disenoCargado && gConfiguracion().DisenoInformes.trimmed() == QLatin1String("S") && CRREport) {
            m_xmlMostrado = CRREport->fXml();
            CRDesignerCtrl111->setPlainText(m_xmlMostrado);
            CRDesignerCtrl111->document()->setModified(false);
            CRDesignerCtrl111->setEnabled(true);
            cmbGuardar->setEnabled(true);
            lblNombre->setText(QStringLiteral("Nombre del Listado...: ") + mNameRpt);
            m_disenoCargado = true;
        }
        return;
    }
    // Back to the preview: a changed template is laid out again.
    if (m_disenoCargado && CRREport && CRDesignerCtrl111->toPlainText() != CRREport->fXml()) {
        QString error;
        if (!CRREport->fCambiaXml(CRDesignerCtrl111->toPlainText(), error)) {
            fMuestraMensaje(error, QStringLiteral("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
            // The rejected text stays in the editor to be corrected, and the preview goes on
            // showing the former pages.
            return;
        }
        pPreparaImpresora();
    }
    // The document was replaced at the same address, so the view only has to drop its images and
    // measure again.
    CRViwer1->updatePreview();
    pActualizaPagina();
}

// Checks the editor's text, settles the file name, writes the file and then takes its path as the
// template's name. The listing in the preview is not touched.
bool frmCRViwer::fGuarda(const QString& nombreNuevo) {
    if (!m_disenoCargado) return false;
    const QString xml = CRDesignerCtrl111->toPlainText();
    // A throwaway template, loaded only to find out whether the text can be read before it
    // replaces a file.
    clsPlantillaInforme prueba;
    QString error;
    if (!prueba.fCarga(xml, error)) {
        fMuestraMensaje(error, QStringLiteral("ERROR"), Icono::Error, QStringLiteral("No se han guardado los cambios"),
                        QString(), Boton::Aceptar);
        return false;
    }
    QString nombre;
    if (mNameRpt.trimmed().isEmpty()) {
        nombre = nombreNuevo;
        if (nombre.isEmpty()) {
            bool ok = false;
            nombre = QInputDialog::getText(this, QStringLiteral("Guardar cambios"), QStringLiteral("Nombre del Listado"),
                                           QLineEdit::Normal, QStringLiteral("L"), &ok).trimmed();
            // Cancelling or leaving the name empty ends the save without a message.
            if (!ok || nombre.isEmpty()) return false;
        }
        // One to 60 letters, digits or underscores: "LRazas_2" passes, while "L/Razas" and
        // "L.Razas" do not.
        static const QRegularExpression valido(QStringLiteral("^[A-Za-z0-9_]{1,60}$"));
        if (!valido.match(nombre).hasMatch()) {
            fMuestraMensaje(QStringLiteral("Nombre de listado no válido: use letras, cifras y _"), QStringLiteral("ERROR"),
                            Icono::Error, QString(), QString(), Boton::Aceptar);
            return false;
        }
    } else {
        QString r = mNameRpt;
        // QFileInfo does not split at backslashes on every platform; with slashes
        // "C:\Listados\LRazas.xml" gives "LRazas" on all of them.
        r.replace(QLatin1Char('\\'), QLatin1Char('/'));
        nombre = QFileInfo(r).completeBaseName();
    }
    // Always into the program folder: the shipped templates stay as they are.
    const QString ruta = fRutaEnCarpeta(fCarpetaPrograma(), nombre + QStringLiteral(".xml"));
    // QSaveFile writes to a temporary file and replaces the target in commit(), so a failed open
    // or write leaves an existing listing as it was.
    QSaveFile f(ruta);
    if (!f.open(QIODevice::WriteOnly) || f.write(xml.toUtf8()) < 0 || !f.commit()) {
        fMuestraMensaje(QStringLiteral("No se puede guardar el listado en %1").arg(ruta), QStringLiteral("ERROR"), Icono::Error,
                        f.errorString(), QString(), Boton::Aceptar);
        return false;
    }
    m_rutaGuardada = ruta;
    // From now on the name is set, so the next save goes to the same file without asking.
    mNameRpt = ruta;
    lblNombre->setText(QStringLiteral("Nombre del Listado...: ") + mNameRpt);
    CRDesignerCtrl111->document()->setModified(false);
    return true;
}

void frmCRViwer::pImprime() {
    if (!CRREport) return;
    QPrintDialog dlg(m_impresora.get(), this);
    dlg.setWindowTitle(QStringLiteral("Imprimir"));
    if (dlg.exec() != QDialog::Accepted) return;
    QString error;
    // The dialog counts pages from 1 and gives 0 when no range was chosen, while fPinta is given
    // them from 0: pages 2 to 5 become 1 and 4, and no range becomes 0 and -1.
    const int desde = m_impresora->fromPage() > 0 ? m_impresora->fromPage() - 1 : 0;
    const int hasta = m_impresora->toPage() > 0 ? m_impresora->toPage() - 1 : -1;
    if (!CRREport->documento.fPinta(*m_impresora, error, desde, hasta))
        fMuestraMensaje(error, QStringLiteral("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
}

// Both export formats share this path; `guarda` is the document's member function that writes the
// file.
bool frmCRViwer::fExporta(bool (clsDocumentoInforme::*guarda)(const QString&, QString&) const, const QString& ruta) {
    QString error;
    if (!CRREport || !(CRREport->documento.*guarda)(ruta, error)) {
        fMuestraMensaje(error, QStringLiteral("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
        return false;
    }
    return true;
}

bool frmCRViwer::fExportaPdf(const QString& ruta) { return fExporta(&clsDocumentoInforme::fGuardaPdf, ruta); }

bool frmCRViwer::fExportaXlsx(const QString& ruta) { return fExporta(&clsDocumentoInforme::fGuardaXlsx, ruta); }

void frmCRViwer::pExporta(bool excel) {
    if (!CRREport) return;
    const QString filtro = excel ? QStringLiteral("Libro de Excel (*.xlsx)") : QStringLiteral("Documento PDF (*.pdf)");
    const QString ext = excel ? QStringLiteral(".xlsx") : QStringLiteral(".pdf");
    QString ruta = fPideFicheroGuardar(this, QStringLiteral("Exportacion"), QStringLiteral("Exportar listado"),
                                       CRREport->nombre + ext, filtro);
    if (ruta.isEmpty()) return;
    // The extension is added only when missing, in either case: "lista" becomes "lista.pdf" and
    // "LISTA.PDF" stays.
    if (!ruta.endsWith(ext, Qt::CaseInsensitive)) ruta += ext;
    if (excel) fExportaXlsx(ruta);
    else fExportaPdf(ruta);
}

int frmCRViwer::pDanObjeto(int Section) const {
    // Without a report or a template the answer is 0.
    if (!CRREport || !CRREport->motor.plantilla) return 0;
    return clsCrystal11::pDanObjeto(Section, *CRREport->motor.plantilla);
}
