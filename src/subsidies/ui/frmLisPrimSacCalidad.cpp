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

namespace {
QString S(const char* t) { return QString::fromUtf8(t); }
}  // namespace

frmLisPrimSacCalidad::frmLisPrimSacCalidad(QWidget* parent)
    : APrimSac(fPrimaCalidad(), S("frmLisPrimSacCalidad"), kCamposPrimaCalidad, parent) {
    Campo[CampoPrima::Animales]->setMaxLength(20);
    pConstruye(S("Solicitud de Prima Especial por Sacrificio de Animales Carne de Calidad"),
               S("Prima Especial por Sacrificio de Animales Carne de calidad"));
    chkTerceros->hide();
}

QVector<int> frmLisPrimSacCalidad::fOrdenFinal() const {
    return {CampoPrima::Expediente, CampoPrima::Titulo, CampoPrima::Crotal, CampoPrima::Animales};
}

void frmLisPrimSacCalidad::pColumnasGrid() {
    APrimSac::pColumnasGrid();
    Grid->fAnadeColumna(S("Se Certifica"), 64 * 15);
}

void frmLisPrimSacCalidad::pControlesPropios(QVBoxLayout* capa) {
    auto* fila = new QHBoxLayout;
    capa->addLayout(fila);
    fila->addWidget(new QLabel(S("Nº. Animales a Incluir ...............:"), this));
    fila->addWidget(Campo[CampoPrima::Animales]);
    fila->addStretch(1);

    auto* opciones = new QHBoxLayout;
    capa->addLayout(opciones);
    auto* elegir = new QGroupBox(S("Elegir Animales"), this);
    auto* e = new QVBoxLayout(elegir);
    const char* textos[] = {"Todos", "Animales Certficados", "Animales No Certificados"};
    for (int i = 0; i < 3; ++i) {
        optCert[i] = new QRadioButton(S(textos[i]), elegir);
        optCert[i]->setObjectName(S("optCert_") + QString::number(i));
        e->addWidget(optCert[i]);
    }
    opciones->addWidget(elegir);

    auto* documentos = new QGroupBox(S("Documentos Adjuntos"), this);
    auto* d = new QGridLayout(documentos);
    const struct {
        QCheckBox** caja;
        QLineEdit** espejo;
        const char* nombre;
        const char* texto;
    } cajas[] = {{&chkBovSac, &txtBovSac, "BovSac", "Solicita Bovino de Sacrificio"},
                 {&chkHojaAper, &txtHojaAper, "HojaAper", "Fotocopia hoja apertura libro"},
                 {&chkCertif, &txtCertif, "Certif", "Certificado Matadero de Sacrificio"},
                 {&chkCopiaCert, &txtCopiaCert, "CopiaCert", "Copia Certificacion Programa Sanitario"},
                 {&chkCarCal, &txtCarCal, "CarCal", "Solicita P.A. Carne de Calidad"},
                 {&chkCertIndi, &txtCertIndi, "CertIndi", "Certificados Identificaciones Individuales"}};
    int i = 0;
    for (const auto& c : cajas) {
        *c.caja = new QCheckBox(S(c.texto), documentos);
        (*c.caja)->setObjectName(S("chk") + S(c.nombre));
        *c.espejo = new QLineEdit(documentos);
        (*c.espejo)->setObjectName(S("txt") + S(c.nombre));
        (*c.espejo)->hide();
        d->addWidget(*c.caja, i % 3, i / 3);
        ++i;
    }
    opciones->addWidget(documentos);
    connect(chkBovSac, &QCheckBox::clicked, this, [this](bool m) { pSolicitud(true, m); });
    connect(chkCarCal, &QCheckBox::clicked, this, [this](bool m) { pSolicitud(false, m); });
    for (const auto& c : cajas) {
        if (*c.caja == chkBovSac || *c.caja == chkCarCal) continue;
        connect(*c.caja, &QCheckBox::clicked, this, [this, caja = *c.caja, espejo = *c.espejo] { pDocumento(caja, espejo); });
    }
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
    for (QLineEdit* t : {txtBovSac, txtHojaAper, txtCertif, txtCopiaCert}) t->setText(S("N"));
    txtCarCal->setText(S("S"));
    txtCertIndi->setText(S("S"));
}

void frmLisPrimSacCalidad::pPonCaja(QCheckBox* caja, bool marcada, bool habilitada) {
    caja->setChecked(marcada);
    caja->setEnabled(habilitada);
}

void frmLisPrimSacCalidad::pSolicitud(bool sacrificio, bool marcada) {
    for (QLineEdit* t : {txtBovSac, txtHojaAper, txtCertif, txtCopiaCert, txtCarCal, txtCertIndi}) t->setText(S("N"));
    // the two requests exclude each other: the slaughter one carries the three documents of its
    // application, the quality one the individual identification certificates
    pPonCaja(sacrificio ? chkCarCal : chkBovSac, false, true);
    const bool documentos = sacrificio && marcada;
    for (QCheckBox* c : {chkHojaAper, chkCertif, chkCopiaCert}) pPonCaja(c, false, documentos);
    pPonCaja(chkCertIndi, false, !sacrificio && marcada);
    if (marcada) (sacrificio ? txtBovSac : txtCarCal)->setText(S("S"));
}

void frmLisPrimSacCalidad::pDocumento(QCheckBox* caja, QLineEdit* espejo) {
    espejo->setText(caja->isChecked() ? S("S") : S("N"));
}

QString frmLisPrimSacCalidad::fCertificados() const {
    if (optCert[1]->isChecked()) return S("S");
    if (optCert[2]->isChecked()) return S("N");
    return QString();
}

clsFiltroPrima frmLisPrimSacCalidad::fFiltro() const {
    clsFiltroPrima f;
    f.seCertifica = fCertificados();
    f.limite = Campo[CampoPrima::Animales]->text().trimmed().toInt();
    return f;
}
