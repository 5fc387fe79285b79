/*
 * Shows one dam's card for entry, change, deletion and printing, with her sanitation and premium
 * dates, her services and her picture. pCarga opens the table and then either loads the card of
 * mCodMad or starts an empty one, and the Alta bit of Tag tells the other methods which of the two
 * they are working on. LPVerifCampo is the one place where fields are checked, on loading, on
 * saving and while typing, and it also fills in the names beside the codes. The services are
 * edited in a separate window, whose closing reloads the grid here.
 */
#include "breeding/ui/frmMadres.h"
#include "breeding/ui/AyudasMadres.h"

#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

#include "breeding/FichaMadres.h"
#include "breeding/PartosMadre.h"
#include "breeding/clsMadres.h"
#include "common/DBAccess.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "common/clsRegistroVentanas.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/RutinasForm.h"
#include "framework/ui/DialogosNucleo.h"
#include "framework/ui/Formularios.h"
#include "framework/ui/TamanoFijo.h"
#include "framework/ui/PiezasFicha.h"
#include "framework/ui/TitulosBarra.h"
#include "framework/ui/VerificaCampo.h"
#include "masters/AyudasGanado.h"
#include "masters/Explotaciones.h"
#include "masters/Fichas.h"
#include "platform/TiposBD.h"
#include "platform/clsConexionBD.h"
#include "platform/clsTablaBD.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/Medidas.h"
#include "platform/ui/clsTaskPanel.h"
#include "reports/clsCrystal11.h"
#include "reports/ui/SacaListado.h"
#include "platform/TextoFuente.h"

using namespace FichaMadres;

namespace {

QString fFarm() { return gConfiguracion().Explotacion.trimmed(); }
QString fHoy() { return QDate::currentDate().toString(S("dd/MM/yyyy")); }
// Passed through fPixeles wherever they are used, so they are not pixel counts.
constexpr long kAlto = 9630, kAncho = 14085;

// The values are the panel's group positions plus one, so they follow the order in which
// pCreaPanelFicha adds the groups.
enum GrupoPanel { Opciones = 1, Acciones = 2 };

}  // namespace

