/*
 * Builds the body of a query window and supplies the behaviour such windows share. The builders
 * create the panel, grid, filters and buttons and hand them back through return values or pointer
 * references; the rest check fields, prepare help requests, answer keys and buttons, and print or
 * mark the grid. Lasting state lives in the window (Campo, Boton, ElUltimo, the help settings) and
 * in the grid's model. Fields must exist in Campo before they are placed or checked, and ElUltimo
 * is used only after pCierraCampos.
 */
#include "framework/ui/CuerpoConsulta.h"

#include "framework/ui/CabezaVentana.h"
#include "platform/ui/Medidas.h"

#include <algorithm>

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include "common/Rutinas.h"
#include "platform/clsConexionBD.h"
#include "platform/clsModeloReport.h"

#include "common/Enganches.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/clsRegistroVentanas.h"
#include "framework/RutinasForm.h"
#include "framework/ui/Formularios.h"
#include "framework/ui/GrupoOpciones.h"
#include "framework/ui/clsVentanaDatos.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"

// The stretch factors send spare width to the right-hand column and spare height to the grid,
// while the task panel keeps at least its minimum width.
clsCuerpoConsulta fCuerpoConsulta(QWidget* ventana, QBoxLayout* raiz, const QString& titulo) {
    clsCuerpoConsulta c;
    auto* cuerpo = new QHBoxLayout;
    raiz->addLayout(cuerpo, 1);
    c.TaskPanel = fNombrado<clsTaskPanel>("TaskPanel", ventana);
    c.TaskPanel->setMinimumWidth(fPixeles(3300));
    cuerpo->addWidget(c.TaskPanel);
    c.derecha = new QVBoxLayout;
    cuerpo->addLayout(c.derecha, 1);
    c.captionTitle = fNombrado<QLabel>("captionTitle", titulo, ventana);
    c.derecha->addWidget(c.captionTitle);
    c.elGrid = fNombrado<clsReportControl>("elGrid", ventana);
    c.derecha->addWidget(c.elGrid, 1);
    return c;
}

// With a path the PDF is written without asking anything; without one the print dialog decides,
// and cancelling it prints nothing. The title is set on the grid in both cases and stays there
// afterwards.
void pImprimeGridConsulta(clsReportControl* grid, const QString& titulo, const QString& rutaPdf, QWidget* padre) {
    grid->mTitulo = titulo;
    if (!rutaPdf.isEmpty()) {
        QPdfWriter pdf(rutaPdf);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setResolution(300);
        grid->fPinta(pdf);
        return;
    }
    QPrinter impresora(QPrinter::HighResolution);
    QPrintDialog dialogo(&impresora, padre);
    if (dialogo.exec() == QDialog::Accepted) grid->pImprime(impresora);
}

void pMenuImprimirGrid(QWidget* ventana, clsReportControl* grid, std::function<void()> imprime, const QString& menu) {
    // The signal connected below is emitted only under this policy.
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(grid, &QWidget::customContextMenuRequested, ventana, [ventana, grid, imprime, menu](const QPoint& p) {
        QMenu mImp(menu, ventana);
        QAction* mImpReport = mImp.addAction(QStringLiteral("Imprimir Report"));
        // The call blocks until the menu closes and returns null when it is dismissed, which
        // matches no action, so nothing is printed.
        if (mImp.exec(grid->viewport()->mapToGlobal(p)) == mImpReport) imprime();
    });
}

