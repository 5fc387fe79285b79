#pragma once
// A small data window built on the form framework for the tests: fields bound to the columns
// of one table, a lookup on one field, a numeric field, a fixed-option field, and checks
// that record what they were asked and fail where a test says.

#include <QStringList>
#include <memory>

#include "framework/ui/clsVentanaDatos.h"
#include "platform/clsTablaBD.h"

class clsConexionBD;

class clsVentanaPrueba : public clsVentanaDatos {
    Q_OBJECT
public:
    // One field per column (the first one the code), over "SELECT * FROM tabla ORDER BY ...".
    clsVentanaPrueba(const QString& nombre, clsConexionBD& conexion, const QString& tabla,
                     const QStringList& columnas, bool navegacion = true);

    void pCarga() override;
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    bool fAyudaCampo(int Index) override;
    clsTablaBD* fTablaDatos() override { return rs.get(); }

    std::unique_ptr<clsTablaBD> rs;
    bool mAbierta = false;

    // Behaviour a test sets.
    int mCampoFalla = -1;       // this field fails every check
    int mCampoAyuda = -1;       // this field has a lookup list
    QString mSQLAyuda;
    QString mTablaAyuda;
    int mTipoHelp = 2;
    int mCampoNumerico = -1;    // key filter "N"
    int mCampoOpciones = -1;    // fixed options ("ALPHA")
    QString mOpciones;
    int mCampoFecha = -1;       // date picker ("CALENDAR")
    QString mPendiente;         // left in gMensajePendiente by the save check

    // "Tipo:index" of every check asked, in order.
    QStringList mVerificados;

private:
    clsConexionBD& m_con;
    QString m_tabla;
    QString m_orden;
};
