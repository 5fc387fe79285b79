/*
 * Shows the working farm's numbered reports as a tree and the animals of the selected one as a
 * grid, with reprint and delete on the task panel. The key of the selected node, mClave, drives
 * the window: pSeleccionaNodo stores it, fNumeroSeleccionado turns it into a report number, and
 * the grid load, the reprint and the delete start from that number. mLineas runs parallel to the
 * grid rows, so an activated row finds its animal by index. pCarga makes the panel before the
 * tree, because the tree's icons come from the list the panel fills.
 */
#include "health/vetreports/ui/frmConsVeter.h"

#include <QApplication>
#include <QLabel>
#include <QTreeWidget>

#include "certification/ui/CuerpoCertificados.h"
#include "common/Avisos.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "framework/RutinasForm.h"
#include "framework/ui/DialogosNucleo.h"
#include "framework/ui/Formularios.h"
#include "health/vetreports/InformesVeter.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"
#include "platform/TextoFuente.h"

namespace {
constexpr int kClave = Qt::UserRole;
const QString kRaiz = QStringLiteral("ri");
// The picture list: 1 the closed root, 2 a report, 3 the open root (from 1).
QIcon fImagen(const QVector<QIcon>& imagenes, int i) { return imagenes.value(i - 1); }
// no filter fields; Esc is the standard key
constexpr clsDisenoConsulta kDiseno{.verificaAlAvanzar = false, .preguntaSalir = false};
}  // namespace

frmConsVeter::frmConsVeter(QWidget* parent) : clsVentanaConsultaBase(S("frmConsVeter"), kDiseno, parent) {
    pConstruye();
}

void frmConsVeter::pConstruye() {
    setWindowTitle(S("Consulta de Informes a Veterinario"));
    const tCuerpoCerti cuerpo = fCuerpoCerti(this, 3300, S("Cargando datos ..."));
    TaskPanel = cuerpo.panel;
    treLista = cuerpo.arbol;
    elGrid = cuerpo.grid;
    lblTotal = cuerpo.total;
    ssInfor = cuerpo.info;
    TaskPanel->setToolTip(S("Elija una opción"));

    connect(treLista, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* nodo, QTreeWidgetItem*) { pSeleccionaNodo(nodo); });
    // Shared by expanding and collapsing: report nodes are ignored by their key, and the root
    // swaps between picture 3 (open) and 1 (closed).
    const auto raizCambia = [this](QTreeWidgetItem* n) {
        if (n->data(0, kClave).toString() != kRaiz) return;
        n->setIcon(0, fImagen(m_imagenes, n->isExpanded() ? 3 : 1));
        lblTotal->setText(S("Total Animales"));
    };
    connect(treLista, &QTreeWidget::itemExpanded, this, raizCambia);
    connect(treLista, &QTreeWidget::itemCollapsed, this, raizCambia);
    // The row is an index into mLineas, checked because the grid and the list are filled at
    // different moments: pCargaLineas stores the list after the last row is in.
    connect(elGrid, &clsReportControl::filaActivada, this, [this](int fila) {
        if (fila >= 0 && fila < mLineas.size()) pAbreFichaCerti(this, mLineas[fila].codigo);
    });
    connect(TaskPanel, &clsTaskPanel::ItemClick, this, [this](int grupo, int posicion) {
        if (grupo == 0) pAccion(posicion);
    });
}

// The order of the names matters twice: fImagen counts them from 1 for the tree, while the links
// below take them from 0, so value(3) is "PRINT_16". The order of the links matters too, since
// pAccion tells them apart by position, 1 to 3.
void frmConsVeter::pCreaPanel(QWidget*, const QString&) {
    for (const char* n : {"mdf_ndf_dbfiles", "GuiaBaja", "Paste_16", "PRINT_16", "Borrar", "CANCELA_16"})
        m_imagenes << fIconoRecurso(S(n));
    const int g = TaskPanel->fAnadeGrupo(S("Acciones"), S("Acciones a realizar"));
    TaskPanel->fAnadeEnlace(g, S("Imprimir"), m_imagenes.value(3));
    TaskPanel->fAnadeEnlace(g, S("Borrar Certificación"), m_imagenes.value(4));
    TaskPanel->fAnadeEnlace(g, S("Salir"), m_imagenes.value(5));
    pColoresPanel();
}

void frmConsVeter::pCarga() {
    pCreaPanel(this, QString());
    const char* const columnas[] = {"Alt/Baj", "Fecha", "Registro", "Codigo", "Guía", "F.Alta/Baja", "Proce/Destino",
                                    "Cert."};
    const int anchos[] = {200, 200, 200, 300, 300, 250, 300, 50};
    // The widths are kept in a smaller unit and multiplied by 15 for the grid: 200 becomes 3000.
    // The loop's 8 must match the length of both arrays.
    for (int i = 0; i < 8; ++i) elGrid->fAnadeColumna(S(columnas[i]), anchos[i] * 15);
    pFormateaGrid(elGrid);
    pCargaArbol();
    ssInfor->setVisible(false);
    lblTotal->setText(S("Total Animales"));
    fMarco()->resize(fPixeles(15000), fPixeles(8500));
}

void frmConsVeter::pPrimeraActivacion() {
    pMaximizaForm(this);
    treLista->setFocus(Qt::OtherFocusReason);
}

QTreeWidgetItem* frmConsVeter::fNodo(const QString& clave) const { return fNodoCerti(treLista, clave); }