frmMadres::frmMadres(QWidget* parent) : clsVentanaDatos(QStringLiteral("frmMadres"), parent) {
    setWindowTitle(S("Maestro de Madres."));
    pCreaBarras({0, 2, 3, 6, 7}, false);
    // past the bar's last button on the left (print)
    pTitulosBarra(BarraSup, 4000, S("Mantenimiento de Madres"), S("Introduzca los Datos de la ficha"), S("lblSubtitulo"));

    // the card's data on the left with the task panel beside them; under both, the days of
    // stay and the calvings grid, across the whole card so that its ten columns show whole
    auto* raiz = new QVBoxLayout(Fondo);
    auto* arriba = new QHBoxLayout;
    raiz->addLayout(arriba);
    auto* izquierda = new QVBoxLayout;
    arriba->addLayout(izquierda, 1);
    TaskPanel = new clsTaskPanel(Fondo);
    TaskPanel->setFixedWidth(fPixeles(3300));
    arriba->addWidget(TaskPanel);

    auto nombre = [this](const char* n) {
        auto* l = new QLabel(Fondo);
        l->setObjectName(S(n));
        pCajaHundida(l, 1500, true);
        return l;
    };
    lblRaza = nombre("lblRaza");
    lblProce = nombre("lblProce");
    lblLote = nombre("lblLote");
    lblRazaTra = nombre("lblRazaTra");
    lblTipoAinimal = nombre("lblTipoAinimal");
    Label5 = new QLabel(S("MACHO"), Fondo);
    Label5->setObjectName(S("Label5"));
    Label5->setStyleSheet(S("color: red; font-weight: bold;"));
    Label5->hide();

    // Label and Campo are later paired by the same number, so Label[i] must belong to Campo[i];
    // appending both in this one loop keeps them in step with the order of fCampos().
    for (const clsCampo& c : fCampos()) {
        QLineEdit* e = fAnadeCampo(S(c.columna));
        if (c.largo > 0) e->setMaxLength(c.largo);
        // wide enough to show what it holds: a date whole, an ear tag whole
        const int letras = c.tipo == TipoBD::Fecha ? 10 : (c.largo > 0 ? qMin(c.largo, 14) : 14);
        // Two digits of slack are added: a date gets room for 12 digits, a field of length 4 for
        // 6, and one of length 40 is capped at 14 and gets 16. Longer text scrolls inside the
        // field.
        e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QLatin1Char('0')) * (letras + 2));
        auto* l = new QLabel(S(c.etiqueta), Fondo);
        l->setObjectName(S("Label"));
        // a long caption takes two lines rather than the card's width
        l->setWordWrap(true);
        Label.append(l);
    }
    // Label, field and optional name take three columns from col. The left half of the card
    // therefore uses columns 0 to 2 and the right half 3 to 5, which is why columns 2 and 5 are
    // the ones stretched below.
    auto fila = [this](QGridLayout* g, int r, int col, int campo, QWidget* extra = nullptr) {
        g->addWidget(Label[campo], r, col);
        g->addWidget(Campo[campo], r, col + 1);
        if (extra) g->addWidget(extra, r, col + 2);
    };
    auto* datos = new QGridLayout;
    izquierda->addLayout(datos);
    XpButton1 = new QPushButton(S("Desbloquear"), Fondo);
    XpButton1->setObjectName(S("XpButton1"));
    XpButton1->setToolTip(S("Permite modificar la fecha del último parto"));
    XpButton2 = new QPushButton(S("Desbloquear Datos"), Fondo);
    XpButton2->setObjectName(S("XpButton2"));
    XpButton2->setToolTip(S("Permite modificar los datos de la ficha"));
    // A click on these buttons does not take the focus, so the field being edited does not lose it
    // merely because one was pressed.
    for (QPushButton* b : {XpButton1, XpButton2}) b->setFocusPolicy(Qt::NoFocus);
    fila(datos, 0, 0, 0);
    fila(datos, 0, 3, 2);
    fila(datos, 1, 0, 1);
    fila(datos, 1, 3, 4);
    fila(datos, 2, 0, 3, lblRaza);
    fila(datos, 3, 0, 5);
    fila(datos, 3, 3, 15);
    fila(datos, 4, 0, 6, lblProce);
    fila(datos, 5, 0, 7, lblLote);
    fila(datos, 6, 0, 11, Label5);
    fila(datos, 6, 3, 12);
    fila(datos, 7, 0, 13, XpButton1);
    fila(datos, 8, 0, 16);
    fila(datos, 8, 3, 17);
    fila(datos, 9, 0, 18);
    fila(datos, 9, 3, 20, lblTipoAinimal);
    fila(datos, 10, 0, 19, lblRazaTra);
    datos->addWidget(XpButton2, 10, 3, 1, 2);
    // the names take what room is left
    datos->setColumnStretch(2, 1);
    datos->setColumnStretch(5, 1);
    pAnchoCrotal(Campo[0]);

    auto* fechas = new QHBoxLayout;
    izquierda->addLayout(fechas);
    auto lista = [&](const char* titulo, const char* nombreLista, QComboBox*& combo, QPushButton*& borra,
                     const char* nombreBoton, QList<int> campos) {
        auto* grupo = new QGroupBox(S(titulo), Fondo);
        auto* g = new QHBoxLayout(grupo);
        for (int i : campos) {
            // The fields were created on Fondo; they move into the group box so that its layout
            // can place them.
            Campo[i]->setParent(grupo);
            g->addWidget(Campo[i]);
        }
        combo = new QComboBox(grupo);
        combo->setObjectName(S(nombreLista));
        combo->setMinimumWidth(fPixeles(1500));
        combo->setFocusPolicy(Qt::ClickFocus);
        g->addWidget(combo, 1);
        borra = new QPushButton(S("Eliminar"), grupo);
        borra->setObjectName(S(nombreBoton));
        borra->setFocusPolicy(Qt::NoFocus);
        g->addWidget(borra);
        fechas->addWidget(grupo);
    };
    lista("Fechas de Saneamiento", "cmbSanea", cmbSanea, Command2, "Command2", {8, CampoSaneamiento});
    lista("Fechas de Primas", "cmbPrimas", cmbPrimas, Command1, "Command1", {CampoPrima});
    Campo[8]->setMaximumWidth(fPixeles(450));
    // These labels are put in no layout, as the group titles take their place; left visible they
    // would lie over the corner of Fondo.
    for (int i : {8, CampoSaneamiento, CampoPrima}) Label[i]->hide();

    auto* observa = new QHBoxLayout;
    izquierda->addLayout(observa);
    observa->addWidget(Label[14]);
    observa->addWidget(Campo[14], 1);
    Campo[14]->setMinimumHeight(fPixeles(500));
    lblDiasEstancia = new QLabel(Fondo);
    lblDiasEstancia->setObjectName(S("lblDiasEstancia"));
    raiz->addWidget(lblDiasEstancia);

    elGrid = new clsReportControl(Fondo);
    elGrid->setObjectName(S("elGrid"));
    raiz->addWidget(elGrid, 1);

    PicImagen = new QWidget(TaskPanel);
    PicImagen->setObjectName(S("PicImagen"));
    auto* capaImagen = new QVBoxLayout(PicImagen);
    capaImagen->setContentsMargins(0, 0, 0, 0);
    Imagen = new QLabel(PicImagen);
    Imagen->setObjectName(S("Imagen"));
    Imagen->setFixedWidth(fPixeles(2700));
    capaImagen->addWidget(Imagen);
    PicImagen->setFixedWidth(fPixeles(2700));

    pCierraCampos();

    connect(XpButton2, &QPushButton::clicked, this, [this] {
        // Starts at 1 because field 0 holds the code that identifies the stored card, and
        // unlocking the data must not let it be changed.
        for (int i = 1; i <= UltimoVerificado; ++i) Campo[i]->setEnabled(true);
    });
    connect(XpButton1, &QPushButton::clicked, this, [this] {
        Campo[13]->setEnabled(true);
        m_desbloqueado = true;
        Campo[13]->setFocus(Qt::OtherFocusReason);
    });
    connect(Command2, &QPushButton::clicked, this, [this] { pQuitaFecha(cmbSanea); });
    connect(Command1, &QPushButton::clicked, this, [this] { pQuitaFecha(cmbPrimas); });
    // The panel counts its groups from 0 and pAccionPanel from 1, while items are passed on
    // unchanged: a click in the second group arrives as g = 1 and becomes Acciones (2).
    connect(TaskPanel, &clsTaskPanel::ItemClick, this, [this](int g, int i) { pAccionPanel(g + 1, i); });
    connect(elGrid, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
        const int fila = elGrid->fModelo()->fFilaDe(i);
        // A negative row has to be stopped here, because pAbrePartos takes it as a request for a
        // new service.
        if (fila >= 0) pAbrePartos(fila);
    });
}

