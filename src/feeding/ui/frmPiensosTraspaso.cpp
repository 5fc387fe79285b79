/*
 * Builds the modal feed dialog for a change of pen and runs it from opening to saving. pPrepara
 * counts the animals of both pens, creates the window, fills it or disables the side without a
 * pen, waits until it closes and deletes it. The positions in Campo tie the methods together: 0 to
 * 2 are date, accumulated kilos and kilos of the pen left, 3 to 5 the same for the pen joined, 6
 * and 7 the two weighings. LPVerifCampo checks and reformats single fields; LPBoton gathers both
 * entries, asks its questions and only then calls fGrabaPiensosTraspaso.
 */
#include "feeding/ui/frmPiensosTraspaso.h"

#include <QEventLoop>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

#include "common/Enganches.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "feeding/PiensosCaptura.h"
#include "feeding/PiensosTraspaso.h"
#include "feeding/ui/frmPesosDialogos.h"
#include "framework/RutinasForm.h"
#include "framework/ui/Formularios.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {

// The session's amount format wins; the two-decimal one serves only when the session has none.
QString fFormatoImporte() {
    return gSesion().formatoImporte.isEmpty() ? S("###,###,##0.00") : gSesion().formatoImporte;
}

// No success flag is asked for here, because LPBoton reads the numbers after its check of fields 0
// to 7.
double fValor(const QLineEdit* c) { return fNumeroDeTexto(c->text()); }
}  // namespace

// The order of the fAnadeCampo calls fixes the index of each field, and the other methods address
// fields by bare number. A field added in between would shift every later index used in pPrepara,
// LPVerifCampo and LPBoton.
frmPiensosTraspaso::frmPiensosTraspaso() : clsVentanaDatos(S("frmPiensosTraspaso")) {
    setWindowTitle(S("Captura de Piensos por Traspaso"));
    pCreaBarras({0, 2}, false);
    auto* raiz = new QVBoxLayout(Fondo);
    // Builds one pen's box with three fields, so each call takes the next three indexes. The
    // labels are placed in reverse: rotulos[1], the pen's caption, on the top row and rotulos[0],
    // the animal count, below it.
    const auto fGrupo = [&](const char* nombre, QLabel** rotulos) {
        auto* g = new QGroupBox(Fondo);
        g->setObjectName(S(nombre));
        auto* r = new QGridLayout(g);
        rotulos[1] = new QLabel(g);
        rotulos[0] = new QLabel(g);
        r->addWidget(rotulos[1], 0, 0, 1, 2);
        r->addWidget(rotulos[0], 1, 0, 1, 2);
        const char* const etiquetas[] = {"Fecha Introduce Pienso................:", "Kilos Pienso Acumulado Tolva......:",
                                         "Kilos Pienso...................................:"};
        for (int i = 0; i < 3; ++i) {
            auto* l = new QLabel(S(etiquetas[i]), g);
            Label.append(l);
            QLineEdit* c = fAnadeCampo();
            c->setParent(g);
            // The first field is a date, and dd/MM/yyyy takes exactly 10 characters; the two
            // amounts get 20.
            c->setMaxLength(i == 0 ? 10 : 20);
            l->setBuddy(c);
            r->addWidget(l, i + 2, 0);
            r->addWidget(c, i + 2, 1);
        }
        raiz->addWidget(g);
        return g;
    };
    // The origin box must be built before the destination box, so that it gets fields 0 to 2 and
    // the other 3 to 5.
    frameOrigen = fGrupo("frameOrigen", lblOrigen);
    frameDestino = fGrupo("frameDestino", lblDestino);
    Pesos = new QGroupBox(Fondo);
    Pesos->setObjectName(S("Pesos"));
    auto* rp = new QGridLayout(Pesos);
    lblTraspaso = new QLabel(Pesos);
    lblTraspaso->setObjectName(S("lblTraspaso"));
    rp->addWidget(lblTraspaso, 0, 0, 1, 2);
    lblPeso = new QLabel(S("Pesos aproximados. "), Pesos);
    lblPeso->setObjectName(S("lblPeso"));
    rp->addWidget(lblPeso, 1, 0, 1, 2);
    const char* const pesos[] = {"Pesada Animales Traspasados......:", "Pesada Lote Destino.....................:"};
    for (int i = 0; i < 2; ++i) {
        auto* l = new QLabel(S(pesos[i]), Pesos);
        Label.append(l);
        QLineEdit* c = fAnadeCampo();
        c->setParent(Pesos);
        c->setMaxLength(20);
        l->setBuddy(c);
        rp->addWidget(l, i + 2, 0);
        rp->addWidget(c, i + 2, 1);
    }
    raiz->addWidget(Pesos);
    raiz->addStretch(1);
    lblOrigen[0]->setObjectName(S("lblOrigen0"));
    lblOrigen[1]->setObjectName(S("lblOrigen1"));
    lblDestino[0]->setObjectName(S("lblDestino0"));
    lblDestino[1]->setObjectName(S("lblDestino1"));
    pCierraCampos();
}

