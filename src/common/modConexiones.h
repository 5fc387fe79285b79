#pragma once
// Working on another farm's file for a while: gConFiches addresses that farm and a record
// set is opened on its rows of a table; pReconectaExplotacion returns to the working farm.
// What either has to tell ("No Existe la Explotacion: ", "Se produjo un error al conectar con la
// Conexion Predeterminada. ") is added to `avisos`, for the caller to show.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <memory>

#include "platform/SinCopia.h"
#include "platform/clsTablaBD.h"

class clsAvisos;

bool fConectaExplotacion(const QString& codigo, const QString& tabla, bool& correcto,
                         std::unique_ptr<clsTablaBD>& registros, clsAvisos& avisos);
void pReconectaExplotacion(const QString& tabla, bool& correcto, std::unique_ptr<clsTablaBD>& registros,
                           clsAvisos& avisos);

// The farms of one save that writes into several farms' files: the working farm's handle and
// one over the file of every other farm named, all on the working connection, so that one
// unit of work covers them. The files are joined before the unit begins (fPrepara); the
// session's farm handle can be switched from farm to farm (fActiva) and is back on the working
// farm when this object goes, which also leaves the connection without the other files once
// no unit needs them. Declare it before the unit, so that the unit ends first.
class clsGranjasUnidad : private clsSinCopia {
public:
    clsGranjasUnidad();
    ~clsGranjasUnidad();

    // Joins the file of each farm code (two digits) other than the working farm; false when a
    // farm has no file or it cannot be opened, with "No Existe la Explotacion: " added to
    // `avisos` for the caller to show.
    bool fPrepara(const QStringList& codigos, clsAvisos& avisos);
    // The handle of a farm joined (or the working farm's); nullptr when it was not prepared.
    clsConexionBD* fConexion(const QString& codigo);
    // Points gConFiches at the farm (the working farm for a farm not prepared) and gives it.
    clsConexionBD& fActiva(const QString& codigo);
    clsConexionBD& fPropia() { return *m_propia; }

private:
    std::shared_ptr<clsConexionBD> m_propia;
    QString m_trabajo;
    QList<QPair<QString, std::shared_ptr<clsConexionBD>>> m_otras;
    QStringList m_rutas;
};
