/*
 * Saves feed in two capture windows and connects the feed windows to frmCapPesadas. One window
 * takes a delivery to a tolva and shares it among the animals of the working farm or of all farms;
 * the other shares feed over the rows of a grid and records a weight for each animal. Both check
 * their fields, work on local elements, ask before replacing feed of the same date, write, and
 * then close, opening the type breakdown first if its box is ticked. pRegistraVentanasPiensos must
 * run before frmCapPesadas uses the openers it sets.
 */
#include "feeding/ui/frmPiensosTolva.h"

#include <QApplication>
#include <QCheckBox>
#include <QFont>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "common/Avisos.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/DialogosNucleo.h"
#include "masters/Comprobaciones.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "common/clsRegistroVentanas.h"
#include "feeding/PiensosCaptura.h"
#include "feeding/ui/frmCapPesadas.h"
#include "feeding/ui/frmConsulTolvas.h"
#include "feeding/ui/frmDatosTipoPienso.h"
#include "feeding/ui/frmPesadas.h"
#include "feeding/ui/frmPesosDialogos.h"
#include "framework/ui/DialogosNucleo.h"
#include "feeding/ui/frmPiensos.h"
#include "framework/RutinasForm.h"
#include "framework/ui/Formularios.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {
// Trimmed because pGrabaTodas compares it with the trimmed farm of each element; padding on either
// side would make the working farm's own rows look foreign.
QString fFarm() { return gConfiguracion().Explotacion.trimmed(); }

constexpr int kTeclaFin = 35;  // End

}  // namespace

// ------------------------------------------------------------------ frmPiensosTolva

frmPiensosTolva::frmPiensosTolva() : clsVentanaDatos(S("frmPiensosTolva")) {
    QVBoxLayout* raiz = fDialogoCaptura(this, S("Captura de Piensos por Tolva"), {0, 2, 7});
    // The order of this list gives the field indexes used everywhere below: 0 date, 1 accumulated
    // kilos, 2 feed kilos, 3 tolva.
    QGridLayout* rejilla =
        fCamposDialogo(this, raiz, S("Imputación Piensos por Tolva"), S("Introduzca los diferentes datos"),
                       {{"Fecha Introduce Pienso................:", 10},
                        {"Kilos Pienso Acumulado Tolva......:", 20},
                        {"Kilos Pienso...................................:", 20},
                        {"Tolva..:", 4}});
    CampoLabel3 = new QLabel(Fondo);
    CampoLabel3->setObjectName(S("CampoLabel3"));
    // Row 3 is the tolva's row and column 2 the free one, so the name found by the check appears
    // beside its code.
    rejilla->addWidget(CampoLabel3, 3, 2);
    rejilla->setColumnStretch(2, 1);
    chkTipo = fCasillaTipoPienso(Fondo);
    raiz->addWidget(chkTipo);
    raiz->addStretch(1);
    pCierraCampos();
}

frmPiensosTolva* frmPiensosTolva::pPrepara(const QVector<clsPiensos>& m_Colecc, const clsCriterioCaptura& m_Crite,
                                           const QString& m_AltaB, bool b_TodasExplo) {
    auto* f = new frmPiensosTolva;
    f->mColeccion = m_Colecc;
    f->mCriterio = m_Crite;
    f->mModo = m_AltaB.trimmed().toUpper();
    f->bTodasExplo = b_TodasExplo;
    // An empty mode marks the entry as retro, so this has to follow the trimming of mModo.
    f->mRetro = f->mModo.isEmpty();
    pMuestraFijo(f, 4215, 4095);
    return f;
}

bool frmPiensosTolva::fAyudaCampo(int Index) {
    // Only the two amounts are limited to numbers; the filter is cleared for the others so that
    // the one set for an earlier field does not stay in force.
    mTipoFiltro = Index == 1 || Index == 2 ? S("N") : QString();
    if (Index != 3) return false;
    return fPonAyuda(*this, S("Tolvas"), S("Tolvas"), 2);
}

