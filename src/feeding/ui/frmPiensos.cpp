/*
 * Spreads the kilos typed for a pen, or for a selection that is also weighed, over a copy of the
 * elements handed in, and saves the result. Each pPrepara fills a new window before showing it,
 * and accepting the date recounts the animals and refreshes the total label. The save button
 * repeats the checks and the count, shares out the kilos, asks about entries already there and
 * only then writes. A failed write leaves the window open with its stored collection unchanged.
 * The question, the messages and fGrabaEntradaPiensos are free functions that other feed dialogs
 * call too.
 */
#include "feeding/ui/frmPiensos.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "common/Globales.h"
#include "common/Avisos.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "feeding/PiensosCaptura.h"
#include "feeding/ui/frmDatosTipoPienso.h"
#include "feeding/ui/frmPesosDialogos.h"
#include "framework/ui/DialogosNucleo.h"
#include "framework/RutinasForm.h"
#include "framework/ui/Formularios.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {

}  // namespace

QCheckBox* fCasillaTipoPienso(QWidget* padre) {
    auto* c = new QCheckBox(S("  Introducción del Tipo de Pienso"), padre);
    c->setObjectName(S("chkTipo"));
    // Ticked is only the starting state: frmPiensos::pPrepara unticks it when fParametroTickPieso
    // says so, and the saves read it at the moment of writing.
    c->setChecked(true);
    return c;
}

bool fPreguntaReemplazoPiensos() {
    // Only an explicit Yes counts as consent; any other answer comes back as false, so the caller
    // does not delete.
    return fMuestraMensaje(S("Existe una Entrada de Piensos con esta misma Fecha y Animales"), S("ERROR"), Icono::Error,
                           S("¿Desea Eliminarlo?"), QString(), Boton::SiNo) == Boton::Si;
}

void pMensajeCorrecto() {
    fMuestraMensaje(S("El Proceso Termino Satisfactoriamente"), S("CORRECTO"), Icono::Informacion, QString(), QString(),
                    Boton::Aceptar);
}

void pAvisoSinAnimales() {
    fMuestraMensaje(S("Atención, no existen animales para procesar con estas condiciones"), S("Atención"),
                    Icono::Error, QString(), QString(), Boton::Aceptar);
}

// The result tells the caller what to do with its window: Rechazada means the user said No and the
// insert was not reached, Fallida that the insert returned false. Callers keep the window open on
// Fallida and close it on Rechazada.
GrabacionPiensos fGrabaEntradaPiensos(const QVector<clsPiensos>& elementos, bool bBorraImportePienso, bool esRetro) {
    clsPiensos piensos;
    // Stays false unless the user answers Yes below, so the insert is told to replace only with
    // consent.
    bool reemplazo = false;
    QString error;
    const bool existen = piensos.pExistePiensos(elementos, error);
    if (!error.isEmpty()) pErrorPiensos(error);  // (the rows are written as if there were none)
    if (existen) {
        if (!fPreguntaReemplazoPiensos()) return GrabacionPiensos::Rechazada;
        reemplazo = true;
    }
    QString idExp;
    if (piensos.pInsertaPiensosMasiva(elementos, reemplazo, bBorraImportePienso, idExp, esRetro, error))
        return GrabacionPiensos::Escrita;
    if (!error.isEmpty()) pErrorPiensos(error);
    return GrabacionPiensos::Fallida;
}

// ------------------------------------------------------------------ the shared part