// Gives the window its buttons 0 and 7 without showing a bar: one-pixel buttons that take no
// focus, so Tab passes from field to field. Both buttons and ElUltimo share one cell of the grid
// layout and take no room from the filters.
void pBotonesOcultosConsulta(clsVentanaDatos* ventana, QGridLayout* rejilla, int fila, int columna, QWidget* filtros) {
    for (int i : {0, 7}) {
        auto* b = new QPushButton(ventana);
        b->setObjectName(QStringLiteral("Boton") + QString::number(i));
        b->setFocusPolicy(Qt::NoFocus);
        b->setFixedSize(1, 1);
        b->setFlat(true);
        QObject::connect(b, &QPushButton::clicked, ventana, [ventana, i] { ventana->LPBoton(i); });
        ventana->Boton[i] = b;
        rejilla->addWidget(b, fila, columna);
    }
    // A disabled button emits no click, so help cannot be asked for through it until something
    // enables it.
    ventana->Boton[7]->setEnabled(false);
    ventana->pCierraCampos();
    // Moved under the filter panel before it is laid out there; it has to follow pCierraCampos, as
    // ElUltimo is not touched before that.
    ventana->ElUltimo->setParent(filtros);
    rejilla->addWidget(ventana->ElUltimo, fila, columna);
}

namespace {
// A caption and its control on one line, so that the task panel keeps room for what follows.
void pFilaDetalle(QWidget* panel, QBoxLayout* capa, const QString& texto, QWidget* control) {
    auto* fila = new QHBoxLayout;
    fila->setSpacing(4);
    fila->addWidget(new QLabel(texto, panel));
    fila->addWidget(control, 1);
    capa->addLayout(fila);
}

void pPonTitulo(QWidget* panel, QBoxLayout* capa, QLineEdit*& txtTitulo) {
    txtTitulo = fNombrado<QLineEdit>("txtTitulo", panel);
    pFilaDetalle(panel, capa, QStringLiteral("Título del Listado"), txtTitulo);
}
}  // namespace

QWidget* fPanelTitulo(QWidget* ventana, QLineEdit*& txtTitulo) {
    auto* panel = fNombrado<QWidget>("panelDetalle", ventana);
    auto* capa = new QVBoxLayout(panel);
    capa->setContentsMargins(2, 2, 2, 2);
    pPonTitulo(panel, capa, txtTitulo);
    return panel;
}

void pPonDetallesListado(QWidget* panel, QBoxLayout* capa, QLineEdit*& txtTitulo, QComboBox*& cmbOrden,
                         QCheckBox*& chkGraficos) {
    pPonTitulo(panel, capa, txtTitulo);
    cmbOrden = fNombrado<QComboBox>("cmbOrden", panel);
    pFilaDetalle(panel, capa, QStringLiteral("Orden del Listado"), cmbOrden);
    chkGraficos = fNombrado<QCheckBox>("chkGraficos", QStringLiteral("Listado con gráficos"), panel);
    capa->addWidget(chkGraficos);
}

void pMenuImprimeGrid(QWidget* ventana, clsReportControl* grid, const QString& menu, QLineEdit* titulo) {
    pMenuImprimirGrid(
        ventana, grid,
        [grid, titulo] {
            // Read when the menu entry is chosen, so the preview carries what the user has typed
            // by then. The title field must live as long as the menu can be opened.
            grid->mTitulo = titulo->text();
            grid->pVistaPrevia();
        },
        menu);
}

void pMarcaFilas(clsReportControl* grid, int celdaMarca, int celdaCodigo, bool marca) {
    clsModeloReport* m = grid->fModelo();
    for (int f = 0; f < m->fNumFilas(); ++f) {
        // Rows without a code are not markable, such as the blank row that pPonCabeceraGrid adds.
        if (m->fTexto(f, celdaCodigo).trimmed().isEmpty()) continue;
        // Value and text are written together so that code reading either one sees the same mark.
        m->pPonValor(f, celdaMarca, marca, marca ? QStringLiteral("1") : QStringLiteral("0"));
    }
    grid->viewport()->update();
}

