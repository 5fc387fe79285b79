#pragma once
// The windows of the transfers and movement guides, registered at start.

void pRegistraVentanasTraslados();
