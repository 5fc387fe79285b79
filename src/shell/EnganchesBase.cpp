/*
 * Fills three shared hooks with small lambdas that forward to the program's own upgrade, command
 * and session procedures, reached through gEnganches().
 */
#include "shell/EnganchesBase.h"

#include "common/Enganches.h"
#include "common/Globales.h"
#include "schema/ActualizaEstructura.h"
#include "shell/Comandos.h"
#include "shell/Login.h"

void pInstalaEnganchesBase() {
    auto& e = gEnganches();
    e.pActualizaEstructura = [](clsAvisos& avisos) { ::pActualizaEstructura(avisos); };
    e.pEjecutaOpcion = [](long comando) { ::pEjecutaOpcion(comando); };
    e.pSesionCambiada = [] { ::pAvisaSesionCambiada(); };
}
