#pragma once
// The windows of the costs and incomes that other subsystems open through the hooks.

void pRegistraVentanasEconomia();
