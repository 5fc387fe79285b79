/*
 * Builds the document boxes of a quality-beef application and keeps their "S"/"N" mirrors in step.
 * A click on a request goes through pSolicitud, which resets the dependent boxes and ends in
 * pEspejos; a change in a document box goes straight to pEspejos. The handlers keep a pointer to
 * this struct, so it must live as long as the boxes can emit.
 */
#include "subsidies/ui/DocumentosAdjuntos.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include "platform/TextoFuente.h"

namespace {
}  // namespace

void clsDocumentosAdjuntos::pCrea(QWidget* padre, QGridLayout* rejilla, int columnas) {
    const struct {
        QCheckBox** caja;
        QLineEdit** espejo;
        const char* nombre;
        const char* texto;
        int fila1;  // place with one column
    } cajas[] = {{&chkBovSac, &txtBovSac, "BovSac", "Solicita Bovino de Sacrificio", 0},
                 {&chkHojaAper, &txtHojaAper, "HojaAper", "Fotocopia hoja apertura libro", 2},
                 {&chkCertif, &txtCertif, "Certif", "Certificado Matadero de Sacrificio", 3},
                 {&chkCopiaCert, &txtCopiaCert, "CopiaCert", "Copia Certificacion Programa Sanitario", 4},
                 {&chkCarCal, &txtCarCal, "CarCal", "Solicita P.A. Carne de Calidad", 1},
                 {&chkCertIndi, &txtCertIndi, "CertIndi", "Certificados Identificaciones Individuales", 5}};
    int i = 0;
    for (const auto& c : cajas) {
        *c.caja = new QCheckBox(S(c.texto), padre);
        (*c.caja)->setObjectName(S("chk") + S(c.nombre));
        *c.espejo = new QLineEdit(S("N"), padre);
        (*c.espejo)->setObjectName(S("txt") + S(c.nombre));
        (*c.espejo)->hide();
        // With two columns the table order fills downwards: CarCal, at i = 4, lands in row 1,
        // column 1.
        if (columnas == 1)
            rejilla->addWidget(*c.caja, c.fila1, 0);
        else
            rejilla->addWidget(*c.caja, i % 3, i / 3);
        ++i;
    }
    // clicked is emitted for the user's clicks but not for setChecked, so clearing the other
    // request in pSolicitud does not call it again. Code that checks a request itself must call
    // pSolicitud afterwards.
    QObject::connect(chkBovSac, &QCheckBox::clicked, padre, [this] { pSolicitud(true); });
    QObject::connect(chkCarCal, &QCheckBox::clicked, padre, [this] { pSolicitud(false); });
    for (QCheckBox* c : {chkHojaAper, chkCertif, chkCopiaCert, chkCertIndi})
        QObject::connect(c, &QCheckBox::toggled, padre, [this] { pEspejos(); });
}

// pEspejos pairs boxes and mirrors by position, so this list and fEspejos must keep the same order
// and length.
QVector<QCheckBox*> clsDocumentosAdjuntos::fCajas() const {
    return {chkBovSac, chkHojaAper, chkCertif, chkCopiaCert, chkCarCal, chkCertIndi};
}

QVector<QLineEdit*> clsDocumentosAdjuntos::fEspejos() const {
    return {txtBovSac, txtHojaAper, txtCertif, txtCopiaCert, txtCarCal, txtCertIndi};
}

// Ticking BovSac clears CarCal, opens its three documents unticked and closes CertIndi, leaving
// the mirrors S, N, N, N, N, N. Unticking it closes those documents too, while CarCal stays
// available.
void clsDocumentosAdjuntos::pSolicitud(bool sacrificio) {
    const bool marcada = (sacrificio ? chkBovSac : chkCarCal)->isChecked();
    QCheckBox* otra = sacrificio ? chkCarCal : chkBovSac;
    otra->setChecked(false);
    otra->setEnabled(true);
    for (QCheckBox* c : {chkHojaAper, chkCertif, chkCopiaCert}) {
        c->setChecked(false);
        c->setEnabled(sacrificio && marcada);
    }
    chkCertIndi->setChecked(false);
    chkCertIndi->setEnabled(!sacrificio && marcada);
    // Needed even when no document box changed, since the requests have no toggled handler to
    // refresh their mirrors.
    pEspejos();
}

void clsDocumentosAdjuntos::pEspejos() {
    const QVector<QCheckBox*> c = fCajas();
    const QVector<QLineEdit*> e = fEspejos();
    for (int i = 0; i < c.size(); ++i) e[i]->setText(c[i]->isChecked() ? S("S") : S("N"));
}
