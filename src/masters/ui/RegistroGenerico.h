#pragma once
// Registers the windows of the master data that menu commands open: the generic master-table
// window (on the table, criterion, listing, connection and title of each master-table command)
// and the exchange-folders window.

void pRegistraGenerico();
