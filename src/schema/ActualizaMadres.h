#pragma once
// Step of the upgrade for the breeding herd: services and calvings, calf weights and weaning,
// service types and the exit date of a dam.

void pActualizaTablasMadres();
