/*
 * Runs the modal dialog that asks for one batch's quantity, prescription and purchase data.
 * pPrepara creates it, has pInicia fill it and waits in a local event loop until the window
 * closes. Leaving a field and choosing from a list share one set of checks, LPVerifCampo, which
 * m_cargando silences while the dialog is being filled. Saving copies the fields into mRespuesta
 * and sets mGuardado before closing, because the closing signal is the moment at which pPrepara
 * reads both.
 */
#include "health/treatments/ui/frmCapCantiRecNew.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

#include "framework/ui/CabezaVentana.h"
#include "framework/ui/RotuloNegrita.h"
#include "masters/Comprobaciones.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "framework/RutinasForm.h"
#include "framework/ui/DialogosNucleo.h"
#include "framework/ui/Formularios.h"
#include "framework/ui/VerificaCampo.h"
#include "health/prescriptions/Rutinas.h"
#include "health/treatments/FicherosTratamiento.h"
#include "health/ui/FichaSanidad.h"
#include "health/treatments/clsTratamientos.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {

// Shared by the quantity and the number of packs, which therefore both show three decimals.
const QString kFormato = QStringLiteral("###,##0.000");
// Both pLlenaLista functions write this text and fCodigoEntrada searches for it, so a list can be
// read back only while they agree on it.
const QString kSeparador = QStringLiteral(" | ");

void pRechazo(const QString& mensaje) {
    fMuestraMensaje(mensaje, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
}

// The code of a list entry: the text before " | ".
QString fCodigoEntrada(const QString& texto) {
    // The first separator counts: "12 | Ana | Sur" gives "12". A text without one is taken whole,
    // so the blank entry of a list gives an empty code.
    const int i = texto.indexOf(kSeparador);
    return (i < 0 ? texto : texto.left(i)).trimmed();
}

// Each row needs at least two values, a text and then a database date.
void pLlenaLista(QComboBox* lista, const QVector<QVector<QVariant>>& filas) {
    for (const auto& f : filas) lista->addItem(f[0].toString() + kSeparador + fTextoDeFechaBD(f[1]));
}

void pLlenaLista(QComboBox* lista, const QVector<QPair<QString, QString>>& filas) {
    for (const auto& f : filas) lista->addItem(f.first + kSeparador + f.second);
}

}  // namespace

