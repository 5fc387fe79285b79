/*
 * Moves the animals of one provisional exit document from the working farm to another farm.
 * Choosing a number in the combo loads the document's cause, destination and head counts and opens
 * the fields; changing the number drops all of it. LPVerifCampo checks and rewrites one field at a
 * time, and the captions, tables and cases share the field's index. The run button needs a loaded
 * document and checked fields, hands their rewritten texts to the transfer, and prints the exit
 * document only when the transfer succeeds.
 */
#include "movements/traslados/ui/ATrasExp.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

#include "framework/ui/CabezaVentana.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/DialogosNucleo.h"
#include "platform/ui/clsEtiquetaNombre.h"
#include "common/Avisos.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "framework/RutinasForm.h"
#include "framework/ui/Formularios.h"
#include "masters/Comprobaciones.h"
#include "masters/Explotaciones.h"
#include "movements/salidas/VentaDefinitiva.h"
#include "movements/traslados/TraspasoExplotaciones.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"
#include "reports/ui/SacaListado.h"

namespace {

QString fExplo() { return gConfiguracion().Explotacion.trimmed(); }

// The position here is the index in Campo, which LPVerifCampo and LPBoton also use, so moving a
// caption means moving its entries in kNombre and kTabla and its case too.
const char* const kEtiquetas[] = {"Explotacion Origen..:", "Causa de Baja.........:", "Guía de Baja...........:",
                                  "Destino....................:", "Explotacion Destino.:", "Causa de Alta..........:",
                                  "Corral Destino..........:", "Procedencia............:", "Peso total................:",
                                  "Eur. Kilo............:", "Tipo Impuesto..........:"};

// The name label of each field (-1: none) and the master table it is looked up in.
const int kNombre[] = {0, 1, -1, 2, 3, 4, 5, 6, -1, -1, 7};
// A null entry marks a field without lookup: 2 (guide), 8 (weight) and 9 (price). fAyudaCampo
// tests for it before it uses the name.
const char* const kTabla[] = {"Explotaciones", "Causas", nullptr, "Procedencias", "Explotaciones", "Causas",
                              "Lotes",         "Procedencias", nullptr, nullptr, "TipoImp"};

void pError(const QString& mensaje, const QString& texto = QString()) {
    fMuestraMensaje(mensaje, S("ERROR"), Icono::Error, texto, QString(), Boton::Aceptar);
}

// The name of a code of a shared master table, upper case (cut to 29 characters except the tax
// description); empty when the code is not there.
bool fNombreMaestro(const QString& tabla, const QString& codigo, QString& nombre) {
    const bool impuesto = tabla == QLatin1String("TipoImp");
    // A blank code fails here without a query, so a caller that accepts blanks has to test for
    // them first.
    if (codigo.trimmed().isEmpty() ||
        !fValorCatalogo(tabla, impuesto ? S("Descripcion") : S("Nombre"), codigo.trimmed(), nombre))
        return false;
    nombre = nombre.trimmed().toUpper();
    // The constructor gives each name label room for 29 capitals; the tax description is kept
    // whole.
    if (!impuesto) nombre = nombre.left(29);
    return true;
}

}  // namespace

QString& ATrasExp::sRutaExporta() {
    static QString r;
    return r;
}

ATrasExp::ATrasExp(QWidget* parent) : clsVentanaDatos(S("ATrasExp"), parent) {
    setWindowTitle(S("Traspaso entre Explotaciones."));
    pCreaBarras({0, 2, 7}, false);
    auto* v = new QVBoxLayout(Fondo);
    fTituloVentana(v, Fondo, S("Traspaso entre Explotaciones"),
                   S("Elija el Nº provisional e introduzca los datos restantes"));
    auto* rejilla = new QGridLayout;
    v->addLayout(rejilla);
    CombGuia = fNombrado<QComboBox>("CombGuia", Fondo);
    CombGuia->setEditable(true);
    rejilla->addWidget(new QLabel(S("Nº Provisional........:"), Fondo), 0, 0);
    rejilla->addWidget(CombGuia, 0, 1);
    for (int i = 0; i < 8; ++i) {
        QLabel* l = new clsEtiquetaNombre(Fondo);
        l->setObjectName(S("Label2_%1").arg(i));
        // room for a whole name as the lookups give it (29 capitals)
        l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QString(29, QLatin1Char('N'))));
        Label2 << l;
    }
    for (int i = 0; i <= 10; ++i) {
        QLineEdit* c = fAnadeCampo();
        auto* l = new QLabel(S(kEtiquetas[i]), Fondo);
        l->setBuddy(c);
        Label << l;
        rejilla->addWidget(l, i + 1, 0);
        rejilla->addWidget(c, i + 1, 1);
        if (kNombre[i] >= 0) rejilla->addWidget(Label2[kNombre[i]], i + 1, 2);
    }
    auto* totales = new QGridLayout;
    v->addLayout(totales);
    for (int i = 0; i < 2; ++i) {
        auto* l = new QLabel(S("0"), Fondo);
        l->setObjectName(S("lblTotNum_%1").arg(i));
        lblTotNum << l;
        totales->addWidget(new QLabel(i == 0 ? S("Total Machos...:") : S("Total Hembras..:"), Fondo), 0, i * 2);
        totales->addWidget(l, 0, i * 2 + 1);
    }
    Progreso = new QProgressBar(Fondo);
    Progreso->setValue(0);
    v->addWidget(Progreso);
    v->addStretch(1);
    pCierraCampos();
    Campo[0]->setEnabled(false);
    connect(CombGuia, &QComboBox::textActivated, this, [this](const QString& t) { pEligeDocumento(t); });
    // Any change of the number drops the loaded document, so its data cannot be run under another
    // number. With 15 loaded, adding a space after it clears nothing, because the trimmed text is
    // still 15.
    connect(CombGuia, &QComboBox::editTextChanged, this, [this](const QString& t) {
        if (t.trimmed() == m_documento && !m_documento.isEmpty()) return;
        pVaciaCampos();
    });
}

