#pragma once
// The master-table upgrade (step 96 of the upgrade), the cost and income structure tables it
// calls, and its last step, the system tables and company rows of the farms file.

#include <QString>

void pActualizaEstructuraMaestros();

void pAnadeCamposMedicamentos();
void pCreaGrupoMed(const QString& nombre);
void pAnadeCamposMataderos();
void pCreaTipoProv();
void pAnadeHuellaVeterinarios();
void pCreaRazaTra();
void pCreaRomaneo();
void pCreaTipoPienso();
void pCreaDatosTipoPienso();
void pCreaTipoCanal();

// Cost and income tables of the farm file open on the farm connection at the time of the call.
void pCreaTablasGastos();

void pActualizaEmpresas();
// Company rows of `Empresa` from the farms: one per farm other than "99", all or nothing.
void pCargaEmpresas();
void pCreaTablasSistema();
