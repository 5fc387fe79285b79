/*
 * Builds the window in its constructor and then works from signals. "Mostrar Datos" empties the
 * tree and fills it with the customers that match the filters; a click on a customer loads that
 * customer's lines into the list, and a double click opens the customer's card. The fields are
 * read again at each search and each click, so a filter changed after the search already applies
 * to the next customer clicked. Tree nodes carry a key, and the list keeps year and number in
 * hidden columns, from which "Modificar" finds the document to open.
 */
#include "movements/traslados/ui/frmConsFactura.h"

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QProgressBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "framework/RutinasForm.h"
#include "framework/ui/CabezaVentana.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/Formularios.h"
#include "movements/traslados/FacturasClientes.h"
#include "movements/traslados/MovimientosAnimales.h"
#include "movements/traslados/ui/fFacClie.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"
#include "framework/ConsultasCatalogo.h"
#include "platform/TextoFuente.h"

namespace {

// An empty session format falls back to thousands separators and two decimals.
QString fFormato(const QString& f) { return f.isEmpty() ? S("###,###,##0.00") : f; }
void pError(const QString& m) { fMuestraMensaje(m, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar); }
// Both shown in the year list and compared in fFiltro, so the two places must share this constant.
const QString kTodos = QStringLiteral("Todos los Años");

}  // namespace

frmConsFactura::frmConsFactura(QWidget* parent) : clsVentanaDatos(S("frmConsFactura"), parent) { pConstruye(); }

void frmConsFactura::pConstruye() {
    pCargaImagenes();
    setWindowTitle(S("Consulta de Facturación"));
    pCreaBarras({7}, false);
    if (Boton.value(7)) Boton[7]->setVisible(false);
    // The index fixes the meaning used in the layout, the checks and the filter: 0 and 1 the
    // dates, 2 the customer, 3 the concept.
    for (int i = 0; i < 4; ++i) fAnadeCampo();
    Selec = fNombrado<QComboBox>("Selec", Fondo);
    // Runs to next year: in 2024 the entries are 2000 to 2025 at indexes 0 to 25, and kTodos lands
    // at 26, the initial choice.
    for (int a = 2000; a <= QDate::currentDate().year() + 1; ++a) Selec->addItem(QString::number(a));
    Selec->addItem(kTodos);
    Selec->setCurrentIndex(Selec->count() - 1);
    DatePicker = fNombrado<QCalendarWidget>("DatePicker", Fondo);
    Progreso = fNombrado<QProgressBar>("Progreso", Fondo);
    pCreaMenuLateral();
    treLista = fNombrado<QTreeWidget>("treLista", Fondo);
    treLista->setHeaderHidden(true);
    pPreparaLista();
    // Has to come after the fields, the side menu, the tree and the list exist, because it puts
    // their pointers into the layouts.
    pColocaControles();
    pCierraCampos();
    // the year list stands before the first field (Shift+Tab from it): after the last field
    // comes ElUltimo, which sends the focus back
    setTabOrder(wndReportControl, Selec);
    connect(XP_SideMenu1, &clsTaskPanel::ItemClick, this, [this](int grupo, int item) {
        if (grupo == m_grupo) pAccion(item);
    });
    connect(treLista, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* n, int) { pClickNodo(n); });
    // Qt reports the first click of a double click too, so pClickNodo has already loaded the
    // customer's lines when this runs.
    connect(treLista, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* n, int) { pDobleClickNodo(n); });
    // Picking a day starts no search; m_dia waits until fFiltro next copies it.
    connect(DatePicker, &QCalendarWidget::clicked, this, [this](const QDate& d) { m_dia = d; });
}

void frmConsFactura::pCargaImagenes() {
    pIniciaRecursosTraslados();
    // the icon strip of the list, written into the program folder when missing
    fExtraeRecursoSiFalta(QDir(fCarpetaPrograma()).filePath(S("Iconos")), S("bmreport.bmp"));
}