frmCapCantiRecNew::frmCapCantiRecNew(QWidget* parent)
    : clsDialogoSanidad(QStringLiteral("frmCapCantiRecNew"), S("Captura Cantidad/receta de tratamientos"), S("Salir"),
                        S("Grabar"), parent) {

    auto* raiz = new QVBoxLayout(Fondo);
    raiz->addWidget(fRotuloNegrita(S("Captura Cantidad/receta de tratamientos"), Fondo, S("Titulo")));
    raiz->addWidget(new QLabel(S("Incluya la Cantidad y el Nº de receta de la Partida"), Fondo));
    lblAviso = fRotuloNegrita(QString(), Fondo, S("lblAviso"));
    raiz->addWidget(lblAviso);

    // The rest of the class reaches the fields by this creation order: 0 quantity, 1 prescription
    // number, 2 veterinarian, 3 dosage, 4 observations, 5 exceptional flag, 6 end date, 7 purchase
    // date, 8 supplier, 9 prescription date, 10 packs, 11 document.
    for (int i = 0; i <= 11; ++i) fAnadeCampo();
    // One limit per field, in index order, so a new field needs its own entry here.
    const int largos[12] = {40, 40, 4, 75, 250, 4, 10, 10, 10, 10, 40, 30};
    for (int i = 0; i <= 11; ++i) Campo[i]->setMaxLength(largos[i]);
    Campo[0]->setAlignment(Qt::AlignRight);
    Campo[10]->setAlignment(Qt::AlignRight);

    auto* principal = new QFormLayout;
    principal->addRow(S("Cantidad......................:"), Campo[0]);
    cbRecetas = fNombrado<QComboBox>("cbRecetas", Fondo);
    principal->addRow(S("Nº de Receta..............:"), Campo[1]);
    principal->addRow(QString(), cbRecetas);
    principal->addRow(S("Fecha Finalización......:"), Campo[6]);
    principal->addRow(S("Fecha Adquisición........:"), Campo[7]);
    principal->addRow(S("Documento:"), Campo[11]);
    raiz->addLayout(principal);

    CheckBox1 = fNombrado<QCheckBox>("CheckBox1", S("Generar Receta"), Fondo);
    raiz->addWidget(CheckBox1);
    GroupBox1 = fNombrado<QGroupBox>("GroupBox1", S("  Datos Auxiliares  "), Fondo);
    auto* grupo = new QFormLayout(GroupBox1);
    cmbColegiados = fNombrado<QComboBox>("cmbColegiados", GroupBox1);
    cmbProveedor = fNombrado<QComboBox>("cmbProveedor", GroupBox1);
    chkExcep = fNombrado<QCheckBox>("chkExcep", S("Excepcional"), GroupBox1);
    // As children of the group these fields are enabled and disabled with it. Fields 2 and 5 stay
    // outside and are hidden further down.
    for (int i : {3, 4, 8, 9, 10}) Campo[i]->setParent(GroupBox1);
    grupo->addRow(S("Veterinario:"), cmbColegiados);
    grupo->addRow(S("Dosificación.................:"), Campo[3]);
    grupo->addRow(S("Obsrvaciones..............:"), Campo[4]);
    grupo->addRow(QString(), chkExcep);
    grupo->addRow(S("Proveedor:"), cmbProveedor);
    grupo->addRow(QString(), Campo[8]);
    grupo->addRow(S("Fecha Receta..............:"), Campo[9]);
    grupo->addRow(S("Nº de Envases............:"), Campo[10]);
    raiz->addWidget(GroupBox1);
    raiz->addStretch();
    // the veterinarian code and the exceptional flag are kept out of sight
    Campo[2]->hide();
    Campo[5]->hide();
    // The supplier's code comes from its list or from a stored prescription, not from typing.
    Campo[8]->setReadOnly(true);
    pCierraCampos();
    raiz->addWidget(ElUltimo);

    // a field left for a list or a check box further on is checked, as leaving it for a later
    // field is
    const std::initializer_list<QWidget*> controles = {cbRecetas, cmbColegiados, cmbProveedor, CheckBox1, chkExcep};
    // The chain follows the layout and not the field numbers: field 11, the document, comes before
    // the group's fields.
    pPonCadena({Campo[0], Campo[1], cbRecetas, Campo[6], Campo[7], Campo[11], CheckBox1, cmbColegiados, Campo[3],
                Campo[4], chkExcep, cmbProveedor, Campo[8], Campo[9], Campo[10], ElUltimo},
               controles, QList<QWidget*>(controles));

    // The signal activated comes only from a choice by the user, so the setCurrentIndex calls
    // elsewhere in the class run no check.
    connect(cbRecetas, &QComboBox::activated, this, [this] { pEligeDeLista(cbRecetas, 1); });
    connect(cmbColegiados, &QComboBox::activated, this, [this] { pEligeDeLista(cmbColegiados, 2); });
    connect(cmbProveedor, &QComboBox::activated, this, [this] { pEligeDeLista(cmbProveedor, 8); });
    connect(CheckBox1, &QCheckBox::toggled, this, &frmCapCantiRecNew::pGenerarReceta);
    // The text of field 5 is what gets saved; the box only writes it. Code that sets both itself
    // must block this signal.
    connect(chkExcep, &QCheckBox::toggled, this, [this](bool marcado) { Campo[5]->setText(marcado ? S("S") : S("N")); });
    // the form's size, grown where its fields and captions need more room in this font
    setFixedSize(QSize(fPixeles(6870), fPixeles(6495)).expandedTo(minimumSizeHint()));
}