void frmPiensosTolva::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    // Ack comes back true from this call, so the code below only has to set it on a refusal.
    QLineEdit* c = fCampoEnVerificacion(this, Tipo, Index, Ack);
    if (!c) return;
    const auto falla = [&](const char* mensaje) {
        Ack = false;
        fMuestraMensaje(S(mensaje), S("Error"), Icono::Error, QString(), QString(), Boton::Aceptar);
    };
    if (Index == 0) {
        if (!fFechaCampo(c)) falla("Formato de Fecha no válido");
        return;
    }
    if (Index == 1 || Index == 2) {
        if (!fImporteCampo(c)) falla("Dato no numérico");
        return;
    }
    if (Index == 3) {
        const QString t = c->text().trimmed().toUpper();
        // The normalised code is written back so that the save, which reads the field again, uses
        // the same text that was looked up: " t1 " becomes "T1" in both places.
        c->setText(t);
        // Cleared before the lookup, so a refused code does not keep the name of the tolva
        // accepted before it.
        CampoLabel3->clear();
        if (t.isEmpty()) {
            falla("Este campo no puede estar vacio");
            return;
        }
        QVariant nombre;
        if (!fValorCatalogo(S("Tolvas"), S("Descripcion"), t, nombre)) {
            falla("Tolva NO Existe");
            return;
        }
        CampoLabel3->setText(nombre.toString().trimmed().toUpper());
    }
}

void frmPiensosTolva::LPBoton(int Index) {
    // True only for the save button with fields 0 to 3 accepted; closing and the other buttons are
    // dealt with inside the call.
    if (!fBotonGrabaDialogo(this, Index, 0, 3)) return;
    if (bTodasExplo)
        pGrabaTodas();
    else
        pGrabaUna();
}

// Gathers the delivery for both saves. It converts the texts without testing them, so it must be
// called after the checks in LPBoton.
clsEntregaTolva frmPiensosTolva::fEntrega() const {
    clsEntregaTolva entrega;
    entrega.fecha = Campo[0]->text().trimmed();
    entrega.acumulado = fNumeroDeTexto(Campo[1]->text());
    entrega.pienso = fNumeroDeTexto(Campo[2]->text());
    entrega.tolva = Campo[3]->text().trimmed();
    entrega.modo = mModo;
    entrega.criterio = mCriterio;
    return entrega;
}

void frmPiensosTolva::pGrabaUna() {
    const clsEntregaTolva entrega = fEntrega();
    QVector<clsPiensos> elementos = mColeccion;
    // The elements enter the count without a date; the delivery's date is handed to
    // pRepartePiensos further down.
    for (clsPiensos& e : elementos) e.mFecha.clear();
    int filas = 0, contados = 0;
    // The count only decides whether the save goes on. The divisor is the number of elements: with
    // 10 elements and 8 counted, 500 kilos are divided by 10, giving 50 each.
    const bool leido = fCuentaTolvaPropia(entrega, elementos, filas, contados);
    if (leido && filas == 0) pAvisoSinAnimales();
    if (!leido || contados == 0) {
        fMuestraMensaje(S("Se produjo un Error en el Recuento de Animales"), S("ERROR"), Icono::Aviso, QString(),
                        QString(), Boton::Aceptar);
        return;
    }
    // every selected animal takes its share of the delivery
    pRepartePiensos(elementos, entrega.fecha, entrega.acumulado, entrega.pienso, static_cast<int>(elementos.size()));
    const bool tipo = chkTipo->isChecked();
    // A refusal leaves the switch and closes the window without a message, while a failure returns
    // and keeps the typed data for another try.
    switch (fGrabaEntradaPiensos(elementos, tipo, mRetro)) {
    case GrabacionPiensos::Fallida: return;  // (its message shown)
    case GrabacionPiensos::Rechazada: break;  // nothing written
    case GrabacionPiensos::Escrita:
        // The breakdown is opened for one farm here, with false and 0 as its farm flag and count;
        // pGrabaTodas passes true and its total instead.
        if (tipo)
            frmDatosTipoPienso::pPrepara(elementos, entrega.pienso, entrega.fecha, entrega.tolva, mCriterio, false, mModo,
                                         0);
        else
            pMensajeCorrecto();
    }
    fMarco()->close();
}

