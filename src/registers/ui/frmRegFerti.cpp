/*
 * Builds the form for one line of the fertilisation register and checks its fields one at a time.
 * The constructor adds the fields in a fixed order, and the lookup and the checks then know them
 * by number alone. The last twelve form four groups of type, dose and date, where the type governs
 * the other two: while it is empty they are cleared, disabled and left unchecked. Simple checks
 * are passed on to the base class, which receives Ack and the field's index.
 */
#include "registers/ui/frmRegFerti.h"

#include <QApplication>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "common/Globales.h"
#include "common/Rutinas.h"
#include "framework/RutinasForm.h"
#include "framework/ui/Formularios.h"
#include "platform/TextoFuente.h"

namespace {

// 22 is the index of the last field: 0 to 6 are the SIGPAC reference, 7 to 10 the crop, land, area
// and sowing date, 11 to 22 the four groups of three. Changing the order of the fCampoEn calls
// shifts these numbers, which the switches below rely on.
clsDefRegistro fDefinicion() {
    return fDefRegistro(S("frmRegFerti"), S("Ficha de Registro de Fertilización."),
                        S("Mantenimiento de Registro de Fertilización."),
                        S("Introduzca los datos deL Registro de Fertilización."),
                        S("RegFerti"), 6795, 8130, 22, {0, 1, 2, 3, 4, 5, 6, 7, 10});
}

// The type fields and the dose and date that depend on each.
bool fEsTipo(int i) { return i == 11 || i == 14 || i == 17 || i == 20; }
// Integer division finds the start of the group: for 16, (16 - 11) / 3 is 1, giving 11 + 3 = 14. A
// type gives itself, and a field before 11 gives -1.
int fTipoDe(int i) { return i >= 11 ? 11 + ((i - 11) / 3) * 3 : -1; }
}  // namespace

frmRegFerti::frmRegFerti(QWidget* parent) : clsFichaRegistro(fDefinicion(), parent) {
    auto* cuerpo = new QWidget;
    auto* v = new QVBoxLayout(cuerpo);
    v->setContentsMargins(0, 0, 0, 0);
    auto* sigpac = new QGroupBox(S("REFERENCIAS SIGPAC"), cuerpo);
    auto* gs = new QGridLayout(sigpac);
    const struct {
        const char* columna;
        const char* etiqueta;
        int max;
    } plot[] = {{"Prov", "Provincia...:", 2},          {"Mun", "Municipio...:", 3},
                {"Agre", "Agregado Catastral...:", 1}, {"Zona", "Zona Catastral...:", 1},
                {"Pol", "Poligono....:", 3},           {"Par", "Parcela......:", 5},
                {"Rec", "Recinto SIGPAC...:", 4}};
    // Two fields to a row, each with a column for its caption and one for its text: i = 5 goes to
    // row 2, column 2, and the seventh field stands alone in row 3.
    for (int i = 0; i < 7; ++i) fCampoEn(gs, i / 2, (i % 2) * 2, S(plot[i].columna), S(plot[i].etiqueta), plot[i].max);
    v->addWidget(sigpac);
    auto* datos = new QGridLayout;
    fCampoEn(datos, 0, 0, S("Cultivo"), S("Cultivo...................................:"), 30);
    fCampoEn(datos, 1, 0, S("Secano"), S("Secano / Regadio (S/R).......:"), 1);
    lblSecano = new QLabel(cuerpo);
    lblSecano->setObjectName(S("lblSecano"));
    datos->addWidget(lblSecano, 1, 2);
    mNombres << lblSecano;
    fCampoEn(datos, 2, 0, S("Superficie"), S("Superficie Cultivada (ha) ......:"), 10);
    fCampoEn(datos, 3, 0, S("FechaSie"), S("Fecha de Siembra.................:"), 10);
    v->addLayout(datos);
    const char* const columnas[12] = {"Tiseao", "Doseao", "Feseao", "Ticoao", "Docoao", "Fecoao",
                                      "Tiseam", "Doseam", "Feseam", "Ticoam", "Docoam", "Fecoam"};
    for (int marco = 0; marco < 2; ++marco) {
        auto* g = new QGroupBox(marco == 0 ? S("ABONADO ORGÁNICO") : S("ABONADO MINERAL"), cuerpo);
        auto* rg = new QGridLayout(g);
        rg->addWidget(new QLabel(marco == 0 ? S("TIPO") : S("TIPO (%)"), g), 0, 1);
        rg->addWidget(new QLabel(S("DOSIS\nAPLICADA\n(kg / ha)"), g), 0, 2);
        rg->addWidget(new QLabel(S("FECHA DE\nAPLICACIÓN"), g), 0, 3);
        for (int fila = 0; fila < 2; ++fila) {
            rg->addWidget(new QLabel(fila == 0 ? S("Sementera....:") : S("Cobertera......:"), g), fila + 1, 0);
            // Six names per box and three per row: the mineral dose at top-dressing is 1 * 6 + 1 *
            // 3 + 1 = 10, Docoam, which becomes field 11 + 10 = 21.
            for (int k = 0; k < 3; ++k)
                fCampoEn(rg, fila + 1, k + 1, S(columnas[marco * 6 + fila * 3 + k]), QString(), 10);
        }
        v->addWidget(g);
    }
    for (int i = 10; i <= 22; ++i) Campo[i]->setAlignment(Qt::AlignRight);
    pMonta(cuerpo);
}

