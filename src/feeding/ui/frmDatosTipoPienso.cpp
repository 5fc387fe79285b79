/*
 * Splits the kilos of one feed entry over feed types, one save at a time. pPrepara copies the
 * entry into a new dialog and shows it; LPVerifCampo keeps the typed kilos within mQuedan, and
 * LPBoton passes the fields and the copied entry to fGrabaTipoPiensoExplotaciones. After a good
 * save mQuedan drops by the kilos saved, and the dialog either clears itself for the next type or
 * closes when nothing is left. mQuedan and mPrimera carry the state from one save to the next and
 * change only after a save has succeeded.
 */
#include "feeding/ui/frmDatosTipoPienso.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QVBoxLayout>

#include "common/Avisos.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/DialogosNucleo.h"
#include "framework/ui/CabezaVentana.h"
#include "framework/ui/VerificaCampo.h"
#include "masters/Comprobaciones.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "feeding/clsTipoPienso.h"
#include "feeding/ui/frmPesosDialogos.h"
#include "framework/RutinasForm.h"
#include "framework/ui/Formularios.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {

// A number as plain text (no thousands marks), with the locale's decimal mark.
QString fNumeroPlano(double v) {
    // Six decimals are written and the trailing zeros cut: 1234.5 goes from "1234.500000" to
    // "1234.5", and 1200 from "1200.000000" to "1200." and then "1200". The point is swapped for
    // the locale's mark last, because the trimming looks for a point.
    QString t = QString::number(v, 'f', 6);
    if (t.contains(QLatin1Char('.'))) {
        while (t.endsWith(QLatin1Char('0'))) t.chop(1);
        if (t.endsWith(QLatin1Char('.'))) t.chop(1);
    }
    return t.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

// Slack for comparing kilos held as doubles. Taking 0.1 from 0.3 leaves 0.19999999999999998, so a
// final 0.2 would count as too much in an exact comparison.
const double kTolerancia = 1e-9;
}  // namespace

frmDatosTipoPienso::frmDatosTipoPienso() : clsVentanaDatos(S("frmDatosTipoPienso")) {
    QVBoxLayout* raiz = fDialogoCaptura(this, S("Captura de Tipos Piensos"), {0, 2, 7});
    QGridLayout* rejilla = fCamposDialogo(
        this, raiz, S("Divida los Kilos de Pienso entre los Tipos de Pienso"),
        S("Esta Pantalla aparecera mientras queden Kilos a Asignar"),
        {{"Fecha.....................:", 10},       {"Kilos Pienso.....:", 20},        {"Importe Pienso........:", 20},
         {"Importe Portes..:", 20},                 {"Proveedor...............:", 4}, {"Tipo de Pienso.......:", 4},
         {"Documento.............:", 20},           {"Fecha Documento..:", 10}});
    // The name labels go in grid rows 4 and 5, the positions of the supplier and the feed type in
    // the field list above.
    CampoLabel4 = fNombrado<QLabel>("CampoLabel4", Fondo);
    rejilla->addWidget(CampoLabel4, 4, 2);
    CampoLabel5 = fNombrado<QLabel>("CampoLabel5", Fondo);
    rejilla->addWidget(CampoLabel5, 5, 2);
    rejilla->setColumnStretch(2, 1);
    raiz->addStretch(1);
    pCierraCampos();
}

// Builds the dialog and also shows it. The collection and the criteria are copied into members, so
// later saves do not depend on the caller's variables. The kilos field starts at the whole amount,
// ready for an entry that has a single feed type.
frmDatosTipoPienso* frmDatosTipoPienso::pPrepara(const QVector<clsPiensos>& coleccion, double kilos,
                                                 const QString& fecha, const QString& tolva,
                                                 const clsCriterioCaptura& criterio, bool todas, const QString& modo,
                                                 int animales) {
    auto* f = new frmDatosTipoPienso;
    f->mColeccion = coleccion;
    f->mQuedan = kilos;
    f->mFecha = fecha.trimmed();
    f->mTolva = tolva.trimmed();
    f->mCriterio = criterio;
    f->mTodas = todas;
    f->mModo = modo;
    f->mAnimales = animales;
    f->mPrimera = true;
    f->Campo[0]->setText(f->mFecha);
    f->Campo[1]->setText(fNumeroPlano(kilos));
    pMuestraFijo(f, 4290, 5730);
    return f;
}

bool frmDatosTipoPienso::fAyudaCampo(int Index) {
    // Set on each call, before the test for a help list, so the value of one field does not linger
    // on the next: "N" for the kilos and the two amounts, empty for the others.
    mTipoFiltro = Index >= 1 && Index <= 3 ? S("N") : QString();
    if (Index == 4) {
        return fPonAyuda(*this, S("Proveedor"), S("Proveedor"), 2);
    }
    if (Index == 5) {
        return fPonAyuda(*this, S("TipoPienso"), S("TipoPienso"), 2);
    }
    return false;
}

