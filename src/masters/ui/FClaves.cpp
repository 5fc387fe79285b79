/*
 * Builds its window entirely from the row named "FClaves".
 */
#include "masters/ui/FClaves.h"

#include "masters/ui/CatalogosSimples.h"

FClaves::FClaves(QWidget* parent) : clsFichaCatalogo(fDefinicion(), parent) {}

clsDefFicha FClaves::fDefinicion() { return fDefinicionSimple("FClaves"); }