void ATrasExp::pCarga() {
    pCentraForm(this);
    resize(6105 / 15, 6780 / 15);
    Campo[0]->setText(fExplo());
    Label2[0]->setText(QString(gConfiguracion().NombreExplotacion).trimmed().toUpper());
    const QStringList documentos = fDocumentosTraspaso();
    CombGuia->clear();
    CombGuia->addItems(documentos);
    // Filling an empty combo makes Qt select its first item; index -1 and a blank text undo that,
    // so no number looks chosen before the user picks one.
    CombGuia->setCurrentIndex(-1);
    CombGuia->setEditText(QString());
    m_hayDocumentos = !documentos.isEmpty();
    pVaciaCampos();
    if (!m_hayDocumentos) pError(S("No existen Documentos de Actualización"));
}

void ATrasExp::pPrimeraActivacion() {
    if (!m_hayDocumentos) {
        // The close waits for the next turn of the event loop, so the window is not closed in the
        // middle of its own activation.
        QTimer::singleShot(0, this, [this] { fMarco()->close(); });
        return;
    }
    CombGuia->setFocus();
}

// Puts the window back to having no document. Field 0 and its label are skipped, because the
// working farm stays the same whichever document is chosen.
void ATrasExp::pVaciaCampos() {
    m_documento.clear();
    m_machos = m_hembras = 0;
    for (int i = 1; i <= 10; ++i) {
        Campo[i]->clear();
        Campo[i]->setEnabled(false);
    }
    for (int i = 1; i < Label2.size(); ++i) Label2[i]->clear();
    lblTotNum[0]->setText(S("0"));
    lblTotNum[1]->setText(S("0"));
}

void ATrasExp::pEligeDocumento(const QString& texto) {
    // Clearing first means that a number that cannot be read leaves nothing of the previous one,
    // and the empty m_documento blocks the run.
    pVaciaCampos();
    if (texto.trimmed().isEmpty()) return;
    QString causa, destino;
    if (fLeeDocumentoTraspaso(texto.trimmed(), causa, destino, m_machos, m_hembras)) {
        m_documento = texto.trimmed();
        for (int i = 1; i <= 10; ++i) Campo[i]->setEnabled(true);
        Campo[1]->setText(causa);
        Campo[3]->setText(destino);
        lblTotNum[0]->setText(QString::number(m_machos));
        lblTotNum[1]->setText(QString::number(m_hembras));
    }
    Campo[2]->setFocus();
    // These fields are filled by code, so their checks are called here to put the names beside
    // them; the answer in ack is not used.
    for (int i : {0, 1, 3}) {
        bool ack = true;
        LPVerifCampo(S("Combo"), i, ack);
    }
}

bool ATrasExp::fAyudaCampo(int Index) {
    if (Index < 0 || Index > 10 || !kTabla[Index]) return false;
    return fPonAyuda(*this, S(kTabla[Index]), S(kTabla[Index]), (Index == 0 || Index == 4) ? 1 : 2);
}

