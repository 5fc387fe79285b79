#pragma once
// The master-table upgrade (step 96 of the upgrade), the cost and income structure tables it
// calls, and its last step, the system tables and company rows of the farms file. What could
// not be made is told in `avisos`, for the start-up to show once the run has ended.

#include <QString>

class clsAvisos;

void pActualizaEstructuraMaestros(clsAvisos& avisos);

void pAnadeCamposMedicamentos();
void pCreaGrupoMed(const QString& nombre);
void pAnadeCamposMataderos();
void pCreaTipoProv(clsAvisos& avisos);
void pAnadeHuellaVeterinarios();
void pCreaRazaTra();
void pCreaRomaneo();
void pCreaTipoPienso();
void pCreaDatosTipoPienso();
void pCreaTipoCanal();

// Cost and income tables of the farm file open on the farm connection at the time of the call.
void pCreaTablasGastos();

void pActualizaEmpresas(clsAvisos& avisos);
// Company rows of `Empresa` from the farms: one per farm other than "99", all or nothing.
void pCargaEmpresas(clsAvisos& avisos);
void pCreaTablasSistema(clsAvisos& avisos);