frmMadres::~frmMadres() = default;

int frmMadres::fUltimoCampo() const { return UltimoCampo; }

// Sets up the window in an order the later steps rely on: the table is opened and the grid gets
// its columns before any card is loaded. If the table cannot be opened the error is shown and
// loading goes on; LPCargaDatos then returns at once when there is no table or no record.
void frmMadres::pCarga() {
    fMarco()->resize(fPixeles(kAncho), fPixeles(kAlto));
    pCentraForm(this);
    // a card of fixed size: never maximised nor minimised
    if (fMarco() != this)
        pFijaTamano(fMarco(), QSize(fPixeles(kAncho), fPixeles(kAlto)), Qt::WindowMaximized | Qt::WindowMinimized);
    // the lookups' record sets, on the shared tables and on the farm file
    m_ayudas = std::make_unique<clsAyudasMadres>(5);
    if (clsErrorBD error; fAbreFichaMadres(m_tabla, mCodMad, error)) {
        ElUltimo->move(-1000, -1000);
        PrimeraVez = true;
        pCreaPanelFicha();
    } else {
        pMensajeErrorBD(error, S("Maestro de Madres"));
    }
    pCreaColumnasPartos();
    if (leLlaman && fForm) fForm->setEnabled(false);
    // A code given by the caller means a stored card, none means a new one. Tag is set before the
    // call that follows, because the checks and pActualizaGrid read its Alta bit while the card is
    // being filled.
    if (!mCodMad.trimmed().isEmpty()) {
        Tag = 0;
        LPCargaDatos();
    } else {
        Tag = EstadoTag::Alta;
        LPIniciaTodo();
    }
}

// Returning false lets the key reach the remarks field without passing through the base class's
// handling. Campo.value(14) gives null while the fields are still being created, where an index
// would run past the end.
bool frmMadres::eventFilter(QObject* obj, QEvent* ev) {
    // the remarks keep their keys
    if (Campo.value(14) && obj == Campo[14] && ev->type() == QEvent::KeyPress) return false;
    return clsVentanaDatos::eventFilter(obj, ev);
}

void frmMadres::pPrimeraActivacion() { pFocoPrimerCampo(this, UltimoCampo); }

// Empties the card for a new dam, both on opening without a code and after a new dam has been
// saved. Tag is left alone, so a card in Alta stays in Alta and several dams can be entered one
// after another.
void frmMadres::LPIniciaTodo() {
    Campo[0]->setEnabled(true);
    for (QLineEdit* c : Campo) c->clear();
    for (QLabel* l : {lblRaza, lblProce, lblLote, lblRazaTra, lblTipoAinimal, lblDiasEstancia}) l->clear();
    Label5->hide();
    // The last calving date stays locked until XpButton1 opens it.
    Campo[13]->setEnabled(false);
    elGrid->pBorraFilas();
    elGrid->fModelo()->pBorraPie();
    for (QComboBox* l : {cmbPrimas, cmbSanea})
        for (int i = l->count() - 1; i >= 0; --i) l->removeItem(i);
    m_desbloqueado = false;
}

// Other methods rely on these positions: column 0 is read as the service date by pAbrePartos and
// LPVerifCampo, and the means of pActualizaGrid start at column 5. Moving a column means changing
// them too.
void frmMadres::pCreaColumnasPartos() {
    elGrid->fModelo()->pBorraColumnas();
    static const clsColumnaConsulta columnas[] = {{"Fec.Cubric", 75},   {"Tipo Cubrición", 100}, {"Fec. Control", 75},
                                                  {"Estado", 50},       {"Fec.Parto", 75},       {"Vivos", 50},
                                                  {"Muertos", 50},      {"Adoptados", 50},       {"Retirados", 50},
                                                  {"Fec Aborto", 75}};
    // the counts of calves on the right
    pPonColumnas(elGrid, columnas, 15, {5, 6, 7, 8});
    pFormateaGrid(elGrid);
}

