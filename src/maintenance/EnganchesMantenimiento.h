#pragma once
// The services of database maintenance that other subsystems call, installed at start: the
// register-book rebuild and the undoing of a restore that did not end.

void pInstalaEnganchesMantenimiento();