void frmConsFactura::pCreaMenuLateral() {
    XP_SideMenu1 = fNombrado<clsTaskPanel>("XP_SideMenu1", Fondo);
    m_grupo = XP_SideMenu1->fAnadeGrupo(S("Opciones"), S("Opciones"));
    // The order of these four links gives the item numbers 1 to 4 that pAccion switches on; a link
    // inserted between them shifts the later ones.
    XP_SideMenu1->fAnadeEnlace(m_grupo, S("Mostrar Datos"), fIconoRecurso(S("COMPUTER_16")));
    XP_SideMenu1->fAnadeEnlace(m_grupo, S("Eliminar Todo"), fIconoRecurso(S("CANCELA_16_2")));
    XP_SideMenu1->fAnadeEnlace(m_grupo, S("Nuevo "), fIconoRecurso(S("DOCCOMPRA_16")));
    XP_SideMenu1->fAnadeEnlace(m_grupo, S("Modificar"), fIconoRecurso(S("MDF_NDF_DBFILES")));
    XP_SideMenu1->setWindowIcon(fIconoRecurso(S("applications_16")));
}

void frmConsFactura::pPreparaLista() {
    wndReportControl = fNombrado<clsReportControl>("wndReportControl", Fondo);
    // Column positions are a contract: 1 is the document heading used for grouping, 2 and 3 the
    // year and number read by pAccion. These three are hidden, and the cells added in
    // pCargaFacturasCliente must follow the same order.
    wndReportControl->fAnadeColumna(QString(), 50);
    wndReportControl->fAnadeColumna(QString(), 0, false);
    wndReportControl->fAnadeColumna(QString(), 0, false);
    wndReportControl->fAnadeColumna(QString(), 0, false);
    // The widths multiply before dividing, so the integer result is exact: 500 * 15 / 10 gives
    // 750, whereas 15 / 10 first would give 1.
    wndReportControl->fAnadeColumna(S("Artículo"), 500 * 15 / 10);
    wndReportControl->fAnadeColumna(S("Precio"), 150 * 15 / 10, true, Qt::AlignRight | Qt::AlignVCenter);
    wndReportControl->fAnadeColumna(S("Cantidad"), 150 * 15 / 10, true, Qt::AlignRight | Qt::AlignVCenter);
    wndReportControl->fAnadeColumna(S("Total"), 200 * 15 / 10, true, Qt::AlignRight | Qt::AlignVCenter);
    pFormateaGrid(wndReportControl);
    wndReportControl->fAnadeFila({QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
                                  QVariant()});
}

// The filters above; below them the side menu, the tree and the list, which takes the rest of
// the width (the layouts keep it so on every resize).
void frmConsFactura::pColocaControles() {
    auto* raiz = new QVBoxLayout(Fondo);
    auto* filtros = new QGridLayout;
    raiz->addLayout(filtros);
    filtros->addWidget(new QLabel(S("Fecha (D/H)..:"), Fondo), 0, 0);
    filtros->addWidget(Campo[0], 0, 1);
    filtros->addWidget(Campo[1], 0, 2);
    filtros->addWidget(new QLabel(S("Cliente...:"), Fondo), 1, 0);
    filtros->addWidget(Campo[2], 1, 1);
    filtros->addWidget(new QLabel(S("Concepto..:"), Fondo), 2, 0);
    filtros->addWidget(Campo[3], 2, 1, 1, 2);
    filtros->addWidget(new QLabel(S("Año..:"), Fondo), 3, 0);
    filtros->addWidget(Selec, 3, 1);
    filtros->addWidget(DatePicker, 0, 3, 5, 1);
    filtros->addWidget(Progreso, 4, 0, 1, 3);
    auto* cuerpo = new QHBoxLayout;
    raiz->addLayout(cuerpo, 1);
    cuerpo->addWidget(XP_SideMenu1);
    // The tree and the list share the width left by the side menu 1 to 2, about 300 and 600 of 900
    // pixels, size limits aside.
    cuerpo->addWidget(treLista, 1);
    cuerpo->addWidget(wndReportControl, 2);
}

void frmConsFactura::pCarga() {
    Tag = 0;
    pMaximizaForm(this);
}

bool frmConsFactura::fAyudaCampo(int Index) {
    // Set for whichever field asks, even one without help, so no value of an earlier request
    // remains. The customer field is the one with a help list.
    IndexAyu = {Index};
    TipoAyuda.clear();
    mTipoFiltro.clear();
    if (Index != 2) return false;
    return fPonAyuda(*this, fSqlAyudaClientes(), S("Clientes"), 2);
}

void frmConsFactura::LPBoton(int Index) { pBotonEstandar(this, nullptr, Index, 1); }