// Fills the card from the current record: first the raw fields, then the names through the checks,
// then the grid, the two date lists, the days of stay and the picture. The code is locked, as it
// identifies the record being shown.
void frmMadres::LPCargaDatos() {
    if (!m_tabla || !m_tabla->fHayRegistros() || m_tabla->fEsFin()) return;
    Campo[0]->setEnabled(false);
    for (const clsCampo& c : fCampos()) {
        // A field without a type is not read from the table and keeps what it has.
        if (!c.tipo) continue;
        const QVariant v = m_tabla->fValor(S(c.columna));
        if (c.tipo == TipoBD::Fecha) {
            // a date the card never wrote (the exit date of a dam still here) shows empty
            const QDate d = fFechaPuesta(fFechaDeValor(v));
            pPon(c.indice, d.isValid() ? d.toString(S("dd/MM/yyyy")) : QString());
        } else {
            pPon(c.indice, v.isNull() ? QString() : v.toString());
        }
    }
    // the names the checks show (breed, pen, working breed, animal type), read at once
    {
        QVector<clsNombre> nombres;
        static const std::pair<int, const char*> kNombres[] = {{3, "Razas"}, {7, "Lotes"}, {19, "RazaTra"}, {20, "TipoAnimal"}};
        for (const auto& [campo, tabla] : kNombres) {
            // The code must be spelled as LPVerifCampo will later pass it to fNombre: the pen as
            // typed, the other three in capitals. Otherwise the name read here would not be found
            // and would be read a second time.
            const QString codigo = (campo == 7 ? fT(campo) : fT(campo).toUpper()).trimmed();
            if (!codigo.isEmpty()) nombres.append({S(tabla), codigo, QString(), false});
        }
        // If this joint reading fails nothing is stored, and fNombre falls back to reading each
        // name by itself.
        if (fLeeNombres(nombres))
            for (const clsNombre& n : nombres) m_nombresCarga.insert(n.tabla + QLatin1Char('|') + n.codigo, {n.hay, n.nombre});
    }
    // The checks run here for their side effects, the names and the MACHO mark. The answer in ack
    // is dropped, so an odd value in a stored card does not keep the rest from loading.
    for (int i = 0; i <= UltimoVerificado; ++i) {
        bool ack = true;
        LPVerifCampo(S("Carga"), i, ack);
    }
    for (int i : {19, 20}) {
        bool ack = true;
        LPVerifCampo(S("Carga"), i, ack);
    }
    // Emptied once the load is over, so that later checks read the master tables afresh and see
    // names changed in the meantime.
    m_nombresCarga.clear();
    pActualizaGrid();
    QStringList primas, saneamientos;
    pFechas(fT(0), primas, saneamientos);
    for (QComboBox* l : {cmbPrimas, cmbSanea}) {
        l->clear();
        l->addItems(l == cmbPrimas ? primas : saneamientos);
        // Shows the last date added to the list; with an empty list the index is -1, which means
        // no selection.
        l->setCurrentIndex(l->count() - 1);
    }
    if (isVisible()) Campo[CampoSaneamiento]->setFocus(Qt::OtherFocusReason);
    const QDate alta = fFechaDeTexto(fT(4));
    if (alta.isValid()) {
        const QDate baja = fFechaDeTexto(fT(15));
        // The stay ends at the exit date, or today for a dam without one. The day of arrival is
        // not counted: entered on 01/03/2024 and gone on 11/03/2024 gives 10 days.
        const QDate fin = baja.isValid() ? baja : QDate::currentDate();
        lblDiasEstancia->setText(QString::number(alta.daysTo(fin)) + S(" días de estancia en al explotación "));
    }
    const QString ruta = fRutaImagen(fT(0));
    // Without a picture path the call is skipped and Imagen is left as it is.
    if (!ruta.isEmpty()) pCargaImagenMadre(ruta);
}

// Reloads the services, and with them the last calving date. It runs at the end of loading a card
// and again whenever a calvings window opened from here is destroyed.
void frmMadres::pActualizaGrid() {
    // a calving saved from the calvings window moved the last calving date of the stored card:
    // the card shows it, so that its next save keeps it
    QDate ultimo;
    // A new card has no stored date to fetch, and a failed reading leaves the field untouched. A
    // reading that succeeds with no valid date empties it.
    if (!fTieneBit(Tag, EstadoTag::Alta) && !fT(0).trimmed().isEmpty() && fFecUltPartoGuardada(fT(0), ultimo))
        pPon(13, ultimo.isValid() ? ultimo.toString(S("dd/MM/yyyy")) : QString());
    clsModeloReport* m = elGrid->fModelo();
    elGrid->pBorraFilas();
    m->pBorraPie();
    m->pInicia();
    QString error;
    const bool ok = fCargaServicios(fT(0), *m, error);
    m->pPuebla();
    if (!ok) {
        // an empty grid would read as a dam never served: the reason is said
        elGrid->pBorraFilas();
        fMuestraMensaje(S("Ocurrió un error en la carga de Datos"), S("ERROR"), Icono::Error, error, QString(),
                        Boton::Aceptar);
        return;
    }
    // With no services there is nothing to average, so the footer stays empty.
    if (m->fNumFilas() == 0) return;
    m->pPonPie(1, S("Medias de partos"));
    const QStringList medias = fMediasPartos(*m);
    // The first mean goes under column 5 (Vivos), the second under column 6 (Muertos), and so on,
    // so the order of fMediasPartos must match the columns.
    for (int c = 0; c < medias.size(); ++c) m->pPonPie(5 + c, medias[c], Qt::AlignRight | Qt::AlignVCenter);
}

