/*
 * Edits a customer whose language and currency are chosen from lists but stored as short codes in
 * two hidden fields. On loading a record pCargaExtra moves the lists to the stored codes, and
 * before saving fAntesDeGuardar copies the chosen codes back to the fields. Leaving the postcode
 * fills the town and the province. The methods address fields by their place in fDefinicion.
 */
#include "masters/ui/frmClientes.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "framework/ConsultasCatalogo.h"
#include "framework/ui/CabezaVentana.h"
#include "masters/Fichas.h"
#include "common/Globales.h"

frmClientes::frmClientes(QWidget* parent) : clsFichaCatalogo(fDefinicion(), parent) {
    auto* fila = new QWidget;
    auto* l = new QHBoxLayout(fila);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(new QLabel(QStringLiteral("Idioma................:"), fila));
    cmbIdioma = fNombrado<QComboBox>("cmbIdioma", fila);
    // The code travels as the item's data, so the visible text can change without touching what is
    // stored or searched for.
    cmbIdioma->addItem(QStringLiteral("es | Español"), QStringLiteral("es"));
    cmbIdioma->addItem(QStringLiteral("en | Inglés"), QStringLiteral("en"));
    l->addWidget(cmbIdioma);
    l->addWidget(new QLabel(QStringLiteral("Moneda...:"), fila));
    cmbMoneda = fNombrado<QComboBox>("cmbMoneda", fila);
    l->addWidget(cmbMoneda);
    pAnadeDebajo(fila);
    pCargaMonedas();
}

clsDefFicha frmClientes::fDefinicion() {
    clsDefFicha d(QStringLiteral("frmClientes"), QStringLiteral("Tabla de Clientes"),
                  QStringLiteral("Mantenimiento de Clientes"), QStringLiteral("Introduzca los datos de los Clientes"),
                  QStringLiteral("Clientes"), QStringLiteral("LCliente"), QStringLiteral("Mantenimiento Clientes"),
                  5850, 6915);
    clsDefCampo postal = fDefCampo(QStringLiteral("C_Postal"), QStringLiteral("Codigo Postal.....:"), 35);
    postal.sqlAyuda = QStringLiteral("CodPos ");  // the caption keeps its closing blank
    postal.tablaAyuda = QStringLiteral("CodPos");
    clsDefCampo idioma = fDefCampo(QStringLiteral("Idioma"), QString(), 3);
    idioma.oculto = true;
    clsDefCampo moneda = fDefCampo(QStringLiteral("Moneda"), QString(), 3);
    moneda.oculto = true;
    // The order fixes the numbers used below: 4 postcode, 5 town, 6 province, 9 language and 10
    // currency. A field inserted before any of these moves the numbers after it.
    d.campos << fDefCampo(QStringLiteral("Codigo"), QStringLiteral("Código...............:"), 3)
             << fDefCampo(QStringLiteral("Nombre"), QStringLiteral("Nombre.:"), 100)
             << fDefCampo(QStringLiteral("Direccion1"), QStringLiteral("Dirección 1.........:"), 35)
             << fDefCampo(QStringLiteral("Direccion2"), QStringLiteral("Dirección 2.........:"), 35) << postal
             << fDefCampo(QStringLiteral("Poblacion"), QStringLiteral("Población...........:"), 25)
             << fDefCampo(QStringLiteral("Provincia"), QStringLiteral("Provincia............:"), 20)
             << fDefCampo(QStringLiteral("Cif_Matadero"), QStringLiteral("C.I.F. Cliente.......:"), 20)
             << fDefCampo(QStringLiteral("Responsable"), QStringLiteral("Responsable......:"), 35) << idioma << moneda
             << fDefCampo(QStringLiteral("Pais"), QStringLiteral("País...................:"), 35)
             << fDefCampo(QStringLiteral("Email"), QStringLiteral("eMail..................:"), 35)
             << fDefCampo(QStringLiteral("Telefono1"), QStringLiteral("Teléfonos..........:"), 25)
             << fDefCampo(QStringLiteral("Telefono2"), QString(), 25);
    d.codigoSiempre = true;
    d.saltaDeshabilitados = true;
    d.focoAlFallar = true;
    return d;
}

void frmClientes::pCargaMonedas() {
    cmbMoneda->clear();
    QVector<QPair<QString, QString>> monedas;
    // If Monedas cannot be read the list stays empty. The code is trimmed in the item's data
    // because pCargaExtra searches with a trimmed code; a padded one would not match.
    if (fCodigosYNombres(QStringLiteral("Monedas"), monedas))
        for (const auto& [codigo, nombre] : monedas)
            // the code kept beside its text: a code shorter than three is not the head of the text
            cmbMoneda->addItem(codigo.trimmed() + QLatin1Char(' ') + nombre.trimmed(), codigo.trimmed());
    if (cmbMoneda->count() > 0) cmbMoneda->setCurrentIndex(0);
}

// Runs on leaving a postcode that is not empty and does not refuse it. An unknown postcode empties
// town and province, so those of the previous code do not stay beside the new one.
void frmClientes::pVerificaPropio(const QString& Tipo, int Index, bool& Ack) {
    Q_UNUSED(Ack);
    if (Index != 4 || Tipo != QLatin1String("LostFocus") || fTexto(4).trimmed().isEmpty()) return;
    clsPoblacionCodPos p;
    const bool hay = fPoblacionDeCodigo(fTexto(4), p);
    pPonTexto(5, hay ? p.poblacion.trimmed() : QString());
    pPonTexto(6, hay ? p.provincia.trimmed() : QString());
}

// The lists do not write the hidden fields when they change, so without this copy the row would be
// saved with the codes it was loaded with.
bool frmClientes::fAntesDeGuardar() {
    pPonTexto(9, cmbIdioma->currentData().toString());
    pPonTexto(10, cmbMoneda->currentData().toString());
    return true;
}

// Only the language goes back to its first entry; the currency keeps the entry it shows.
void frmClientes::pIniciaExtra() {
    if (cmbIdioma) cmbIdioma->setCurrentIndex(0);
}

namespace {
// The entry of a stored code; a code the list does not hold is added as it is, so that saving the
// row keeps it instead of taking the list's first entry.
void pMuestraCodigo(QComboBox* lista, const QString& codigo) {
    int i = lista->findData(codigo);
    if (i < 0 && !codigo.isEmpty()) {
        lista->addItem(codigo, codigo);
        i = lista->count() - 1;
    }
    if (i >= 0) lista->setCurrentIndex(i);
}
}  // namespace

// Both searches use the trimmed text, to match the trimmed codes kept in the items.
void frmClientes::pCargaExtra() {
    pMuestraCodigo(cmbIdioma, fTexto(9).trimmed());
    pMuestraCodigo(cmbMoneda, fTexto(10).trimmed());
}
