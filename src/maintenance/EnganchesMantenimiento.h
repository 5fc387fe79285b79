#pragma once
// The services of database maintenance that other subsystems call, installed at start.

void pInstalaEnganchesMantenimiento();
