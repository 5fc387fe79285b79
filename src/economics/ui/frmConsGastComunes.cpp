/*
 * Edits entry costs in a modal grid, for one animal or for a batch. Both openers set the mode,
 * load the concepts through pCargaGastos and block in exec until the user saves or cancels. Saving
 * confirms the open cell and goes through pGrabaGastosEntrada, which writes an animal's rows at
 * once but for a batch only builds a collection in memory; pGuarda then imputes it unless
 * bSinImputar leaves that to the opener. The caller must set mIdExp beforehand, and mCodigo too
 * for one animal.
 */
#include "economics/ui/frmConsGastComunes.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Globales.h"
#include "common/Rutinas.h"
#include "economics/ConceptosGastos.h"
#include "economics/RegistrosGastos.h"
#include "economics/clsConsulGastos.h"
#include "economics/ui/clsRejillaGastos.h"
#include "framework/ui/DialogosNucleo.h"
#include "framework/ui/FilaBotones.h"
#include "framework/ui/RotuloNegrita.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {
}  // namespace

frmConsGastComunes::frmConsGastComunes(QWidget* padre) : QDialog(padre) {
    setObjectName(S("frmConsGastComunes"));
    setWindowTitle(S("Gastos de Entrada"));
    setModal(true);
    // Twips turned into pixels at 15 each: 699 by 417.
    setFixedSize(10485 / 15, 6255 / 15);
    auto* v = new QVBoxLayout(this);
    m_cabecera = fRotuloNegrita(S("Consulta/Modificación Gastos Entrada"), this);
    v->addWidget(m_cabecera);
    v->addWidget(new QLabel(S("Modifique los importes de Gastos"), this));
    m_rejilla = new clsRejillaGastos({}, {}, {2}, {3}, this);
    m_rejilla->setObjectName(S("elGrid"));
    pPreparaGrid();
    v->addWidget(m_rejilla, 1);
    v->addLayout(fFilaBotones(this, {{&m_cancelar, S("Cancelar"), S("Boton0")}, {&m_guardar, S("Guardar"), S("Boton2")}},
                              true));
    connect(m_cancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_guardar, &QPushButton::clicked, this, &frmConsGastComunes::pGuarda);
    connect(m_rejilla, &clsRejillaGastos::escape, this, &QDialog::reject);
}

// Index 0 is cancel; any other number gives the save button.
QPushButton* frmConsGastComunes::fBoton(int indice) const { return indice == 0 ? m_cancelar : m_guardar; }

void frmConsGastComunes::pPreparaGrid() {
    // pGrabaGastosEntrada reads these columns by position, code 0, amount 2 and remark 3, so
    // reordering them here means changing it too. The name in column 1 is not read back.
    m_rejilla->pFijaColumnas({S("Código"), S("Nombre"), S("Importe"), S("Observación")}, {800, 3700, 1200, 4000});
}

void frmConsGastComunes::pCargaGastos() {
    pPreparaGrid();
    const QString animal = mCodigo.trimmed();
    QVector<tConceptoGasto> conceptos;
    clsErrorBD error;
    // The null pointer is what marks a batch, where there is no single animal to read amounts for.
    // A null amount is shown as 0 below, and rows obtained before a failure stay in the grid when
    // the error is displayed.
    const bool ok = fLeeGastosComunes(mIdExp.trimmed(), esUno ? &animal : nullptr, conceptos, error);
    for (const tConceptoGasto& c : conceptos)
        m_rejilla->pAnadeFila({c.codigo, c.nombre,
                               clsRejillaGastos::fFormatoImporte(c.importe.isNull() ? 0 : c.importe.toDouble()),
                               c.observaciones.isNull() ? QString() : c.observaciones.toString()});
    if (!ok) pMensajeErrorBD(error);
    setWindowTitle(S("Gastos de Entrada") + (esUno ? S(" Num...: ") + mCodigo : S(" Guia...: ") + m_guia));
    if (m_rejilla->rowCount() > 0) m_rejilla->setCurrentCell(0, 2);
    m_rejilla->setFocus();
}

void frmConsGastComunes::fPrepara(clsColeccion<clsGastosComunes>& miCollection, const QString& mGuia, int iVar) {
    esUno = false;
    // The window works on its own copy, which pGuarda replaces only at the end of a good save.
    // After a cancel the caller therefore gets back the items it passed.
    m_coleccion = miCollection;
    m_guia = mGuia;
    m_tipoEntrada = iVar;
    pCargaGastos();
    exec();
    miCollection = m_coleccion;
}

// Returns QDialog::Accepted after a save and Rejected after cancel or escape.
int frmConsGastComunes::fMuestra() {
    esUno = true;
    pCargaGastos();
    return exec();
}

bool frmConsGastComunes::pGrabaGastosEntrada(clsColeccion<clsGastosComunes>& nueva) {
    if (esUno) {
        // the animal's rows replaced by one per concept, amount 0 too
        QVector<tConceptoGasto> lineas;
        for (int f = 0; f < m_rejilla->rowCount(); ++f)
            lineas.append({m_rejilla->fTexto(f, 0), QString(), m_rejilla->fImporte(f, 2), m_rejilla->fTexto(f, 3)});
        clsErrorBD error;
        if (fGrabaGastosComunesAnimal(mIdExp.trimmed(), mCodigo.trimmed(), lineas, error)) return true;
        pMensajeErrorBD(error);
        return false;
    }
    // one item per animal and concept, with the batch's total
    nueva.pVacia();
    // With 3 animals and 5 concepts this makes 15 items, keyed by animal and concept. A total of
    // 90 goes whole into the items of all 3 animals, not as 30 each; the split belongs to the
    // imputation.
    for (const clsGastosComunes& animal : m_coleccion) {
        for (int f = 0; f < m_rejilla->rowCount(); ++f) {
            clsGastosComunes g;
            g.mNumIden = animal.mNumIden;
            g.mIdExp = animal.mIdExp;
            g.mCodigo = m_rejilla->fTexto(f, 0);
            g.dImpor = m_rejilla->fImporte(f, 2);
            g.mObser = m_rejilla->fTexto(f, 3);
            nueva.fAnade(g, fClaveCompuesta({g.mNumIden, g.mCodigo}));
        }
    }
    return true;
}

void frmConsGastComunes::pGuarda() {
    // Must come first: a value still being typed is not yet in its cell and would be missed by the
    // reading.
    m_rejilla->pConfirmaEdicion();
    clsColeccion<clsGastosComunes> nueva;
    if (!pGrabaGastosEntrada(nueva)) return;  // the former rows stay; the window stays open
    if (!esUno && !bSinImputar) {
        clsGastosComunes imputador;
        // Counted on the collection received, not on the new one, which has an item per concept as
        // well: 3, not 15, in the example above.
        imputador.iTotAni = static_cast<qint32>(m_coleccion.size());
        if (!imputador.fImputaGastos(nueva)) {
            // Both this failure and the one above return before the flag and accept, so the window
            // stays open with the typed amounts and m_coleccion is untouched.
            pMuestraAvisos(imputador.fAvisos());
            if (imputador.fErrorBD()) pMensajeErrorBD(imputador.fErrorBD(), QString(), imputador.fDescripcionError());
            return;
        }
    }
    if (!esUno) m_coleccion = nueva;
    m_guardado = true;
    accept();
}