void frmPiensosTolva::pGrabaTodas() {
    const clsEntregaTolva entrega = fEntrega();
    QVector<clsPiensos> elementos = mColeccion;
    QStringList sinAnimales;
    clsErrorBD error;
    const int total = fCuentaTolvaTodas(elementos, entrega, sinAnimales, error);
    // A negative total is a database error, told apart from 0, which means that the query worked
    // but found no animals.
    if (total < 0) {
        pMensajeErrorBD(error, S("Error Pienso"));
        return;
    }
    // The same notice appears once for each entry of the list, so two entries give two messages.
    // It does not stop the save as long as the total is above zero.
    for (int i = 0; i < sinAnimales.size(); ++i) pAvisoSinAnimales();
    if (total == 0) {
        fMuestraMensaje(S("No hay Animales que cumplan estas Condiciones"), S("ERROR"), Icono::Aviso, QString(), QString(),
                        Boton::Aceptar);
        return;
    }
    // One total serves as divisor for all farms together, so a share does not depend on how many
    // animals a single farm has.
    fRepartePiensoTolva(elementos, entrega.fecha, entrega.acumulado, entrega.pienso, total);
    // only the working farm asks; the other farms' entries are replaced
    QVector<clsPiensos> propios;
    for (const clsPiensos& e : elementos)
        if (e.mIdExp.trimmed() == fFarm()) propios << e;
    clsPiensos piensos;
    bool escribePropia = true, borrarPropia = false;
    QString errorLectura;
    // With no element of the working farm the lookup is skipped, so no question is asked and
    // escribePropia keeps its initial true.
    const bool existen = !propios.isEmpty() && piensos.pExistePiensos(propios, errorLectura);
    if (!errorLectura.isEmpty()) pErrorPiensos(errorLectura);
    if (existen) {
        borrarPropia = fPreguntaReemplazoPiensos();
        // No leaves out only the working farm's rows; the call below still runs for the other
        // farms.
        escribePropia = borrarPropia;
    }
    const bool tipo = chkTipo->isChecked();
    clsAvisos avisos;
    const bool escrito = fEscribePiensosTolva(elementos, escribePropia, borrarPropia, tipo, mRetro, error, avisos);
    // Shown before the result is looked at, because the write can leave notices both when it
    // succeeds and when it fails.
    pMuestraAvisos(avisos);
    if (!escrito) {
        // An empty description means there is no database error to tell; the notices just shown
        // are then the only explanation.
        if (!error.descripcion.isEmpty()) pMensajeErrorBD(error, S("Error Pienso"));
        return;
    }
    if (tipo)
        frmDatosTipoPienso::pPrepara(elementos, entrega.pienso, entrega.fecha, entrega.tolva, mCriterio, true, mModo,
                                     total);
    else
        pMensajeCorrecto();
    fMarco()->close();
}

// ------------------------------------------------------------------ frmPesoPiensoIndiv

frmPesoPiensoIndiv::frmPesoPiensoIndiv() : clsVentanaDatos(S("frmPesoPiensoIndiv")) {
    QVBoxLayout* raiz = fDialogoCaptura(this, S("Captura de Pesadas Individuales"), {0, 2});
    QGridLayout* rejilla = fCamposDialogo(this, raiz, S("Piensos Colectivo y Pesada Individual"),
                                          S("Haga Click en la celda para editar los pesos"),
                                          {{"Fecha .........................................:", 10},
                                           {"Kilos Pienso Acumulado Tolva......:", 20},
                                           {"Kilos Pienso...................................:", 20}});
    // Added after the three typed fields so that it is Campo[3], the one eventFilter watches to
    // pass the focus on to the grid.
    rejilla->addWidget(fCampoPaso(this), 3, 1);
    // The callback moves the edit by paso rows from the current one: from row 4, a step of 1 edits
    // row 5. It reads elGrid when called, by which time the member has been assigned.
    elGrid = fRejillaPesos(Fondo, [this](int paso) { pEditaFila(elGrid->currentRow() + paso); });
    raiz->addWidget(elGrid, 1);
    chkTipo = fCasillaTipoPienso(Fondo);
    raiz->addWidget(chkTipo);
    pCierraCampos();
}