// Fills the dialog for one batch: the fields are cleared first, then come the defaults, the lists
// and, last, the proposed quantity.
void frmCapCantiRecNew::pInicia(const QString& codProduc, const QString& desProduc, const QString& fecha,
                                const QString& docum, const QString& primeraFechaAlta, const QString& explotacion) {
    // LPVerifCampo returns at once while this is set, so no check can refuse a half-filled dialog.
    m_cargando = true;
    mCodProduc = codProduc;
    m_desProduc = desProduc;
    m_fecha = fecha;
    m_primeraFechaAlta = primeraFechaAlta;
    m_explotacion = explotacion;
    mGuardado = false;
    mRespuesta = clsRespuestaPartida();
    for (QLineEdit* c : Campo) c->clear();
    Campo[11]->setText(docum);
    Campo[5]->setText(S("N"));
    CheckBox1->setChecked(false);
    // Unticking the box emits toggled only when it was ticked, so on a first opening the group has
    // to be disabled here.
    GroupBox1->setEnabled(false);

    for (QComboBox* l : {cbRecetas, cmbColegiados, cmbProveedor}) {
        l->clear();
        // The blank entry at position 0 stands for no choice. pEligeDeLista and pSeleccionaEnLista
        // both count on it.
        l->addItem(QString());
    }
    bool leidos = false;
    const auto veterinarios = fListaCatalogo(S("Veterinarios"), true, S("Nombre"), &leidos);
    if (leidos) {
        pLlenaLista(cmbColegiados, veterinarios);
        // The suppliers are read only if the veterinarians could be; after a failure there, both
        // lists keep just their blank entry.
        const auto proveedores = fListaCatalogo(S("Proveedor"), true, S("Nombre"), &leidos);
        if (leidos) pLlenaLista(cmbProveedor, proveedores);
    }
    // the farm's recent prescriptions of the medicine (the farm file's Recetas)
    QVector<QVector<QVariant>> filas;
    // A failed read is not reported: the list just stays with its blank entry and the number can
    // still be typed.
    if (fRecetasRecientes(explotacion, codProduc, fFechaDeTexto(fecha), filas)) pLlenaLista(cbRecetas, filas);
    for (QComboBox* l : {cbRecetas, cmbColegiados, cmbProveedor}) l->setCurrentIndex(0);

    lblAviso->setText(S("--- PRODUCTO ") + desProduc.toUpper() + S(" --- IdExp: ") + explotacion);
    const double dosis = fDosisMedicamento(codProduc);
    // The medicine's dose is proposed as the quantity. Fifteen significant digits keep a value
    // such as 0.1 from showing the tail of its binary form.
    Campo[0]->setText(QLocale().toString(dosis, 'g', 15));
    PrimeraVez = true;
    m_cargando = false;
}

void frmCapCantiRecNew::pPrepara(const QString& mCodProduc, double& cantidad, QString& receta,
                                 const QString& desProduc, QString& colegiado, QString& dps, QString& observ,
                                 QString& excep, QString& fecFinTrat, const QString& fecha, QString& fecAdq,
                                 QString& codProv, QString& fecRece, double& envase, const QString& primeraFechaAlta,
                                 const QString& explotacion, QString& docum, bool& recetaPropuesta) {
    // Set before the dialog opens, so these two are defined even after a cancel. The other answers
    // then keep the caller's values, except the prescription number, which is emptied.
    excep = S("N");
    recetaPropuesta = false;
    QPointer<frmCapCantiRecNew> w = new frmCapCantiRecNew(QApplication::activeWindow());
    w->pInicia(mCodProduc, desProduc, fecha, docum, primeraFechaAlta, explotacion);
    bool guardado = false;
    clsRespuestaPartida r;
    QEventLoop bucle;
    // The answers are copied inside the closing signal, so nothing after the loop needs the
    // window, whatever becomes of it on closing.
    connect(w.data(), &clsVentanaDatos::cerrada, &bucle, [&] {
        guardado = w->mGuardado;
        r = w->mRespuesta;
        bucle.quit();
    });
    // The other windows are blocked while the local loop keeps handling events, so pPrepara
    // returns only once the dialog has closed.
    w->setWindowModality(Qt::ApplicationModal);
    pCentraForm(w);
    w->show();
    bucle.exec();
    if (!guardado) {
        receta.clear();
        return;
    }
    cantidad = r.cantidad;
    receta = r.receta;
    colegiado = r.colegiado;
    dps = r.dps;
    observ = r.observ;
    excep = r.excep;
    fecFinTrat = r.fecFinTrat;
    fecAdq = r.fecAdq;
    docum = r.docum;
    codProv = r.codProv;
    // The remaining answers overwrite the caller's values even when they are empty.
    if (!r.fecRece.isEmpty()) fecRece = r.fecRece;
    envase = r.envase;
    recetaPropuesta = r.recetaPropuesta;
}

