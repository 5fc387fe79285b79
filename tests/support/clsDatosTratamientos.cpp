#include "clsDatosTratamientos.h"

#include "clsMensajesGuion.h"
#include "common/Globales.h"
#include "platform/clsConexionBD.h"
#include "schema/ActualizaEstructura.h"
#include "schema/CreaInstalacion.h"
#include "schema/Esquema.h"

namespace {
QString S(const char* t) { return QString::fromUtf8(t); }
}  // namespace

clsDatosTratamientos::clsDatosTratamientos(MotorBD motor) : m_datos(std::make_unique<clsDatosPrueba>(motor)) {
    if (!m_datos->fValida()) {
        m_error = m_datos->fError();
        return;
    }
    clsMensajesGuion guion;
    guion.pRespondeSiempre(Boton::Aceptar);
    const QString carpeta = m_datos->fCarpeta();
    if (!fCreaInstalacion(carpeta)) {
        m_error = S("installation not created");
        return;
    }
    {
        clsFicherosExplotacion ficheros;
        if (!ficheros.fAbre(carpeta, S("99"))) {
            m_error = S("farm 99 not opened");
            return;
        }
        pFijaConexionesEsquema(ficheros.fConexiones());
        for (const char* c : {"01", "02"}) {
            bool ok = true;
            pCreaBaseExplotacion(S(c), ok);
            if (!ok) {
                m_error = S("farm not created: ") + S(c);
                pFijaConexionesEsquema(clsConexionesEsquema());
                return;
            }
        }
        for (const char* c : {"01", "02"}) {
            if (!ficheros.fAbre(carpeta, S(c))) {
                m_error = S("farm not opened: ") + S(c);
                pFijaConexionesEsquema(clsConexionesEsquema());
                return;
            }
            pFijaConexionesEsquema(ficheros.fConexiones());
            pActualizaEstructura();
        }
        pFijaConexionesEsquema(clsConexionesEsquema());
        ficheros.pCierra();
    }
    if (!m_datos->fAbreSesion(S("01"))) {
        m_error = S("session not opened on farm 01");
        return;
    }
    for (const char* id : {"1", "2"})
        gConEmpresas().fEjecuta(S("INSERT INTO Explotaciones (Id, Nombre, Codigo_oficial, NombreResp) VALUES (?, ?, ?, ?)"),
                                {S(id), S("GRANJA ") + S(id), S("ES00000") + S(id), S("TITULAR ") + S(id)});
    m_valida = fLimpia();
}

QString clsDatosTratamientos::fTabla02(const QString& tabla) {
    if (gConFiches().fMotor() == MotorBD::PostgreSQL) return S("f02.") + tabla;
    QString alias;
    gConFiches().fAdjunta(fRutaEnCarpeta(fCarpetaDatos(), S("Fiches02.db")), &alias);
    return alias + QLatin1Char('.') + tabla;
}

bool clsDatosTratamientos::fLimpia() {
    clsConexionBD& f = gConFiches();
    bool ok = true;
    for (const char* t : {"Tratamientos", "ComprasMedica", "Recetas", "HistGana"}) {
        ok = f.fEjecuta(S("DELETE FROM ") + S(t)) && ok;
        ok = f.fEjecuta(S("DELETE FROM ") + fTabla02(S(t))) && ok;
    }
    clsConexionBD& t = gConTablas();
    for (const char* tabla : {"Medicamentos", "Naturaleza", "Proveedor", "Veterinarios"})
        ok = t.fEjecuta(S("DELETE FROM ") + S(tabla)) && ok;
    ok = t.fEjecuta(S("INSERT INTO Medicamentos (Codigo, Descripcion, DiasEspera, Proveedor, Naturaleza, Administrar) "
                      "VALUES ('M001', 'Antibiotico largo', 10, 'P001', 'N001', 2.5), "
                      "('M002', 'Vitamina', 0, 'P001', 'N002', NULL), ('M005', 'Cinco dias', 5, 'P002', 'N001', 1)")) &&
         ok;
    ok = t.fEjecuta(S("INSERT INTO Naturaleza (Codigo, Descripcion) VALUES ('N001', 'Antibiótico'), ('N002', 'Vitaminas')")) &&
         ok;
    ok = t.fEjecuta(S("INSERT INTO Proveedor (Codigo, Nombre, AbrePostal, Direccion, Numero) VALUES "
                      "('P001', 'Farmacia Norte', 'CL', 'Mayor', '3'), ('P002', 'Cooperativa', 'AV', 'Sol', '12')")) &&
         ok;
    ok = t.fEjecuta(S("INSERT INTO Veterinarios (Codigo, Nombre, NumColeg, Provincia) VALUES "
                      "('V001', 'Ana Vet', '1234', 'Valladolid'), ('V002', 'Sin provincia', '1234', ''), "
                      "('V003', 'Sin nada', NULL, NULL)")) &&
         ok;
    if (!ok) m_error = f.fUltimaDescripcion() + t.fUltimaDescripcion();
    return ok;
}

int clsDatosTratamientos::fCuenta(const QString& sql, const QVariantList& valores) { return fValor(sql, valores).toInt(); }

QString clsDatosTratamientos::fValor(const QString& sql, const QVariantList& valores) {
    QString v;
    if (!gConFiches().fDameValor(sql, valores, v)) return S("<ninguno>");
    return v;
}