void frmPiensosTraspaso::pPrepara(const QString& mOldLote, const QString& mNewLote, const QString& fecha, int numAni) {
    const QString origen = mOldLote.trimmed(), destino = mNewLote.trimmed();
    if (origen.isEmpty() && destino.isEmpty()) {
        fMuestraMensaje(S("No se produjeron cambios en los Corrales"), S("Sin Cambios"), Icono::Informacion, QString(),
                        QString(), Boton::Aceptar);
        return;
    }
    // the counts are the shares' divisors: a count that could not be read stops here with its
    // reason rather than share the feed among a pen taken as empty
    int cuentaOrigen = 0, cuentaDestino = 0;
    QString error;
    // A pen with a blank name is not counted and keeps 0. The destination is not counted once the
    // origin has failed, so the message shows the first failure.
    if ((!origen.isEmpty() && !fCuentaCensoCorral(origen, cuentaOrigen, error)) ||
        (!destino.isEmpty() && !fCuentaCensoCorral(destino, cuentaDestino, error))) {
        fMuestraMensaje(error, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
        return;
    }
    auto* f = new frmPiensosTraspaso;
    f->mOrigen = origen;
    f->mDestino = destino;
    f->mFecha = fecha.trimmed();
    f->mMovidos = QString::number(numAni);
    f->mCuentaOrigen = cuentaOrigen;
    f->mCuentaDestino = cuentaDestino;
    f->lblTraspaso->setText(S("Número Total de Animales a Traspasar: ") + f->mMovidos);
    if (!origen.isEmpty()) {
        f->Campo[0]->setText(f->mFecha);
        f->lblOrigen[1]->setText(fRotuloCorral(origen));
        f->lblOrigen[0]->setText(S("Num. Animales que quedan en este Corral: ") + QString::number(f->mCuentaOrigen));
    } else {
        // With no origin pen its fields stay empty and disabled, and mOrigen is empty, which makes
        // LPBoton skip this entry.
        for (QLabel* l : f->lblOrigen) l->setEnabled(false);
        for (int i = 0; i <= 2; ++i) f->Campo[i]->setEnabled(false);
        f->frameOrigen->setEnabled(false);
    }
    if (!destino.isEmpty()) {
        f->Campo[3]->setText(f->mFecha);
        f->lblDestino[1]->setText(fRotuloCorral(destino));
        // The label shows the count without the arrivals, while the divisor keeps them: with 50
        // animals counted and 10 moved it shows 40, and the feed is still shared among 50.
        f->lblDestino[0]->setText(S("Número Total de Animales en este Corral: ") +
                                  QString::number(f->mCuentaDestino - numAni));
    } else {
        for (QLabel* l : f->lblDestino) l->setEnabled(false);
        // The weighings (6 and 7) are disabled together with the destination fields, since they
        // belong to the joined pen; LPBoton looks at that state before reading them.
        for (int i = 3; i <= 7; ++i) f->Campo[i]->setEnabled(false);
        f->frameDestino->setEnabled(false);
        f->Pesos->setEnabled(false);
        f->lblTraspaso->setEnabled(false);
        f->lblPeso->setEnabled(false);
    }
    // Blocks until the dialog has closed, so the handlers may use the members up to their last
    // line; the delete must stay after it.
    f->pMuestraModal();
    delete f;
}

void frmPiensosTraspaso::pMuestraModal() {
    // Takes the larger of the set size and the layout's own hint, so long captions still fit.
    // Centring comes after the resize because it depends on the final size, which is then fixed.
    resize(QSize(fPixeles(8145), fPixeles(5505)).expandedTo(sizeHint()));
    pCentraForm(this);
    setFixedSize(size());
    pEsperaModal(this);
}

bool frmPiensosTraspaso::fAyudaCampo(int Index) {
    mTipoFiltro = fFiltroCampoPiensos(Index);
    return false;
}

void frmPiensosTraspaso::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    // The field is accepted unless a check below hands Ack to pFallaPiensos. Blank amounts are not
    // refused: they are rewritten as a formatted zero.
    Ack = true;
    QLineEdit* c = fCampoPiensos(this, Tipo, Index);
    if (!c) return;
    const auto falla = [&Ack](const char* mensaje) { pFallaPiensos(mensaje, Ack); };
    if (Index == 0 || Index == 3) {
        if (!fFechaCampo(c)) falla("Formato de Fecha no válido");
        return;
    }
    const QString t = c->text().trimmed();
    // A missing weighing only brings a notice and is accepted as zero. With the default format the
    // zero is written with decimals, so it no longer equals the bare "0" and a repeated check
    // passes without the notice.
    if ((Index == 6 || Index == 7) && (t.isEmpty() || t == QLatin1String("0"))) {
        c->setText(fFormatoNumero(0, fFormatoImporte()));
        fMuestraMensaje(S("Es conveniente rellenar los campos de Pesadas"), S("Campos Vacios"), Icono::Informacion,
                        S("Para un informe correcto del Indice de Actuación"), QString(), Boton::Aceptar);
        return;
    }
    if (t.isEmpty()) {
        c->setText(fFormatoNumero(0, fFormatoImporte()));
        return;
    }
    bool numero = false;
    // The flag tells a typed zero from text that is no number, which the value alone could not.
    const double v = fNumeroDeTexto(t, &numero);
    if (!numero) {
        falla("Dato no numérico");
        return;
    }
    c->setText(fFormatoCampo(v, fFormatoImporte()));
}