bool frmCapCantiRecNew::fAyudaCampo(int Index) {
    if (Index == 0 || Index == 10) mTipoFiltro = S("N");
    if (Index == 2) {
        SQLAyuda = S("Veterinarios");
        TablaAyuda = S("Veterinarios");
        TipoHelp = 2;
        return true;
    }
    return false;
}

// A non-empty `superior` selects the upper limit and wins over `inferior`. The calls in
// LPVerifCampo each pass exactly one of the two.
bool frmCapCantiRecNew::fCompruebaFecha(int Index, const QString& superior, const QString& inferior) {
    // one of the two refusals: a date after the treatment's, or one before it
    return clsFichaSanidad::fFechaTratamiento(Campo[Index], m_fecha, !superior.isEmpty(),
                                              superior.isEmpty() ? inferior : superior);
}

// Ack is only ever set to false here, so the caller must start it at true. Fields without a case
// pass unchecked.
void frmCapCantiRecNew::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    QLineEdit* c = Campo.value(Index, nullptr);
    if (!c || m_cargando) return;
    // A veterinarian's code is taken as the sign that a prescription is being recorded; without it
    // the supplier and the prescription date are not checked.
    const bool conVeterinario = !Campo[2]->text().trimmed().isEmpty();
    switch (Index) {
    case 0:
    case 10: {
        // An empty field becomes zero and a valid number is rewritten in the common format. The
        // thousands separators are removed before the test, as the field may already hold
        // formatted text. Anything else is refused and left as typed.
        const QString t = c->text().trimmed();
        if (t.isEmpty()) {
            c->setText(fFormatoNumero(0, kFormato));
        } else if (fEsNumero(fQuitaMiles(t))) {
            c->setText(fFormatoNumero(fValorNumero(t), kFormato));
        } else {
            pRechazo(S("Dato no numérico"));
            Ack = false;
        }
        return;
    }
    case 1:
        // A number typed or chosen from cbRecetas ends the check here. Only a field left empty
        // goes on to obtain one.
        if (Tipo != QLatin1String("LostFocus") || !c->text().trimmed().isEmpty()) return;
        {
            clsTratamientos t;
            c->setText(t.fDameReceta(mCodProduc, m_primeraFechaAlta, m_explotacion, fPreguntasDialogo()));
            clsAvisos avisos = t.pSueltaAvisos();
            pMuestraAvisos(avisos);
        }
        // pCargaReceta reads the number from field 1, so it has to come after the number has been
        // put there.
        pCargaReceta();
        if (c->text().trimmed().isEmpty()) {
            pRechazo(S("Debe rellenar el Nº de Receta"));
            Ack = false;
        }
        return;
    case 2: {
        const QString codigo = c->text().trimmed();
        if (codigo.isEmpty()) return;
        QString nombre;
        // The lookup is for existence only; the name it gives back is not used.
        if (!fValorCatalogo(S("Veterinarios"), S("Nombre"), codigo, nombre)) {
            pRechazo(S("Colegiado no exite en la tabla"));
            Ack = false;
            return;
        }
        // "AUT", in capitals or not, asks for a new number, which can be made only now that the
        // veterinarian is known. It replaces "AUT" in the field, and m_propuesta remembers it for
        // saving. If none could be made, a message is shown and the field is left empty.
        if (Campo[1]->text().trimmed().compare(S("AUT"), Qt::CaseInsensitive) == 0) {
            m_propuesta = fNuevoNumReceta(codigo, m_fecha);
            if (m_propuesta.isEmpty()) clsFichaSanidad::pMuestraSinNumReceta();
            Campo[1]->setText(m_propuesta);
        }
        return;
    }
    case 6:
        if (!fCompruebaFecha(6, QString(), S("Fecha finalización inferior a la fecha de tratamiento"))) Ack = false;
        return;
    case 7:
        if (!fCompruebaFecha(7, S("Fecha adquisición superior a la fecha de tratamiento"), QString())) Ack = false;
        return;
    case 8: {
        if (!conVeterinario) return;
        QString nombre;
        const QString codigo = c->text().trimmed();
        // Once there is a veterinarian the supplier is compulsory: an empty code is refused with
        // the same message as an unknown one.
        if (codigo.isEmpty() ||
            !fValorCatalogo(S("Proveedor"), S("Nombre"), codigo, nombre)) {
            pRechazo(S("Proveedor no exite en la tabla"));
            Ack = false;
        }
        return;
    }
    case 9:
        if (conVeterinario &&
            !fCompruebaFecha(9, S("Fecha de la receta superior a la fecha de tratamiento"), QString()))
            Ack = false;
        return;
    default:
        return;
    }
}