// Ack is lowered here on failure but never raised, so the caller must pass it in as true. An index
// without a field is ignored.
void frmConsFactura::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    QLineEdit* c = Campo.value(Index, nullptr);
    if (!c) return;
    if (Tipo == QLatin1String("LostFocus")) QCoreApplication::processEvents();
    c->setText(c->text().toUpper());
    const QString texto = c->text().trimmed();
    auto falla = [&](const QString& m) {
        Ack = false;
        pError(m);
    };
    switch (Index) {
    case 0:
    case 1: {
        // Both dates are optional; an empty one passes and sets no limit to check.
        if (texto.isEmpty()) break;
        QString f = texto;
        bool ok = false;
        pValidaFecha(f, ok);
        if (!ok) {
            falla(S("Formato de Fecha no Válido"));
            break;
        }
        c->setText(f);
        // The pair is compared when the second date is checked. Equal dates pass: 05/03/2024 to
        // 05/03/2024 is accepted, to 04/03/2024 is refused. Without a valid first date there is
        // nothing to compare.
        if (Index == 1) {
            const QDate desde = fFechaDeTexto(Campo[0]->text().trimmed()), hasta = fFechaDeTexto(f);
            if (desde.isValid() && hasta < desde) falla(S("La fecha Desde debe ser menor o igual a la fecha hasta"));
        }
        break;
    }
    case 2: {
        if (texto.isEmpty()) break;
        // Only the existence of the customer matters; the data read into d is dropped.
        clsDatosCliente d;
        if (!fDatosCliente(texto, d)) falla(S("Cliente no exite"));
        break;
    }
    default:
        break;
    }
}

// Returns false when the field checks fail, and both callers then stop before touching the
// database, the tree or the list.
bool frmConsFactura::fFiltro(clsFiltroFacturas& f) {
    if (!fVerificaCamposConsulta(*this, 4)) return false;
    f.desde = Campo[0]->text().trimmed();
    f.hasta = Campo[1]->text().trimmed();
    f.cliente = Campo[2]->text().trimmed();
    f.concepto = Campo[3]->text().trimmed();
    // Year 0 stands for all years, and a null m_dia for no particular day.
    f.anio = Selec->currentText() == kTodos ? 0 : Selec->currentText().toInt();
    f.dia = m_dia;
    return true;
}

void frmConsFactura::pBorra() { treLista->clear(); }

void frmConsFactura::pBuscaClientes() {
    clsFiltroFacturas f;
    if (!fFiltro(f)) return;
    QVector<QPair<QString, QString>> clientes;
    QString error;
    const bool ok = fClientesConFacturas(f, clientes, error);
    // The root is added just when the tree is empty. pAccion clears the tree first; calling this
    // without pBorra would append the customers again under the old root.
    if (treLista->topLevelItemCount() == 0) {
        auto* raiz = new QTreeWidgetItem(treLista, {S("Clientes con Facturas")});
        // Customer keys start with a capital "C", so this one can't be taken for a customer.
        raiz->setData(0, Qt::UserRole, S("ri"));
        raiz->setIcon(0, fIconoRecurso(S("situacion")));
        raiz->setExpanded(true);
    }
    // Tested after the root is made, so a failed search leaves the bare root in the tree behind
    // the message.
    if (!ok) {
        fMuestraMensaje(error + S("\r\n") + S("Guia"), S("ERROR"), Icono::Error, QString(),
                        QString(), Boton::Aceptar);
        return;
    }
    pCargaArbol(clientes);
}

