/*
 * Implements the record windows of organic fertilisers, biocides, products, application centres
 * and land plots on the base clsFichaCatalogo. Each window passes the base a definition with its
 * table, fields, limits and saving options, and those that need more override hooks:
 * pVerificaPropio to check a field, fGuardaFila to save, pIniciaExtra and pCargaExtra to reset and
 * fill the extra controls. Check boxes and radio buttons keep their values in hidden text fields,
 * through which they are loaded and saved like other columns. Fields are reached by position in
 * Campo, so the enums must follow the order of the definitions. pRegistraMaestrosRegistros offers
 * the windows by name.
 */
#include "registers/ui/frmMaestrosRegistros.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTabBar>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/DBAccess.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "framework/ConsultasCatalogo.h"
#include "framework/RutinasForm.h"
#include "framework/ui/Formularios.h"
#include "masters/Comprobaciones.h"
#include "masters/Fichas.h"
#include "platform/clsConexionBD.h"
#include "registers/MaestrosRegistros.h"
#include "reports/clsCrystal11.h"
#include "platform/TextoFuente.h"

namespace {

clsDefCampo fCampo(const char* columna, const char* etiqueta, int max, bool obligatorio = false) {
    // A null column gives an empty column name. The two total capacities of the centres use it, as
    // they are worked out on screen and belong to no column.
    return fDefCampo(columna ? S(columna) : QString(), S(etiqueta), max, obligatorio);
}
clsDefCampo fOculto(clsDefCampo c) {
    c.oculto = true;
    return c;
}
clsDefCampo fBloqueado(clsDefCampo c) {
    c.soloLectura = true;
    return c;
}

// The record windows of a code and a description share everything but their texts.
clsDefFicha fFichaCodigo(const char* ventana, const char* caption, const char* titulo, const char* comentario,
                         const char* tabla, const char* listado, long ancho, long alto) {
    // The definition takes the height before the width, the reverse of this function's parameters:
    // the organic fertilisers pass 5250 and 3000, and these arrive here as 3000 and 5250. The
    // title goes in twice, the second time after the listing.
    clsDefFicha d(S(ventana), S(caption), S(titulo), S(comentario), S(tabla), S(listado), S(titulo), alto, ancho);
    // The default for these windows; products change it to Libre and the land plots to Propio.
    d.codigoVacio = clsDefFicha::CodigoVacio::Obligatorio;
    // a typed code is upper-cased and refused when it exists on saving too (F4 in the field)
    d.codigoSiempre = true;
    d.saltaDeshabilitados = true;
    d.focoAlFallar = true;
    return d;
}

// The windows of a code and a required description (40), whose save replaces the row whole.
clsDefFicha fFichaDescripcion(const char* ventana, const char* caption, const char* titulo, const char* comentario,
                              const char* tabla, const char* listado, long ancho, long alto, const char* etiquetaCodigo,
                              int maxCodigo, const char* etiquetaDescripcion) {
    clsDefFicha d = fFichaCodigo(ventana, caption, titulo, comentario, tabla, listado, ancho, alto);
    d.campos << fCampo("Codigo", etiquetaCodigo, maxCodigo) << fCampo("Descripcion", etiquetaDescripcion, 40, true);
    d.reemplaza = true;
    return d;
}

// A number of a field: empty is 0, otherwise it must read as a number, shown in the format.
bool fNumeroCampo(QLineEdit* c, const QString& formato) {
    if (c->text().trimmed().isEmpty()) c->setText(S("0"));
    double v = 0;
    if (!fNumeroTecleado(c->text().trimmed(), v)) return false;
    // the thousands marks of the format must not cut the value the field holds
    const QString texto = fFormatoNumero(v, formato);
    // setText cuts a text at the box's limit. With a limit of 4, a typed 1234 becomes five
    // characters once it has its thousands mark and would lose its last digit, so the limit grows
    // to 5. It is not lowered again here.
    if (texto.size() > c->maxLength()) c->setMaxLength(static_cast<int>(texto.size()));
    c->setText(texto);
    return true;
}

const char* const kAditivo = "S/N|SELECCIONE SI ES ADITIVO|S|SI |N|NO |";
}  // namespace

// ---- organic fertilisers, biocides ----

frmAbOrganico::frmAbOrganico(QWidget* parent) : clsFichaCatalogo(fDefinicion(), parent) {}

clsDefFicha frmAbOrganico::fDefinicion() {
    return fFichaDescripcion("frmAbOrganico", "Abonos Orgánicos", "Mantenimiento de Abonos Orgánicos",
                             "Introduzca los Datos los Abonos orgánicos", "AbOrganico", "LAbonoOrg", 5250, 3000,
                             "Código...............:", 4, "Descripción........:");
}