// Both filters are cleared first, so that nothing set for the field visited before stays in force.
// True is returned just for the organic types, 11 and 14, which have a lookup list.
bool frmRegFerti::fAyudaCampo(int Index) {
    TipoAyuda.clear();
    mTipoFiltro.clear();
    switch (Index) {
    case 9:
    case 12:
    case 15:
    case 17:
    case 18:
    case 20:
    case 21:
        // The mineral types 17 and 20 are here with the area and the doses because they hold a
        // percentage, not a code.
        mTipoFiltro = S("N");
        return false;
    case 11:
    case 14:
        SQLAyuda = S("AbOrganico");
        TablaAyuda = S("AbOrganico");
        TipoHelp = 2;
        return true;
    default:
        return false;
    }
}

void frmRegFerti::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    Ack = true;
    QLineEdit* c = Campo.value(Index, nullptr);
    // A disabled field counts as correct, so the dose and date of an empty type do not block the
    // form.
    if (!c || !c->isEnabled()) return;
    const QString t = c->text().trimmed();
    const auto numero = [&](const QString& formato, bool entero) { pVerificaNumero(Tipo, Index, formato, entero, Ack); };
    const auto fecha = [&] { pVerificaFecha(Tipo, Index, Ack); };
    if (Index <= 6) {
        numero(QString(), true);
        return;
    }
    switch (Index) {
    case 7:
        if (t.isEmpty()) pFalla(Tipo, Index, S("Este dato es obligatorio"), Ack);
        return;
    case 8: {
        if (t.isEmpty()) {
            pFalla(Tipo, Index, S("Este dato es obligatorio"), Ack);
            return;
        }
        // The letter is put back in upper case before it is compared, so a typed r is accepted as
        // R and the label shows REGADIO.
        const QString s = c->text().toUpper();
        c->setText(s);
        if (s.trimmed() == QLatin1String("S")) lblSecano->setText(S("SECANO"));
        else if (s.trimmed() == QLatin1String("R")) lblSecano->setText(S("REGADIO"));
        else pFalla(Tipo, Index, S("Este campo debe ser S = SECANO o R = REGADIO"), Ack);
        return;
    }
    case 9:
        numero(gSesion().formatoCantidad, false);
        return;
    case 10:
        fecha();
        return;
    default:
        break;
    }
    if (fEsTipo(Index)) {
        const bool lleno = !t.isEmpty();
        // For type 14 these are the dose 15 and the date 16. Emptying the type also empties them,
        // so that no dose or date is left without a type.
        for (int k : {Index + 1, Index + 2}) {
            if (!lleno) Campo[k]->clear();
            Campo[k]->setEnabled(lleno);
        }
        // Tab skips disabled fields, and the dose may have been disabled until now, so the focus
        // is brought back to it. Other kinds of check leave the focus alone.
        if (lleno && Tipo == QLatin1String("LostFocus")) Campo[Index + 1]->setFocus(Qt::OtherFocusReason);
        return;
    }
    // a dose or a date counts only while its type is filled
    const int tipo = fTipoDe(Index);
    if (tipo < 0 || Campo[tipo]->text().trimmed().isEmpty()) return;
    // In the group of type 17, field 18 is the dose and 19 the date.
    if (Index == tipo + 1) numero(gSesion().formatoCantidad, false);
    else fecha();
}
