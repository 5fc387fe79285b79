/*
 * Puts two record windows on top of the catalogue form clsFichaCatalogo: a static definition names
 * the table, the captions and the fields, and the constructor hands it to the base. The second
 * window adds nothing else. The first lays out its own fields and adds radio buttons and tick
 * boxes that stand for letters in the record; its overrides set them for a new or a loaded record
 * and give the radio buttons' letter back as an extra column. A flag shared by those overrides and
 * the postal code check tells whether the code has changed since it was last loaded, reset or
 * accepted.
 */
#include "registers/ui/frmMaestrosResiduos.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/Globales.h"
#include "common/Rutinas.h"
#include "framework/ConsultasCatalogo.h"
#include "framework/RutinasForm.h"
#include "framework/ui/Formularios.h"
#include "masters/Fichas.h"
#include "platform/clsConexionBD.h"
#include "platform/clsTablaBD.h"
#include "registers/ui/frmMaestrosRegistros.h"
#include "platform/TextoFuente.h"

namespace {

// Positions in d.campos of frmGestorPunto, used as indexes into Campo and Label: kCodPos is 5
// because CodPos is the sixth field listed there. A field added or moved in one list must be added
// or moved in the other, or the checks act on the wrong field. The last three must stay together
// in this order, since the helpers for the boxes are given only kClasico.
enum {
    kCodigo, kNombre, kAbrePostal, kDireccion, kNumero, kCodPos, kLocalidad, kSubCodPos, kProvincia, kTelefono,
    kCIF, kResponsable, kEMail, kClasico, kBandas, kInyeccion
};

// Every field starts hidden and pColoca shows the ones it places in its grid. SubCodPos and the
// three letters of the application systems are not placed there; they just carry data.
clsDefCampo fCampo(const char* columna, const char* etiqueta, int max, bool obligatorio = false) {
    clsDefCampo c = fDefCampo(S(columna), S(etiqueta), max, obligatorio);
    // laid out by the window itself
    c.oculto = true;
    return c;
}
// Works on its own copy of the field, so it can wrap fCampo inside the field list.
clsDefCampo fLectura(clsDefCampo c) {
    c.soloLectura = true;
    return c;
}
}  // namespace

// ---- waste managers and collection points ----

frmGestorPunto::frmGestorPunto(QWidget* parent) : clsFichaCatalogo(fDefinicion(), parent) {
    pColoca();
    // textChanged fires for text set by code as well as for typing, so filling the form can raise
    // the flag too; pIniciaExtra and pCargaExtra lower it again.
    connect(Campo[kCodPos], &QLineEdit::textChanged, this, [this] { m_codPosCambiado = true; });
}

clsDefFicha frmGestorPunto::fDefinicion() {
    clsDefFicha d(S("frmGestorPunto"), S("Tabla de Gestores de Residuos/Punto de Recogida Autorizada"),
                  S("Mantenimiento de Gestores de Residuos"), S("Introduzca los datos de los Gestores de Residuos"),
                  S("GestorResi"), S("LProvee"), S("Mantenimiento Gestores de Residuos"), 5970, 6030);
    d.codigoVacio = clsDefFicha::CodigoVacio::Libre;
    d.codigoSiempre = true;
    d.saltaDeshabilitados = true;
    d.focoAlFallar = true;
    d.conImprimir = true;
    // the street takes what its column holds
    d.campos = {fCampo("Codigo", "Código........................:", 4),
                fCampo("Nombre", "Nombre.......................:", 40),
                fConAyuda(fCampo("AbrePostal", "Dirección....................:", 2), "AbrePost",
                          "AbrePost"),
                fCampo("Direccion", "", 50),
                fCampo("Numero", "", 4),
                fConAyuda(fCampo("CodPos", "Código Postal..............:", 12), fConsultaAyudaCodPos(S("ES")),
                          S("CodPos"), {kCodPos, kCodPos, kSubCodPos}),
                fLectura(fCampo("Localidad", "", 50)),
                fCampo("SubCodPos", "", 2),
                fLectura(fCampo("Provincia", "Provincia.....................:", 50)),
                fCampo("Telefono", "Teléfono......................:", 12),
                fCampo("CIF", "CIF/NIF.......................:", 11, true),
                fCampo("Responsable", "Responsable..............:", 40),
                fCampo("EMail", "E-Mail..........................:", 40),
                fCampo("Clasico", "", 4),
                fCampo("Bandas", "", 4),
                fCampo("Inyeccion", "", 4)};
    // Follows the lines of the screen rather than the field numbers: after the name (1) come
    // kResponsable (11) and kCIF (10).
    d.ordenTab = {kCodigo, kNombre, kResponsable, kCIF, kAbrePostal, kDireccion, kNumero, kCodPos, kProvincia,
                  kTelefono, kEMail, kLocalidad};
    return d;
}