void frmConsVeter::pCargaArbol() {
    // With the signals blocked, clearing and refilling do not run pSeleccionaNodo or the root's
    // handler. So what those would do is done by hand: mClave is emptied here and the root gets
    // its open picture below. The grid is left as it was, for the caller to empty.
    treLista->blockSignals(true);
    treLista->clear();
    mClave.clear();
    QVector<tInformeVeter> informes;
    fInformesVeter(informes);
    // Without reports not even the root is shown, so fNodo finds nothing.
    if (!informes.isEmpty()) {
        auto* root = new QTreeWidgetItem(treLista, {S("Informe Veterinario")});
        root->setData(0, kClave, kRaiz);
        for (const tInformeVeter& r : informes) {
            auto* n = new QTreeWidgetItem(root, {r.fTexto()});
            n->setData(0, kClave, r.fClave());
            n->setIcon(0, fImagen(m_imagenes, 2));
        }
        root->setExpanded(true);
        root->setIcon(0, fImagen(m_imagenes, 3));
    }
    treLista->blockSignals(false);
}

QString frmConsVeter::fNumeroSeleccionado() const {
    // A report's key is "P" and its number, so "P00012" gives "00012"; the root's "ri" and an
    // empty key give an empty string, which the callers take as no report chosen.
    if (!mClave.startsWith(QLatin1Char('P'))) return QString();
    return mClave.mid(1);
}

void frmConsVeter::pVacia() {
    // Grid and mLineas are emptied together, so no row index can point at an animal of the
    // previous report.
    elGrid->pBorraFilas();
    elGrid->pRedibuja();
    mLineas.clear();
}

void frmConsVeter::pSeleccionaNodo(QTreeWidgetItem* nodo) {
    // The node is null when the tree is left without a current item; that counts as nothing
    // selected, like the root.
    mClave = nodo ? nodo->data(0, kClave).toString() : QString();
    const QString numero = fNumeroSeleccionado();
    if (numero.isEmpty()) {
        pVacia();
        lblTotal->setText(S("Total Animales"));
        return;
    }
    pCargaLineas(numero);
}

void frmConsVeter::pCargaLineas(const QString& numero) {
    pVacia();
    QVector<tLineaInformeVeter> lineas;
    if (!fLineasInformeVeter(numero, lineas) || lineas.isEmpty()) return;
    ssInfor->setVisible(true);
    // Lets the loading label be painted before the rows are built. User input is held back, so a
    // click cannot select another report and re-enter this method halfway.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    clsModeloReport* m = elGrid->fModelo();
    clsEstiloCelda alta, baja;
    alta.texto = QColor(0, 0, 255);
    baja.texto = QColor(255, 0, 0);
    // The two styles are obtained once, before the loop: blue for an entry, red for an exit,
    // applied to the first cell of each row.
    const int estiloAlta = m->fEstilo(alta), estiloBaja = m->fEstilo(baja);
    const QString dia = S("dd/MM/yyyy");
    for (const tLineaInformeVeter& l : lineas) {
        const bool esAlta = l.altaBaja == QLatin1String("A");
        const QString certifica = l.seCertifica.isEmpty() ? S("--") : l.seCertifica;
        // Each row goes in twice, first as values, with the dates as dates, then as the texts to
        // show.
        const int fila = elGrid->fAnadeFila(
            {esAlta ? S("Alta") : S("Baja"), l.fecCrea, l.regCerti, l.codigo, l.guia, l.fecAltaBaja, l.procedencia,
             certifica},
            {esAlta ? S("Alta") : S("Baja"), l.fecCrea.toString(dia), l.regCerti, l.codigo, l.guia,
             l.fecAltaBaja.toString(dia), l.procedencia, certifica});
        m->pEstiloCelda(fila, 0, esAlta ? estiloAlta : estiloBaja);
    }
    mLineas = lineas;
    elGrid->pRedibuja();
    ssInfor->setVisible(false);
    lblTotal->setText(S("Total Animales ") + QString::number(lineas.size()));
}

void frmConsVeter::pAccion(int posicion) {
    switch (posicion) {
    case 1: {
        const QString numero = fNumeroSeleccionado();
        if (!numero.isEmpty()) pReimprimeInformeVeter(numero, gConfiguracion().Explotacion.trimmed());
        return;
    }
    case 2: pBorraInforme(); return;
    case 3:
        if (QWidget* m = fMarco()) m->close();
        return;
    default: return;
    }
}

void frmConsVeter::pReimprimeInformeVeter(const QString& numero, const QString& explotacion) {
    clsAvisos avisos;
    // The result can be dropped because a failure leaves its message in avisos, which is shown
    // either way.
    pImprimeInformeVeter(numero, explotacion, false, avisos);
    pMuestraAvisos(avisos);
}

void frmConsVeter::pBorraInforme() {
    const QString numero = fNumeroSeleccionado();
    if (numero.isEmpty()) return;
    if (fMuestraMensaje(S("ESTÁ SEGURO DE BORRAR EL CERTIFICADO -") + numero + S("-"), S("ATENCIÓN"), Icono::Aviso,
                        QString(), QString(), Boton::SiNo) != Boton::Si)
        return;
    QString error;
    if (!fBorraInformeVeter(numero, error)) {
        pMuestraErrores({error});
        return;
    }
    // The tree is reloaded from the database, so the deleted report's node goes and mClave is
    // emptied. As that reload raises no selection signal, the grid and the total must be reset
    // here.
    pCargaArbol();
    pVacia();
    lblTotal->setText(S("Total Animales"));
}
