#include "masters/ui/frmGenerico.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "framework/RutinasForm.h"
#include "framework/ui/CabezaVentana.h"
#include "framework/ui/Formularios.h"
#include "platform/report/clsDocumentoInforme.h"
#include "platform/ui/Medidas.h"
#include "platform/report/clsPlantillaInforme.h"
#include "reports/clsCrystal11.h"
#include "reports/ui/SacaListado.h"
#include "common/DBAccess.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"

// The listings live in the core library's resources, which a static link only keeps when named.
static void pIniciaRecursosMaestros() { Q_INIT_RESOURCE(masters); }

namespace {
constexpr int kValor = Qt::UserRole + 1;  // the stored value of a cell
const QColor kPanel(207, 225, 248);
}  // namespace

frmGenerico::frmGenerico(QWidget* parent) : clsVentanaDatos(QStringLiteral("frmGenerico"), parent) {
    static const bool recursos = (pIniciaRecursosMaestros(), true);
    Q_UNUSED(recursos);
    pConstruye();
}

frmGenerico::~frmGenerico() = default;

void frmGenerico::pConstruye() {
    auto* raiz = new QHBoxLayout(this);

    // actions panel
    auto* panel = fNombrado<QGroupBox>("TaskPanel", QStringLiteral("Acciones a realizar"), this);
    panel->setAutoFillBackground(true);
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, kPanel);
    panel->setPalette(pal);
    auto* lp = new QVBoxLayout(panel);
    mAcciones.fill(nullptr, 8);
    auto enlace = [&](int posicion, const QString& texto) {
        auto* b = new QPushButton(texto, panel);
        b->setObjectName(QStringLiteral("Accion%1").arg(posicion));
        b->setFlat(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setStyleSheet(QStringLiteral("text-align: left; color: rgb(112, 135, 169);"));
        connect(b, &QPushButton::clicked, this, [this, posicion] { pAccion(posicion); });
        mAcciones[posicion] = b;
        lp->addWidget(b);
    };
    enlace(1, QStringLiteral("Nuevo"));
    enlace(2, QStringLiteral("Modificar"));
    enlace(3, QStringLiteral("Borrar"));
    enlace(4, QStringLiteral("Imprimir"));
    lp->addWidget(new QLabel(QStringLiteral("Detales del Listado:"), panel));
    auto* panelDetalle = fNombrado<QWidget>("panelDetalle", panel);
    auto* ld = new QVBoxLayout(panelDetalle);
    ld->setContentsMargins(0, 0, 0, 0);
    ld->addWidget(new QLabel(QStringLiteral("Título del Listado"), panelDetalle));
    txtTitulo = fNombrado<QLineEdit>("txtTitulo", panelDetalle);
    ld->addWidget(txtTitulo);
    lp->addWidget(panelDetalle);
    enlace(7, QStringLiteral("Salir"));
    lp->addStretch(1);
    panel->setMinimumWidth(fPixeles(2700));
    raiz->addWidget(panel);

    // list and filter
    auto* derecha = new QVBoxLayout;
    raiz->addLayout(derecha, 1);
    captionTitle = fNombrado<QLabel>("captionTitle", this);
    pNegrita(captionTitle, 1.3);
    derecha->addWidget(captionTitle);
    LabelTitulo = fNombrado<QLabel>("LabelTitulo", this);
    derecha->addWidget(LabelTitulo);
    LabelComentario = fNombrado<QLabel>("LabelComentario", this);
    derecha->addWidget(LabelComentario);

    elGrid = fNombrado<QTableWidget>("elGrid", this);
    pRejillaLectura(elGrid);
    elGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(elGrid, &QTableWidget::cellDoubleClicked, this, [this](int, int) { pAbreFicha(false); });
    connect(elGrid, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        QMenu mImp(QStringLiteral("Impresión"), this);
        mImp.setObjectName(QStringLiteral("mImp"));
        QAction* mImpReport = mImp.addAction(QStringLiteral("Imprimir Report"), this, [this] { pImprimeGrid(); });
        mImpReport->setObjectName(QStringLiteral("mImpReport"));
        mImp.exec(elGrid->viewport()->mapToGlobal(p));
    });
    derecha->addWidget(elGrid, 1);

    auto* filtro = new QGridLayout;
    derecha->addLayout(filtro);
    cmbCampos = fNombrado<QComboBox>("cmbCampos", this);
    cmbCampos->installEventFilter(this);
    cmbPremisa = fNombrado<QComboBox>("cmbPremisa", this);
    CampoValor = fNombrado<QLineEdit>("Campo", this);
    CampoValor->installEventFilter(this);
    QPushButton* BotonYO[2] = {new QPushButton(QStringLiteral("Y"), this), new QPushButton(QStringLiteral("O"), this)};
    for (int i = 0; i < 2; ++i) {
        BotonYO[i]->setObjectName(QStringLiteral("BotonYO%1").arg(i));
        connect(BotonYO[i], &QPushButton::clicked, this, [this, i] { pAnadeCondicion(i); });
    }
    auto* Suprimir = fNombrado<QPushButton>("Suprimir", QStringLiteral("Suprimir"), this);
    connect(Suprimir, &QPushButton::clicked, this, [this] {
        const int fila = GridSelect->currentRow();
        if (GridSelect->rowCount() > 0 && fila >= 0) GridSelect->removeRow(fila);
    });
    auto* aplicar = fNombrado<QPushButton>("Boton0", QStringLiteral("Aplicar"), this);
    auto* quitar = fNombrado<QPushButton>("Boton1", QStringLiteral("Quitar"), this);
    Boton[0] = aplicar;
    Boton[1] = quitar;
    connect(aplicar, &QPushButton::clicked, this, [this] { pBoton(0); });
    connect(quitar, &QPushButton::clicked, this, [this] { pBoton(1); });
    lblFiltro = fNombrado<QLabel>("lblFiltro", QStringLiteral("EN USO"), this);
    imFiltro = fNombrado<QLabel>("imFiltro", this);
    imFiltro->setPixmap(fIconoPrograma(QStringLiteral("\\Iconos\\Filtro.ico")).pixmap(16, 16));
    filtro->addWidget(cmbCampos, 0, 0);
    filtro->addWidget(cmbPremisa, 0, 1);
    filtro->addWidget(CampoValor, 0, 2);
    filtro->addWidget(BotonYO[0], 0, 3);
    filtro->addWidget(BotonYO[1], 0, 4);
    GridSelect = fNombrado<QTableWidget>("GridSelect", 0, 4, this);
    pRejillaLectura(GridSelect, false);
    GridSelect->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    GridSelect->setHorizontalHeaderLabels({QString(), QStringLiteral("Campo"), QStringLiteral("Operador"),
                                           QStringLiteral("Valor")});
    const int anchos[4] = {18, 130, 130, 110};
    for (int i = 0; i < 4; ++i) GridSelect->setColumnWidth(i, anchos[i]);
    pMuestraFilas(GridSelect);
    GridSelect->setMaximumHeight(GridSelect->minimumHeight());
    filtro->addWidget(GridSelect, 1, 0, 3, 3);
    filtro->addWidget(Suprimir, 1, 3);
    filtro->addWidget(aplicar, 2, 3);
    filtro->addWidget(quitar, 3, 3);
    filtro->addWidget(lblFiltro, 1, 4);
    filtro->addWidget(imFiltro, 2, 4);
    pEstadoFiltro(false);
}

