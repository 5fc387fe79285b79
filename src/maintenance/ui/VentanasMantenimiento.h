#pragma once
// The windows of database maintenance (backups, restores, repair) and history repair, and the
// restructuring offered at shut-down (the hook pRestructuraHistoricos), registered at start.

void pRegistraVentanasMantenimiento();
