#pragma once
// The hooks that the shell itself fills: the structure upgrade of the schema and the access
// prompts of the menu rights. Called once at start, before any window opens.

void pInstalaEnganchesBase();
