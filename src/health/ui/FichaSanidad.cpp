/*
 * Holds the common behaviour of the health record windows. A window lays out its lines with
 * fPonLineas and fPonExcepcional, closes them with pCierraFicha, and hands over its save and
 * delete routines, which LPBoton runs later. A record starts either empty through pIniciaFicha or
 * loaded with its keys locked, and m_nueva remembers which, so that a new one cannot be deleted.
 * The field checks write the completed value back into the field and return false on a refusal.
 */
#include "health/ui/FichaSanidad.h"

#include <QCheckBox>
#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>

#include "common/Avisos.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "framework/RutinasForm.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/DialogosNucleo.h"
#include "framework/ui/Formularios.h"
#include "framework/ui/TamanoFijo.h"
#include "framework/ui/VerificaCampo.h"
#include "health/masters/MaestrosSanidad.h"
#include "health/prescriptions/Rutinas.h"
#include "masters/Comprobaciones.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {
}  // namespace

clsFichaSanidad::clsFichaSanidad(const QString& nombre, QWidget* parent) : clsVentanaDatos(nombre, parent) {}

int clsFichaSanidad::fPonLineas(QGridLayout* rejilla, int fila, std::initializer_list<clsLineaFicha> lineas,
                                bool ancha) {
    for (const clsLineaFicha& l : lineas) {
        auto* r = new QLabel(S(l.rotulo), Fondo);
        // The buddy ties the caption to its field, so a shortcut letter in the caption moves the
        // focus there.
        r->setBuddy(l.campo);
        rejilla->addWidget(r, fila, 0);
        if (l.descripcion) {
            rejilla->addWidget(l.campo, fila, 1);
            rejilla->addWidget(l.descripcion, fila, 2);
        } else if (ancha) {
            // With no label beside it, the field spans columns 1 and 2, so its right edge lines up
            // with the name labels of the other lines.
            rejilla->addWidget(l.campo, fila, 1, 1, 2);
        } else {
            rejilla->addWidget(l.campo, fila, 1);
        }
        ++fila;
    }
    // The next free row, for the caller to go on from: three lines placed from row 2 fill rows 2
    // to 4 and return 5.
    return fila;
}

int clsFichaSanidad::fPonExcepcional(QGridLayout* rejilla, int fila) {
    chkExcep = new QCheckBox(S("Excepcional"), Fondo);
    chkExcep->setObjectName(S("chkExcep"));
    rejilla->addWidget(chkExcep, fila, 1);
    return fila + 1;
}

void clsFichaSanidad::pCierraLineas(QVBoxLayout* raiz, QGridLayout* rejilla) {
    rejilla->setColumnStretch(2, 1);
    raiz->addLayout(rejilla);
}

void clsFichaSanidad::pCierraFicha(QVBoxLayout* raiz, QGridLayout* rejilla, int excepcional, const QVector<int>& orden) {
    pCierraLineas(raiz, rejilla);
    raiz->addStretch();
    // The hidden field stays in Campo, so pIniciaFicha still clears it and fVerificaFicha still
    // covers it by its index.
    Campo[excepcional]->hide();
    pCierraCampos();
    ElUltimo->hide();
    pOrdenCampos(orden);
}

void clsFichaSanidad::pPonTamano(long ancho, long alto) {
    setFixedSize(fPixeles(ancho), fPixeles(alto));
    pCentraForm(this);
    // The caller is disabled only when leLlaman is set and there is a form to disable; a window
    // opened without one locks nothing.
    if (leLlaman && fForm) fForm->setEnabled(false);
}

void clsFichaSanidad::pErrorLectura(const clsErrorBD& error) {
    if (error.fHay()) pMensajeErrorBD(error, S("Tratamientos (Form Load)"));
}

void clsFichaSanidad::pAbreClaves(std::initializer_list<int> claves, bool abiertas) {
    for (int i : claves) Campo[i]->setEnabled(abiertas);
}