// ---- loading ----

void frmGenerico::pCarga() {
    LabelTitulo->setText(QStringLiteral("Mantenimiento de") + QLatin1Char(' ') + mTitulo);
    LabelComentario->setText(QStringLiteral("Introduzca los datos correspondientes para") + QLatin1Char(' ') + LaTabla);
    pPreparaColumnas();
    pCargaGridGenerico(elCrite, {});
    pCargaOperadores();
    captionTitle->setText(mTitulo);
    setWindowTitle(mTitulo);
    PrimeraVez = true;
}

void frmGenerico::pCargaOperadores() {
    cmbPremisa->clear();
    cmbPremisa->addItems(fOperadoresGenerico());
    cmbPremisa->setCurrentIndex(0);
}

void frmGenerico::pPrimeraActivacion() {
    if (!PrimeraVez) return;
    PrimeraVez = false;
    pMaximizaForm(this);
}

void frmGenerico::pPreparaColumnas() {
    m_campos.clear();
    if (DBAux && DBAux->fEstaAbierta()) m_campos = fCamposGenerico(*DBAux, elCrite, LaTabla);
    m_clave = fClaveTabla(LaTabla);
    cmbCampos->clear();
    elGrid->clear();
    elGrid->setColumnCount(m_campos.size());
    QStringList titulos;
    for (int i = 0; i < m_campos.size(); ++i) {
        const clsCampoGenerico& c = m_campos[i];
        cmbCampos->addItem(c.nombre);
        titulos << c.nombre;
    }
    elGrid->setHorizontalHeaderLabels(titulos);
    for (int i = 0; i < m_campos.size(); ++i) {
        const clsCampoGenerico& c = m_campos[i];
        elGrid->setColumnWidth(i, qMax(fPixeles(fAnchoColumnaGenerico(c.nombre, c.tamano)), 40));
        // a picture has a cell in every row and no column on screen
        elGrid->setColumnHidden(i, c.nombre.compare(QStringLiteral("IMAGEN"), Qt::CaseInsensitive) == 0);
    }
    elGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    if (cmbCampos->count() > 0) cmbCampos->setCurrentIndex(0);
    m_anchosFijados = false;
}