frmBiocida::frmBiocida(QWidget* parent) : clsFichaCatalogo(fDefinicion(), parent) {}

clsDefFicha frmBiocida::fDefinicion() {
    // The registration number takes up to 20 characters, the same limit as the code filter of the
    // biocide consultation, so a code entered here can be typed whole there.
    return fFichaDescripcion("frmBiocida", "Biocidas", "Mantenimiento de Biocidas",
                             "Introduzca los Datos de los Biocidas", "Biocida", "LBiocida", 5625, 2880,
                             "Nº de Registro...............:", 20, "Nombre Comercial.........:");
}

// ---- products ----

frmProduCondi::frmProduCondi(QWidget* parent) : clsFichaCatalogo(fDefinicion(), parent) {}

clsDefFicha frmProduCondi::fDefinicion() {
    clsDefFicha d = fFichaCodigo("frmProduCondi", "Productos", "Mantenimiento de Productos",
                                 "Introduzca los Datos de los Productos", "Producto", "LProduCondi", 5355, 3705);
    // An empty code is allowed because one is proposed for it; LPVerifCampo remembers the proposal
    // and the save may still replace it.
    d.codigoVacio = clsDefFicha::CodigoVacio::Libre;
    // pVerificaPropio addresses these fields by plain number: 2 is the additive mark and 3 the
    // authorisation number. A field inserted before them would move its checks to the wrong boxes.
    d.campos << fCampo("Codigo", "Código................:", 4) << fCampo("Descripcion", "Descripción........:", 40, true)
             << fCampo("Aditivo", "Aditivo................:", 40)
             // no more than its column holds (30): a longer number could not be saved
             << fCampo("NumAutorizacion", "Nº Autorizacion..:", 30) << fCampo("Observaciones", "Observaciones...:", 100);
    d.conDataMov = true;
    d.reemplaza = true;
    return d;
}

// A proposal belongs to one record. Kept for the next, it could make a code typed by the user pass
// for a proposed one and skip its check.
void frmProduCondi::pIniciaExtra() { m_propuesto.clear(); }

bool frmProduCondi::fPropuesto() const {
    // The code counts as proposed only while the box still holds it. If 0012 was proposed and the
    // user types 0015 over it, the result is false and the code gets the normal check.
    return !m_propuesto.isEmpty() && Campo[0]->text().trimmed() == m_propuesto;
}

void frmProduCondi::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    // a proposed code that another user took meanwhile is not refused: the save proposes the next
    if (Index == 0 && fPropuesto() && Campo[0]->isEnabled()) {
        Ack = true;
        return;
    }
    // Noted before the base check, since that check can fill the box in. If the box was empty and
    // is accepted, what it holds afterwards is taken as the proposal; if it is still empty,
    // m_propuesto stays empty and fPropuesto answers false.
    const bool vacio = Index == 0 && Campo[0]->isEnabled() && Campo[0]->text().trimmed().isEmpty();
    clsFichaCatalogo::LPVerifCampo(Tipo, Index, Ack);
    if (vacio && Ack) m_propuesto = Campo[0]->text().trimmed();
}

void frmProduCondi::pVerificaPropio(const QString& Tipo, int Index, bool& Ack) {
    if (!Ack) return;
    if (Index == 2) {
        QString t = fTexto(2).trimmed().toUpper();
        // An empty additive mark counts as N, and a small s or n is turned into a capital before
        // the comparison, so the row stores the capital letter.
        if (t.isEmpty()) t = S("N");
        pPonTexto(2, t);
        QStringList pares;
        bool valido = false;
        // The loop goes on after a match because it also gathers the texts of the options for the
        // error message.
        for (const auto& o : fOpcionesCampo(S(kAditivo))) {
            valido = valido || o.first == t;
            pares << o.first + S("=") + o.second;
        }
        if (!valido) {
            pFalla(Tipo, Index, S("Debe ser : ") + pares.join(S(" ó ")), Ack);
            return;
        }
        if (t == QLatin1String("S")) {
            // The box is enabled before it is given the focus, as a disabled one cannot take it.
            // The focus moves only when the mark has just been left; a check made for another
            // reason leaves the cursor where it is.
            Campo[3]->setEnabled(true);
            if (Tipo == QLatin1String("LostFocus")) Campo[3]->setFocus(Qt::OtherFocusReason);
        } else {
            // A product that is no additive keeps no authorisation number: one typed earlier is
            // wiped, and the box is closed until the mark is S again.
            Campo[3]->clear();
            Campo[3]->setEnabled(false);
        }
        return;
    }
    // The number is required only beside an S. The mark is read again from its own box, since this
    // check can run apart from the one for field 2.
    if (Index == 3 && fTexto(2).trimmed().toUpper() == QLatin1String("S") && fTexto(3).trimmed().isEmpty())
        pFalla(Tipo, Index, S("Este campo no puede ser vacio"), Ack);
}