// Shows the name of a code in destino and answers whether the code exists; it refuses nothing
// itself, and the caller decides what an unknown code means. An empty or unknown code clears the
// label. A largo above 0 cuts the name to that many characters.
bool frmMadres::fNombre(const char* tabla, const QString& codigo, QLabel* destino, int largo) {
    bool hay = false;
    QString nombre;
    if (!codigo.isEmpty()) {
        // Keys are the table and the code joined by a bar, such as "Lotes|A1". Outside a load the
        // map is empty, so the name comes from the master table.
        const auto leido = m_nombresCarga.constFind(S(tabla) + QLatin1Char('|') + codigo.trimmed());
        if (leido != m_nombresCarga.constEnd()) {
            hay = leido->first;
            nombre = leido->second;
        } else {
            nombre = fNombreMaestro(S(tabla), codigo, hay);
        }
        nombre = nombre.toUpper();
    }
    destino->setText(hay ? (largo > 0 ? nombre.left(largo) : nombre) : QString());
    return hay;
}

void frmMadres::pAnadeFecha(QComboBox* lista, const QString& fecha) {
    lista->addItem(fecha);
    lista->setCurrentIndex(lista->count() - 1);
}

// Takes the chosen date out of the list on the card only; the stored dates are reached when pGraba
// hands the lists to fGraba.
void frmMadres::pQuitaFecha(QComboBox* lista) {
    if (lista->count() == 0) return;
    if (fMuestraMensaje(S("Desea elimar la fecha seleccionada (S/N)?"), S("ATENCIÓN"), Icono::Aviso, QString(),
                        QString(), Boton::SiNo) != Boton::Si)
        return;
    // A list can hold dates and still have no current one, and then nothing is removed.
    if (lista->currentIndex() >= 0) lista->removeItem(lista->currentIndex());
    if (lista->count() > 0) lista->setCurrentIndex(0);
}

QStringList frmMadres::fLista(QComboBox* lista) const {
    QStringList r;
    for (int i = 0; i < lista->count(); ++i) r << lista->itemText(i);
    return r;
}

// Checks one field and completes what it shows. Tipo tells the occasion: "Carga" while loading,
// when the tests that make no sense yet are skipped, and "Actua" while saving, when a refusal also
// takes the focus to the field. Failures are collected in v and shown together at the end; an
// Index without a field returns at once.
void frmMadres::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    clsVerificaCampo v(Campo.value(Index), Ack);
    QLineEdit* campo = v.fCampo();
    if (!campo) return;
    const bool carga = Tipo == QLatin1String("Carga");
    auto falla = [&](const char* m) { v.pFalla(S(m)); };
    auto mayus = [&] { return v.fMayus(); };
    // a date completed in place; false when it is not one
    auto fecha = [&](QString t) {
        bool ok = true;
        pValidaFecha(t, ok);
        if (!ok || !fFechaDeTexto(t).isValid()) return false;
        pPon(Index, t);
        return true;
    };
    switch (Index) {
    case 0: {
        const QString t = fT(0).trimmed();
        if (t.isEmpty()) {
            falla("Este campo no puede ser vacio");
            break;
        }
        // On a stored card the code is locked, so not being empty is enough; the tests below are
        // for a dam being entered.
        if (!fTieneBit(Tag, EstadoTag::Alta)) break;
        const QString codigo = mayus();
        if (!fEnCenso(codigo)) break;
        if (fTieneFicha(codigo)) {
            falla("Código ya existe");
            break;
        }
        // The dam is tried with today as her entry date, and fCompruebaMadre gets
        // fPreguntasDialogo() for what it has to ask.
        clsMadres madre;
        madre.mCodMadre = codigo;
        madre.mFecAlta = fHoy();
        const bool admite = madre.fCompruebaMadre(fPreguntasDialogo());
        pMuestraErrores(madre.pSueltaErrores());
        // Only Ack is set, because pMuestraErrores has already shown the reasons and falla would
        // add a second message.
        if (!admite) Ack = false;
        else if (!pCargaDatosCenso()) falla("Error en el Histórico de Ganado");
        break;
    }
    // Both dates are compulsory, unlike the last calving date of field 13, which may stay empty.
    case 1:
    case 4:
        if (fT(Index).trimmed().isEmpty() || !fecha(fT(Index).trimmed())) falla("Formato de Fecha Incorrecto");
        break;
    // Only an empty breed is refused. The answer of fNombre is not used here, so a code missing
    // from the table just leaves the name blank.
    case 3: {
        const QString t = mayus();
        if (t.isEmpty()) {
            lblRaza->clear();
            falla("Campo raza obligatorio");
        } else {
            fNombre("Razas", t, lblRaza);
        }
        break;
    }
    case 6:
        // Skipped on loading, which is why LPCargaDatos does not read the name of the origin ahead
        // with the others.
        if (carga) break;
        if (fT(6).trimmed().isEmpty()) lblProce->clear();
        else fNombre("Procedencias", fT(6).trimmed(), lblProce);
        break;
    case 7:
        if (fT(7).trimmed().isEmpty()) lblLote->clear();
        else fNombre("Lotes", fT(7).trimmed(), lblLote);
        break;
    // These two fields are entry boxes for the lists beside them: a valid date moves to its list
    // and the box is emptied for the next one. An empty box is therefore normal and passes.
    case CampoSaneamiento:
    case CampoPrima: {
        const QString t = mayus();
        if (t.isEmpty()) break;
        if (!fecha(t)) {
            falla("Formato de Fecha Incorrecto");
            break;
        }
        // Read again from the field, because the date check has written the completed date there
        // while t still holds what was typed.
        pAnadeFecha(Index == CampoPrima ? cmbPrimas : cmbSanea, fT(Index));
        campo->clear();
        break;
    }
    case 11:
        // Any value other than H shows the red MACHO mark.
        Label5->setVisible(fT(11).trimmed().toUpper() != S("H"));
        break;
    // An empty answer becomes S. N is refused when the first row of the grid, in the order shown,
    // has a service date; this is not tested on loading, because the grid is filled after the
    // checks.
    case 12: {
        QString t = mayus();
        if (t.isEmpty()) {
            t = S("S");
            pPon(12, t);
        }
        if (t != S("S") && t != S("N")) {
            falla("Debe ser S -> Si ó N -> No");
        } else if (!carga && t == S("N") && elGrid->fModelo()->fNumFilas() > 0 &&
                   !elGrid->fModelo()->fTexto(elGrid->fModelo()->fFilasOrdenadas().value(0), 0).isEmpty()) {
            falla("No puede asignar a esta ficha el calificativo de No madre porque tiene crías introducidas");
        }
        break;
    }
    case 13: {
        const QString t = mayus();
        if (!t.isEmpty() && !fecha(t)) falla("Formato de Fecha Incorrecto");
        break;
    }
    // An unknown code is refused here, unlike the breed, and the name is cut to 29 characters.
    case 19:
    case 20: {
        const QString t = mayus();
        QLabel* destino = Index == 19 ? lblRazaTra : lblTipoAinimal;
        if (t.isEmpty()) {
            destino->clear();
            break;
        }
        if (!fNombre(Index == 19 ? "RazaTra" : "TipoAnimal", t, destino, 29))
            falla(Index == 19 ? "Raza de Trabajo no Existe" : "Tipo de Animal no Existe");
        break;
    }
    default:
        break;
    }
    // The focus returns to the field only on saving. A locked field could not take it, hence the
    // isEnabled test.
    if (v.pMuestra() && Tipo == QLatin1String("Actua") && campo->isEnabled()) campo->setFocus(Qt::OtherFocusReason);
}