void frmCapCantiRecNew::pCargaReceta() {
    // The details of an earlier prescription are removed before reading, so that a number that is
    // not found does not keep them.
    for (int i : {3, 4, 2, 5, 9, 8}) Campo[i]->clear();
    cmbColegiados->setCurrentIndex(0);
    cmbProveedor->setCurrentIndex(0);
    {
        // Without the block, unticking the box would write "N" into field 5, which has just been
        // emptied.
        const QSignalBlocker bloqueo(chkExcep);
        chkExcep->setChecked(false);
    }
    tCabeceraReceta r;
    bool hay = false;
    QString error;
    // A read error is shown, while a number with no stored prescription ends silently just below.
    // Either way the details stay empty.
    if (!fLeeCabeceraReceta(m_explotacion, Campo[1]->text().trimmed(), r, hay, error)) {
        fMuestraMensaje(error, S("Atención"), Icono::Aviso, QString(), QString(), Boton::Aceptar);
        return;
    }
    if (!hay) return;
    if (!r.dps.isNull()) Campo[3]->setText(r.dps.toString());
    if (!r.observaciones.isNull()) Campo[4]->setText(r.observaciones.toString());
    if (!r.colegiado.isNull()) {
        Campo[2]->setText(r.colegiado.toString());
        // The code must already be in field 2, because pSeleccionaEnLista takes it from there.
        pSeleccionaEnLista(cmbColegiados, 2);
    }
    if (!r.excepcional.isNull()) Campo[5]->setText(r.excepcional.toString());
    if (!r.fecha.isNull()) Campo[9]->setText(fTextoDeFechaBD(r.fecha));
    // The supplier goes after the veterinarian: if its code is not in the list, LPVerifCampo
    // checks it only when field 2 is filled.
    if (!r.proveedor.isNull()) {
        Campo[8]->setText(r.proveedor.toString());
        pSeleccionaEnLista(cmbProveedor, 8);
    }
    {
        // The signal is blocked again so that field 5 keeps the stored text just loaded.
        const QSignalBlocker bloqueo(chkExcep);
        chkExcep->setChecked(Campo[5]->text().trimmed() == QLatin1String("S"));
    }
    // The packs are not taken from the stored prescription; one is proposed.
    Campo[10]->setText(fFormatoNumero(1, kFormato));
}