clsDialogoPiensos::clsDialogoPiensos(const QString& nombre, const QString& cabecera, const QStringList& etiquetas,
                                     int enGrupo)
    : clsVentanaDatos(nombre) {
    setWindowTitle(S("Captura de Piensos"));
    // Qt deletes the window once it closes, so the pointer that pPrepara returns must not be kept
    // beyond that.
    setAttribute(Qt::WA_DeleteOnClose);
    // 0 and 2 are the two indexes that LPBoton acts on: close and save.
    pCreaBarras({0, 2}, false);
    auto* raiz = new QVBoxLayout(Fondo);
    raiz->addWidget(fRotuloDialogo(cabecera, Fondo, true));
    raiz->addWidget(fRotuloDialogo(S("Introduzca los diferentes datos"), Fondo, false));
    lblLote = new QLabel(S("Lote: "), Fondo);
    lblLote->setObjectName(S("lblLote"));
    raiz->addWidget(lblLote);
    auto* rejilla = new QGridLayout;
    raiz->addLayout(rejilla);
    QGridLayout* grupo = nullptr;
    for (int i = 0; i < etiquetas.size(); ++i) {
        QGridLayout* r = rejilla;
        int fila = i;
        // From index enGrupo on, fields go into a group box whose rows start again at zero; with
        // enGrupo 3, field 3 takes row 0 and field 4 row 1. A negative enGrupo keeps every field
        // in the plain grid. The box is created at its first field, so it lands below the grid.
        if (enGrupo >= 0 && i >= enGrupo) {
            if (!grupo) {
                auto* g = new QGroupBox(Fondo);
                g->setObjectName(S("framePesada"));
                grupo = new QGridLayout(g);
                raiz->addWidget(g);
            }
            r = grupo;
            fila = i - enGrupo;
        }
        auto* l = new QLabel(etiquetas[i], Fondo);
        Label.append(l);
        QLineEdit* c = fAnadeCampo();
        // Dates take 10 characters and amounts 20. The test goes by caption, so a new date field
        // must have one that starts with "Fecha" or be the first field.
        c->setMaxLength(i == 0 || etiquetas[i].startsWith(S("Fecha")) ? 10 : 20);
        l->setBuddy(c);
        r->addWidget(l, fila, 0);
        r->addWidget(c, fila, 1);
    }
    lblTotal = new QLabel(S("Número Total de Animales: 0"), Fondo);
    lblTotal->setObjectName(S("lblTotal"));
    raiz->addWidget(lblTotal);
    chkTipo = fCasillaTipoPienso(Fondo);
    raiz->addWidget(chkTipo);
    raiz->addStretch(1);
    pCierraCampos();
}

void clsDialogoPiensos::pPonCorral(const QString& corral) {
    lblLote->setText(fRotuloCorral(corral));
}

void clsDialogoPiensos::pPonTotal(int n) { lblTotal->setText(S("Número Total de Animales: ") + QString::number(n)); }

bool clsDialogoPiensos::fAyudaCampo(int Index) {
    // Sets what may be typed in the field being entered; the false result says that no help list
    // is offered for it.
    mTipoFiltro = fFiltroCampoPiensos(Index);
    return false;
}

void clsDialogoPiensos::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    Ack = true;
    // A disabled field gives null and passes with Ack still true. That is how the locked date of a
    // modification gets through the save without a format check or a recount.
    QLineEdit* c = fCampoPiensos(this, Tipo, Index);
    if (!c) return;
    const auto falla = [&Ack](const char* mensaje) { pFallaPiensos(mensaje, Ack); };
    if (Index == 0) {
        if (!fFechaCampo(c)) {
            falla("Formato de Fecha no válido");
            return;
        }
        // The notice is asked for only when the user leaves the field. A save checks with "Actua"
        // and then counts again with its own notice, so telling it here as well would show the
        // same message twice.
        pFechaAceptada(Tipo == QLatin1String("LostFocus"));
        return;
    }
    if (Index == 3) return;  // the weighing date follows the feed date
    if (!fImporteCampo(c)) falla("Dato no numérico");
}

void clsDialogoPiensos::LPTecla(int tecla) {
    if (tecla == Tecla::Esc) {
        fMarco()->close();
        return;
    }
    clsVentanaDatos::LPTecla(tecla);
}

// ------------------------------------------------------------------ frmPiensos

frmPiensos::frmPiensos()
    : clsDialogoPiensos(S("frmPiensos"), S("Imputación Masiva de Piensos"),
                        {S("Fecha.....................:"), S("Acumulado Tolva...:"), S("Kilos Pienso.....:")}, -1) {}

frmPiensos* frmPiensos::pPrepara(const QVector<clsPiensos>& mColet, bool bModificado, const QString& mAltaBaja,
                                 const QString& mLote, const clsCriterioCaptura& mQuery) {
    auto* f = new frmPiensos;
    f->mColeccion = mColet;
    f->bModificado = bModificado;
    // The mode is normalised first because mRetro, just below, is derived from it: a mode of
    // blanks only counts as empty and makes the entry retro.
    f->mModo = mAltaBaja.trimmed().toUpper();
    f->mLote = mLote.trimmed();
    f->mCriterio = mQuery;
    f->mRetro = f->mModo.isEmpty();
    // With no elements there is no first pen to name, so the label falls back to the code passed
    // in.
    f->pPonCorral(mColet.isEmpty() ? f->mLote : mColet.first().mCod);
    f->pPonTotal(static_cast<int>(mColet.size()));
    if (fParametroTickPieso()) f->chkTipo->setChecked(false);
    if (bModificado) {
        // A modification keeps the date of its first element. The field is locked, but LPBoton
        // still reads its text.
        f->Campo[0]->setText(mColet.isEmpty() ? QString() : mColet.first().mFecha);
        f->Campo[0]->setEnabled(false);
    }
    pMuestraFijo(f, 3825, 5730);
    return f;
}

