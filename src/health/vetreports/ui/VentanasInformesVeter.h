#pragma once
// The veterinary report windows in the registry: the generation (command 1191) and the query
// (command 1192).
void pRegistraVentanasInformesVeter();