// Shows in the list the code that its field already holds.
void frmCapCantiRecNew::pSeleccionaEnLista(QComboBox* lista, int campo) {
    const QString codigo = Campo[campo]->text().trimmed();
    // The search skips the blank entry at position 0.
    for (int i = 1; i < lista->count(); ++i)
        if (fCodigoEntrada(lista->itemText(i)) == codigo) {
            lista->setCurrentIndex(i);
            return;
        }
    bool ack = true;
    // A code missing from the list is checked as if the field had been left, so an unknown one
    // brings up its message. The code stays in the field, since `ack` is not used afterwards.
    LPVerifCampo(S("LostFocus"), campo, ack);
}

// Choosing the blank entry empties the field without a check. An entry such as "12 | Ana" puts
// "12" in the field and then checks it as if it had been left, which for a veterinarian is also
// what turns "AUT" into a number.
void frmCapCantiRecNew::pEligeDeLista(QComboBox* lista, int campo) {
    if (lista->currentIndex() <= 0) {
        Campo[campo]->clear();
        return;
    }
    Campo[campo]->setText(fCodigoEntrada(lista->currentText()));
    bool ack = true;
    LPVerifCampo(S("LostFocus"), campo, ack);
}

void frmCapCantiRecNew::pGenerarReceta(bool marcado) {
    // Ticking only opens the group and moves to its first list; the clearing below is for
    // unticking.
    GroupBox1->setEnabled(marcado);
    if (marcado) {
        cmbColegiados->setFocus(Qt::OtherFocusReason);
        return;
    }
    cmbColegiados->setCurrentIndex(0);
    cmbProveedor->setCurrentIndex(0);
    // Moving the lists to their blank entry from code does not run pEligeDeLista, so the fields
    // behind them are cleared here.
    for (int i : {2, 3, 4, 8, 9}) Campo[i]->clear();
    chkExcep->setChecked(false);
    Campo[5]->setText(S("N"));
    Campo[0]->setFocus(Qt::OtherFocusReason);
}

// Button 0 leaves without saving and button 2 saves; other numbers do nothing.
void frmCapCantiRecNew::LPBoton(int Index) {
    if (Index == 0) {
        pCierra();
        return;
    }
    if (Index != 2) return;
    // A negative result means that no field was refused. Otherwise nothing is saved and the dialog
    // stays open. Focus moves only to a field that can take it, as fields 2 and 5 are hidden and
    // the group may be disabled.
    if (const int i = fPrimerCampoRechazado(*this, 11); i >= 0) {
        if (Campo[i]->isVisible() && Campo[i]->isEnabled()) Campo[i]->setFocus(Qt::OtherFocusReason);
        return;
    }
    mRespuesta.cantidad = fValorNumero(Campo[0]->text());
    mRespuesta.receta = Campo[1]->text().trimmed();
    // The number counts as proposed only while the field still holds it: one changed by hand
    // afterwards gives false.
    mRespuesta.recetaPropuesta = !m_propuesta.isEmpty() && mRespuesta.receta == m_propuesta;
    mRespuesta.colegiado = Campo[2]->text().trimmed();
    mRespuesta.dps = Campo[3]->text();
    mRespuesta.observ = Campo[4]->text();
    mRespuesta.excep = Campo[5]->text().trimmed();
    mRespuesta.fecFinTrat = Campo[6]->text().trimmed();
    mRespuesta.fecAdq = Campo[7]->text().trimmed();
    mRespuesta.codProv = Campo[8]->text().trimmed();
    mRespuesta.fecRece = Campo[9]->text().trimmed();
    mRespuesta.envase = fValorNumero(Campo[10]->text());
    mRespuesta.docum = Campo[11]->text();
    // It must be set before closing, because the handler in pPrepara reads it during the close.
    mGuardado = true;
    pCierra();
}

void frmCapCantiRecNew::pCierra() { close(); }
