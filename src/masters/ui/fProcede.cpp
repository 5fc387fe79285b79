/*
 * Edits an origin with two controls that stand for stored values: a check box that mirrors the S
 * or N of field 3, and three options for the location. The location has no field of its own, so
 * pColumnasExtra adds it to the row being saved and pCargaExtra reads it back from the current
 * record.
 */
#include "masters/ui/fProcede.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "framework/ui/CabezaVentana.h"
#include "masters/ui/CatalogosSimples.h"

namespace {
// Letters stored in Ubicacion, in the order of the optDestino buttons: the second button saves U.
// Both lists must change together.
const char kUbicaciones[3] = {'E', 'U', 'T'};
}

fProcede::fProcede(QWidget* parent) : clsFichaCatalogo(fDefinicion(), parent) {
    chkCertifica = fNombrado<QCheckBox>("chkCertifica", QStringLiteral("Se certifica"));
    chkCertifica->setFocusPolicy(Qt::NoFocus);
    pPonJunto(3, chkCertifica);
    // Uses clicked, which fires for the user's clicks and not for setChecked, so showing a record
    // does not write field 3 back.
    connect(chkCertifica, &QCheckBox::clicked, this,
            [this](bool marcado) { pPonTexto(3, marcado ? QStringLiteral("S") : QStringLiteral("N")); });
    auto* grupo = new QGroupBox(QStringLiteral("  Ubicación  "));
    auto* l = new QVBoxLayout(grupo);
    const char* textos[3] = {"Territorio Español", "Otro Estado Miembro de la U.E.", "Terceros Paises"};
    for (int i = 0; i < 3; ++i) {
        optDestino[i] = new QRadioButton(QString::fromUtf8(textos[i]), grupo);
        optDestino[i]->setObjectName(QStringLiteral("optDestino%1").arg(i));
        optDestino[i]->setFocusPolicy(Qt::NoFocus);
        l->addWidget(optDestino[i]);
    }
    optDestino[0]->setChecked(true);
    pAnadeDebajo(grupo);
}

clsDefFicha fProcede::fDefinicion() { return fDefinicionSimple("fProcede"); }

void fProcede::pVerificaPropio(const QString& Tipo, int Index, bool& Ack) {
    if (Index != 3) return;
    if (fTexto(3).trimmed().isEmpty()) pPonTexto(3, QStringLiteral("N"));
    const QString v = fTexto(3).trimmed();
    if (v != QLatin1String("S") && v != QLatin1String("N")) {
        pFalla(Tipo, Index, QStringLiteral("Debe ser S-> se Certifica N-> no Certifica"), Ack);
        return;
    }
    chkCertifica->setChecked(v == QLatin1String("S"));
}

void fProcede::pColumnasExtra(QStringList& columnas, QVariantList& valores) {
    // E stands if no option is checked, so the column is not saved empty.
    QString ubicacion = QStringLiteral("E");
    for (int i = 0; i < 3; ++i)
        if (optDestino[i]->isChecked()) ubicacion = QString(QLatin1Char(kUbicaciones[i]));
    columnas << QStringLiteral("Ubicacion");
    valores << ubicacion;
}

void fProcede::pIniciaExtra() {
    if (chkCertifica) chkCertifica->setChecked(false);
    if (optDestino[0]) optDestino[0]->setChecked(true);
}

void fProcede::pCargaExtra() {
    if (!m_registros || !m_registros->fHayRegistros()) return;
    chkCertifica->setChecked(fTexto(3).trimmed() == QLatin1String("S"));
    const QString u = m_registros->fValor(QStringLiteral("Ubicacion")).toString().trimmed().toUpper();
    // A stored letter outside the three leaves the options as they are.
    for (int i = 0; i < 3; ++i)
        if (u == QString(QLatin1Char(kUbicaciones[i]))) optDestino[i]->setChecked(true);
}
