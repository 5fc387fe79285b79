#pragma once
// Registers the generic master-table window with the menu dispatcher, which opens it on the
// table, criterion, listing, connection and title of each master-table command.

void pRegistraGenerico();
