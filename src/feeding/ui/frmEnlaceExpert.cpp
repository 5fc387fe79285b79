/*
 * Asks for a period of exits and writes the selected rows to a file the user chooses. The work can
 * start from the accept button or from leaving a field towards ElUltimo, and both ways end in
 * pGeneraEnlace. That method asks for the file, checks the fields, selects the rows with
 * fSeleccionaEnlace and writes them with Variant_a_Csv. A cancelled file choice, a rejected field
 * or an error leaves the window open; otherwise it closes through LPBoton(0).
 */
#include "feeding/ui/frmEnlaceExpert.h"

#include <QDate>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "feeding/EnlaceAsesor.h"
#include "feeding/ui/frmPesosDialogos.h"
#include "framework/RutinasForm.h"
#include "framework/ui/Formularios.h"
#include "framework/ui/VerificaCampo.h"
#include "platform/clsConexionBD.h"
#include "platform/ui/DialogosFichero.h"
#include "platform/TextoFuente.h"

namespace {

QString fCarpetaCvs() { return QDir(fCarpetaPrograma()).filePath(S("CVS")); }

void pError(const QString& texto) {
    fMuestraMensaje(texto, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
}
}  // namespace

// Returns a reference to a static function object, so a caller can assign another chooser and each
// later pGeneraEnlace will use it. An empty result means the user cancelled.
std::function<QString(QWidget*, const QString&, const QString&)>& frmEnlaceExpert::sEligeFichero() {
    static std::function<QString(QWidget*, const QString&, const QString&)> f =
        [](QWidget* padre, const QString& nombre, const QString& carpeta) {
            return fPideFicheroGuardar(padre, S("EnlacePartonova"), S("Enlace con Partonova"),
                                       QDir(carpeta).filePath(nombre), S("(*.cvs) (*.cvs)"), carpeta);
        };
    return f;
}

frmEnlaceExpert::frmEnlaceExpert(QWidget* parent) : clsVentanaDatos(S("frmEnlaceExpert"), parent) {
    QVBoxLayout* raiz = fDialogoBarras(this, S("Enlace con Partonova"), {{0, "Salir"}, {2, "Aceptar"}});
    QGridLayout* rejilla = fCabezaDialogo(this, raiz, S("Generación de fichero enlace (Partonova)"),
                                          S("ASESOR DE EXPLOTACIONES GANADERAS"));
    auto* periodo = new QLabel(S("Fecha de Bajas (D/H)...:"), Fondo);
    rejilla->addWidget(periodo, 0, 0);
    for (int i = 0; i < 2; ++i) {
        QLineEdit* c = fAnadeCampo();
        c->setMaxLength(10);
        rejilla->addWidget(c, 0, i + 1);
    }
    periodo->setBuddy(Campo[0]);
    raiz->addStretch(1);
    pCierraCampos();
}

void frmEnlaceExpert::pCarga() {
    // The folder is created here because the save dialog starts in it; mkpath also succeeds when
    // it already exists.
    QDir().mkpath(fCarpetaCvs());
    pFijaTamanoForm(this, 3555, 5370);
    pCentraForm(this);
}

void frmEnlaceExpert::pPrimeraActivacion() {
    PrimeraVez = false;
    Campo[0]->setFocus(Qt::OtherFocusReason);
}

void frmEnlaceExpert::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    Ack = true;
    QLineEdit* c = Campo.value(Index, nullptr);
    if (!c) return;
    (void)Tipo;
    QString t = c->text().trimmed();
    // Empty dates get defaults: 730 days before today for the start, today for the end.
    if (t.isEmpty())
        t = (Index == 0 ? QDate::currentDate().addDays(-730) : QDate::currentDate()).toString(S("dd/MM/yyyy"));
    bool bien = false;
    pValidaFecha(t, bien);
    if (!bien || !fFechaDeTexto(t).isValid()) {
        pError(S("Formato de Fecha Inocorrecto"));
        Ack = false;
        return;
    }
    c->setText(t);
    // The order of the two dates is tested only with the end date, when both are expected to be
    // filled. Equal dates pass, giving a period of one day, and a start that is not a valid date
    // skips the comparison.
    if (Index == 1) {
        const QDate desde = fFechaDeTexto(Campo[0]->text().trimmed());
        if (desde.isValid() && desde > fFechaDeTexto(t)) {
            pError(S("Fecha desde no debe ser mayor que fecha hasta"));
            Ack = false;
        }
    }
}