bool frmProduCondi::fGuardaFila(const QStringList& columnas, const QVariantList& valores, bool nuevo, int& error,
                                QString& descripcion) {
    QString codigo;
    // a new row replaces none: after a delete the window's selection still names the code
    // deleted, which another user may have given to a product of theirs meanwhile
    if (!fGuardaProducto(nuevo ? QString() : ElCodigo, fPropuesto(), columnas, valores, codigo, error, descripcion))
        return false;
    // The stored code can differ from the one proposed if another user took that meanwhile, so the
    // box shows what was really saved. After a failed save the box is left alone.
    pPonTexto(0, codigo);
    return true;
}

// ---- application centres ----

namespace {
// The positions follow the list in fDefinicion one by one. kBN5 and kDN5 are set four past their
// first, which reserves five places: kBN1 is 23, kBN5 is 27, kTotalBalsas is 28 and kNumDepo is
// 29. A field added to the list needs its name at the same place here.
enum {
    kCodigo, kNombre, kAbrePostal, kDireccion, kNumero, kCodPos, kLocalidad, kSubCodPos, kProvincia, kTelefono,
    kCIF, kResponsable, kEMail, kClasico, kBandas, kInyeccion, kParcela, kPoligono, kCodPosUbi, kSubCodPosUbi,
    kMunicipiUbi, kProvinciaUbi, kNumBalsas, kBN1, kBN5 = kBN1 + 4, kTotalBalsas, kNumDepo, kDN1, kDN5 = kDN1 + 4,
    kTotalDepositos, kCamposCentro
};
const QString kFormatoCentro = QStringLiteral("##,##0");
}  // namespace

frmCentros::frmCentros(QWidget* parent) : clsFichaCatalogo(fDefinicion(), parent) {
    pColoca();
    // One flag serves both postcodes. A change of text in either sets it, whether typed or put in
    // by code, and pVerificaPropio uses it to decide whether to ask for a search.
    for (int i : {kCodPos, kCodPosUbi})
        connect(Campo[i], &QLineEdit::textChanged, this, [this] { m_codPosCambiado = true; });
    for (int i : {kTotalBalsas, kTotalDepositos}) {
        // The totals come from pTotales, so they can neither be typed in nor reached with Tab or
        // the mouse.
        Campo[i]->setReadOnly(true);
        Campo[i]->setFocusPolicy(Qt::NoFocus);
    }
    // Enter or Down in the e-mail goes on to the second page; Up in the pools back to the first
    Campo[kEMail]->installEventFilter(this);
    Campo[kNumBalsas]->installEventFilter(this);
    Campo[kBN1]->installEventFilter(this);
    // The tab bar is watched so that a click is caught before the page changes, while the field
    // being left can still be checked.
    TabControl->tabBar()->installEventFilter(this);
}