frmPesoPiensoIndiv* frmPesoPiensoIndiv::pPrepara(const QVector<clsPesadas>& mColet) {
    auto* f = new frmPesoPiensoIndiv;
    f->mColeccion = mColet;
    // The grid is filled from the same collection that is kept in mColeccion, because the save
    // reads the weights back against it; neither should be reordered alone.
    pLlenaRejillaPesos(f->elGrid, mColet);
    pMuestraFijo(f, 8325, 5280);
    return f;
}

bool frmPesoPiensoIndiv::fAyudaCampo(int Index) {
    mTipoFiltro = Index == 1 || Index == 2 ? S("N") : QString();
    return false;
}

void frmPesoPiensoIndiv::pEditaFila(int fila) { pEditaFilaPeso(elGrid, fila); }

bool frmPesoPiensoIndiv::eventFilter(QObject* obj, QEvent* ev) {
    // False lets the event reach its widget as usual, but the base filter is skipped once the
    // focus has gone to the grid. Campo.value gives null instead of failing while the fourth field
    // does not exist yet.
    if (fEntraEnRejilla(obj, ev, Campo.value(3), elGrid)) return false;
    return clsVentanaDatos::eventFilter(obj, ev);
}

void frmPesoPiensoIndiv::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    QLineEdit* c = Campo.value(Index, nullptr);
    // The step field has index 3 and holds no data, so it passes with Ack as the caller set it.
    if (!c || Index > 2) return;
    const auto falla = [&](const char* mensaje) {
        Ack = false;
        fMuestraMensaje(S(mensaje), S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
        // The focus moves only when the check comes from the save; when the user is leaving the
        // field, it is left alone.
        if (Tipo == QLatin1String("Actua") && c->isEnabled()) c->setFocus(Qt::OtherFocusReason);
    };
    if (Index == 0) {
        Ack = fFechaCampo(c);
        if (!Ack) falla("Fecha incorrecta");
        return;
    }
    if (!fImporteCampo(c)) falla("Dato no numérico");
}