void frmEnlaceExpert::pSalidaDeCampo(int i, QWidget* ahora) {
    // Focus moving to ElUltimo is taken as having finished the form. Focus is put back in the
    // field before the answer of the check is looked at, so a rejected date and a "No" both leave
    // the user where they were. When focus leaves the application ahora can be null, and the base
    // class handles it.
    if (ahora && ahora == ElUltimo) {
        pColorCampo(Campo[i]);
        bool ack = true;
        LPVerifCampo(S("LostFocus"), i, ack);
        Campo[i]->setFocus(Qt::OtherFocusReason);
        if (!ack) return;
        if (fMuestraMensaje(S("¿Conforme con los Datos (S/N)?"), S("ATENCIÓN"), Icono::Aviso, QString(), QString(),
                            Boton::SiNo) == Boton::Si)
            pGeneraEnlace();
        return;
    }
    clsVentanaDatos::pSalidaDeCampo(i, ahora);
}

void frmEnlaceExpert::LPTecla(int tecla) {
    if (tecla == Tecla::Esc) {
        if (fMuestraMensaje(S("¿Desea Salir (S/N)?"), S("ATENCIÓN"), Icono::Aviso, QString(), QString(), Boton::SiNo) ==
            Boton::Si)
            LPBoton(0);
        return;
    }
    // These function keys are swallowed here and do not reach the standard handling.
    if (tecla == Tecla::F5 || tecla == Tecla::F6 || tecla == Tecla::F3 || tecla == Tecla::F4) return;
    pTeclaEstandar(this, tecla);
}

void frmEnlaceExpert::LPBoton(int Index) {
    if (Index == 0) {
        if (QWidget* m = fMarco()) m->close();
        return;
    }
    if (Index == 2) pGeneraEnlace();
}

void frmEnlaceExpert::pGeneraEnlace() {
    // The proposed name joins farm and day: farm 12 gives "Explotacion_12_" followed by today as
    // ddMMyyyy.
    const QString nombre = S("Explotacion_") + gConfiguracion().Explotacion.trimmed() + S("_") +
                           QDate::currentDate().toString(S("ddMMyyyy"));
    const QString ruta = sEligeFichero()(this, nombre, fCarpetaCvs());
    if (ruta.isEmpty()) return;
    // The fields are checked again because the button can be pressed without having left them;
    // focus goes to the one refused.
    if (const int rechazado = fPrimerCampoRechazado(*this, 1); rechazado >= 0) {
        Campo[rechazado]->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QDate desde = fFechaDeTexto(Campo[0]->text().trimmed()), hasta = fFechaDeTexto(Campo[1]->text().trimmed());
    QVector<tFilaEnlace> filas;
    QString error;
    if (!fSeleccionaEnlace(desde, hasta, filas, error)) {
        fMuestraMensaje(error, S("ATENCIÓN"), Icono::Error, QString(), QString(), Boton::Aceptar);
        return;
    }
    // A period with no exits writes nothing and shows no message; the window just closes. The
    // writer receives the last row index, not the count: 5 rows pass 4.
    if (!filas.isEmpty()) {
        if (!Variant_a_Csv(ruta, filas, int(filas.size()) - 1, hasta.year(), error)) {
            fMuestraMensaje(error, S("Atención"), Icono::Error, QString(), QString(), Boton::Aceptar);
            return;
        }
        fMuestraMensaje(S("Proceso Finalizado"), S("Atención"), Icono::Informacion, QString(), QString(),
                        Boton::Aceptar);
    }
    LPBoton(0);
}
