#pragma once
// Certification steps of the upgrade: the certificate counters, the registration-certificate
// and veterinary-report tables with their catalogue rows, the print headings of the official
// listings and the communications to the certifying firm.

#include <QString>

void pCreaContaCerti(const QString& nombre);
void pRegistraTablasCertificados();
void pCreaParametros(const QString& nombre);
void pCreaTablasCertiMontaraz();

void pCreaTablasCabeCerti();
void pCreaTablasLineCerti();
void pCreaTablaCabeCertiVeter();
void pCreaTablaLineCertiVeter();
