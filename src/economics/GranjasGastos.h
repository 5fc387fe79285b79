#pragma once
// The handles of the farms a cost task writes into: the working farm's own, or one over another
// farm's file joined to the working connection (its schema on the server), so the rows of every
// farm belong to the same unit of work. The entry-cost imputation and the copy of the cost
// structure to other farms both reach the other farms through it.

#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>

class clsAvisos;
class clsConexionBD;

class clsGranjasImputacion {
public:
    clsGranjasImputacion() = default;
    clsGranjasImputacion(const clsGranjasImputacion&) = delete;
    clsGranjasImputacion& operator=(const clsGranjasImputacion&) = delete;
    // The other farms' files are detached once no unit of work needs them.
    ~clsGranjasImputacion();
    // nullptr when the farm has no file (or its code is not two digits); with `avisos`, the
    // notice "No Existe la Explotacion: " added there.
    clsConexionBD* fConexion(const QString& idExp, clsAvisos* avisos);

private:
    QHash<QString, std::shared_ptr<clsConexionBD>> m_otras;
    QStringList m_rutas;
};

// A farm code as the farm files are named ("1" is farm "01").
QString fCodigoFichero(const QString& codigo);