void clsFichaSanidad::pIniciaFicha(std::initializer_list<int> claves, std::initializer_list<QLabel*> nombres) {
    m_nueva = true;
    pAbreClaves(claves, true);
    for (QLineEdit* c : Campo) c->clear();
    for (QLabel* l : nombres) l->clear();
    // The box exists only after fPonExcepcional has run; a record laid out without it has a null
    // chkExcep here.
    if (chkExcep) chkExcep->setChecked(false);
}

void clsFichaSanidad::pVerificaCarga(bool conDato) {
    for (int i = 0; i < Campo.size(); ++i) {
        if (conDato && fDataField(i).isEmpty()) continue;
        // The answer is not looked at: a field refused on loading must not keep the following ones
        // from being checked and their names filled.
        bool ok = true;
        LPVerifCampo(QStringLiteral("Carga"), i, ok);
    }
}

QLineEdit* clsFichaSanidad::fCampoFicha(const QString& Tipo, int Index) const {
    // value() gives nullptr for an index outside Campo, negative ones included, where operator[]
    // would not be allowed.
    QLineEdit* c = Campo.value(Index, nullptr);
    if (!c || (!c->isEnabled() && Tipo != QLatin1String("Carga"))) return nullptr;
    return c;
}

bool clsFichaSanidad::fFechaFicha(QLineEdit* c) {
    const QString t = c->text().trimmed();
    // The check works on a copy, so a refused date leaves in the field exactly what the user
    // typed; only an accepted one is written back.
    QString texto = t.isEmpty() ? QDate::currentDate().toString(S("dd/MM/yyyy")) : t;
    bool correcto = false;
    pValidaFecha(texto, correcto);
    if (!correcto || !fFechaDeTexto(texto).isValid()) return false;
    c->setText(texto);
    return true;
}

bool clsFichaSanidad::fFechaTratamiento(QLineEdit* c, const QString& tratamiento, bool posterior, const QString& mensaje) {
    // The default goes into the field before any check, so it stays there even when the date is
    // refused afterwards.
    if (c->text().trimmed().isEmpty()) c->setText(tratamiento);
    QString texto = c->text().trimmed();
    bool correcto = false;
    pValidaFecha(texto, correcto);
    const QDate d = fFechaDeTexto(texto);
    if (!correcto || !d.isValid()) {
        pRechazo(S("Formato de Fecha no válido"));
        return false;
    }
    c->setText(texto);
    const QDate t = fFechaDeTexto(tratamiento);
    // The treatment's own day passes both ways. For a treatment on the 10th, `posterior` refuses
    // the 11th and accepts the 10th, and without it the 9th is refused. If the treatment's date
    // cannot be parsed there is nothing to compare with, and the order is not checked.
    if (t.isValid() && (posterior ? d > t : d < t)) {
        pRechazo(mensaje);
        return false;
    }
    return true;
}

bool clsFichaSanidad::fNumeroFicha(QLineEdit* c, const QString& vacio, const QString& formato, double& v) {
    // `vacio` passes through the same parse and format as typed text, so it has to be a valid
    // number itself or an empty field would be refused.
    if (c->text().trimmed().isEmpty()) c->setText(vacio);
    if (!fNumeroTecleado(c->text(), v)) return false;
    c->setText(fFormatoNumero(v, formato));
    return true;
}

bool clsFichaSanidad::fMedicamentoFicha(const QString& codigo, tDatosMedicamento& med, QString& mensaje) {
    if (codigo.isEmpty()) {
        mensaje = S("Este dato es obligatorio");
        return false;
    }
    // lblProducto must already have been created by the window, since both outcomes of the read
    // write to it.
    if (!fLeeMedicamento(codigo, med)) {
        lblProducto->clear();
        mensaje = S("Este producto no existe");
        return false;
    }
    lblProducto->setText(med.descripcion.trimmed());
    return true;
}

bool clsFichaSanidad::fNombreFicha(const QString& tabla, const QString& columna, const QString& codigo, QLabel* etiqueta,
                                   bool borra) {
    QVariant nombre;
    if (!fValorCatalogo(tabla, columna, codigo, nombre)) {
        // Without `borra` the label keeps the name it had, and the caller decides what an unknown
        // code shows.
        if (borra) etiqueta->clear();
        return false;
    }
    etiqueta->setText(nombre.toString().trimmed());
    return true;
}