void frmPesoPiensoIndiv::LPBoton(int Index) {
    if (Index == 0) {
        fMarco()->close();
        return;
    }
    if (Index != 2) return;
    // the three checks, each one telling its own failure
    bool ack = true;
    for (int i = 0; i <= 2; ++i) {
        // Starts true for each field because LPVerifCampo does not touch it when an amount is
        // accepted. Joining the results in ack keeps an early refusal from being lost when a later
        // field passes.
        bool uno = true;
        LPVerifCampo(S("Actua"), i, uno);
        ack = ack && uno;
    }
    if (!ack) return;
    const QString fecha = Campo[0]->text().trimmed();
    QVector<double> kilos;
    // The weights are read before anything is asked or written, so a refused one costs the user no
    // answers.
    if (!fLeePesos(elGrid, mColeccion, kilos)) return;
    // the feed of the grid's rows, each in its own farm
    const int filas = elGrid->rowCount();
    const double acumulado = fNumeroDeTexto(Campo[1]->text());
    const double pienso = fNumeroDeTexto(Campo[2]->text());
    QVector<clsPiensos> piensos;
    for (const clsPesadas& e : mColeccion) {
        // Each weighed animal gets a feed element with the same farm, animal code, entry date and
        // guide. A blank lot becomes "NO", and " 12 " becomes "12".
        clsPiensos p;
        p.mIdExp = e.mIdExp.trimmed();
        p.mCodAnimal = e.mCodAnimal;
        p.mFecAlta = e.mFecAlta;
        p.mGuiaAlta = e.mGuiaAlta;
        p.mCod = e.mLote.trimmed().isEmpty() ? S("NO") : e.mLote.trimmed();
        piensos << p;
    }
    if (filas > 0) pRepartePiensos(piensos, fecha, acumulado, pienso, filas);
    // An empty grid has no divisor, so the feed is left out from the start: it is not shared,
    // looked up or asked about.
    bool existe = false, escribe = filas > 0, reemplazo = false;
    // A failed lookup ends the save here. It is not taken as "no entry", since the feed could then
    // be written on top of an existing one.
    if (escribe && !fExistenPiensosGranjas(piensos, existe)) {
        fMuestraMensaje(S("Se produjo un Error en la inserción de los Piensos"), S("ERROR"), Icono::Error, QString(),
                        QString(), Boton::Aceptar);
        return;
    }
    if (existe) {
        reemplazo = fPreguntaReemplazoPiensos();
        // No cancels the feed only; the call below still receives the weights.
        escribe = reemplazo;
    }
    const bool tipo = chkTipo->isChecked();
    QString error;
    clsAvisos avisos;
    const bool grabado = fGrabaPesoPiensoIndiv(mColeccion, kilos, fecha, piensos, escribe, reemplazo, tipo, error, avisos);
    pMuestraAvisos(avisos);
    if (!grabado) {
        clsAvisos sinCodigos;
        // An error about missing codes is turned into a notice in sinCodigos and shown after this
        // test; any other text becomes the detail of the general message. An empty error shows
        // neither.
        if (!error.isEmpty() && !clsPesadas::fAvisoSiSinCodigos(error, sinCodigos))
            fMuestraMensaje(S("Se produjo un Error en la inserción de los Piensos"), S("ERROR"), Icono::Error, error,
                            QString(), Boton::Aceptar);
        pMuestraAvisos(sinCodigos);
        return;
    }
    if (escribe && tipo) {
        // The breakdown needs the number of rows only when they span several farms: 30 rows in two
        // farms pass true and 30, the same rows in one farm pass false and 0.
        const bool variasGranjas = fGranjasElementos(piensos).size() > 1;
        frmDatosTipoPienso::pPrepara(piensos, pienso, fecha, QString(), clsCriterioCaptura(), variasGranjas, QString(),
                                     variasGranjas ? filas : 0);
    }
    fMarco()->close();
}

void frmPesoPiensoIndiv::LPTecla(int tecla) {
    // End closes the window without saving, just as Esc does, and does not reach the base class.
    if (tecla == Tecla::Esc || tecla == kTeclaFin) {
        fMarco()->close();
        return;
    }
    clsVentanaDatos::LPTecla(tecla);
}

// ------------------------------------------------------------------ registration

void pRegistraVentanasPiensos() {
    // These openers capture nothing and drop the pointer pPrepara returns: each window closes
    // itself and nobody here keeps track of it. The arguments are passed on unchanged, so a change
    // in a pPrepara signature must be matched here.
    frmCapPesadas::pAbrePiensos = [](const QVector<clsPiensos>& c, bool modificado, const QString& modo,
                                     const QString& corral, const clsCriterioCaptura& criterio) {
        frmPiensos::pPrepara(c, modificado, modo, corral, criterio);
    };
    frmCapPesadas::pAbrePiensoPesadas = [](const QVector<clsPiensos>& c, const QVector<clsPesadas>& p,
                                           const QString& modo, const QString& lote, const clsCriterioCaptura& criterio) {
        frmPiensoPesadas::pPrepara(c, p, modo, lote, criterio);
    };
    frmCapPesadas::pAbrePiensosTolva = [](const QVector<clsPiensos>& c, const clsCriterioCaptura& criterio,
                                          const QString& modo, bool todas) {
        frmPiensosTolva::pPrepara(c, criterio, modo, todas);
    };
    frmCapPesadas::pAbrePesoPiensoIndiv = [](const QVector<clsPesadas>& p) { frmPesoPiensoIndiv::pPrepara(p); };
    pRegistraConCarga<frmConsulTolvas>("frmConsulTolvas");
}
