#pragma once
// The six attached-document boxes of a quality-beef application, each with its hidden "S"/"N"
// mirror: the two requests exclude each other, the slaughter one opens its three documents, the
// quality one the individual identification certificates. The selection window and the
// reprint's documents dialog both carry them.

#include <QVector>

#include "framework/ui/ClasesQt.h"

struct clsDocumentosAdjuntos {
    QCheckBox* chkBovSac = nullptr;
    QCheckBox* chkHojaAper = nullptr;
    QCheckBox* chkCertif = nullptr;
    QCheckBox* chkCopiaCert = nullptr;
    QCheckBox* chkCarCal = nullptr;
    QCheckBox* chkCertIndi = nullptr;
    QLineEdit* txtBovSac = nullptr;
    QLineEdit* txtHojaAper = nullptr;
    QLineEdit* txtCertif = nullptr;
    QLineEdit* txtCopiaCert = nullptr;
    QLineEdit* txtCarCal = nullptr;
    QLineEdit* txtCertIndi = nullptr;

    // Makes the boxes in `padre`, placed in `rejilla` by `columnas` (1: one under the other in the
    // order BovSac, CarCal, HojaAper, Certif, CopiaCert, CertIndi; 2: three rows of two, the
    // slaughter request and its documents first), mirrors "N", and wires their clicks.
    void pCrea(QWidget* padre, QGridLayout* rejilla, int columnas);
    // The boxes in the order BovSac, HojaAper, Certif, CopiaCert, CarCal, CertIndi.
    QVector<QCheckBox*> fCajas() const;
    QVector<QLineEdit*> fEspejos() const;
    // A click on one of the two requests: the state after it decides.
    void pSolicitud(bool sacrificio);
    // Every mirror as its box shows.
    void pEspejos();
};