bool clsFichaSanidad::fVerificaFicha() {
    const int i = fPrimerCampoRechazado(*this, int(Campo.size()) - 1);
    if (i < 0) return true;
    // A refused field that is hidden or disabled cannot take the focus; the save is still stopped
    // by the false returned.
    if (Campo[i]->isEnabled() && Campo[i]->isVisible()) Campo[i]->setFocus(Qt::OtherFocusReason);
    return false;
}

void clsFichaSanidad::LPBoton(int Index) {
    switch (Index) {
    case 0: pCierra(); return;
    case 2:
        if (m_guarda) m_guarda();
        return;
    case 3:
        // Deleting needs both a stored record and a routine: on a new record the button does
        // nothing, without a message.
        if (!m_nueva && m_borra) m_borra();
        return;
    case 7: pBotonEstandar(this, nullptr, Index, int(Campo.size()) - 1); return;
    default: return;
    }
}

bool clsFichaSanidad::fAyudaCampo(int Index) {
    // Both are cleared first, so that the filter or table left by the previous field does not
    // carry over to this one.
    mTipoFiltro.clear();
    TipoAyuda.clear();
    const std::pair<int, const char*> tablas[] = {{m_codigos.medicamento, "Medicamentos"},
                                                  {m_codigos.naturaleza, "Naturaleza"},
                                                  {m_codigos.proveedor, "Proveedor"},
                                                  {m_codigos.veterinario, "Veterinarios"}};
    // -1 marks a code the window does not have; the `campo >= 0` test keeps it from matching an
    // Index of -1, which would open a lookup for no field.
    for (const auto& [campo, tabla] : tablas)
        if (campo >= 0 && campo == Index) return fPonAyuda(*this, S(tabla), S(tabla), 2);
    // A number field only sets the filter type and still returns false, as no table lookup was
    // opened for it.
    if (std::find(m_numeros.begin(), m_numeros.end(), Index) != m_numeros.end()) mTipoFiltro = QStringLiteral("N");
    return false;
}

void clsFichaSanidad::pPonBotones(std::function<void()> guarda, std::function<void()> borra) {
    // The routines are kept as long as the window, so whatever they capture by reference has to
    // live that long too.
    m_guarda = std::move(guarda);
    m_borra = std::move(borra);
}

void clsFichaSanidad::pPonAyudas(const clsCodigosFicha& codigos, std::initializer_list<int> numeros) {
    m_codigos = codigos;
    m_numeros.assign(numeros);
}

void clsFichaSanidad::pBorraFicha(const QString& pregunta, const QString& titulo, const QString& contexto,
                                  const std::function<bool(int& error, QString& descripcion)>& borra) {
    if (fMuestraMensaje(pregunta, titulo, Icono::Aviso, QString(), QString(), Boton::SiNo) != Boton::Si) return;
    int error = 0;
    QString descripcion;
    // When the deletion fails the window stays open with the record in it, and only a successful
    // one reaches pCierra.
    if (!borra(error, descripcion)) {
        pMensajeErrorBD(error, contexto, descripcion);
        return;
    }
    pCierra();
}

void clsFichaSanidad::pCierra() {
    if (QWidget* m = fMarco()) m->close();
}

void clsFichaSanidad::pRechazo(const QString& mensaje) {
    fMuestraMensaje(mensaje, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
}

void clsFichaSanidad::pMuestraSinNumReceta() {
    clsAvisos avisos;
    pAvisoSinNumReceta(avisos);
    pMuestraAvisos(avisos);
}

void clsFichaSanidad::pMuestraRecetaRenumerada(const QString& propuesto, const QString& numero) {
    clsAvisos avisos;
    pAvisoRecetaRenumerada(avisos, propuesto, numero);
    pMuestraAvisos(avisos);
}
