/*
 * Answers the report code's requests for printers, direct printing, the viewer window and a
 * template file. One current printer, kept in m_actual, is shared by the paper query and by
 * printing when the call names no printer. pInstalaInformesQt registers a static instance, so the
 * pointer handed over stays valid until the program ends.
 */
#include "reports/ui/clsPresentacionInformesQt.h"
#include "platform/ui/DialogosFichero.h"

#include <QApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/report/clsDocumentoInforme.h"
#include "reports/clsInformePreparado.h"
#include "reports/ui/frmCRViwer.h"
#include "common/Globales.h"

QStringList clsPresentacionInformesQt::fImpresoras() { return QPrinterInfo::availablePrinterNames(); }

// The system default is read once, on first need; the flag, not an empty name, tells that this was
// done, so a missing default is remembered too.
QString clsPresentacionInformesQt::fImpresoraActual() {
    if (!m_actualFijada) {
        m_actual = QPrinterInfo::defaultPrinterName();
        m_actualFijada = true;
    }
    return m_actual;
}

void clsPresentacionInformesQt::pPonImpresoraActual(const QString& nombre) {
    m_actual = nombre;
    m_actualFijada = true;
}

QString clsPresentacionInformesQt::fPapelActual() {
    const QString actual = fImpresoraActual();
    if (actual.isEmpty()) return QString();
    const QPageSize p = QPrinterInfo::printerInfo(actual).defaultPageSize();
    return p.isValid() ? p.key() : QString();
}

bool clsPresentacionInformesQt::fImprime(const clsDocumentoInforme& doc, const QString& impresora, int copias,
                                         QString& error) {
    const QString nombre = impresora.isEmpty() ? fImpresoraActual() : impresora;
    if (nombre.isEmpty()) {
        error = QStringLiteral("No tiene ninguna impresora instalada.");
        return false;
    }
    QPrinter p(QPrinterInfo::printerInfo(nombre), QPrinter::HighResolution);
    QSizeF tam = doc.tamanoPagina;
    // QPageSize takes the upright sheet and the orientation turns it: a 297 x 210 document goes in
    // as 210 x 297 plus Landscape.
    if (doc.apaisado) tam.transpose();
    QPageLayout pl(QPageSize(tam, QPageSize::Millimeter), doc.apaisado ? QPageLayout::Landscape : QPageLayout::Portrait,
                   QMarginsF(0, 0, 0, 0));
    pl.setMode(QPageLayout::FullPageMode);
    p.setFullPage(true);
    p.setPageLayout(pl);
    p.setCopyCount(qMax(1, copias));
    p.setDocName(doc.titulo);
    return doc.fPinta(p, error);
}

bool clsPresentacionInformesQt::fMuestra(std::shared_ptr<clsInformePreparado> informe, const QString& plantilla, bool modal) {
    auto* w = new frmCRViwer(QApplication::activeWindow());
    w->CRREport = std::move(informe);
    w->mNameRpt = plantilla;
    w->pCarga();
    // exec() returns once the window is closed, so it is deleted here; the other branch returns at
    // once and leaves the window to delete itself on closing.
    if (modal) {
        w->setWindowState(w->windowState() | Qt::WindowMaximized);
        w->exec();
        delete w;
    } else {
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->showMaximized();
    }
    return true;
}

QString clsPresentacionInformesQt::fPideFicheroListado() {
    return fPideFicheroAbrir(QApplication::activeWindow(), QStringLiteral("Plantillas"), QStringLiteral("Abrir listado"),
                             QStringLiteral("Listados (*.xml)"), fCarpetaPrograma());
}

void pInstalaInformesQt() {
    static clsPresentacionInformesQt presentacion;
    pInstalaPresentacionInformes(&presentacion);
}
