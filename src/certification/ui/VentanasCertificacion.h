#pragma once
// The windows of meat certification, registered at start: the generation of the registrations
// (command 1181), the entry and exit certificate queries (1182, 1183) and the capture by batch
// (1190).

void pRegistraVentanasCertificacion();
