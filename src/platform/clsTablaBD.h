#pragma once
// Updatable record set: the rows of a SELECT, a current row with its field buffer, and the
// insert, update and delete of rows of one table (mTabla).

#include <QHash>
#include <QString>
#include <QVariant>
#include <QVector>
#include <memory>
#include <vector>

#include "platform/clsCampoBD.h"

class clsConexionBD;
class QSqlQuery;

class clsTablaBD {
public:
    clsTablaBD();
    ~clsTablaBD();

    // Set-up, then fAbre.
    clsConexionBD* mBaseDatos = nullptr;
    clsConexionBD* mBaseDatosEmpresas = nullptr;
    QString mTabla;
    QString mSQL;
    QVariantList mParametros;  // values bound to the '?' of mSQL
    int mOpcionApertura = 0;
    int mModoApertura = 0;

    bool fAbre();
    void pCierra();
    bool fEstaAbierta() const { return m_abierta; }

    bool fHayRegistros() const { return !m_filas.isEmpty(); }
    long mNumRegistros() const { return m_filas.size(); }
    bool fEsPrincipio() const { return m_actual < 0 || m_filas.isEmpty(); }
    bool fEsFin() const { return m_actual >= m_filas.size() || m_filas.isEmpty(); }
    void pPrimero();
    void pAnterior();
    void pSiguiente();
    void pUltimo();
    long fPosicion() const { return m_actual; }
    void pVeA(long fila);

    // Field by name (without regard to case) or by position counted from 1. An unknown name
    // answers a field of no name whose writes go nowhere, and sets error 3265.
    clsCampoBD& fDameCampo(const QString& nombre);
    clsCampoBD& fDameCampo(int posicion);
    int fNumCampos() const { return m_campos.size(); }
    QVariant fValor(const QString& nombre) { return fDameCampo(nombre).mValorCampo(); }
    void pPonValor(const QString& nombre, const QVariant& v) { fDameCampo(nombre).mValorCampo(v); }
    // Empties the field buffer (a new row starts from the columns' defaults).
    void pNuevo();

    bool fAnade();
    bool fModifica();
    bool fBorra();
    bool fQuedanRegistros() const { return !m_filas.isEmpty(); }

    QString mSQLInicial;
    bool fAplicaFiltro(const QString& condicion, const QVariantList& valores = {});
    bool fQuitaFiltro();
    void pReabre(const QString& sql, bool& ok);

    int fUltimoError() const { return m_error; }
    QString fUltimaDescripcion() const { return m_descripcion; }

private:
    bool fCarga(const QString& sql, const QVariantList& valores);
    void pCargaBuffer();
    bool fPreparaColumnasTabla();
    QString fCondicionFila(const QVector<QVariant>& fila, QVariantList& valores) const;
    void pError(int numero, const QString& texto);
    // The error cleared; false, with error RegistroBorrado, when there is no current row to write.
    bool fHayActual();

    bool m_abierta = false;
    QVector<clsCampoBD> m_campos;
    QHash<QString, int> m_posicion;  // lower-case name -> index
    QVector<QVector<QVariant>> m_filas;
    long m_actual = -1;
    clsCampoBD m_campoNulo;

    // Columns of mTabla present in the set, and the key used to find a row again.
    QVector<int> m_colsTabla;
    QVector<int> m_colsClave;
    QVector<int> m_tiposTabla;
    QString m_nombreTabla;
    // Prepared inserts, one per set of columns given (a few sets at most), reused row after row.
    struct Insercion;
    std::vector<std::unique_ptr<Insercion>> m_inserciones;
    Insercion* fInsercion(const QVector<int>& cols);
    QVector<int> m_colsFila;
    // Rows read by the last SELECT; the rows appended after them are kept in a bounded window
    // (the latest ones), so a bulk load does not grow the set without end.
    long m_cargadas = 0;

    int m_error = 0;
    QString m_descripcion;
};