// Checks a field and also rewrites it, so later code must read the field again and not keep an
// earlier copy. Ack turns false only through falla, which also shows the message.
void ATrasExp::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    Q_UNUSED(Tipo);
    Ack = true;
    QLineEdit* c = Campo.value(Index, nullptr);
    if (!c) return;
    c->setText(c->text().toUpper());
    const QString t = c->text().trimmed();
    auto falla = [&](const QString& m, const QString& segundo = QString()) {
        Ack = false;
        pError(m, segundo);
    };
    // Looks the code up and puts its name in the label. Call it only for an index with a label in
    // kNombre and a table in kTabla, as neither is tested here.
    auto maestro = [&](const QString& mensaje, bool vacioVale) {
        QLabel* nombre = Label2[kNombre[Index]];
        if (t.isEmpty() && vacioVale) {
            if (Index != 10) nombre->clear();
            return true;
        }
        QString n;
        if (!fNombreMaestro(S(kTabla[Index]), t, n)) {
            falla(mensaje);
            return false;
        }
        nombre->setText(n);
        return true;
    };
    switch (Index) {
    case 0: {
        bool numero = false;
        const int n = t.toInt(&numero);
        QVector<QVariant> fila;
        if (!numero ||
            !fColumnasExplotacion(QString::number(n), {S("Codigo_oficial"), S("Nombre")}, fila))
            return falla(S("Código de Explotación Incorrecto"));
        // The search uses the bare number and the field shows at least two digits: 7 or 07 is
        // searched as 7 and written back as 07, while 123 stays 123.
        c->setText(QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')));
        Label2[0]->setText((fila.value(0).toString().trimmed() + S(" ") + fila.value(1).toString().trimmed()).toUpper());
        break;
    }
    case 1:
        if (maestro(S("Código de Causa Incorrecto"), false) && !fDocumentoElegido())
            falla(S("Debe elegir antes el número provisional"));
        break;
    case 2:
        if (t.isEmpty()) falla(S("El campo Guía no puede estar vacío"));
        else if (fGuiaBajaUsada(t)) falla(S("Guía de Baja ya ha sido utilizado anteriormente."), S("Utilice Otro....."));
        break;
    case 3:
    case 7:
        maestro(S("Código de Procedencia Incorrecto"), false);
        break;
    case 4: {
        // A copy of the code goes to the check and is written back afterwards, unless it is empty,
        // so the typed text is not wiped. The document's male and female counts take part in the
        // check.
        QString codigo = t, nombre, segundo;
        const QString m = fCompruebaDestinoTraspaso(codigo, Campo[0]->text(), m_machos, m_hembras, nombre, segundo);
        if (!codigo.isEmpty()) c->setText(codigo);
        Label2[3]->setText(nombre);
        if (!m.isEmpty()) falla(m, segundo);
        break;
    }
    case 5:
        maestro(S("Código de Causa Incorrecto"), false);
        break;
    case 6:
        maestro(S("Código de Lote Incorrecto"), true);
        break;
    case 8:
    case 9: {
        // A blank counts as zero and is formatted like a typed number, so weight and price are
        // optional.
        if (t.isEmpty()) c->setText(S("0"));
        bool numero = false;
        const double valor = fNumeroDeTexto(c->text().trimmed(), &numero);
        if (!numero) return falla(S("Este debe ser numérico"));
        c->setText(fFormatoCampo(valor, S("###,##0.00")));
        break;
    }
    case 10:
        maestro(S("Código de Impuesto Incorrecto"), true);
        break;
    default:
        break;
    }
}

void ATrasExp::LPBoton(int Index) {
    if (Index == 0) {
        fMarco()->close();
        return;
    }
    if (Index == 7) {
        clsVentanaDatos::LPBoton(Index);
        return;
    }
    if (Index != 2) return;
    if (!fDocumentoElegido()) {
        pError(S("Elija el nº provisional antes de introducir datos"));
        CombGuia->setFocus();
        return;
    }
    // The fields are copied into t only after this call, since LPVerifCampo rewrites them as it
    // checks.
    if (!fVerificaCamposConFoco(*this, 11)) return;
    tTraspaso t;
    t.NumProvi = m_documento;
    t.CausaBaja = Campo[1]->text().trimmed();
    t.GuiaBaja = Campo[2]->text().trimmed();
    t.Destino = Campo[3]->text().trimmed();
    t.Explotacion = Campo[4]->text().trimmed();
    t.CausaAlta = Campo[5]->text().trimmed();
    t.Corral = Campo[6]->text().trimmed();
    t.Procedencia = Campo[7]->text().trimmed();
    t.PesoTotal = fValorNumero(Campo[8]->text());
    t.PrecioKilo = fValorNumero(Campo[9]->text());
    t.TipoImp = Campo[10]->text().trimmed();
    Boton[2]->setEnabled(false);
    Progreso->setValue(0);
    clsAvisos avisos;
    const bool hecho = fTraspasaExplotacion(t, avisos, [this](int hechos, int total) {
        // A maximum of zero would turn the bar into Qt's busy indicator, so at least 1 is set. The
        // repaint draws the bar at once instead of waiting for the event loop.
        Progreso->setMaximum(qMax(1, total));
        Progreso->setValue(hechos);
        Progreso->repaint();
    });
    // The notices gathered during the run are shown whether or not it succeeded.
    pMuestraAvisos(avisos);
    pTerminaProgreso(Progreso, hecho);
    Boton[2]->setEnabled(true);
    if (hecho) fSacaListado([&](QString& error) { return fImprimeTraspaso(t.GuiaBaja, error, sRutaExporta()); });
}