void frmGenerico::pCargaGridGenerico(const QString& sql, const QVariantList& valores) {
    elGrid->setRowCount(0);
    m_ultimaConsulta = sql;
    m_ultimosValores = valores;
    if (!DBAux || !DBAux->fEstaAbierta()) return;
    QVector<QVector<QVariant>> matriz;
    long filas = 0;
    if (!DBAux->fDameMatriz(fConsultaEnOrden(sql, m_clave, m_campos), valores, matriz, filas) || filas <= 0) {
        pFijaAnchos();
        return;
    }
    const int columnas = m_campos.size();
    elGrid->setSortingEnabled(false);
    elGrid->setRowCount(static_cast<int>(filas));
    const QString formato = gSesion().formatoCantidad;
    for (int f = 0; f < filas && f < matriz.size(); ++f) {
        for (int c = 0; c < columnas; ++c) {
            const QVariant v = matriz[f].value(c);
            const int tipo = m_campos[c].tipo;
            auto* item = new QTableWidgetItem;
            QString texto;
            if (fEsTipoFecha(tipo)) {
                const QDateTime d = v.toDateTime();
                texto = d.isValid() ? d.date().toString(QStringLiteral("dd/MM/yyyy")) : v.toString().trimmed();
            } else if (!v.isNull() && fEsTipoNumerico(tipo) && tipo != TipoBD::Booleano) {
                // numbers as the record window writes them (the locale's decimal comma)
                texto = fTextoDeValor(tipo, v, QString());
            } else {
                texto = v.isNull() ? QString() : v.toString().trimmed();
            }
            item->setText(texto);
            item->setData(kValor, v);
            const bool numero = fEsTipoNumerico(tipo);
            item->setTextAlignment((numero ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
            elGrid->setItem(f, c, item);
        }
    }
    Q_UNUSED(formato);
    pFijaAnchos();
}

void frmGenerico::pFijaAnchos() {
    // each column as wide as its caption and its values (the table's own widths at least),
    // until the table has rows; then they stay, so that a filter does not move them
    if (m_anchosFijados) return;
    m_anchosFijados = elGrid->rowCount() > 0;
    QVector<int> minimos;
    for (const clsCampoGenerico& c : m_campos) minimos << qMax(fPixeles(fAnchoColumnaGenerico(c.nombre, c.tamano)), 40);
    pAjustaColumnas(elGrid, minimos);
}

// ---- filter ----

const clsCampoGenerico* frmGenerico::fCampo(const QString& nombre) const {
    const QString n = pTraduceCampo(nombre);
    for (const clsCampoGenerico& c : m_campos)
        if (c.nombre.compare(n, Qt::CaseInsensitive) == 0) return &c;
    return nullptr;
}

void frmGenerico::pEstadoFiltro(bool enUso) {
    lblFiltro->setVisible(enUso);
    imFiltro->setVisible(enUso);
    Boton[1]->setEnabled(enUso);
}

QVector<clsCondicionGenerica> frmGenerico::fCondiciones() const {
    QVector<clsCondicionGenerica> lista;
    auto celda = [this](int f, int c) {
        QTableWidgetItem* i = GridSelect->item(f, c);
        return i ? i->text() : QString();
    };
    for (int f = 0; f < GridSelect->rowCount(); ++f) {
        clsCondicionGenerica c{celda(f, 0), celda(f, 1), celda(f, 2), celda(f, 3)};
        if (c.conector.trimmed().isEmpty()) break;
        lista << c;
    }
    return lista;
}

void frmGenerico::pAnadeCondicion(int Index) {
    const QString titulo = QStringLiteral("Atención :");
    if (cmbCampos->currentIndex() < 0 || cmbCampos->currentText().isEmpty()) {
        fCajaMensaje(QStringLiteral("Debe elegir un campo"), 0, Boton::Aceptar, titulo);
        return;
    }
    if (cmbPremisa->currentIndex() < 0 || cmbPremisa->currentText().isEmpty()) {
        fCajaMensaje(QStringLiteral("Debe elegir un operador"), 0, Boton::Aceptar, titulo);
        return;
    }
    QString valor = CampoValor->text();
    if (valor.isEmpty()) {
        fCajaMensaje(QStringLiteral("Debe digitar un valor"), 0, Boton::Aceptar, titulo);
        return;
    }
    const clsCampoGenerico* campo = fCampo(cmbCampos->currentText());
    if (campo && fEsTipoFecha(campo->tipo)) {
        bool correcta = false;
        pValidaFecha(valor, correcta);
        if (valor.isEmpty() || !correcta) {
            fCajaMensaje(QStringLiteral("Formato fecha no valido"), 0, Boton::Aceptar, titulo);
            return;
        }
    }
    int fila = -1;
    for (int f = 0; f < GridSelect->rowCount(); ++f) {
        QTableWidgetItem* i = GridSelect->item(f, 0);
        if (!i || i->text().trimmed().isEmpty()) {
            fila = f;
            break;
        }
    }
    if (fila < 0) {
        fila = GridSelect->rowCount();
        GridSelect->insertRow(fila);
    }
    const QString conector = fila == 0 ? QStringLiteral(".") : (Index == 1 ? QStringLiteral("O") : QStringLiteral("Y"));
    const QString textos[4] = {conector, cmbCampos->currentText(), cmbPremisa->currentText(), valor};
    for (int c = 0; c < 4; ++c) GridSelect->setItem(fila, c, new QTableWidgetItem(textos[c]));
    cmbCampos->setCurrentIndex(-1);
    cmbPremisa->setCurrentIndex(-1);
    CampoValor->clear();
    cmbCampos->setFocus(Qt::OtherFocusReason);
}

void frmGenerico::pBoton(int Index) {
    pEstadoFiltro(false);
    if (Index == 1) {
        GridSelect->setRowCount(0);
        if (cmbCampos->count() > 0) cmbCampos->setCurrentIndex(0);
        cmbPremisa->setCurrentIndex(0);
        m_formula.clear();
        pCargaGridGenerico(elCrite, {});
        return;
    }
    elGrid->setRowCount(0);
    clsFiltroGenerico filtro;
    QString mensaje;
    if (!fCompilaFiltro(LaTabla, fCondiciones(), m_campos, filtro, mensaje)) {
        if (!mensaje.isEmpty()) fCajaMensaje(mensaje);
        return;
    }
    if (!filtro.fVacio()) {
        pEstadoFiltro(true);
        m_formula = filtro.formula;
        pCargaGridGenerico(fConsultaFiltrada(elCrite, LaTabla, filtro.sql), filtro.valores);
    } else {
        m_formula.clear();
        pCargaGridGenerico(elCrite, {});
    }
}

void frmGenerico::pActualizaGrid() { pBoton(0); }

void frmGenerico::pQuitaCondiciones() { GridSelect->setRowCount(0); }

// ---- record window ----

void frmGenerico::pAbreFicha(bool nuevo) {
    if (!nuevo && (elGrid->rowCount() == 0 || elGrid->currentRow() < 0)) return;
    clsVentanaDatos* ficha = pEligeFormularioTabla(LaTabla);
    if (!ficha) return;
    const QStringList clave = fClaveTabla(LaTabla);
    QHash<QString, QVariant> fila;
    if (!nuevo) {
        const int f = elGrid->currentRow();
        for (int c = 0; c < elGrid->columnCount(); ++c) {
            QTableWidgetItem* h = elGrid->horizontalHeaderItem(c);
            QTableWidgetItem* i = elGrid->item(f, c);
            if (h) fila.insert(h->text(), i ? i->data(kValor) : QVariant());
        }
    }
    const QString elCodigo = pDameElCodigo(clave, m_campos, fila, nuevo, DBAux);
    if (elCodigo.isEmpty()) {
        // without a key no row can be named: opening the window would edit another row
        delete ficha;
        fMuestraMensaje(clave.isEmpty() ? fMensajeSinClave(LaTabla) : fMensajeSinValorClave(LaTabla),
                        QStringLiteral("ATENCIÓN"), Icono::Aviso, QString(), QString(),
                        Boton::Aceptar);
        return;
    }
    ficha->fForm = this;
    ficha->ElCodigo = elCodigo;
    ficha->leLlaman = true;
    ficha->pCarga();
    ficha->pMuestra();
}

void frmGenerico::pAccion(int posicion) {
    switch (posicion) {
    case 1: pAbreFicha(true); break;
    case 2:
    case 3:
        if (elGrid->rowCount() > 0) {
            if (elGrid->currentRow() < 0) elGrid->setCurrentCell(0, 0);
            pAbreFicha(false);
        }
        break;
    case 4:
        if (!NomListado.isEmpty()) pImprimeListado();
        break;
    case 7: fMarco()->close(); break;
    default: break;
    }
}

// ---- keys ----

void frmGenerico::LPTecla(int tecla) {
    if (tecla != Tecla::Esc) return;
    const int r = fMuestraMensaje(QStringLiteral("¿Desea Salir (S/N)?"), QStringLiteral("ATENCIÓN"), Icono::Aviso,
                                  QString(), QString(), Boton::SiNo);
    if (r == Boton::Si) fMarco()->close();
}

bool frmGenerico::eventFilter(QObject* obj, QEvent* ev) {
    if (obj == CampoValor) {
        if (ev->type() == QEvent::FocusIn) {
            QPalette p = CampoValor->palette();
            p.setColor(QPalette::Base, QColor(182, 225, 228));
            p.setColor(QPalette::Text, QColor(0, 0, 128));
            CampoValor->setPalette(p);
            const clsCampoGenerico* c = fCampo(cmbCampos->currentText());
            int largo = 32767;
            if (c && fEsTipoTexto(c->tipo) && c->tamano > 0) largo = c->tamano;
            else if (c && fEsTipoNumerico(c->tipo)) largo = 12;
            else if (c && fEsTipoFecha(c->tipo)) largo = 10;
            CampoValor->setMaxLength(largo);
        } else if (ev->type() == QEvent::FocusOut) {
            QPalette p = CampoValor->palette();
            p.setColor(QPalette::Base, Qt::white);
            p.setColor(QPalette::Text, Qt::black);
            CampoValor->setPalette(p);
        } else if (ev->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(ev)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Down) {
                if (cmbCampos->currentText().isEmpty() && cmbPremisa->currentText().isEmpty()) pBoton(0);
                else pAnadeCondicion(0);
                return true;
            }
            if (k == Qt::Key_Up) {
                focusNextPrevChild(false);
                return true;
            }
        }
    } else if (obj == cmbCampos && ev->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(ev)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            if (!CampoValor->text().isEmpty()) focusNextPrevChild(true);
            else pBoton(0);
            return true;
        }
        if (k == Qt::Key_Escape) {
            pQuitaCondiciones();
            return true;
        }
    }
    return clsVentanaDatos::eventFilter(obj, ev);
}

