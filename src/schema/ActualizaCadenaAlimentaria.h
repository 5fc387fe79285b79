#pragma once
// Steps of the upgrade for the documents that go with animals sent to slaughter.

void pCreaTablasAnexoXI();
void pCreaTablasCadenaAlimentaria();