// The counterpart of pBotonesOcultosConsulta for a window laid out in a box: it makes only button
// 7, and ElUltimo goes under the window itself. Call it once the fields have been added.
void pCierraCamposConAyuda(clsVentanaDatos& ventana, QBoxLayout* capa) {
    auto* ayuda = fNombrado<QPushButton>("Boton", &ventana);
    ayuda->setFocusPolicy(Qt::NoFocus);
    ayuda->setFixedSize(1, 1);
    ayuda->setFlat(true);
    ayuda->setEnabled(false);
    QObject::connect(ayuda, &QPushButton::clicked, &ventana, [&ventana] { ventana.LPBoton(7); });
    ventana.Boton[7] = ayuda;
    capa->addWidget(ayuda);
    ventana.pCierraCampos();
    ventana.ElUltimo->setParent(&ventana);
    capa->addWidget(ventana.ElUltimo);
}

QGridLayout* fRejillaFiltros(QWidget* ventana, QWidget*& panel) {
    panel = fNombrado<QWidget>("SSPanel1", ventana);
    auto* rejilla = new QGridLayout(panel);
    rejilla->setContentsMargins(2, 2, 2, 2);
    rejilla->setHorizontalSpacing(4);
    rejilla->setVerticalSpacing(2);
    return rejilla;
}

QWidget* fGrupoSexo(QWidget* padre, QRadioButton*& chkMacho, QRadioButton*& chkHembras, QRadioButton*& chkTodos,
                    bool todosPrimero, const char* hembras) {
    QGroupBox* sexo = fMarcoOpciones(padre, QString(), QString(), true);
    // made in the order they show, which is the order Tab takes
    const auto fTodos = [&] { chkTodos = fPonOpcion(sexo, QStringLiteral("chkTodos"), QStringLiteral("Todos")); };
    if (todosPrimero) fTodos();
    chkMacho = fPonOpcion(sexo, QStringLiteral("chkMacho"), QStringLiteral("Machos"));
    chkHembras = fPonOpcion(sexo, QStringLiteral("chkHembras"), QString::fromUtf8(hembras));
    if (!todosPrimero) fTodos();
    return sexo;
}

// Returns the caption, while the button and the figure come back through the references. Nothing
// is connected to the button here, so the caller supplies the calculation.
QLabel* fPonMediaDia(QWidget* padre, QBoxLayout* capa, QPushButton*& boton, QLabel*& lblDias) {
    auto* rotulo = new QLabel(QStringLiteral("Calculo de animales por día en la explotación"), padre);
    capa->addWidget(rotulo);
    boton = fNombrado<QPushButton>("XpGraphicalPButton1", QStringLiteral("..."), padre);
    boton->setFocusPolicy(Qt::NoFocus);
    capa->addWidget(boton);
    lblDias = fNombrado<QLabel>("lblDias", QStringLiteral("0,00"), padre);
    lblDias->setMinimumWidth(60);
    capa->addWidget(lblDias);
    return rotulo;
}

void pPonProgreso(QWidget* padre, QBoxLayout* capa, QProgressBar*& progreso, int estira) {
    progreso = fNombrado<QProgressBar>("Progreso", padre);
    progreso->setValue(0);
    progreso->setMaximumHeight(14);
    capa->addWidget(progreso, estira);
}