// ---- printing ----

void frmGenerico::pImprimeListado() {
    clsCrystal11 informe;
    informe.mListado = fCarpetaPrograma() + QStringLiteral("\\") + NomListado + QStringLiteral(".Rpt");
    QStringList nombres{QStringLiteral("Empresa"), QStringLiteral("Fondo"), QStringLiteral("Titulo")};
    QVariantList valores{gConfiguracion().NombreExplotacion.trimmed(), QStringLiteral("SI"), txtTitulo->text()};
    // the ordering question, only for a listing that takes the order
    const QString ruta = clsCrystal11::fRutaPlantilla(informe.mListado);
    clsPlantillaInforme plantilla;
    QString error;
    if (!ruta.isEmpty() && plantilla.fCargaFichero(ruta, error) && plantilla.fParametro(QStringLiteral("OrdenMed"))) {
        QString orden = QStringLiteral("1");
        const int r = fMuestraMensaje(
            QStringLiteral("Si desa ordenar el listado por descripción pulse SI de lo contrario pulse NO"),
            QStringLiteral("Atención"), Icono::Aviso, QStringLiteral("Orden del listado"), QString(), Boton::SiNo);
        if (r == Boton::Si) orden = QStringLiteral("2");
        nombres << QStringLiteral("OrdenMed");
        valores << orden;
    }
    informe.mFormula = m_formula;
    informe.pExportaPDF(mRutaExporta);
    fSacaListado([&](QString& error) { return informe.fnCRView(nombres, valores, error); });
}

