/*
 * Maintains tax types whose key is a code plus the date its validity starts. The definition fixes
 * the fields and their order, and the checks, help and tips address them by that position. Two
 * fixed option lists feed the tips, the help and the checks of class and deductible alike, so what
 * is offered and what is accepted stay the same. The code has to be settled before the date,
 * because the date's duplicate test reads it from the window.
 */
#include "masters/ui/frmTipImp.h"

#include <QLineEdit>

#include "framework/RutinasForm.h"
#include "framework/ConsultasCatalogo.h"
#include "masters/Fichas.h"
#include "common/Globales.h"
#include "common/Rutinas.h"

namespace {
const QString kClases = QStringLiteral("Clase|Descripción|I|IVA|G|IGIC|R|Retención a profesionales|");
const QString kSiNo = QStringLiteral("S/N|Desc|S|Si|N|No|");

// The codes and names of a fixed-option list, joined as the messages and tips show them.
QString fOpciones(const QString& lista, const QString& separador, QStringList* codigos = nullptr) {
    QString texto = QStringLiteral("ALPHA") + lista;
    const auto pares = fLeeOpcionesAyuda(texto);
    QStringList partes;
    // Starts at 1 to skip the pair of column headings, so kClases gives I=IVA, G=IGIC and
    // R=Retención a profesionales.
    for (int i = 1; i < pares.size(); ++i) {
        partes << pares[i].first + QLatin1Char('=') + pares[i].second;
        if (codigos) *codigos << pares[i].first;
    }
    return partes.join(separador);
}
}  // namespace

frmTipImp::frmTipImp(QWidget* parent) : clsFichaCatalogo(fDefinicion(), parent) {
    Campo[3]->setToolTip(fOpciones(kClases, QStringLiteral(" / ")));
    Campo[7]->setToolTip(fOpciones(kSiNo, QStringLiteral(" / ")));
}

clsDefFicha frmTipImp::fDefinicion() {
    clsDefFicha d(QStringLiteral("frmTipImp"), QStringLiteral("Tipos de Impuestos"),
                  QStringLiteral("Mantenimiento de Tipos Impuestos"),
                  QStringLiteral("Introduzca los Datos de los Impuestos"), QStringLiteral("TipoImp"),
                  QStringLiteral("LTipImp"), QStringLiteral("Mantenimiento Provincias"), 3465, 6525);
    clsDefCampo codigo = fDefCampo(QStringLiteral("Codigo"), QStringLiteral("Código...........:"), 2);
    codigo.filtro = QStringLiteral("N");
    // Positions follow the appends: 0 code, 1 date, 2 name, 3 class, 4 to 6 the numeric fields, 7
    // deductible. Inserting a field shifts the indexes used in the methods below.
    d.campos << codigo << fDefCampo(QStringLiteral("FecIniVig"), QStringLiteral("Fecha de Vigencia.........:"), 10)
             << fDefCampo(QStringLiteral("Descripcion"), QStringLiteral("Nombre..........:"), 35, true)
             << fDefCampo(QStringLiteral("ClaseImp"), QStringLiteral("Clase Impuesto......:"), 1, false, true);
    for (const auto& c : {std::pair{"Tipo", "Tipo...............:"}, std::pair{"Recargo", "Recargo.........:"},
                          std::pair{"Refraccion", "Refracción.....:"}}) {
        clsDefCampo n = fDefCampo(QString::fromLatin1(c.first), QString::fromUtf8(c.second), 12);
        n.filtro = QStringLiteral("R");
        d.campos << n;
    }
    d.campos << fDefCampo(QStringLiteral("Deducible"), QStringLiteral("Deducible......:"), 1, false, true);
    d.codigoVacio = clsDefFicha::CodigoVacio::Propio;
    // Code and date form the key together, so one code can have several periods.
    d.camposClave = 2;
    d.saltaDeshabilitados = true;
    d.focoAlFallar = true;
    d.tituloError = QStringLiteral("Error");
    d.conDataMov = true;
    return d;
}

bool frmTipImp::fAyudaCampo(int Index) {
    clsFichaCatalogo::fAyudaCampo(Index);
    // Asking for help in an empty field 6 fills in 100, the highest value its check accepts.
    if (Index == 6 && fTexto(6).trimmed().isEmpty()) pPonTexto(6, QStringLiteral("100"));
    if (Index == 3 || Index == 7) {
        // Set after the base call, so that these values are the ones left in force; the help gets
        // the same list that the check reads.
        TipoAyuda = QStringLiteral("Alpha");
        gParametrosAyuda = QStringLiteral("ALPHA") + (Index == 3 ? kClases : kSiNo);
    }
    return false;
}

void frmTipImp::pCargaExtra() {
    for (int i = 4; i <= 6; ++i) {
        bool ok = false;
        // Text that does not read as a number is left as loaded.
        const double v = fNumeroDeTexto(fTexto(i), &ok);
        if (ok) pPonTexto(i, fFormatoNumero(v, QStringLiteral("###.00")));
    }
}

void frmTipImp::pVerificaPropio(const QString& Tipo, int Index, bool& Ack) {
    const bool forzarFoco = true;  // this window puts the focus back on every refusal
    auto falla = [&](const QString& m) {
        pFalla(Tipo, Index, m, Ack);
        if (forzarFoco && Campo.value(Index)) Campo[Index]->setFocus(Qt::OtherFocusReason);
    };
    switch (Index) {
    case 0: {
        QString c = fTexto(0).trimmed();
        if (c.isEmpty()) {
            // A blank code gets the first free one and skips the name look-up, which serves codes
            // already in the table.
            pPonTexto(0, fPrimerCodigoLibre(QStringLiteral("TipoImp"), 2, false));
            return;
        }
        // Padded before the look-up: 1 becomes 01, and that code finds the name its existing
        // periods carry.
        pPonTexto(0, c.rightJustified(2, QLatin1Char('0')));
        QString descripcion;
        if (fTextoCatalogo(QStringLiteral("TipoImp"), QStringLiteral("Descripcion"), fTexto(0), descripcion))
            pPonTexto(2, descripcion.trimmed());
        return;
    }
    case 1: {
        QString f = fTexto(1).trimmed();
        if (f.isEmpty()) f = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
        bool correcta = false;
        pValidaFecha(f, correcta);
        const QDate fecha = QDate::fromString(f, QStringLiteral("dd/MM/yyyy"));
        // The parse is needed beside pValidaFecha because the duplicate test takes a QDate.
        if (!correcta || !fecha.isValid()) {
            falla(QStringLiteral("Formato de Fecha Invalido"));
            return;
        }
        pPonTexto(1, f);
        if (fExisteTipoImpuesto(fTexto(0), fecha))
            falla(QStringLiteral("Este Código de Impuesto ya existe para esta Fecha"));
        return;
    }
    case 3:
    case 7: {
        QStringList codigos;
        const QString texto = fOpciones(Index == 3 ? kClases : kSiNo, QStringLiteral(" ó "), &codigos);
        if (!codigos.contains(fTexto(Index).trimmed())) falla(QStringLiteral("Debe ser : ") + texto);
        return;
    }
    case 4:
    case 5:
    case 6:
        // Exactly 100 passes; 100.01 is refused.
        if (fValorNumero(fTexto(Index)) > 100) falla(QStringLiteral("Valor no puede ser mayor a 100%"));
        return;
    default:
        return;
    }
}
