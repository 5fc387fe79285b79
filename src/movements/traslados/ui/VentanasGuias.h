#pragma once
// The windows of the guide query and of the transfer between pens, registered at start.

void pRegistraVentanasGuias();