clsDefFicha frmCentros::fDefinicion() {
    clsDefFicha d = fFichaCodigo("frmCentros", "Centro de Aplicaciones de Deyecciones Ganaderas",
                                 "Mantenimiento de Centro de Aplicaciones",
                                 "Introduzca los datos de los Centro de Aplicaciones ", "CentrosApli", "LCentros", 7950,
                                 8220);
    d.conImprimir = true;
    // every field is placed on its page by the window itself
    QVector<clsDefCampo> c = {
        fCampo("Codigo", "Código........................:", 4),
        fCampo("Nombre", "Nombre.......................:", 40),
        fConAyuda(fCampo("AbrePostal", "Dirección....................:", 2), "AbrePost", "AbrePost"),
        // no more than its column holds (50): a longer street could not be saved
        fCampo("Direccion", "", 50),
        fCampo("Numero", "", 4),
        fConAyuda(fCampo("CodPos", "Código Postal..............:", 12), fConsultaAyudaCodPos(S("ES")),
                  S("CodPos")),
        // the towns and provinces the postcodes fill in are held whole (their columns' 50): a
        // field's limit would cut what is put in it, and the row would be stored cut
        fBloqueado(fCampo("Localidad", "", 50)),
        fOculto(fCampo("SubCodPos", "", 1)),
        fBloqueado(fCampo("Provincia", "Provincia.....................:", 50)),
        fCampo("Telefono", "Teléfono......................:", 12),
        fCampo("CIF", "CIF/NIF.......................:", 11, true),
        fCampo("Responsable", "Responsable..............:", 40),
        fCampo("EMail", "E-Mail..........................:", 40),
        fOculto(fCampo("Clasico", "", 1)),
        fOculto(fCampo("Bandas", "", 1)),
        fOculto(fCampo("Inyeccion", "", 1)),
        fCampo("Parcela", "Parcela.......................:", 10),
        fCampo("Poligono", "Polígono......:", 10),
        fConAyuda(fCampo("CodPosUbi", "Código Postal..............:", 12), fConsultaAyudaCodPos(S("ES")),
                  S("CodPos")),
        fOculto(fCampo("SubCodPosUbi", "", 1)),
        fBloqueado(fCampo("MunicipiUbi", "", 50)),
        fBloqueado(fCampo("ProvinciaUbi", "Provincia.....................:", 50)),
        fCampo("NumBalsas", "Balsas....:", 0),
    };
    // The pools and tanks are numbered from 1 to 5 in both column and label, so BN1 lands on kBN1
    // and BN5 on kBN5. The temporary byte arrays last until the end of the statement, by which
    // time fCampo has used their pointers.
    for (int i = 1; i <= 5; ++i)
        c << fCampo(QStringLiteral("BN%1").arg(i).toLatin1().constData(),
                    QStringLiteral("Nº %1: m3..:").arg(i).toUtf8().constData(), i == 1 ? 0 : 4);
    c << fCampo(nullptr, "Capacidad Total (m3)", 0) << fCampo("NumDepo", "Depósitos", 0);
    for (int i = 1; i <= 5; ++i)
        c << fCampo(QStringLiteral("DN%1").arg(i).toLatin1().constData(),
                    QStringLiteral("Nº %1: m3..:").arg(i).toUtf8().constData(), i == 1 ? 0 : 4);
    c << fCampo(nullptr, "Capacidad Total (m3)", 0);
    // Everything starts hidden, and pColoca shows what it places on a page. The fields it does not
    // place, the sub-codes of the postcodes and the three application systems, stay out of sight
    // but still carry their values.
    for (clsDefCampo& f : c) f.oculto = true;
    d.campos = c;
    return d;
}

void frmCentros::pColoca() {
    TabControl = new QTabWidget;
    TabControl->setObjectName(S("TabControl"));
    pAnadeDebajo(TabControl);
    auto* pagina0 = new QWidget;
    auto* pagina1 = new QWidget;
    TabControl->addTab(pagina0, S("Datos Generales"));
    TabControl->addTab(pagina1, S("Capacidad y Sistema"));
    // Puts a field and its label on row r and up to two more boxes beside it, where -1 stands for
    // none. The extra boxes come without their labels: the abbreviation, the street and the number
    // share the one label "Dirección".
    const auto fila = [this](QGridLayout* g, int r, int campo, int junto = -1, int junto2 = -1) {
        Label[campo]->setVisible(true);
        Campo[campo]->setVisible(true);
        g->addWidget(Label[campo], r, 0);
        g->addWidget(Campo[campo], r, 1);
        if (junto >= 0) {
            Campo[junto]->setVisible(true);
            g->addWidget(Campo[junto], r, 2);
        }
        if (junto2 >= 0) {
            Campo[junto2]->setVisible(true);
            g->addWidget(Campo[junto2], r, 3);
        }
    };
    auto* v0 = new QVBoxLayout(pagina0);
    auto* gCodigo = new QGridLayout;
    fila(gCodigo, 0, kCodigo);
    v0->addLayout(gCodigo);
    auto* centro = new QGroupBox(S("Centro de  Aplicación"), pagina0);
    auto* gc = new QGridLayout(centro);
    fila(gc, 0, kNombre);
    fila(gc, 1, kAbrePostal, kDireccion, kNumero);
    fila(gc, 2, kCodPos, kLocalidad);
    fila(gc, 3, kProvincia);
    v0->addWidget(centro);
    auto* responsable = new QGroupBox(S("Datos del Responsable"), pagina0);
    auto* gr = new QGridLayout(responsable);
    fila(gr, 0, kTelefono);
    fila(gr, 1, kCIF);
    fila(gr, 2, kResponsable);
    fila(gr, 3, kEMail);
    v0->addWidget(responsable);
    auto* ubicacion = new QGroupBox(S("Ubicación del Centro de aplicación de Deyecciones Ganaderas"), pagina0);
    auto* gu = new QGridLayout(ubicacion);
    fila(gu, 0, kParcela);
    fila(gu, 1, kPoligono);
    fila(gu, 2, kCodPosUbi, kMunicipiUbi);
    fila(gu, 3, kProvinciaUbi);
    v0->addWidget(ubicacion);
    v0->addStretch(1);

    auto* v1 = new QVBoxLayout(pagina1);
    auto* capacidad = new QGroupBox(S("2-A.- Capacidad de almacenamiento de excretas."), pagina1);
    auto* ga = new QGridLayout(capacidad);
    for (int i = kNumBalsas; i <= kTotalBalsas; ++i) fila(ga, i - kNumBalsas, i);
    // The tanks reuse the rows of the pools in the next two columns: the counts share row 0, the
    // five capacities rows 1 to 5 and the totals row 6.
    for (int i = kNumDepo; i <= kTotalDepositos; ++i) {
        Label[i]->setVisible(true);
        Campo[i]->setVisible(true);
        ga->addWidget(Label[i], i - kNumDepo, 2);
        ga->addWidget(Campo[i], i - kNumDepo, 3);
    }
    for (int i = kNumBalsas; i <= kTotalDepositos; ++i) Campo[i]->setAlignment(Qt::AlignRight);
    v1->addWidget(capacidad);
    std::array<QCheckBox*, 3> casillas{};
    // The boxes write to kClasico and the two positions after it, so those three must stay
    // together and in the order in which casillas is unpacked below.
    QGroupBox* sistema = fGrupoSistemas(this, S("2-B.- Sistema de aplicación"), S("Inyección"), kClasico, casillas);
    sistema->setParent(pagina1);
    chkClasico = casillas[0];
    chkBandas = casillas[1];
    chkInyecc = casillas[2];
    v1->addWidget(sistema);
    v1->addStretch(1);
    // the fields moved onto their pages: Tab goes through them in their order again
    pCierraCampos();
    connect(TabControl, &QTabWidget::currentChanged, this, [this](int p) {
        // A page change normally sends the focus to the page's first field; m_activando holds that
        // back while the code itself turns the page and wants the focus elsewhere.
        if (!m_activando) pPagina(p);
    });

}