// Creates the buttons and boxes that the overrides below use without a null check, so it has to
// run in the constructor, before any record is started or loaded.
void frmGestorPunto::pColoca() {
    auto* cuerpo = new QWidget;
    auto* v = new QVBoxLayout(cuerpo);
    v->setContentsMargins(0, 0, 0, 0);
    auto* g = new QGridLayout;
    // a line: the caption of its first field, then the fields (the last one to the end)
    const auto linea = [this, g](int fila, std::initializer_list<int> campos) {
        Label[*campos.begin()]->setVisible(true);
        g->addWidget(Label[*campos.begin()], fila, 0);
        int columna = 1;
        for (int i : campos) {
            Campo[i]->setVisible(true);
            const bool ultimo = i == *(campos.end() - 1);
            // The last field takes the columns left up to column 3: a lone field starts at 1 and
            // spans 4 - 1 = 3, the second of two spans 2, the third of three spans 1. It is
            // recognised by its value, so a line must not name a field twice, and a fourth field
            // would get a span of 0.
            g->addWidget(Campo[i], fila, columna, 1, ultimo ? 4 - columna : 1);
            ++columna;
        }
    };
    linea(0, {kCodigo});
    linea(1, {kNombre});
    linea(2, {kResponsable});
    linea(3, {kCIF});
    linea(4, {kAbrePostal, kDireccion, kNumero});
    linea(5, {kCodPos, kLocalidad});
    linea(6, {kProvincia});
    linea(7, {kTelefono});
    linea(8, {kEMail});
    g->setColumnStretch(2, 1);
    v->addLayout(g);

    auto* tipo = new QGroupBox(cuerpo);
    auto* h = new QHBoxLayout(tipo);
    for (const char* texto : {"Gestor de Residuos", "Punto de Recogida Autorizado"}) {
        auto* r = new QRadioButton(S(texto), tipo);
        r->setObjectName(S("RadioButton1"));
        r->setFocusPolicy(Qt::NoFocus);
        // The position gives the letter saved: button 0 is S and button 1 is N. Having the same
        // parent box makes the two exclude each other.
        RadioButton1 << r;
        h->addWidget(r);
    }
    h->addStretch(1);
    v->addWidget(tipo);

    std::array<QCheckBox*, 3> casillas{};
    QGroupBox* sistemas = fGrupoSistemas(this, S("  Sistemas de aplicación disponible  "), S(" Inyección"), kClasico,
                                         casillas);
    sistemas->setParent(cuerpo);
    // Clicking a box leaves the focus in the field being edited, and Tab passes the boxes by.
    for (QCheckBox* c : casillas) c->setFocusPolicy(Qt::NoFocus);
    chkClasico = casillas[0];
    chkBandas = casillas[1];
    chkInyecc = casillas[2];
    v->addWidget(sistemas);
    pAnadeDebajo(cuerpo);
    // the fields moved: Tab goes through them in the window's order again
    pCierraCampos();
    pOrdenCampos(QVector<int>(m_def.ordenTab.begin(), m_def.ordenTab.end()));
}

void frmGestorPunto::pIniciaExtra() {
    m_codPosCambiado = false;
    RadioButton1[0]->setChecked(true);
    // setChecked does not emit clicked, so this changes the boxes without writing the letters of
    // their hidden fields.
    for (QCheckBox* c : {chkClasico, chkBandas, chkInyecc}) c->setChecked(false);
}

