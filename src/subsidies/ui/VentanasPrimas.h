#pragma once
// The windows of the subsidy applications, registered at start: the slaughter-premium selection
// (command 1130), the quality-beef selection (1142), their histories (1141, 1143), and the record windows of the age groups and
// the retention bands that the generic window opens (commands 1207 and 1131).

void pRegistraVentanasPrimas();
