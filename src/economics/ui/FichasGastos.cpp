/*
 * Holds the catalogue windows for groups, subgroups and concepts of costs and incomes, all built
 * on clsFichaCatalogo. Each passes the base a definition of its table and fields, then adds below
 * them the options that are not text fields. Those options travel through three overrides:
 * pIniciaExtra sets the starting marks, pCargaExtra marks them from the record read, and
 * pColumnasExtra turns them back into columns and values. pVerificaPropio checks the fields by
 * their position in the definition, so the order of d.campos and the indexes used here must change
 * together.
 */
#include "economics/ui/FichasGastos.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

#include "economics/GastosTemporales.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "economics/ConceptosGastos.h"
#include "framework/ui/Formularios.h"
#include "platform/clsConexionBD.h"
#include "platform/clsTablaBD.h"
#include "platform/TextoFuente.h"
#include "framework/ui/CuerpoConsulta.h"

namespace {
QString fFarm() { return gConfiguracion().Explotacion.trimmed(); }

// A set of options in a frame under the fields; none chosen unless `marcada` >= 0.
QGroupBox* fOpciones(const QString& titulo, const QStringList& textos, const QString& nombre, QRadioButton** botones,
                     QWidget* padre) {
    auto* marco = new QGroupBox(titulo, padre);
    auto* capa = new QHBoxLayout(marco);
    auto* grupo = new QButtonGroup(marco);
    for (int i = 0; i < textos.size(); ++i) {
        // The position in textos serves as the index in botones, the id in the group and the
        // suffix of the object name (rdoTipo_0, rdoTipo_1). The caller's array must have room for
        // every text.
        botones[i] = new QRadioButton(textos[i], marco);
        botones[i]->setObjectName(nombre + QLatin1Char('_') + QString::number(i));
        grupo->addButton(botones[i], i);
        capa->addWidget(botones[i]);
    }
    capa->addStretch(1);
    return marco;
}

// Chooses option `i` of the set (-1 clears them all).
void pMarca(QRadioButton* const* botones, int n, int i) {
    if (n <= 0 || !botones[0]) return;
    QButtonGroup* g = botones[0]->group();
    if (i < 0 || i >= n) {
        // An exclusive group does not let its checked button be unchecked, so exclusivity is
        // lifted while all are cleared and then restored; without this the old choice would stay
        // marked.
        if (g) g->setExclusive(false);
        for (int k = 0; k < n; ++k) botones[k]->setChecked(false);
        if (g) g->setExclusive(true);
        return;
    }
    botones[i]->setChecked(true);
}

int fMarcada(QRadioButton* const* botones, int n) {
    // Gives the position of the checked button, or -1 when none is; the callers decide what -1
    // stores.
    for (int i = 0; i < n; ++i)
        if (botones[i] && botones[i]->isChecked()) return i;
    return -1;
}

QString fValorRegistro(clsTablaBD* t, const char* columna) {
    // With no table or no current record the value is an empty text, so callers can compare it
    // without testing for a record first.
    if (!t || !t->fHayRegistros()) return QString();
    return t->fValor(QString::fromLatin1(columna)).toString().trimmed();
}

void pError(const QString& mensaje) {
    fMuestraMensaje(mensaje, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
}

QLabel* fEtiquetaNombre(const char* nombre) {
    auto* l = new QLabel;
    l->setObjectName(QString::fromLatin1(nombre));
    l->setMinimumWidth(120);
    return l;
}

// One letter per button of rdoObtiene, in the order the buttons are created: position 0 is N for
// Normal, position 4 is E for Port. Altas. Saving indexes this text and loading searches it, so a
// new option needs its letter at the same position as its button.
const char* const kObtiene = "NABPEF";
}  // namespace

// Leaves in texto an order number of at least two digits, or returns false after showing an error,
// with texto unchanged.
bool fVerificaOrden(const QString& tabla, QString& texto) {
    const QString t = texto.trimmed();
    if (t.isEmpty()) {
        const double mayor = fMayorOrdenGastos(tabla, fFarm());
        // An empty order takes the number after the highest one of the farm: 7 gives 8, shown as
        // "08". The padding only widens, so 123 stays "123".
        texto = QString::number(qint64(mayor) + 1).rightJustified(2, QLatin1Char('0'));
        return true;
    }
    double v = 0;
    if (!fNumeroTecleado(t, v)) {
        pError(S("Este dato debe ser nuemérico"));
        return false;
    }
    // A typed number is rounded to the nearest whole one before padding: 7.6 becomes "08".
    texto = QString::number(qint64(std::llround(v))).rightJustified(2, QLatin1Char('0'));
    return true;
}

bool fNombreSubgrupo(const QString& subcodigo, QString& nombre) {
    QVariant v;
    // Cleared before the lookup, so a failed search leaves no earlier name in the caller's
    // variable.
    nombre.clear();
    if (!fDescripcionSubGrupoGastos(subcodigo.trimmed(), fFarm(), v))
        return false;
    nombre = v.toString().trimmed();
    return true;
}

// ---- groups ----

frmGrupoGasto::frmGrupoGasto(QWidget* parent) : clsFichaCatalogo(fDefinicion(), parent) {
    pAnadeDebajo(fOpciones(S("Tipo"), {S("Gasto"), S("Ingreso")}, S("rdoTipo"), rdoTipo, this));
}

clsDefFicha frmGrupoGasto::fDefinicion() {
    clsDefFicha d(S("frmGrupoGasto"), S("Grupos de Gastos"), S("Mantenimiento Grupos de Gastos"), QString(),
                  S("GrupoGastos"), S("LGrupoGasto"), S("Mantenimiento Grupos de Gastos"), 3645, 5250);
    d.deLaExplotacion = true;
    d.campos << fDefCampo(S("Codigo"), S("Código"), 4) << fDefCampo(S("Descripcion"), S("Nombre"), 40, true)
             << fDefCampo(S("Orden"), S("Orden"), 15);
    return d;
}

// Only field 2, the order, has a check of its own here. The text is rewritten on success, so the
// field shows the padded or proposed number; on failure Ack goes to false and the field keeps what
// was typed.
void frmGrupoGasto::pVerificaPropio(const QString&, int Index, bool& Ack) {
    if (Index != 2) return;
    QString t = fTexto(2);
    if (!fVerificaOrden(m_def.tabla, t)) {
        Ack = false;
        return;
    }
    pPonTexto(2, t);
}

void frmGrupoGasto::pColumnasExtra(QStringList& columnas, QVariantList& valores) {
    columnas << S("GastoIngreso");
    const int i = fMarcada(rdoTipo, 2);
    valores << (i == 0 ? S("G") : i == 1 ? S("I") : QString());
}

void frmGrupoGasto::pIniciaExtra() { pMarca(rdoTipo, 2, -1); }

void frmGrupoGasto::pCargaExtra() {
    const QString t = fValorRegistro(m_registros.get(), "GastoIngreso").toUpper();
    pMarca(rdoTipo, 2, t == QLatin1String("G") ? 0 : t == QLatin1String("I") ? 1 : -1);
}

// ---- subgroups ----

frmSubGrupoGasto::frmSubGrupoGasto(QWidget* parent) : clsFichaCatalogo(fDefinicion(), parent) {
    lblGrupo = fEtiquetaNombre("lblGrupo");
    pPonJunto(0, lblGrupo);
    pAnadeDebajo(fOpciones(S(" Se Obtiene de... "),
                           {S("Normal"), S("Altas"), S("Bajas"), S("Piensos"), S("Port. Altas"), S("Port. Piensos")},
                           S("rdoObtiene"), rdoObtiene, this));
}

clsDefFicha frmSubGrupoGasto::fDefinicion() {
    clsDefFicha d(S("frmSubGrupoGasto"), S("Subgrupo de Gastos"), S("Mantenimiento Subgrupo de Gastos"), QString(),
                  S("SubGrupoGastos"), S("LSubGrupoGasto"), S("Mantenimiento Subgrupo de Gastos"), 4230, 6030);
    d.deLaExplotacion = true;
    // The empty code is dealt with in pVerificaPropio: an empty group is refused, while an empty
    // subgroup code is filled with a free one.
    d.codigoVacio = clsDefFicha::CodigoVacio::Propio;
    // The key is the first two fields, group and subgroup code, so these must stay at the head of
    // d.campos.
    d.camposClave = 2;
    // the concepts name a subgroup by its own code
    d.campoDevuelto = 1;
    d.campos << fDefCampo(S("Codigo"), S("Grupo"), 4) << fDefCampo(S("SubCodigo"), S("Código"), 4)
             << fDefCampo(S("Descripcion"), S("Nombre"), 40, true) << fDefCampo(S("Orden"), S("Orden"), 15);
    return d;
}

bool frmSubGrupoGasto::fAyudaCampo(int Index) {
    mTipoFiltro.clear();
    // Only the group field offers help; for the other fields the && stops before fPonAyuda is
    // called.
    return Index == 0 && fPonAyuda(*this, fAyudaGruposTemporales(fFarm()), S("GrupoGastos"), 3);
}

// Checks by position: 0 is the group, which must exist, 1 the subgroup code and 3 the order. The
// name at position 2 has no check here.
void frmSubGrupoGasto::pVerificaPropio(const QString& Tipo, int Index, bool& Ack) {
    const QString t = fTexto(Index).trimmed();
    switch (Index) {
    case 0: {
        if (t.isEmpty()) {
            pFalla(Tipo, Index, S("Este campo no puede ser vacio"), Ack);
            return;
        }
        // The old name goes before the lookup, so a refused group is not left beside the name of
        // the previous one.
        lblGrupo->clear();
        QVariant nombre;
        if (!fDescripcionGrupoGastos(t, fFarm(), nombre)) {
            pFalla(Tipo, Index, S("Grupo de Gasto no existe"), Ack);
            return;
        }
        lblGrupo->setText(nombre.toString().trimmed().toUpper());
        return;
    }
    case 1:
        if (t.isEmpty()) {
            // The proposed code is put in the field and the check ends there, without the
            // duplicate search below.
            pPonTexto(1, fPrimerCodigoLibre(S("SubGrupoGastos"), 4, true));
            return;
        }
        if (Tipo == QLatin1String("LostFocus")) {
            // Upper case is applied first because the search that follows reads the field again
            // and must look for the code as it will be kept.
            pPonTexto(1, fTexto(1).toUpper());
            // The search is by SubCodigo alone, without the group, since concepts refer to a
            // subgroup only by that code: if group 01 already has A1, typing A1 under group 02 is
            // refused. It runs only while the field is enabled.
            if (Campo[1]->isEnabled() && fExisteEnTabla(S("SubCodigo"), fTexto(1)))
                pFalla(Tipo, Index, S("Este Subgrupo debe estar contenido en un único grupo"), Ack);
        }
        return;
    case 3: {
        QString orden = fTexto(3);
        if (!fVerificaOrden(m_def.tabla, orden)) {
            Ack = false;
            return;
        }
        pPonTexto(3, orden);
        return;
    }
    default:
        return;
    }
}

void frmSubGrupoGasto::pColumnasExtra(QStringList& columnas, QVariantList& valores) {
    columnas << S("SeObtiene");
    const int i = fMarcada(rdoObtiene, 6);
    // With no option marked the first letter, N, is stored, so the column always receives one of
    // the six letters.
    valores << QString(QLatin1Char(kObtiene[i < 0 ? 0 : i]));
}

void frmSubGrupoGasto::pIniciaExtra() {
    if (lblGrupo) lblGrupo->clear();
    pMarca(rdoObtiene, 6, 0);
}

void frmSubGrupoGasto::pCargaExtra() {
    const QString t = fValorRegistro(m_registros.get(), "SeObtiene").toUpper();
    // The length is tested before at(0), which an empty text does not allow. A letter found gives
    // its button, so P marks position 3; anything else gives -1, which clears all the marks.
    const int i = t.size() == 1 ? int(QByteArray(kObtiene).indexOf(t.at(0).toLatin1())) : -1;
    pMarca(rdoObtiene, 6, i);
}

// ---- concepts ----

clsFichaConcepto::clsFichaConcepto(const clsDefConcepto& c, QWidget* parent)
    : clsFichaCatalogo(fDefinicion(c), parent), m_c(c) {
    // The position of the group depends on the optional fields, and fDefinicion appends it last
    // for this reason. With an amount and no observations the fields are code 0, name 1, amount 2
    // and group 3; with neither, the group is 2.
    m_grupo = static_cast<int>(m_def.campos.size()) - 1;
    for (int i = 0; i < m_def.campos.size(); ++i)
        if (m_def.campos[i].columna == QLatin1String("Importe")) m_importe = i;
    lblGrupo = fEtiquetaNombre("lblGrupo");
    pPonJunto(m_grupo, lblGrupo);
    if (c.tipoGasto)
        pAnadeDebajo(fOpciones(S(" Tipo de Gasto "), {S("Gasto Fijo"), S("Gasto Variable")}, S("rdoTipGasto"),
                               rdoTipGasto, this));
    if (c.imputacion)
        pAnadeDebajo(fOpciones(S(" Tipo de Imputación "), {S("Temporal"), S("Directa")}, S("rdoImputacion"),
                               rdoImputacion, this));
    chkLiquida = new QCheckBox(S("Se Muestra en Liquidazión"));
    chkLiquida->setObjectName(S("chkLiquida"));
    chkLiquida->setChecked(true);
    pAnadeDebajo(chkLiquida);
    // chkExcluye is created only for concepts with this flag; the later methods test the pointer
    // instead of the flag.
    if (c.excluye) {
        chkExcluye = new QCheckBox(S("Excluyentes temporal"));
        chkExcluye->setObjectName(S("chkExcluye"));
        pAnadeDebajo(chkExcluye);
    }
}

// Turns one row of kConceptos into the definition the base needs. The optional fields go between
// the name and the group; a field added after the group would break the way the constructor finds
// it.
clsDefFicha clsFichaConcepto::fDefinicion(const clsDefConcepto& c) {
    clsDefFicha d;
    d.ventana = QString::fromLatin1(c.ventana);
    d.caption = S(c.caption);
    d.titulo = S(c.caption);
    d.tabla = QString::fromLatin1(c.tabla);
    d.listado = QString::fromLatin1(c.listado);
    d.contexto = d.caption;
    d.alto = c.alto;
    d.ancho = 5250;
    d.deLaExplotacion = true;
    d.focoAlFallar = true;
    d.mensajeDuplicado = S("Este codigo ya existe");
    d.campos << fDefCampo(S("Codigo"), S("Código"), 4)
             << fDefCampo(S("Nombre"), S(c.etiquetaNombre), c.largoNombre, true, true);
    if (c.importe) {
        clsDefCampo importe = fDefCampo(S("Importe"), S("Importe/Día"), 0);
        importe.filtro = S("N");
        // Goes with the numeric check in pVerificaPropio, which applies to this field when Tipo is
        // "Actua".
        importe.ceroSiVacio = true;
        d.campos << importe;
    }
    if (c.observaciones) {
        clsDefCampo nota = fDefCampo(S("Observaciones"), S("Observación"), 0);
        nota.variasLineas = true;
        d.campos << nota;
    }
    d.campos << fDefCampo(S("Grupo"), S(c.etiquetaGrupo), 4, false, true);
    return d;
}

bool clsFichaConcepto::fAyudaCampo(int Index) {
    // The filter is set on each call, before the help is decided, so the "N" of the amount does
    // not carry over to a text field.
    mTipoFiltro = Index == m_importe ? S("N") : QString();
    return Index == m_grupo && fPonAyuda(*this, fAyudaSubgruposTemporales(fFarm()), S("SubGrupoGastos"), 3);
}

void clsFichaConcepto::pVerificaPropio(const QString& Tipo, int Index, bool& Ack) {
    // The amount is checked only on "Actua"; with any other Tipo the call falls through to the
    // group test and returns there.
    if (Index == m_importe && Tipo == QLatin1String("Actua")) {
        double v = 0;
        if (!fNumeroTecleado(fTexto(Index), v)) pFalla(Tipo, Index, S("Este dato debe ser nuemérico"), Ack);
        return;
    }
    if (Index != m_grupo) return;
    lblGrupo->clear();
    const QString t = fTexto(Index).trimmed();
    // An empty group is accepted, and the label has already been cleared.
    if (t.isEmpty()) return;
    QString nombre;
    if (!fNombreSubgrupo(t, nombre)) {
        pFalla(Tipo, Index, S("Subgrupo de gastos no existe"), Ack);
        return;
    }
    lblGrupo->setText(nombre);
}

void clsFichaConcepto::pColumnasExtra(QStringList& columnas, QVariantList& valores) {
    // Column and value are appended in pairs, since the two lists are matched by position; an
    // optional column is sent only when the concept has its option.
    if (m_c.tipoGasto) {
        columnas << S("TipoGasto");
        valores << (rdoTipGasto[0]->isChecked() ? S("F") : S("V"));
    }
    if (m_c.imputacion) {
        columnas << S("Temporal");
        valores << (rdoImputacion[0]->isChecked() ? S("S") : S("N"));
    }
    columnas << S("Liquidacion");
    valores << (chkLiquida->isChecked() ? S("S") : S("N"));
    if (chkExcluye) {
        columnas << S("Excluye");
        valores << (chkExcluye->isChecked() ? S("S") : S("N"));
    }
}

void clsFichaConcepto::pIniciaExtra() {
    // the marks keep their state for the next concept
    if (lblGrupo && !m_c.observaciones) lblGrupo->clear();
    // Both sets start at their second option, Gasto Variable and Directa.
    if (m_c.tipoGasto) pMarca(rdoTipGasto, 2, 1);
    if (m_c.imputacion) pMarca(rdoImputacion, 2, 1);
}

void clsFichaConcepto::pCargaExtra() {
    clsTablaBD* t = m_registros.get();
    if (!t || !t->fHayRegistros()) return;
    // Anything other than F, an empty value included, marks Gasto Variable; below, anything other
    // than S marks Directa and leaves the boxes unchecked.
    if (m_c.tipoGasto) pMarca(rdoTipGasto, 2, fValorRegistro(t, "TipoGasto").toUpper() == QLatin1String("F") ? 0 : 1);
    if (m_c.imputacion) pMarca(rdoImputacion, 2, fValorRegistro(t, "Temporal").toUpper() == QLatin1String("S") ? 0 : 1);
    chkLiquida->setChecked(fValorRegistro(t, "Liquidacion").toUpper() == QLatin1String("S"));
    if (chkExcluye) chkExcluye->setChecked(fValorRegistro(t, "Excluye").toUpper() == QLatin1String("S"));
}

void clsFichaConcepto::LPBoton(int Index) {
    // The base handler may end with this window destroyed. The QPointer then becomes null, so the
    // test below does not touch a deleted object.
    QPointer<clsFichaConcepto> yo(this);
    clsFichaCatalogo::LPBoton(Index);
    // after "Borrar" the window closes, whatever the answer
    if (Index == 3 && yo && yo->isVisible()) yo->fMarco()->close();
}

namespace {
// The concept windows: the entry costs, the per-day costs, the by-date costs, the per-day incomes
// and the by-date incomes.
const clsDefConcepto kConceptos[] = {
    {"frmGastComunes", "GastoComun", "Gastos de Entrada", "LGastoComun", 4515, "Descripcion", 35, false, true,
     "Grupo Gasto", true, false, false},
    {"frmGastVariables", "GastoVariable", "Gastos Constantes Animal/Día", "LGastoVariable", 4305, "Descripción", 40,
     true, false, "Grupo Gasto", true, false, true},
    {"frmGastExtraOr", "GastoExtraordinario", "Gastos por Fecha", "LGastoExtra", 4350, "Descripcion", 35, false, false,
     "Grupo Gasto", true, true, false},
    {"frmIngresosConst", "IngresoConstante", "Ingresos Constantes Animal/Día", "LIngresoC", 4305, "Descripción", 40,
     true, false, "Grupo Gasto", false, false, true},
    {"frmIngresoFecha", "IngresosFecha", "Ingresos por Fecha", "LIngreso", 3975, "Descripcion", 35, false, false,
     "Grupo Ingreso", false, true, false},
};
}  // namespace

// Registers a factory for each window name; a window is built only when its factory runs.
void pRegistraFichasGastos() {
    pRegistraVentana(S("frmGrupoGasto"), [] { return static_cast<clsVentanaDatos*>(new frmGrupoGasto); });
    pRegistraVentana(S("frmSubGrupoGasto"), [] { return static_cast<clsVentanaDatos*>(new frmSubGrupoGasto); });
    // The factories keep a reference to their row, which stays valid because kConceptos has static
    // storage; a local array here would leave them dangling.
    for (const clsDefConcepto& c : kConceptos)
        pRegistraVentana(QString::fromLatin1(c.ventana),
                         [&c] { return static_cast<clsVentanaDatos*>(new clsFichaConcepto(c)); });
}