void frmDatosTipoPienso::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    QLineEdit* c = fCampoEnVerificacion(this, Tipo, Index, Ack);
    if (!c) return;
    const QString t = c->text().trimmed();

    // Shared lookup for supplier and feed type. The label is cleared first, so a code that is not
    // found leaves no old name beside it; t is the field's trimmed text captured above.
    const auto nombre = [&](const char* tabla, const char* columna, QLabel* etiqueta, const char* noExiste) {
        etiqueta->clear();
        QVariant valor;
        if (!fValorCatalogo(S(tabla), S(columna), t, valor)) {
            pRechazaCampo(S(noExiste), Ack);
            return;
        }
        etiqueta->setText(valor.toString().trimmed().toUpper());
    };
    switch (Index) {
    case 0:
        if (!fFechaCampo(c)) pRechazaCampo(S("Formato de Fecha no válido"), Ack);
        return;
    case 1: {
        // An empty kilos field becomes 0 and is accepted; when the check comes from leaving the
        // field, focus goes straight to ElUltimo, past the fields in between.
        if (t.isEmpty()) {
            c->setText(S("0"));
            if (Tipo == QLatin1String("LostFocus") && ElUltimo) ElUltimo->setFocus(Qt::TabFocusReason);
            return;
        }
        bool numero = false;
        const double v = fNumeroDeTexto(t, &numero);
        if (!numero) {
            pRechazaCampo(S("Dato no numérico"), Ack);
            return;
        }
        // More than what is left is refused and the field reset to the maximum: with 400 kilos
        // left, typing 450 puts 400 back and rejects the field, so the user sees the corrected
        // figure before saving.
        if (v - mQuedan > kTolerancia) {
            c->setText(fNumeroPlano(mQuedan));
            pRechazaCampo(S("Cantidad maxima de pienso: ") + fNumeroPlano(mQuedan), Ack);
        }
        return;
    }
    case 2:
    case 3:
        if (!fImporteCampo(c)) pRechazaCampo(S("Dato no numérico"), Ack);
        return;
    // The supplier may be left empty, while the feed type in the next case may not.
    case 4:
        if (t.isEmpty()) {
            CampoLabel4->clear();
            return;
        }
        nombre("Proveedor", "Nombre", CampoLabel4, "Proveedor no existe");
        return;
    case 5:
        if (t.isEmpty()) {
            CampoLabel5->clear();
            pRechazaCampo(S("El campo Tipo de Pienso es Obligatorio"), Ack);
            return;
        }
        nombre("TipoPienso", "Descripcion", CampoLabel5, "Tipo Pienso no existe");
        return;
    // The document date is optional, unlike the entry date in field 0; the document number in
    // field 6 has no check here.
    case 7:
        if (!t.isEmpty() && !fFechaCampo(c)) pRechazaCampo(S("Formato de Fecha no válido"), Ack);
        return;
    default: return;
    }
}

void frmDatosTipoPienso::LPBoton(int Index) {
    if (!fBotonGrabaDialogo(this, Index, 0, 7)) return;
    const auto texto = [this](int i) { return Campo[i]->text().trimmed(); };
    // Designated initialisers must follow the order in which clsGrabacionTipoPienso declares its
    // members. The kilos are read from the field, while mQuedan stays untouched until the result
    // is known.
    const clsGrabacionTipoPienso g{.coleccion = mColeccion,
                                   .kilos = fNumeroDeTexto(Campo[1]->text()),
                                   .importe = fNumeroDeTexto(Campo[2]->text()),
                                   .portes = fNumeroDeTexto(Campo[3]->text()),
                                   .docu = texto(6),
                                   .fecDocu = texto(7),
                                   .tipo = texto(5),
                                   .proveedor = texto(4),
                                   .animales = mAnimales,
                                   .primera = mPrimera,
                                   .todas = mTodas,
                                   .tolva = mTolva,
                                   .modo = mModo,
                                   .fecha = texto(0),
                                   .criterio = mCriterio};
    QString error;
    int sinCargar = 0;
    clsAvisos avisos;
    const ResultadoTipoPienso resultado = fGrabaTipoPiensoExplotaciones(g, error, sinCargar, avisos);
    const auto sinPiensosIniciales = [] {
        fMuestraMensaje(S("Ocurrió un error cargando los Piensos iniciales"), S("Error"), Icono::Error, QString(),
                        QString(), Boton::Aceptar);
    };
    // a farm's file not joined, then the other farms whose animals could not be read, passed over
    pMuestraAvisos(avisos);
    // One message for each farm counted in sinCargar, shown whatever the overall result was.
    for (int i = 0; i < sinCargar; ++i) sinPiensosIniciales();
    switch (resultado) {
    case ResultadoTipoPienso::FallaColeccion:
        sinPiensosIniciales();
        return;
    case ResultadoTipoPienso::FallaContador:
        fMuestraMensaje(S("Ocurrió un error en la asignación del contador"), S("ERROR"), Icono::Error,
                        S("Consulte con su proveedor"), QString(), Boton::Aceptar);
        // A counter failure shows its own message and then the general one with the error text.
        [[fallthrough]];
    case ResultadoTipoPienso::FallaGrabacion:
        fMuestraMensaje(S("Se produjo un Error en el proceso TIPOS DE PIENSOS "), S("ERROR"), Icono::Error, error,
                        QString(), Boton::Aceptar);
        return;
    case ResultadoTipoPienso::Correcto: break;
    }
    // Reached only after a good save, so a first save that failed is still sent as the first when
    // the user tries again.
    mPrimera = false;
    // An entry of 1000 kilos with 600 saved leaves 400: the dialog stays open with 400 proposed,
    // and saving those gives a difference of 0 and closes it. The entry date in field 0 is kept
    // for the next type, while the amounts return to 0 and fields 4 to 7 are emptied.
    if (mQuedan - g.kilos > kTolerancia) {
        mQuedan -= g.kilos;
        Campo[1]->setText(fNumeroPlano(mQuedan));
        Campo[2]->setText(S("0"));
        Campo[3]->setText(S("0"));
        for (int i = 4; i <= 7; ++i) Campo[i]->clear();
        CampoLabel4->clear();
        CampoLabel5->clear();
        Campo[1]->setFocus(Qt::OtherFocusReason);
        Campo[1]->selectAll();
        return;
    }
    fMuestraMensaje(S("El Proceso Termino Satisfactoriamente"), S("CORRECTO"), Icono::Informacion, QString(), QString(),
                    Boton::Aceptar);
    fMarco()->close();
}