void frmPiensosTraspaso::LPBoton(int Index) {
    if (Index == 0) {
        // Leaving this way saves no feed entry and does not undo the movement of the animals; any
        // answer but yes keeps the dialog open.
        if (fMuestraMensaje(S("Esta acción producira la entrada de animales en el Corral pero no producira cambios en "
                              "reparto del Pienso"),
                            S("ERROR"), Icono::Error, S("¿Desea Continuar?"), QString(), Boton::SiNo) == Boton::Si)
            close();
        return;
    }
    // Buttons other than 0 and 2 do nothing, and the save goes no further while one of the eight
    // fields is refused.
    if (Index != 2 || !fVerificaCampos(this, 0, 7)) return;
    clsGrabacionTraspaso g;
    // The date of the change comes from the caller, not from the fields: each entry carries its
    // own date, which the user may have edited.
    g.fechaCambio = fFechaDeTexto(mFecha);
    // the questions first: the save then runs as one unit
    // a pen's stored entry that could not be looked for stops the save with its reason (the
    // dialog stays open): taken as none, its question would never be asked
    const auto entrada = [&](const QString& corral, int campo, int cuenta, const char* pregunta, const char* segundo,
                             clsEntradaPiensos& e) {
        // No pen on this side: the entry keeps its initial values and the save goes on with the
        // other one.
        if (corral.isEmpty()) return true;
        e.corral = corral;
        e.fecha = fFechaDeTexto(Campo[campo]->text().trimmed());
        e.acumulado = fValor(Campo[campo + 1]);
        e.pienso = fValor(Campo[campo + 2]);
        // At least 1, so that a pen left with no animals never gives a zero divisor: a count of 25
        // gives 25, a count of 0 gives 1.
        e.divisor = cuenta > 0 ? cuenta : 1;
        bool existe = false;
        QString fallo;
        if (!fExisteEntradaPiensos(corral, e.fecha, existe, fallo)) {
            fMuestraMensaje(fallo, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
            return false;
        }
        // Answering no does not stop the save; it only leaves the stored entry unmarked for
        // deletion.
        if (existe)
            e.borrar = fMuestraMensaje(S(pregunta), S("ERROR"), Icono::Error, S(segundo), QString(), Boton::SiNo) ==
                       Boton::Si;
        return true;
    };
    if (!entrada(mOrigen, 0, mCuentaOrigen,
                 "Existe una Entrada de Piensos con este mismo Corral y Fecha en el CORRAL ORIGEN",
                 "¿Desea Eliminar los Piensos de este CORRAL ORIGEN?", g.origen) ||
        !entrada(mDestino, 3, mCuentaDestino,
                 "Existe una Entrada de Piensos con este mismo CORRAL y Fecha en el CORRAL DESTINO",
                 "¿Desea Eliminar los Piensos de este CORRAL DESTINO?", g.destino))
        return;
    // Without a destination pen these fields are disabled and the weights in g keep their initial
    // values.
    if (Campo[6]->isEnabled() && Campo[7]->isEnabled()) {
        g.pesoMovidos = fValor(Campo[6]);
        g.pesoDestino = fValor(Campo[7]);
    }
    QString error;
    // Nothing has been written up to this call, so any earlier return leaves the data as it was.
    // The result tells which part failed and error carries the detail; the dialog closes after
    // each outcome shown here.
    switch (fGrabaPiensosTraspaso(g, error)) {
    case ResultadoTraspaso::Correcto:
        fMuestraMensaje(S("El Proceso Termino Satisfactoriamente"), S("CORRECTO"), Icono::Informacion, QString(),
                        QString(), Boton::Aceptar);
        break;
    case ResultadoTraspaso::FallanPiensos:
        fMuestraMensaje(S("Se produjo un Error en el Traspaso de Piensos"), S("ERROR!!!"), Icono::Informacion, error,
                        QString(), Boton::Aceptar);
        break;
    case ResultadoTraspaso::FallanPesadas:
        fMuestraMensaje(S("Se produjo un Error en las Pesadas"), S("ERROR!!!"), Icono::Informacion, error, QString(),
                        Boton::Aceptar);
        break;
    }
    close();
}

void frmPiensosTraspaso::LPTecla(int tecla) {
    // Esc is taken before the base class sees it and closes at once; other keys get the base
    // handling.
    if (tecla == Tecla::Esc) {
        close();
        return;
    }
    clsVentanaDatos::LPTecla(tecla);
}

void pInstalaPiensosTraspaso() {
    // The date travels as text because pPrepara puts it straight into the date fields, and LPBoton
    // turns it back into a date: 5 March 2021 becomes 05/03/2021.
    gEnganches().pPiensosTraspaso = [](const QString& viejo, const QString& nuevo, const QDate& fecha, int animales) {
        frmPiensosTraspaso::pPrepara(viejo, nuevo, fecha.toString(S("dd/MM/yyyy")), animales);
    };
}