// Fills a new card from the census record of the code in field 0; false when fDatosCenso fails,
// which LPVerifCampo turns into a refusal. The names come with the record, so no further look-up
// is made.
bool frmMadres::pCargaDatosCenso() {
    clsDatosCenso d;
    if (!fDatosCenso(fT(0), d)) return false;
    pPon(1, d.fechaNac);
    // Breed, origin and pen are emptied first, so that a census record lacking one of them does
    // not leave the value of a code tried before.
    for (int i : {3, 6, 7}) pPon(i, QString());
    for (QLabel* l : {lblRaza, lblProce, lblLote}) l->clear();
    if (!d.raza.isEmpty()) {
        pPon(3, d.raza);
        lblRaza->setText(d.nombreRaza);
    }
    // An empty census value leaves what the card already has in this field, as with the entry
    // guide and the short number below.
    if (!d.fechaAlta.isEmpty()) pPon(4, d.fechaAlta);
    if (!d.guiaAlta.isEmpty()) pPon(5, d.guiaAlta);
    if (!d.numAbre.isEmpty()) pPon(2, d.numAbre);
    if (!d.lote.isEmpty()) {
        pPon(7, d.lote);
        lblLote->setText(d.nombreLote);
    }
    if (!d.procedencia.isEmpty()) {
        pPon(6, d.procedencia);
        lblProce->setText(d.nombreProcedencia);
    }
    pPon(11, d.sexo);
    Label5->setVisible(d.sexo.toUpper() != S("H"));
    return true;
}

// Prepares the look-up of a field by setting SQLAyuda, TablaAyuda and TipoHelp, and answers false,
// with none of them changed, for a field that has no look-up. Field 0 uses a query limited to the
// working farm.
bool frmMadres::fAyudaCampo(int Index) {
    static const QHash<int, const char*> tablas{
        {3, "Razas"}, {6, "Procedencias"}, {7, "Lotes"}, {19, "RazaTra"}, {20, "TipoAnimal"}};
    if (Index == 0) {
        SQLAyuda = fSqlAyudaMadres(fFarm());
        TablaAyuda = S("Ganado");
        TipoHelp = 5;
        return true;
    }
    if (!tablas.contains(Index)) return false;
    TablaAyuda = S(tablas.value(Index));
    // the look-up reads every row of the table
    SQLAyuda = TablaAyuda;
    TipoHelp = 2;
    return true;
}

// pBotonMadres gets saving, deleting and printing as callbacks. The table pointer is fetched on
// each press rather than kept, because pGraba opens m_tabla again after a save.
void frmMadres::LPBoton(int Index) {
    pBotonMadres(this, m_ayudas.get(), Index,
                 {[this] { pGraba(); }, [this] { pBorra(); }, [this] { pImprimeFichaMadre(); }, m_tabla.get(), UltimoCampo});
}

