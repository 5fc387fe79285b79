#pragma once
// What each subsystem hands to the shell when the program starts: the windows that menu
// commands open and the procedures that the start-up and the shut-down call.

// The shell's own windows.
void pRegistraVentanasShell();
// Every subsystem of the program (the shell's own windows included).
void pRegistraSubsistemas();
// The spreadsheet writer's failures shown as an error titled "ERROR".
void pInstalaAvisoExcell();
