#pragma once
// The tests' servers written in Python (servidor_smtp.py, servidor_ftp.py beside this file):
// started with the system's interpreter (the one the distribution's server modules are
// installed for), the port they print read back, stopped by closing their standard input.

#include <QProcess>
#include <QString>
#include <QStringList>

// Starts tests/support/<script> with the arguments; false with the reason in `error` when it
// prints no port.
bool fArrancaServidorPython(QProcess& proceso, const QString& script, const QStringList& argumentos, int& puerto,
                            QString& error);
void pParaServidorPython(QProcess& proceso);