void frmCentros::pCarga() {
    clsFichaCatalogo::pCarga();
    TabControl->setCurrentIndex(0);
    // Cleared after the window has gone to its first page, so from here on a page change places
    // the focus.
    m_activando = false;
}

namespace {
// The field a page opens at.
int fPrimeroDePagina(const QVector<QLineEdit*>& Campo, int pagina) {
    // A disabled box cannot take the focus, so page 0 opens at the name when the code is closed,
    // and page 1 at the first pool when the number of pools is closed.
    return pagina == 0 ? (Campo[kCodigo]->isEnabled() ? kCodigo : kNombre)
                       : (Campo[kNumBalsas]->isEnabled() ? kNumBalsas : kBN1);
}
}  // namespace

void frmCentros::pPagina(int pagina) { Campo[fPrimeroDePagina(Campo, pagina)]->setFocus(Qt::OtherFocusReason); }

void frmCentros::pCambiaPagina(int pagina) {
    if (pagina < 0 || pagina == TabControl->currentIndex()) return;
    const int i = fIndiceCampo(QApplication::focusWidget());
    // The field being left is checked only when moving forward in Tab order. From the e-mail to
    // page 1 it is checked, and a refusal keeps both page and focus; from a pool back to page 0
    // the target comes earlier, so the user can go back with an unfinished value.
    if (i >= 0 && Campo[i]->isEnabled() && fPosicionTab(fPrimeroDePagina(Campo, pagina)) >= fPosicionTab(i)) {
        bool ack = true;
        LPVerifCampo(S("LostFocus"), i, ack);
        if (!ack) {
            Campo[i]->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    // out of the field before its page hides: the field is not left a second time
    if (i >= 0) TabControl->tabBar()->setFocus(Qt::OtherFocusReason);
    TabControl->setCurrentIndex(pagina);
}

bool frmCentros::eventFilter(QObject* obj, QEvent* ev) {
    // The click is consumed, so the tab bar does not turn the page by itself and a refused field
    // keeps its page in front. Clicks on the current tab or beside the tabs go on to the base.
    if (obj == TabControl->tabBar() && ev->type() == QEvent::MouseButtonPress) {
        const int pagina = TabControl->tabBar()->tabAt(static_cast<QMouseEvent*>(ev)->position().toPoint());
        if (pagina >= 0 && pagina != TabControl->currentIndex()) {
            pCambiaPagina(pagina);
            return true;
        }
    }
    if (ev->type() == QEvent::KeyPress) {
        const int clave = static_cast<QKeyEvent*>(ev)->key();
        const bool adelante = clave == Qt::Key_Return || clave == Qt::Key_Enter || clave == Qt::Key_Down;
        if (obj == Campo[kEMail] && adelante) {
            pCambiaPagina(1);
            return true;
        }
        // Up goes back only from the field that opens the page: the number of pools or, when that
        // is disabled, the first pool.
        if ((obj == Campo[kNumBalsas] || (obj == Campo[kBN1] && !Campo[kNumBalsas]->isEnabled())) &&
            clave == Qt::Key_Up) {
            // straight to the e-mail, not through the page's first field
            m_activando = true;
            TabControl->setCurrentIndex(0);
            m_activando = false;
            Campo[kEMail]->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return clsFichaCatalogo::eventFilter(obj, ev);
}

void frmCentros::pIniciaExtra() {
    // The check boxes write to their hidden fields on clicked, which setChecked does not emit, so
    // clearing them here puts no N into the record.
    for (QCheckBox* c : {chkClasico, chkBandas, chkInyecc}) c->setChecked(false);
    m_codPosCambiado = false;
}

void frmCentros::pCargaExtra() {
    pMarcaSistemas(this, kClasico, {chkClasico, chkBandas, chkInyecc});
}

void frmCentros::pTotales() {
    double balsas = 0, depositos = 0;
    // Adds the five capacities and leaves out the number of pools in kNumBalsas: capacities of 100
    // and 250 with the rest empty or 0 give 350. The sums are taken afresh from the boxes, so they
    // do not drift after corrections.
    for (int i = kBN1; i <= kBN5; ++i) balsas += fValorNumero(fTexto(i));
    for (int i = kDN1; i <= kDN5; ++i) depositos += fValorNumero(fTexto(i));
    pPonTexto(kTotalBalsas, fFormatoNumero(balsas, kFormatoCentro));
    pPonTexto(kTotalDepositos, fFormatoNumero(depositos, kFormatoCentro));
}

void frmCentros::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    clsFichaCatalogo::LPVerifCampo(Tipo, Index, Ack);
    // an empty code brings its page to the front, with the focus in it
    if (!Ack && Index == kCodigo && fTexto(kCodigo).trimmed().isEmpty() && TabControl->currentIndex() != 0) {
        // The tab bar takes the focus first, so no field loses it when its page hides. The page
        // change then calls pPagina, which puts the focus in the code if that is enabled.
        TabControl->tabBar()->setFocus(Qt::OtherFocusReason);
        TabControl->setCurrentIndex(0);
    }
}

void frmCentros::pVerificaPropio(const QString& Tipo, int Index, bool& Ack) {
    if (!Ack) return;
    switch (Index) {
    case kAbrePostal: {
        const QString t = fTexto(kAbrePostal).toUpper();
        pPonTexto(kAbrePostal, t);
        // An empty abbreviation is accepted; only one that has been typed must exist in AbrePost.
        if (t.trimmed().isEmpty()) return;
        // abbreviations that cannot be read refuse the field with the reason, not as a wrong one
        bool hay = false;
        QString error;
        if (!fHayEnCatalogo(S("AbrePost"), t, S("Codigo"), hay, error)) pFalla(Tipo, Index, error, Ack);
        else if (!hay) pFalla(Tipo, Index, S("Abreviatura postal incorrecta"), Ack);
        return;
    }
    case kCodPos:
    case kCodPosUbi: {
        const bool ubi = Index == kCodPosUbi;
        // A search is asked for only when the box is left and a postcode has changed, so checks
        // made for other reasons do not ask for one.
        const bool buscar = Tipo == QLatin1String("LostFocus") && m_codPosCambiado;
        // One check serves both addresses; ubi picks the town, sub-code and province boxes that
        // belong to the postcode being checked.
        pVerificaCodigoPostal(Tipo, Index, ubi ? kMunicipiUbi : kLocalidad, ubi ? kSubCodPosUbi : kSubCodPos,
                              ubi ? kProvinciaUbi : kProvincia, S("ES"), buscar, Ack);
        return;
    }
    default:
        break;
    }
    // Two ranges, 22 to 27 and 29 to 34, because the calculated total of the pools lies between
    // them at 28 and is no input. An accepted number refreshes both totals at once.
    if ((Index >= kNumBalsas && Index <= kBN5) || (Index >= kNumDepo && Index <= kDN5)) {
        if (!fNumeroCampo(Campo[Index], kFormatoCentro)) {
            pFalla(Tipo, Index, S("Este dato debe ser numérico"), Ack);
            return;
        }
        pTotales();
    }
}

void frmCentros::LPBoton(int Index) {
    // Button 6 prints the centre's own report, selected by the code in the box; the other buttons
    // keep the base's behaviour.
    if (Index != 6) {
        clsFichaCatalogo::LPBoton(Index);
        return;
    }
    pImprimeFicha(S("LAnexoIC"), S("{CentrosApli.Codigo} = ") + fEntreComillas(fTexto(kCodigo).trimmed()));
}

// ---- land-availability plots ----

namespace {
// The positions follow the fields in fDefinicion. The order of Tab is a separate list, ordenTab,
// which brings tPoligono forward to follow tParcela.
enum { tNumero, tParcela, tCodPos, tMunicipio, tSubCodPos, tProvincia, tSAU, tPoligono, tTipo, tPropia };
}

frmTiposDisponibilidad::frmTiposDisponibilidad(QWidget* parent) : clsFichaCatalogo(fDefinicion(), parent) {
    Campo[tNumero]->setFocusPolicy(Qt::NoFocus);
    Campo[tSAU]->setAlignment(Qt::AlignRight);
    connect(Campo[tCodPos], &QLineEdit::textChanged, this, [this] { m_codPosCambiado = true; });
    // Builds a frame with two radio buttons whose choice is kept in the hidden field campo: valorA
    // for the first button and valorB for the second. g is a reference, so the group made here
    // ends up in m_tipo or m_propia, where pIniciaExtra finds it.
    const auto grupo = [this](const QString& titulo, const char* nombre, const char* a, const char* b,
                              QRadioButton** botones, QButtonGroup*& g, int campo, const char* valorA,
                              const char* valorB) {
        auto* caja = new QGroupBox(titulo);
        auto* h = new QHBoxLayout(caja);
        g = new QButtonGroup(caja);
        const char* const textos[2] = {a, b};
        for (int i = 0; i < 2; ++i) {
            botones[i] = new QRadioButton(S(textos[i]), caja);
            botones[i]->setObjectName(S(nombre) + S("_") + QString::number(i));
            g->addButton(botones[i], i);
            h->addWidget(botones[i]);
        }
        h->addStretch(1);
        // idClicked answers to clicks and not to setChecked, so filling the buttons from a record
        // does not write to the field. The lambda keeps the pointer botones, which stays good
        // because it points to the window's own arrays and not to locals.
        connect(g, &QButtonGroup::idClicked, this, [this, botones, campo, valorA, valorB](int) {
            pPonTexto(campo, botones[0]->isChecked() ? S(valorA) : S(valorB));
        });
        pAnadeDebajo(caja);
    };
    grupo(S(" Tipo "), "rdoTipo", "Secano", "Regadío", rdoTipo, m_tipo, tTipo, "S", "R");
    grupo(QString(), "rdoPropia", "Propia", "Cedida", rdoPropia, m_propia, tPropia, "P", "C");
}

clsDefFicha frmTiposDisponibilidad::fDefinicion() {
    clsDefFicha d = fFichaCodigo("frmTiposDisponibilidad", "Tipos de disponibilidad de superficie agricola",
                                 "Mantenimiento de Tipos de disponibilidad",
                                 "Introduzca los datos de los Tipos de disponibilidad", "TiposDisponibilidad",
                                 "LAnexoIII", 6030, 4710);
    // The user types no number: the save gives it, and fGuardaFila shows it.
    d.codigoVacio = clsDefFicha::CodigoVacio::Propio;
    d.deLaExplotacion = true;
    d.cierraTrasGuardar = true;
    d.campos << fBloqueado(fCampo("Numero", "Número......................:", 4))
             << fCampo("Parcela", "Parcela.......................:", 10)
             << fConAyuda(fCampo("CodPos", "Código Postal..............:", 12), fConsultaAyudaCodPos(S("ES")),
                          S("CodPos"))
             << fBloqueado(fCampo("Municipio", "", 50)) << fOculto(fCampo("SubCodPos", "", 1))
             << fBloqueado(fCampo("Provincia", "Provincia.....................:", 50))
             << fCampo("SAU", "S.A.U. (Has)................:", 12) << fCampo("Poligono", "Poligono.....................:", 10)
             << fOculto(fCampo("Tipo", "", 1)) << fOculto(fCampo("PropiaCedi", "", 1));
    d.ordenTab = {tNumero, tParcela, tPoligono, tCodPos, tMunicipio, tSubCodPos, tProvincia, tSAU, tTipo, tPropia};
    return d;
}

void frmTiposDisponibilidad::pCarga() {
    pCentraForm(this);
    clsFichaCatalogo::pCarga();
}

void frmTiposDisponibilidad::pIniciaExtra() {
    // the number is shown, never typed
    Campo[tNumero]->setEnabled(false);
    for (QButtonGroup* g : {m_tipo, m_propia}) {
        // An exclusive group does not let its checked button be unchecked, so the rule is lifted
        // while both are cleared. Otherwise the choice of the previous record would still show in
        // a new one.
        g->setExclusive(false);
        for (QAbstractButton* b : g->buttons()) b->setChecked(false);
        g->setExclusive(true);
    }
    m_codPosCambiado = false;
}

// S selects Secano and P selects Propia; another value, an empty one included, selects the second
// button of its pair.
void frmTiposDisponibilidad::pCargaExtra() {
    (fTexto(tTipo).trimmed() == QLatin1String("S") ? rdoTipo[0] : rdoTipo[1])->setChecked(true);
    (fTexto(tPropia).trimmed() == QLatin1String("P") ? rdoPropia[0] : rdoPropia[1])->setChecked(true);
}

void frmTiposDisponibilidad::pVerificaPropio(const QString& Tipo, int Index, bool& Ack) {
    if (!Ack) return;
    if (Index == tCodPos) {
        // As with the centres, a search is asked for only when the box is left after its text has
        // changed.
        pVerificaCodigoPostal(Tipo, Index, tMunicipio, tSubCodPos, tProvincia, S("ES"),
                              Tipo == QLatin1String("LostFocus") && m_codPosCambiado, Ack);
        return;
    }
    // An empty area is accepted, because fNumeroCampo turns it into 0; what cannot be read as a
    // number is refused.
    if (Index == tSAU && !fNumeroCampo(Campo[tSAU], S("#,###,##0")))
        pFalla(Tipo, Index, S("Este dato debe ser numérico"), Ack);
}

bool frmTiposDisponibilidad::fGuardaFila(const QStringList& columnas, const QVariantList& valores, bool, int& error,
                                         QString& descripcion) {
    // The save hands the row's number back here. It goes into the box only on success, so after a
    // failure the number shown is the one from before.
    qint64 numero = 0;
    if (!fGuardaTipoDisponibilidad(ElCodigo, fAbiertaEnNuevo(), columnas, valores, numero, error, descripcion))
        return false;
    pPonTexto(tNumero, QString::number(numero));
    return true;
}

// The field positions campo, campo + 1 and campo + 2 must be the classic, bands and injection
// marks, in that order. The frame is returned without a parent, so the caller has to place it in a
// window, as pColoca does.
QGroupBox* fGrupoSistemas(clsFichaCatalogo* f, const QString& titulo, const QString& inyeccion, int campo,
                          std::array<QCheckBox*, 3>& casillas) {
    auto* grupo = new QGroupBox(titulo);
    auto* h = new QHBoxLayout(grupo);
    const QString textos[3] = {S("Clásico"), S("Bandas"), inyeccion};
    const char* const nombres[3] = {"chkClasico", "chkBandas", "chkInyecc"};
    for (int i = 0; i < 3; ++i) {
        QCheckBox* c = casillas[i] = new QCheckBox(textos[i], grupo);
        c->setObjectName(S(nombres[i]));
        h->addWidget(c);
        // A click stores S or N in the box's hidden field. The window f is the context of the
        // connection, so it ends if the window is destroyed first.
        QObject::connect(c, &QCheckBox::clicked, f,
                         [f, c, k = campo + i] { f->pPonTexto(k, c->isChecked() ? S("S") : S("N")); });
    }
    h->addStretch(1);
    return grupo;
}

void pMarcaSistemas(clsFichaCatalogo* f, int campo, const std::array<QCheckBox*, 3>& casillas) {
    // The way back from the fields to the boxes: S ticks, and an empty text or another value
    // clears. The fields are not rewritten, so an empty mark stays empty until its box is clicked.
    for (int i = 0; i < 3; ++i) casillas[i]->setChecked(f->fTexto(campo + i).trimmed() == QLatin1String("S"));
}

// Ties the window names to functions that create them; no window is built here. The names equal
// the ones in the definitions, and the casts give the functions a common return type,
// clsVentanaDatos*.
void pRegistraMaestrosRegistros() {
    pRegistraVentana(S("frmAbOrganico"), [] { return static_cast<clsVentanaDatos*>(new frmAbOrganico); });
    pRegistraVentana(S("frmBiocida"), [] { return static_cast<clsVentanaDatos*>(new frmBiocida); });
    pRegistraVentana(S("frmProduCondi"), [] { return static_cast<clsVentanaDatos*>(new frmProduCondi); });
    pRegistraVentana(S("frmCentros"), [] { return static_cast<clsVentanaDatos*>(new frmCentros); });
    pRegistraVentana(S("frmTiposDisponibilidad"),
                     [] { return static_cast<clsVentanaDatos*>(new frmTiposDisponibilidad); });
}