void pAvanzaProgreso(QProgressBar* progreso, int hecho, int total) {
    if (!progreso) return;
    // The maximum is kept at 1 or more because a bar whose range is 0 to 0 shows a busy animation.
    // A total of 0 with 5 done gives 1 of 1; 50 of 200 shows a quarter.
    progreso->setMaximum(qMax(1, total));
    progreso->setValue(qBound(0, hecho, qMax(1, total)));
    // Lets the bar repaint in the middle of a long load, while clicks and keys stay queued so that
    // the user cannot start something else during it.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// A finished load fills the bar and an abandoned one empties it. The repaint is immediate, so it
// shows even if the caller keeps the event loop busy.
void pTerminaProgreso(QProgressBar* progreso, bool hecho) {
    if (!progreso) return;
    progreso->setValue(hecho ? progreso->maximum() : progreso->minimum());
    progreso->repaint();
}

void pPonColumnas(clsReportControl* grid, std::span<const clsColumnaConsulta> columnas, int twips,
                  std::initializer_list<int> derecha) {
    for (int i = 0; i < static_cast<int>(columnas.size()); ++i) {
        const clsColumnaConsulta& c = columnas[i];
        // A column goes to the right if its own entry says so or if its index is in the caller's
        // list; the list can add right-aligned columns but not take them away.
        const bool aDerecha = c.derecha || std::find(derecha.begin(), derecha.end(), i) != derecha.end();
        // The width given is the entry's own times twips, so a width of 10 with a factor of 120
        // asks for 1200.
        grid->fAnadeColumna(QString::fromUtf8(c.caption), c.ancho * twips, c.redimensiona,
                            (aDerecha ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
}

void pPonCabeceraGrid(clsReportControl* grid, std::span<const clsColumnaConsulta> columnas, int celdaMarca) {
    pPonColumnas(grid, columnas);
    clsModeloReport* m = grid->fModelo();
    m->pColumnaCasilla(celdaMarca);
    const int n = int(columnas.size());
    // One blank row with an empty value and text for each column, so its cells match the columns
    // just added.
    m->fAnadeFila(QVector<QVariant>(n), QVector<QString>(n));
    pFormateaGrid(grid);
}

// A criterion takes two columns of the layout, its caption at columna and its field at columna +
// 1. Two fields, such as the ends of a range, share that second cell, so the columns after it stay
// aligned.
void pPonFiltro(QGridLayout* rejilla, int fila, int columna, const QString& rotulo, QWidget* campo, QWidget* campo2) {
    // a short criterion (a date, a year, a code) shows its whole value
    for (QWidget* w : {campo, campo2})
        if (auto* c = qobject_cast<QLineEdit*>(w)) pAnchoCorto(c);
    // The caption takes the field's parent, so the field must already have been created inside the
    // panel.
    auto* l = new QLabel(rotulo, campo->parentWidget());
    l->setBuddy(campo);
    rejilla->addWidget(l, fila, columna);
    if (!campo2) {
        rejilla->addWidget(campo, fila, columna + 1);
        return;
    }
    // named so that a window short of room may put the two one over the other
    auto* par = new QHBoxLayout;
    par->setObjectName(QStringLiteral("parCampos"));
    par->addWidget(campo);
    par->addWidget(campo2);
    rejilla->addLayout(par, fila, columna + 1);
}

// The indexes refer to fields already added to the window, in the order they were added. A
// negative campo2 means the criterion has a single field.
void clsPanelCriterios::pPonCampos(std::span<const clsCriterioFiltro> criterios) const {
    for (const clsCriterioFiltro& k : criterios)
        pPonFiltro(rejilla, k.fila, k.columna, QString::fromUtf8(k.rotulo), ventana->Campo[k.campo],
                   k.campo2 < 0 ? nullptr : ventana->Campo[k.campo2]);
}

QComboBox* clsPanelCriterios::fPonLista(int fila, int columna, const char* rotulo, const char* nombre) const {
    auto* lista = new QComboBox(panel);
    lista->setObjectName(QString::fromUtf8(nombre));
    pPonFiltro(rejilla, fila, columna, QString::fromUtf8(rotulo), lista);
    return lista;
}

// The row starts with nothing but a stretch, which has to stay its last item because pPonEnFila
// counts on it. It may span several columns, so its lists do not line up with the criteria above.
QHBoxLayout* clsPanelCriterios::fPonFilaListas(int fila, int columna, int columnas) const {
    auto* caja = new QHBoxLayout;
    caja->setObjectName(QStringLiteral("filaListas"));
    caja->setSpacing(6);
    caja->addStretch(1);
    rejilla->addLayout(caja, fila, columna, 1, columnas);
    return caja;
}

void clsPanelCriterios::pPonEnFila(QHBoxLayout* fila, QWidget* control) {
    // before the stretch that keeps the row to the left
    fila->insertWidget(fila->count() - 1, control);
}

QComboBox* clsPanelCriterios::fPonLista(QHBoxLayout* fila, const char* rotulo, const char* nombre) const {
    auto* lista = new QComboBox(panel);
    lista->setObjectName(QString::fromUtf8(nombre));
    auto* l = new QLabel(QString::fromUtf8(rotulo), panel);
    l->setBuddy(lista);
    pPonEnFila(fila, l);
    pPonEnFila(fila, lista);
    return lista;
}

// Adds one field to the window for each length, in order, without placing it; pPonCampos does that
// later. A length of 0 keeps the field's default limit, so {10, 0, 4} makes three fields and
// limits the first and third. The result points to the window and must not outlive it.
clsPanelCriterios fPanelCriterios(clsVentanaDatos& ventana, std::span<const int> longitudes) {
    clsPanelCriterios c;
    c.ventana = &ventana;
    c.panel = fNombrado<QWidget>("ctlFlatBtn1", &ventana);
    c.rejilla = new QGridLayout(c.panel);
    c.rejilla->setContentsMargins(2, 2, 2, 2);
    for (const int longitud : longitudes) {
        QLineEdit* campo = ventana.fAnadeCampo();
        if (longitud) campo->setMaxLength(longitud);
    }
    return c;
}

bool fCompletaFechaCampo(QLineEdit* campo) {
    QString f = campo->text();
    bool bien = false;
    pValidaFecha(f, bien);
    // Being accepted by pValidaFecha is not enough: the completed text must also convert to a real
    // date. On refusal the field keeps what was typed.
    if (!bien || !fFechaDeTexto(f).isValid()) return false;
    campo->setText(f);
    return true;
}

// The first entry for the field wins. With no entry it answers false and leaves the window's
// previous help request as it was.
bool fPonAyudaFiltro(clsVentanaDatos& ventana, int indice, std::span<const clsAyudaFiltro> ayudas) {
    for (const clsAyudaFiltro& a : ayudas)
        if (a.campo == indice) return fPonAyuda(ventana, QString::fromUtf8(a.consulta), QString::fromUtf8(a.tabla), a.tipo);
    return false;
}

// The three settings describe one request and are replaced together. The constant true lets a
// caller return this call directly as its answer that the field has help.
bool fPonAyuda(clsVentanaDatos& ventana, const QString& consulta, const QString& tabla, int tipo) {
    ventana.SQLAyuda = consulta;
    ventana.TablaAyuda = tabla;
    ventana.TipoHelp = tipo;
    return true;
}

// The result points into the caller's table, so it is good only while that table exists; null
// means the field has no catalogue.
const clsCatalogoFiltro* fCatalogoFiltro(int indice, std::span<const clsCatalogoFiltro> catalogos) {
    for (const clsCatalogoFiltro& k : catalogos)
        if (k.campo == indice) return &k;
    return nullptr;
}

void pBotonesMarca(QWidget* padre, QBoxLayout* fila, QPushButton*& todos, QPushButton*& ninguno) {
    todos = fNombrado<QPushButton>("cmdTodos", QStringLiteral("Seleccionar Todas"), padre);
    ninguno = fNombrado<QPushButton>("cmdDesSelec", QStringLiteral("Deseleccionar Todas"), padre);
    for (auto* b : {todos, ninguno}) {
        b->setFocusPolicy(Qt::NoFocus);
        fila->addWidget(b);
    }
}

QHBoxLayout* fBotonesMarca(QWidget* ventana, QPushButton*& todos, QPushButton*& ninguno) {
    auto* botones = new QHBoxLayout;
    pBotonesMarca(ventana, botones, todos, ninguno);
    botones->addStretch(1);
    return botones;
}

// Fills Boton[7] for a window that shows no help button, so code that uses that entry finds one.
// No click is connected to it.
void pBotonAyudaOculto(clsVentanaDatos& ventana) {
    auto* ayuda = fNombrado<QPushButton>("Boton7", QStringLiteral("Ayuda"), &ventana);
    ayuda->setEnabled(false);
    ayuda->hide();
    ventana.Boton[7] = ayuda;
}

bool fTeclaSalida(clsVentanaDatos& ventana, int tecla) {
    if (tecla != Tecla::Esc) return false;
    if (fMuestraMensaje(QStringLiteral("¿Desea Salir (S/N)?"), QStringLiteral("ATENCIÓN"), Icono::Aviso, QString(),
                        QString(), Boton::SiNo) == Boton::Si)
        ventana.fMarco()->close();
    // Escape counts as handled even when the user answers no, so the caller must not process the
    // key again.
    return true;
}

// Data windows are tried first because they are widgets too and have to be opened through
// pMuestra. An object of neither kind is returned without being shown, and a null one passes
// through as null.
QObject* fAbreVentanaRegistrada(const clsPeticionVentana& peticion) {
    QObject* o = clsRegistroVentanas::fCrea(peticion);
    if (auto* v = qobject_cast<clsVentanaDatos*>(o)) v->pMuestra();
    else if (auto* w = qobject_cast<QWidget*>(o)) w->show();
    return o;
}

QObject* fAbreVentanaRegistrada(const QString& ventana, const QString& elCodigo, QWidget* llamante) {
    clsPeticionVentana p;
    p.ventana = ventana;
    p.ElCodigo = elCodigo;
    // Derived from the caller's pointer, so the flag and fForm cannot disagree.
    p.leLlaman = llamante != nullptr;
    p.fForm = llamante;
    return fAbreVentanaRegistrada(p);
}

// Works like fCampoFiltro except that it has no Ack to set and, when the field was left, also lets
// the user's pending clicks and keys run before the text is read.
QLineEdit* fCampoMayusculas(clsVentanaDatos& ventana, const QString& Tipo, int Index) {
    QLineEdit* c = ventana.Campo.value(Index, nullptr);
    if (!c) return nullptr;
    if (Tipo == QLatin1String("LostFocus")) QApplication::processEvents();
    c->setText(c->text().toUpper());
    return c;
}

// Positions count from 1 and the commands are not in numeric order: 1 runs 1057, 4 runs 1056 and 8
// runs 1171. The limit of 8 has to follow the table's length. True means the position exists, even
// if no hook was there to run the command.
bool fEjecutaTablaCaptura(int posicion) {
    static const long comandos[] = {1057, 1059, 1060, 1056, 1058, 1169, 1170, 1171};
    if (posicion < 1 || posicion > 8) return false;
    if (gEnganches().pEjecutaOpcion) gEnganches().pEjecutaOpcion(comandos[posicion - 1]);
    return true;
}

// An empty start is accepted as an open range. The message is written only on refusal, so the
// caller clears it beforehand.
bool fVerificaFechaDesde(QLineEdit* desde, QString& mensaje) {
    if (desde->text().trimmed().isEmpty() || fCompletaFechaCampo(desde)) return true;
    mensaje = QStringLiteral("Formato de Fecha no Válido");
    return false;
}

bool fVerificaFechaHasta(QLineEdit* desde, QLineEdit* hasta, QString& mensaje) {
    // An empty end takes the start's text, so typing only 05/03/2024 asks for that single day.
    if (hasta->text().trimmed().isEmpty()) hasta->setText(desde->text().trimmed());
    // Still empty here means that both ends are, which is a valid open range.
    if (hasta->text().isEmpty()) return true;
    if (!fCompletaFechaCampo(hasta)) {
        mensaje = QStringLiteral("Formato de Fecha no Válido");
        return false;
    }
    // The ends are compared as dates because as text 10/03/2024 would sort after 02/04/2024. Equal
    // ends pass, and a start that is not a valid date skips the comparison.
    const QDate d = fFechaDeTexto(desde->text());
    if (d.isValid() && fFechaDeTexto(hasta->text()) < d) {
        mensaje = QStringLiteral("Fecha desde debe ser menor o igual que fecha hasta");
        return false;
    }
    return true;
}

// The result says whether the field is one of the date pairs, not whether its date is good; an
// empty message tells that. Each pair is a start and the field right after it, so {2, 5} makes 2
// and 5 starts and 3 and 6 ends.
bool fFechaDePares(const QVector<QLineEdit*>& campos, int indice, std::initializer_list<int> desdes, QString& mensaje) {
    mensaje.clear();
    for (int desde : desdes) {
        if (indice == desde) {
            fVerificaFechaDesde(campos[desde], mensaje);
            return true;
        }
        if (indice == desde + 1) {
            fVerificaFechaHasta(campos[desde], campos[indice], mensaje);
            return true;
        }
    }
    return false;
}

// The search also reaches lists nested inside inner widgets. The stretch goes to columns 1, 3, 5
// and so on, which are where pPonFiltro puts the fields when captions start at even columns, so
// captions keep their natural width.
void pListasEnteras(QWidget* panel) {
    for (QComboBox* c : panel->findChildren<QComboBox*>()) {
        c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        c->setMinimumContentsLength(0);
    }
    if (auto* rejilla = qobject_cast<QGridLayout*>(panel->layout()))
        for (int c = 1; c < rejilla->columnCount(); c += 2) rejilla->setColumnStretch(c, 1);
}

// Button 0 closes the frame, 7 goes to the standard handling with ultimo, and other indexes are
// ignored, so a window with more buttons must handle those itself.
void pBotonConsulta(clsVentanaDatos& ventana, int Index, int ultimo) {
    if (Index == 0) {
        if (QWidget* m = ventana.fMarco()) m->close();
        return;
    }
    if (Index == 7) pBotonEstandar(&ventana, nullptr, Index, ultimo);
}

void pTeclaConsulta(clsVentanaDatos& ventana, int tecla) {
    // These two keys are kept from the standard handling, so a window that uses them has to deal
    // with them itself.
    if (tecla == Tecla::F5 || tecla == Tecla::F6) return;
    pTeclaEstandar(&ventana, tecla);
}

// The window is maximised before the focus is set, and campo must be the index of an existing
// field.
void pPrimeraActivacionConsulta(clsVentanaDatos& ventana, int campo) {
    pMaximizaForm(&ventana);
    ventana.PrimeraVez = false;
    ventana.Campo[campo]->setFocus(Qt::OtherFocusReason);
}

// Checks fields 0 to campos - 1 and stops at the first refusal, without moving the focus. Each
// field starts from true, so a check only has to write on refusal.
bool fVerificaCamposConsulta(clsVentanaDatos& ventana, int campos) {
    for (int i = 0; i < campos; ++i) {
        bool ok = true;
        ventana.LPVerifCampo(QStringLiteral("Actua"), i, ok);
        if (!ok) return false;
    }
    return true;
}

// Here campos is the index after the last field and not a count: desde 2 with campos 5 checks 2, 3
// and 4. The refused field gets the focus so that the user can correct it.
bool fVerificaCamposConFoco(clsVentanaDatos& ventana, int campos, int desde, const QString& tipo) {
    for (int i = desde; i < campos; ++i) {
        bool ok = true;
        ventana.LPVerifCampo(tipo, i, ok);
        if (!ok) {
            ventana.Campo[i]->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    return true;
}

// Links are added in the order given, and the group's number is returned so that the caller can
// refer to the group later.
int fGrupoEnlaces(clsTaskPanel* panel, const QString& clave, const QString& titulo,
                  std::initializer_list<std::pair<const char*, QIcon>> enlaces) {
    const int g = panel->fAnadeGrupo(clave, titulo);
    for (const auto& [texto, icono] : enlaces) panel->fAnadeEnlace(g, QString::fromUtf8(texto), icono);
    return g;
}

void pCierraPanelConsulta(clsVentanaDatos& ventana, clsTaskPanel* panel) {
    panel->pColores(QColor(207, 225, 248), Qt::white, QColor(112, 135, 169));
    pMaximizaForm(&ventana);
}