int frmPiensos::fCuentaAnimales(bool avisa) {
    // Only modes A, B and T query the pen at the typed date. With any other mode, or in a
    // modification, the elements are the count: 12 elements give 12, whatever the date says.
    const bool conModo = mModo == QLatin1String("A") || mModo == QLatin1String("B") || mModo == QLatin1String("T");
    if (bModificado || !conModo) return static_cast<int>(mColeccion.size());
    int n = 0;
    QString error;
    // The date must already have passed its check, since the text is converted here without
    // another test.
    if (!fCuentaAnimalesCorral(mModo, fFechaDeTexto(Campo[0]->text().trimmed()), mLote, mCriterio, n, error)) {
        fMuestraMensaje(error, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
        return -1;
    }
    if (n == 0 && avisa) pAvisoSinAnimales();
    return n;
}

// A failed count returns -1, which the label shows as 0.
void frmPiensos::pFechaAceptada(bool avisa) { pPonTotal(qMax(0, fCuentaAnimales(avisa))); }

void frmPiensos::LPBoton(int Index) {
    if (Index == 0) {
        fMarco()->close();
        return;
    }
    if (Index != 2 || !fVerificaCampos(this, 0, 2)) return;
    // Counted afresh rather than taken from the label, which hides a failure as 0. Both 0 and -1
    // stop here, before n is used as a divisor.
    const int n = fCuentaAnimales(true);
    if (n <= 0) return;
    const QString fecha = Campo[0]->text().trimmed();
    const double acumulado = fNumeroDeTexto(Campo[1]->text());
    const double kilos = fNumeroDeTexto(Campo[2]->text());
    // Work goes on in a copy, so a retry after a failed save starts again from the original
    // elements and not from shares already worked out.
    QVector<clsPiensos> elementos = mColeccion;
    // The divisor is n, not the size of the collection: 300 kilos with 20 animals counted make a
    // share of 15, even if the collection holds 18 elements.
    pRepartePiensos(elementos, fecha, acumulado, kilos, n);
    const bool tipo = chkTipo->isChecked();
    // A modification goes straight to its update: no question about replacing, and the feed-type
    // box plays no part in the write.
    if (bModificado) {
        clsPiensos piensos;
        QString error;
        if (!piensos.pModificaPiensosMasiva(elementos, error)) {
            pErrorPiensos(error);
            return;
        }
    } else {
        switch (fGrabaEntradaPiensos(elementos, tipo, mRetro)) {
        case GrabacionPiensos::Fallida: return;  // (its message shown)
        case GrabacionPiensos::Rechazada: fMarco()->close(); return;  // nothing written
        case GrabacionPiensos::Escrita: break;
        }
    }
    mColeccion = elementos;
    // The breakdown takes the place of the completion message. It receives the total kilos typed,
    // not the share of one animal.
    if (tipo)
        frmDatosTipoPienso::pPrepara(elementos, kilos, fecha, QString(), clsCriterioCaptura(), false, QString(), 0);
    else
        pMensajeCorrecto();
    fMarco()->close();
}

// ------------------------------------------------------------------ frmPiensoPesadas

frmPiensoPesadas::frmPiensoPesadas()
    : clsDialogoPiensos(S("frmPiensoPesadas"), S("Imputación Masiva de Piensos y Pesadas"),
                        {S("Fecha Introduce Pienso............:"), S("Kilos Pienso Acumulado Tolva..:"),
                         S("Kilos Pienso..............................:"), S("Fecha Pesada...........:"),
                         S("Peso Total Animales..:")},
                        3) {
    // The weighing date is not typed: pFechaAceptada copies it from field 0. Being disabled, it
    // also passes the checks of the save.
    Campo[3]->setEnabled(false);
}

frmPiensoPesadas* frmPiensoPesadas::pPrepara(const QVector<clsPiensos>& mColet, const QVector<clsPesadas>& mColet2,
                                             const QString& mAltaBaja, const QString& mLote,
                                             const clsCriterioCaptura& mQuery) {
    auto* f = new frmPiensoPesadas;
    f->mColeccion = mColet;
    f->mPesadas = mColet2;
    f->mModo = mAltaBaja.trimmed().toUpper();
    f->mLote = mLote.trimmed();
    f->mCriterio = mQuery;
    f->pPonCorral(mColet.isEmpty() ? QString() : mColet.first().mCod);
    f->pPonTotal(static_cast<int>(mColet.size()));
    pMuestraFijo(f, 4365, 7035);
    return f;
}

bool frmPiensoPesadas::fPresentes(QStringList& codigos, bool avisa) {
    QString error;
    // False covers two cases, a failed read and an empty selection. The read error is always told,
    // the empty selection only with avisa.
    if (!fAnimalesPresentes(mModo, fFechaDeTexto(Campo[0]->text().trimmed()), mCriterio, codigos, error)) {
        fMuestraMensaje(error, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
        return false;
    }
    if (codigos.isEmpty() && avisa) pAvisoSinAnimales();
    return !codigos.isEmpty();
}

void frmPiensoPesadas::pFechaAceptada(bool avisa) {
    // The feed date has been completed by its check before this runs, so the weighing date
    // receives the full form and not what was typed.
    Campo[3]->setText(Campo[0]->text());
    QStringList codigos;
    fPresentes(codigos, avisa);
    pPonTotal(static_cast<int>(codigos.size()));
}

void frmPiensoPesadas::LPBoton(int Index) {
    if (Index == 0) {
        fMarco()->close();
        return;
    }
    if (Index != 2 || !fVerificaCampos(this, 0, 4)) return;
    // the animals present in the selection: the feed's divisor and the weighing's
    QStringList presentes;
    // Past this point at least one animal is present, so n below is 1 or more.
    if (!fPresentes(presentes, true)) return;  // nothing to write: the dialog stays open
    const QString fecha = Campo[0]->text().trimmed();
    const double acumulado = fNumeroDeTexto(Campo[1]->text());
    const double kilos = fNumeroDeTexto(Campo[2]->text());
    const double peso = fNumeroDeTexto(Campo[4]->text());
    const int n = static_cast<int>(presentes.size());
    QVector<clsPiensos> piensos = mColeccion;
    pRepartePiensos(piensos, fecha, acumulado, kilos, n);
    QVector<clsPesadas> pesadas = mPesadas;
    // The weight typed is the total of the animals, shared over those present: 9000 with 20
    // present comes to 450 a head.
    fRepartePesada(pesadas, presentes, fecha, peso);
    // the questions, before the unit
    clsPiensos p;
    bool escribePiensos = true, reemplazo = false;
    QString errorLectura;
    const bool existen = p.pExistePiensos(piensos, errorLectura);
    if (!errorLectura.isEmpty()) pErrorPiensos(errorLectura);
    if (existen) {
        // No drops only the feed here; the weighing is still written. In frmPiensos the same
        // answer ends the whole save.
        reemplazo = fPreguntaReemplazoPiensos();
        escribePiensos = reemplazo;
    }
    QString codigoPesada;
    // False means the lookup failed, not that no weighing exists. Going on without knowing could
    // leave the new weighing beside an old one, so the save stops.
    if (!clsPesadas::fPesadaExistente(pesadas, codigoPesada)) {
        fMuestraMensaje(S("Ocurrió un error cargando las Pesadas iniciales"), S("Error"), Icono::Error, QString(),
                        QString(), Boton::Aceptar);
        return;
    }
    const bool borrarPesadas = clsPesadas::fPreguntaPesadaMasiva(codigoPesada, fPreguntasDialogo());
    const bool tipo = chkTipo->isChecked();
    QString error, errorCodigo;
    // Feed and weighing go in a single call, so both answers must be settled beforehand. A failure
    // about the weighing code comes back in errorCodigo and gets its own notice; other failures
    // come in error and are shown as the detail of a general message.
    if (!fGrabaPiensoPesadas(piensos, escribePiensos, reemplazo, tipo, pesadas, codigoPesada, borrarPesadas, error,
                             errorCodigo)) {
        if (!errorCodigo.isEmpty()) {
            clsAvisos avisos;
            clsPesadas::pAvisoCodPesada(errorCodigo, avisos);
            pMuestraAvisos(avisos);
        } else {
            fMuestraMensaje(S("Ocurrió un error en el Proceso de Piensos"), S("Error"), Icono::Aviso,
                            S("Consulte con su Proveedor"), error, Boton::Aceptar);
        }
        return;
    }
    // Without feed written there is nothing to break down by type, so a save of the weighing alone
    // just closes.
    if (escribePiensos && tipo)
        frmDatosTipoPienso::pPrepara(piensos, kilos, fecha, QString(), clsCriterioCaptura(), false, QString(), 0);
    fMarco()->close();
}
