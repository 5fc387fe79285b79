#pragma once
// Certification steps of the upgrade: the certificate counters, the registration-certificate
// and veterinary-report tables with their catalogue rows, the print headings of the official
// listings and the communications to the certifying firm. A table that could not be made is
// told in `avisos`.

#include <QString>

class clsAvisos;

void pCreaContaCerti(const QString& nombre);
void pRegistraTablasCertificados();
void pCreaParametros(const QString& nombre);
void pCreaTablasCertiMontaraz();

void pCreaTablasCabeCerti(clsAvisos& avisos);
void pCreaTablasLineCerti(clsAvisos& avisos);
void pCreaTablaCabeCertiVeter(clsAvisos& avisos);
void pCreaTablaLineCertiVeter(clsAvisos& avisos);
