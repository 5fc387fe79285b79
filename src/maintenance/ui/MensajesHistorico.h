#pragma once
// The messages of a history repair, shown once its unit has ended.

#include <QString>
#include <QStringList>

// One message per addition the database refused ("No se ha podido actualizar el crotal...: ").
void pMuestraRechazosHistorico(const QStringList& codigos);
// An unexpected failure: nothing of the run was kept; its text.
void pMuestraErrorHistorico(const QString& descripcion);