// Saves the card in steps that stop at the first failure: the checks, then fGraba with the fields
// and both date lists. Only after a successful save is the caller refreshed and the table opened
// again.
void frmMadres::pGraba() {
    for (int i = 0; i <= UltimoVerificado; ++i) {
        bool ack = true;
        LPVerifCampo(S("Actua"), i, ack);
        if (!ack) return;
    }
    clsFicha f;
    // Added in field order, so campos[i] is the text of Campo[i] and campos.value(0) is the dam's
    // code.
    for (int i = 0; i < NumCampos; ++i) f.campos << fT(i);
    f.nueva = fTieneBit(Tag, EstadoTag::Alta);
    f.primas = fLista(cmbPrimas);
    f.saneamientos = fLista(cmbSanea);
    QString error;
    clsErrorBD errorBD;
    if (!fGraba(f, error, errorBD)) {
        // An empty text means the failure came from the database and its details are in errorBD;
        // otherwise fGraba has given a reason that can be shown as it is.
        if (error.isEmpty()) pMensajeErrorBD(errorBD, S("Maestro de Madres"));
        else fMuestraMensaje(error, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
        return;
    }
    pRefrescaLlamador();
    clsErrorBD leida;
    // A stored card is opened again under its code, so that m_tabla follows what was just saved;
    // after a new dam an empty code is passed, as the card goes on to the next entry.
    fAbreFichaMadres(m_tabla, f.nueva ? QString() : f.campos.value(0), leida);
    if (f.nueva) {
        LPIniciaTodo();
        Campo[0]->setFocus(Qt::OtherFocusReason);
    }
}

// Deletes the stored dam after a confirmation. When fBorra fails its reason is shown and the card
// stays open; otherwise the caller is refreshed first and the window closed last.
void frmMadres::pBorra() {
    if (Fondo && !Fondo->isEnabled()) return;
    // a new card shows no stored dam: there is nothing to delete
    if (fTieneBit(Tag, EstadoTag::Alta)) return;
    if (fMuestraMensaje(S(" ¿Desea Borrar esta Ficha ? "), S("ERROR"), Icono::Aviso, QString(), QString(),
                        Boton::SiNo) != Boton::Si)
        return;
    QString error;
    if (!fBorra(fT(0), error)) {
        fMuestraMensaje(error, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
        return;
    }
    pRefrescaLlamador();
    fMarco()->close();
}

// The list that opened the card shows the dam as saved (or no longer, once deleted).
void frmMadres::pRefrescaLlamador() {
    if (!leLlaman) return;
    // The cast gives null both for a caller that has gone and for one of another class, and then
    // there is nothing to refresh.
    if (auto* lista = qobject_cast<clsVentanaDatos*>(fForm.data())) lista->pActualizaGrid();
}

// Builds the task panel. The icons are taken by their position in imagenes, so an entry inserted
// in the middle would shift the pictures of the links.
void frmMadres::pCreaPanelFicha() {
    static const char* const imagenes[] = {"applications_16", "FicCenso", "DOCCOMPRA_16", "MDF_NDF_DBFILES",
                                           "BORRAR_16",       "PRINT_16", "Razas",        "REFBARH",
                                           "Claves",          "DOLLAR",   "situacion"};
    QVector<QIcon> iconos;
    for (const char* i : imagenes) iconos << fIconoRecurso(S(i));
    TaskPanel->pBorra();
    TaskPanel->pColores(QColor(207, 225, 248), Qt::white, QColor(112, 135, 169));
    int g = TaskPanel->fAnadeGrupo(S("Opciones"), S("Opciones"));
    TaskPanel->fAnadeEnlace(g, S("Ir Ficha de Censo"), iconos[1]);
    // The group number is kept because pHabilitaPartos needs it to reach the three links.
    m_grupoAcciones = TaskPanel->fAnadeGrupo(S("Acciones"), S("Acciones"));
    TaskPanel->fAnadeEnlace(m_grupoAcciones, S("Nueva Fecundación "), iconos[2]);
    TaskPanel->fAnadeEnlace(m_grupoAcciones, S("Modificar Fecundación"), iconos[3]);
    TaskPanel->fAnadeEnlace(m_grupoAcciones, S("Borrar Fecundación"), iconos[4]);
    g = TaskPanel->fAnadeGrupo(S("Imagen"), S("Imagen"));
    TaskPanel->fAnadeControl(g, PicImagen);
    PicImagen->setAutoFillBackground(true);
    QPalette p = PicImagen->palette();
    // The picture's box is painted in the group's colour, so that no frame of another colour shows
    // around it.
    p.setColor(QPalette::Window, TaskPanel->fColorGrupo());
    PicImagen->setPalette(p);
    // Group 0, item 1 is the link to the history window, offered only if that window is
    // registered.
    TaskPanel->pHabilitaEnlace(0, 1, clsRegistroVentanas::fRegistrada(S("frmHistor")));
    pHabilitaPartos();
}

// The services and calvings are kept in the calving window: its links are offered once it is
// installed.
void frmMadres::pHabilitaPartos() {
    // A negative number means the group has not been created, so there are no links to switch.
    if (m_grupoAcciones < 0) return;
    const bool hay = clsRegistroVentanas::fRegistrada(S("frmPartos"));
    for (int i = 1; i <= 3; ++i) TaskPanel->pHabilitaEnlace(m_grupoAcciones, i, hay);
}

// Carries out a panel link, with group and item counted from 1. Changing and deleting a service
// both open the calvings window on the chosen row, where the work itself is done.
void frmMadres::pAccionPanel(int grupo, int item) {
    if (grupo == Opciones && item == 1) {
        fAbreVentanaRegistrada(S("frmHistor"), fSeleccionFichaHistorico(fT(0).trimmed()), this);
        return;
    }
    if (grupo != Acciones) return;
    if (item == 1) {
        pAbrePartos(-1);
        return;
    }
    if ((item == 2 || item == 3) && elGrid->fModelo()->fNumFilas() > 0) {
        int fila = elGrid->fFilaActual();
        // With no row chosen the first one in the order shown is taken. The default of -1 must not
        // go on to pAbrePartos, which would read it as a new service; the next test stops it.
        if (fila < 0) fila = elGrid->fModelo()->fFilasOrdenadas().value(0, -1);
        if (fila >= 0) pAbrePartos(fila);
    }
}

// Opens the calvings window on the service in row fila, or on a new service when fila is negative.
// The request carries the dam's code and this card as the caller; nothing happens if the window is
// not registered.
void frmMadres::pAbrePartos(int fila) {
    if (!clsRegistroVentanas::fRegistrada(S("frmPartos"))) return;
    clsPeticionVentana p;
    p.ventana = S("frmPartos");
    p.laMadre = fT(0);
    p.leLlaman = true;
    p.fForm = this;
    if (fila < 0) {
        p.ElCodigo = fSeleccionServicioNuevo();
    } else {
        const QDate servicio = fFechaDeValor(elGrid->fModelo()->fValor(fila, 0));
        // A date that fFechaPuesta does not accept as set gives an empty LaFecha, while the
        // selection below still uses the value exactly as the grid holds it, so that the row can
        // be found.
        const QDate puesta = fFechaPuesta(servicio);
        p.LaFecha = puesta.isValid() ? puesta.toString(S("dd/MM/yyyy")) : QString();
        p.ElCodigo = fSeleccionServicio(fT(0), servicio);
    }
    QObject* o = clsRegistroVentanas::fCrea(p);
    // Nothing could be created, so there is no window to watch or show.
    if (!o) return;
    // a saved or deleted service shows at once
    connect(o, &QObject::destroyed, this, [this] { pActualizaGrid(); });
    // A data window is shown through its own pMuestra; any other widget simply with show().
    if (auto* v = qobject_cast<clsVentanaDatos*>(o)) v->pMuestra();
    else if (auto* w = qobject_cast<QWidget*>(o)) w->show();
}

void frmMadres::pCargaImagenMadre(const QString& ruta) {
    QImageReader lector(ruta);
    const QImage imagen = lector.read();
    // A file that cannot be read as a picture leaves the panel as it was.
    if (imagen.isNull() || imagen.width() <= 0) return;
    // the picture scaled to the width of Imagen, as a whole percentage of its own width
    const int porcentaje = qMax(1, Imagen->width() * 100 / imagen.width());
    // Whole percentages round down: with Imagen 180 pixels wide, a picture of 640 x 480 gets 28
    // per cent and becomes 179 x 134. The qMax above keeps a very wide picture from falling to 0
    // per cent. Both sides use the same percentage, so the proportions hold although scaled() is
    // told to ignore them.
    const QSize tamano(imagen.width() * porcentaje / 100, imagen.height() * porcentaje / 100);
    Imagen->setPixmap(QPixmap::fromImage(imagen.scaled(tamano, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    // Label and box take the height of the picture, so the panel group fits it.
    Imagen->setFixedHeight(tamano.height());
    PicImagen->setFixedHeight(tamano.height());
}

// Prints the card through LFicMadres. Only the code and the farm go into the formula, so changes
// typed but not yet saved are not passed to the report.
void frmMadres::pImprimeFichaMadre() {
    clsCrystal11 informe;
    informe.mListado = fCarpetaPrograma().trimmed() + S("\\LFicMadres.RPT");
    QString titular, oficial;
    pTitularExplotacion(fFarm(), titular, oficial);
    informe.mFormula = S("{CabMadres.Codigo} = ") + fEntreComillas(fT(0).trimmed()) + S(" AND {CabMadres.IdExp} = ") +
                       fEntreComillas(fFarm());
    informe.mNomSubInf1 = S("Saneamientos - 01");
    // The sanitation subreport gets the same condition, which keeps it to this dam and this farm.
    informe.mFormulaSubR1 = informe.mFormula;
    informe.pExportaPDF(mRutaExporta);
    fSacaListado([&](QString& error) {
        // Names and values are matched by position, so the two lists must keep the same order:
        // farm name, official code, holder.
        return informe.fnCRView({S("Explotcion"), S("CodigoExp"), S("Responsable")},
                                {gConfiguracion().NombreExplotacion.trimmed(), oficial, titular}, error);
    });
}
