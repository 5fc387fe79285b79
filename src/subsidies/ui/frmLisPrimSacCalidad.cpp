/*
 * Adapts the premium selection of APrimSac to quality beef, adding a certified filter, a limit of
 * animals, a certification column and the attached documents. The base class drives the window and
 * calls on the overrides here for the parts that differ. fFiltro turns the radio buttons and the
 * limit field into a clsFiltroPrima, while the documents are read twice, as letters from the
 * mirrors and as states from the boxes.
 */
#include "subsidies/ui/frmLisPrimSacCalidad.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/ui/clsReportControl.h"
#include "platform/TextoFuente.h"

namespace {
}  // namespace

frmLisPrimSacCalidad::frmLisPrimSacCalidad(QWidget* parent)
    : APrimSac(fPrimaCalidad(), S("frmLisPrimSacCalidad"), kCamposPrimaCalidad, parent) {
    Campo[CampoPrima::Animales]->setMaxLength(20);
    // Run from this constructor and not from the base one: during a base constructor, virtual
    // calls would not yet reach the overrides of this class.
    pConstruye(S("Solicitud de Prima Especial por Sacrificio de Animales Carne de Calidad"),
               S("Prima Especial por Sacrificio de Animales Carne de calidad"));
    chkTerceros->hide();
}

QVector<int> frmLisPrimSacCalidad::fOrdenFinal() const {
    return {CampoPrima::Expediente, CampoPrima::Titulo, CampoPrima::Crotal, CampoPrima::Animales};
}

void frmLisPrimSacCalidad::pColumnasGrid() {
    APrimSac::pColumnasGrid();
    // Added after the base columns, so their indexes stay the same.
    Grid->fAnadeColumna(S("Se Certifica"), 64 * 15);
}

void frmLisPrimSacCalidad::pControlesPropios(QVBoxLayout* capa, QGridLayout* criterios) {
    // beside the exit dates, in the two columns their row leaves free: the grid below keeps
    // room for its rows
    auto* fila = new QHBoxLayout;
    criterios->addLayout(fila, 3, 5, 1, 2);
    fila->addWidget(new QLabel(S("Nº. Animales a Incluir ...............:"), this));
    fila->addWidget(Campo[CampoPrima::Animales], 1);

    auto* opciones = new QHBoxLayout;
    capa->addLayout(opciones);
    auto* elegir = new QGroupBox(S("Elegir Animales"), this);
    auto* e = new QVBoxLayout(elegir);
    const char* textos[] = {"Todos", "Animales Certficados", "Animales No Certificados"};
    // The position carries the meaning: fCertificados reads 1 as "S" and 2 as "N", so the texts
    // cannot be reordered alone. Sharing one parent makes the three buttons exclusive.
    for (int i = 0; i < 3; ++i) {
        optCert[i] = new QRadioButton(S(textos[i]), elegir);
        optCert[i]->setObjectName(S("optCert_") + QString::number(i));
        e->addWidget(optCert[i]);
    }
    opciones->addWidget(elegir);

    auto* documentos = new QGroupBox(S("Documentos Adjuntos"), this);
    pCrea(documentos, new QGridLayout(documentos), 2);
    opciones->addWidget(documentos);
}

void frmLisPrimSacCalidad::pCarga() {
    APrimSac::pCarga();
    optCert[0]->setChecked(true);
    pPonCaja(chkBovSac, false, true);
    pPonCaja(chkHojaAper, false, false);
    pPonCaja(chkCertif, false, false);
    pPonCaja(chkCopiaCert, false, false);
    pPonCaja(chkCarCal, true, true);
    pPonCaja(chkCertIndi, true, true);
    // Called last, once the six boxes have their starting state.
    pEspejos();
}

void frmLisPrimSacCalidad::pPonCaja(QCheckBox* caja, bool marcada, bool habilitada) {
    caja->setChecked(marcada);
    caja->setEnabled(habilitada);
}

QString frmLisPrimSacCalidad::fCertificados() const {
    if (optCert[1]->isChecked()) return S("S");
    if (optCert[2]->isChecked()) return S("N");
    return QString();
}

clsFiltroPrima frmLisPrimSacCalidad::fFiltro() const {
    clsFiltroPrima f;
    f.seCertifica = fCertificados();
    // toInt gives 0 for an empty field, for text such as "12a" and for a number too large for an
    // int, so 0 stands for no usable limit typed.
    f.limite = Campo[CampoPrima::Animales]->text().trimmed().toInt();
    return f;
}

QStringList frmLisPrimSacCalidad::fDocumentosSolicitud() const {
    QStringList r;
    // Anything other than an S becomes "N": " s " gives "S", while an empty mirror or "X" gives
    // "N".
    for (const QLineEdit* t : fEspejos())
        r << (t->text().trimmed().toUpper() == QLatin1String("S") ? S("S") : S("N"));
    return r;
}

QVector<bool> frmLisPrimSacCalidad::fCajasSolicitud() const {
    QVector<bool> r;
    for (const QCheckBox* c : fCajas()) r << c->isChecked();
    return r;
}
