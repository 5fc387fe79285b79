#include "maintenance/ui/frmRegContaLibroTra.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "common/Globales.h"
#include "common/Avisos.h"
#include "framework/ui/DialogosNucleo.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "framework/RutinasForm.h"
#include "common/NumeroGeneral.h"
#include "framework/ui/Formularios.h"
#include "health/treatments/clsTratamientos.h"
#include "maintenance/ContadoresLibro.h"
#include "maintenance/ui/BotonesMantenimiento.h"
#include "platform/TextoFuente.h"

namespace {
// The window: its name, caption and the size it keeps (twips), closed by Esc.
const clsDisenoTarea kDiseno{"frmRegContaLibroTra", "Regeneración de contadores", 3465, 5490, true};
}  // namespace

frmRegContaLibroTra::frmRegContaLibroTra(QWidget* parent) : clsVentanaTarea(kDiseno, parent) {
    fRotuloTarea(mRaiz, this, S("Label1"), S("Regenración de Contadores Libro Tratamiento"), true, true);
    fRotuloTarea(mRaiz, this, S("Label2"), S("Modifique el valor de la hoja y pulse el botón actualizar"), false, true);
    auto* rejilla = new QGridLayout;
    auto* etiqueta = new QLabel(S("Nº de Hoja del Libro..:"), this);
    rejilla->addWidget(etiqueta, 0, 0);
    QLineEdit* campo = fAnadeCampo();
    campo->setObjectName(S("Campo0"));
    etiqueta->setBuddy(campo);
    rejilla->addWidget(campo, 0, 1);
    chk20 = new QCheckBox(S("Libro con 20 registro por hoja"), this);
    chk20->setObjectName(S("chk20"));
    chkAnimal = new QCheckBox(S("Mostrar registro por animal"), this);
    chkAnimal->setObjectName(S("chkAnimal"));
    rejilla->addWidget(chk20, 1, 0, 1, 2);
    rejilla->addWidget(chkAnimal, 2, 0, 1, 2);
    mRaiz->addLayout(rejilla);
    fRotuloTarea(mRaiz, this, S("Label3"), S("El Nº de Hoja que introduzca será la última Hoja actualizada"), false, true);
    mRaiz->addStretch();
    mRaiz->addLayout(fBotonesAceptarCancelar(this, S("Actualizar"), S("Cancelar")));
    pCierraCampos();
}

frmRegContaLibroTra::~frmRegContaLibroTra() = default;

void frmRegContaLibroTra::pCarga() {
    clsVentanaTarea::pCarga();
    if (!gEsAccess()) {
        chk20->setChecked(true);
        chkAnimal->setChecked(true);
    }
    m_tratamientos = std::make_unique<clsTratamientos>();
    m_tratamientos->b20 = chk20->isChecked();
    m_tratamientos->bRegAni = chkAnimal->isChecked();
    clsAvisos avisos;
    const bool leidos = m_tratamientos->fDameDatos(avisos);
    pMuestraAvisos(avisos);
    if (leidos) {
        Campo[0]->setText(fNumeroGeneral(m_tratamientos->dNumHoja()));
        mNumRecord = m_tratamientos->dNumRecord();
    }
}

void frmRegContaLibroTra::LPVerifCampo(const QString&, int Index, bool& Ack) {
    if (Index != 0) return;
    QLineEdit* c = Campo[0];
    if (c->text().trimmed().isEmpty()) c->setText(S("0"));
    double v = 0;
    if (fNumeroTecleado(c->text(), v)) {
        c->setText(fNumeroGeneral(v));
        return;
    }
    fMuestraMensaje(S("este dato debe ser numérico"), S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
    Ack = false;
}

void frmRegContaLibroTra::LPBoton(int Index) {
    if (Index != 2) {
        pCierra();
        return;
    }
    const int lineas = chk20->isChecked() ? 20 : 17;
    bool ok = true;
    LPVerifCampo(S("Verif"), 0, ok);
    if (!ok) {
        pCierra();
        return;
    }
    double hoja = 0;
    fNumeroTecleado(Campo[0]->text(), hoja);
    const QString rechazo = fErrorHojaTratamientos(hoja, lineas, mNumRecord);
    if (!rechazo.isEmpty()) {
        fMuestraMensaje(rechazo, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
        return;
    }
    long numero = 0;
    QString descripcion;
    if (!fEscribeContadoresTratamientos(gConfiguracion().Explotacion.trimmed(), hoja, lineas, numero, descripcion)) {
        if (numero == 0)
            fMuestraMensaje(descripcion, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
        else
            pMensajeErrorBD(numero, S("regeneración de Libro Tratamientos"), descripcion);
        return;
    }
    fMuestraMensaje(S("Proceso finalizado correctamente") + QLatin1Char('\r') + S("Vuelva a generar el libro de Tratamientos"),
                    S("ATENCIÓN"), Icono::Informacion, QString(), QString(), Boton::Aceptar);
    pCierra();
}