void frmConsFactura::pCargaArbol(const QVector<QPair<QString, QString>>& clientes) {
    if (clientes.isEmpty()) return;
    // Needs the root that pBuscaClientes has put in place; without it raiz would be null further
    // down.
    QTreeWidgetItem* raiz = treLista->topLevelItem(0);
    Progreso->setMaximum(static_cast<int>(clientes.size()) + 1);
    Progreso->setValue(0);
    for (const auto& [codigo, nombre] : clientes) {
        auto* n = new QTreeWidgetItem(raiz, {codigo + S(" ") + nombre});
        n->setData(0, Qt::UserRole, S("C") + codigo);
        n->setIcon(0, fIconoRecurso(S("Clientes")));
        Progreso->setValue(Progreso->value() + 1);
        // Lets the bar repaint while holding back mouse and keys, so that no click can clear the
        // tree while raiz is still in use.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    raiz->setExpanded(true);
}

void frmConsFactura::pClickNodo(QTreeWidgetItem* nodo) {
    if (!nodo) return;
    // the root's key names no customer: nothing is listed
    const QString clave = nodo->data(0, Qt::UserRole).toString();
    // Drops the leading "C": the key "C0012" gives customer "0012".
    pCargaFacturasCliente(clave == QLatin1String("ri") ? QString() : clave.mid(1));
}

void frmConsFactura::pCargaFacturasCliente(const QString& cliente) {
    clsFiltroFacturas f;
    if (!fFiltro(f)) return;
    QVector<QVector<QVariant>> filas;
    // With no customer, or when the read fails, the list is emptied rather than left with the
    // previous customer's lines.
    if (cliente.isEmpty() || !fLineasFacturasCliente(f, cliente, filas)) filas.clear();
    clsModeloReport* m = wndReportControl->fModelo();
    m->pInicia();
    m->pBorraFilas();
    const QString fc = fFormato(gSesion().formatoCantidad), fi = fFormato(gSesion().formatoImporte);
    for (const auto& r : filas) {
        const QString anio = r.value(1).toString().trimmed(), numero = r.value(2).toString().trimmed();
        // Lines of one document get the same heading text, which is what brings them together
        // under one group.
        const QString cabecera = fCabeceraDocumento(anio, numero, r.value(7).toString(), fFechaDeValor(r.value(8)));
        // The first list holds the values, the second the texts shown. Source cells 5 and 4 are
        // swapped because the list puts price before quantity; the price has three decimals, while
        // quantity and total use the session formats.
        m->fAnadeFila({QVariant(1), cabecera, anio, numero, r.value(3), r.value(5), r.value(4), r.value(6)},
                      {QString(), cabecera, anio, numero, r.value(3).toString(),
                       fFormatoNumero(r.value(5).toDouble(), S("###,###,###,##0.000")),
                       fFormatoNumero(r.value(4).toDouble(), fc), fFormatoNumero(r.value(6).toDouble(), fi)});
    }
    m->pPuebla();
    // Grouping is set once and left alone on later loads.
    if (m->fColumnaGrupo() < 0) wndReportControl->pAgrupa(1);
    wndReportControl->pRedibuja();
}

void frmConsFactura::pDobleClickNodo(QTreeWidgetItem* nodo) {
    if (!nodo) return;
    const QString codigo = nodo->data(0, Qt::UserRole).toString().mid(1);
    clsVentanaDatos* ficha = pEligeFormularioTabla(S("Clientes"));
    if (!ficha) return;
    ficha->ElCodigo = fSeleccionDelCodigo(codigo);
    ficha->leLlaman = true;
    ficha->fForm = this;
    ficha->pCarga();
    ficha->pMuestra();
}

// Empty year and number stand for a new document, as "Nuevo " passes them.
void frmConsFactura::pAbreDocumento(const QString& anio, const QString& numero) {
    auto* f = new fFacClie;
    f->fForm = this;
    f->leLlaman = true;
    f->mAnio = anio;
    f->mAlba = numero;
    f->ElCodigo = fSeleccionFacturaCliente(anio, numero);
    f->pCarga();
    f->pMuestra();
}

void frmConsFactura::pAccion(int item) {
    clsModeloReport* m = wndReportControl->fModelo();
    switch (item) {
    case 1:
        pBorra();
        pBuscaClientes();
        break;
    // Clears the tree alone; the lines already listed stay.
    case 2: pBorra(); break;
    case 3:
        if (m->fNumFilas() > 0) pAbreDocumento(QString(), QString());
        break;
    case 4: {
        if (m->fNumFilas() == 0) break;
        const QModelIndex actual = wndReportControl->currentIndex();
        if (!actual.isValid()) break;
        // Column 0 of the row is used, so it doesn't matter which cell was current.
        int fila = m->fFilaDe(actual.siblingAtColumn(0));
        if (fila < 0) {
            // a document heading: its first line
            const QModelIndex hijo = m->index(0, 0, actual.siblingAtColumn(0));
            fila = hijo.isValid() ? m->fFilaDe(hijo) : -1;
        }
        if (fila < 0) break;
        const QString anio = m->fTexto(fila, 2), numero = m->fTexto(fila, 3);
        // A row without year and number names no document, and going on with two empty strings
        // would open a new one.
        if (anio.isEmpty() && numero.isEmpty()) break;
        pAbreDocumento(anio, numero);
        break;
    }
    default: break;
    }
}