bool frmGenerico::fDocumentoGrid(clsDocumentoInforme& doc) {
    doc = clsDocumentoInforme();
    doc.titulo = txtTitulo->text();
    const double margen = 10, alto = 5;
    const QSizeF pagina = doc.tamanoPagina;
    QVector<int> visibles;
    double total = 0;
    for (int c = 0; c < elGrid->columnCount(); ++c)
        if (!elGrid->isColumnHidden(c)) {
            visibles << c;
            total += elGrid->columnWidth(c);
        }
    if (visibles.isEmpty() || total <= 0) return false;
    const double escala = (pagina.width() - 2 * margen) / total;
    double y = pagina.height();
    auto nuevaPagina = [&]() {
        doc.paginas.append(clsPaginaInforme());
        y = margen;
        clsOpDibujo t;
        t.r = QRectF(margen, y, pagina.width() - 2 * margen, 7);
        t.texto = txtTitulo->text();
        t.negrita = true;
        t.tamano = 11;
        doc.paginas.last().ops << t;
        y += 8;
        double x = margen;
        for (int c : visibles) {
            clsOpDibujo h;
            h.r = QRectF(x, y, elGrid->columnWidth(c) * escala, alto);
            h.texto = elGrid->horizontalHeaderItem(c) ? elGrid->horizontalHeaderItem(c)->text() : QString();
            h.negrita = true;
            doc.paginas.last().ops << h;
            x += elGrid->columnWidth(c) * escala;
        }
        y += alto + 1;
    };
    for (int f = 0; f < elGrid->rowCount(); ++f) {
        if (y + alto > pagina.height() - margen) nuevaPagina();
        double x = margen;
        for (int c : visibles) {
            QTableWidgetItem* i = elGrid->item(f, c);
            clsOpDibujo o;
            o.r = QRectF(x, y, elGrid->columnWidth(c) * escala, alto);
            o.texto = i ? i->text() : QString();
            o.alineacion = i && (i->textAlignment() & Qt::AlignRight) ? 2 : 0;
            doc.paginas.last().ops << o;
            x += elGrid->columnWidth(c) * escala;
        }
        y += alto;
    }
    if (doc.paginas.isEmpty()) nuevaPagina();
    return true;
}

void frmGenerico::pImprimeGrid() {
    auto doc = std::make_shared<clsDocumentoInforme>();
    if (!fDocumentoGrid(*doc)) return;
    auto* vista = new QPrintPreviewDialog(this);
    vista->setAttribute(Qt::WA_DeleteOnClose);
    connect(vista, &QPrintPreviewDialog::paintRequested, vista, [doc](QPrinter* impresora) {
        QString e;
        doc->fPinta(*impresora, e);
    });
    vista->show();
}