void frmGestorPunto::pCargaExtra() {
    QString tipo;
    if (m_registros && m_registros->fHayRegistros())
        tipo = m_registros->fDameCampo(S("GestorPunto")).mValorCampo().toString().trimmed();
    // N ticks the second button; S, an empty value or no record at hand tick the first.
    RadioButton1[tipo == QLatin1String("N") ? 1 : 0]->setChecked(true);
    pMarcaSistemas(this, kClasico, {chkClasico, chkBandas, chkInyecc});
    // Comes last, so that text set while loading does not count as an edit and start a lookup on
    // leaving the field.
    m_codPosCambiado = false;
}

// GestorPunto is not among d.campos, so its name and value are added here, one to each list, to
// keep the two lists in step.
void frmGestorPunto::pColumnasExtra(QStringList& columnas, QVariantList& valores) {
    columnas << S("GestorPunto");
    valores << (RadioButton1[0]->isChecked() ? S("S") : S("N"));
}

void frmGestorPunto::pVerificaPropio(const QString& Tipo, int Index, bool& Ack) {
    // A refusal already made stands and nothing more is checked.
    if (!Ack) return;
    if (Index == kAbrePostal) {
        const QString t = fTexto(kAbrePostal).toUpper();
        pPonTexto(kAbrePostal, t);
        // An empty abbreviation passes. Otherwise the upper-case text is looked up, the same that
        // was put back in the field: cl is sought as CL.
        if (!t.trimmed().isEmpty() && !fExisteCatalogo(S("AbrePost"), t))
            pFalla(Tipo, Index, S("Abreviatura postal incorrecta"), Ack);
        return;
    }
    if (Index == kCodPos) {
        const bool buscar = Tipo == QLatin1String("LostFocus") && m_codPosCambiado;
        pVerificaCodigoPostal(Tipo, Index, kLocalidad, kSubCodPos, kProvincia, S("ES"), buscar, Ack);
        // A refused code keeps the flag, so leaving the field again repeats the lookup; an
        // accepted one is not looked up again until its text changes.
        if (Ack && buscar) m_codPosCambiado = false;
    }
}

void frmGestorPunto::LPBoton(int Index) {
    if (Index != 6) {
        clsFichaCatalogo::LPBoton(Index);
        return;
    }
    // Button 6 prints the record whose code is on screen: for code 12 the condition is
    // {GestorResi.Codigo} = followed by 12 in quotes.
    pImprimeFicha(S("LAnexoIB"), S("{GestorResi.Codigo} = ") + fEntreComillas(fTexto(kCodigo).trimmed()));
}

// ---- natures of by-product exits ----

frmNaturalezaSali::frmNaturalezaSali(QWidget* parent) : clsFichaCatalogo(fDefinicion(), parent) {}

// The fields come straight from fDefCampo: this window has no layout of its own to show them
// again, so fCampo would leave them hidden.
clsDefFicha frmNaturalezaSali::fDefinicion() {
    clsDefFicha d(S("frmNaturalezaSali"), S("Naturaleza Salidas de Productos no Destinados a Cosumo Humano"),
                  S("Mantenimiento Naturaleza de Salidas"), S("Introduzca las diferentes Naturalezas"),
                  S("NaturalezaSalidas"), S("LTipEnferme"),
                  S("Mantenimiento Naturaleza de Salida de Productos no Destinados a Consumo Humano"), 3285, 5250);
    // a typed code is checked only on leaving it; the save replaces the row it was opened on
    d.codigoVacio = clsDefFicha::CodigoVacio::Libre;
    d.codigoSiempre = false;
    d.reemplaza = true;
    d.tituloError = S("Error");
    d.campos = {fDefCampo(S("Codigo"), S("Código..............:"), 4),
                fDefCampo(S("Nombre"), S("Nombre.............:"), 40, true),
                fDefCampo(S("Abreviatura"), S("Abreviatura.......:"), 15, true)};
    return d;
}

// Each factory call makes a new window without a parent, so its lifetime is up to the caller.
void pRegistraMaestrosResiduos() {
    pRegistraVentana(S("frmGestorPunto"), [] { return static_cast<clsVentanaDatos*>(new frmGestorPunto); });
    pRegistraVentana(S("frmNaturalezaSali"), [] { return static_cast<clsVentanaDatos*>(new frmNaturalezaSali); });
}
