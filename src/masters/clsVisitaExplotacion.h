#pragma once
// Walking the farms of the installation without repointing the session: each farm visited is
// read through a handle of its own over the working connection (the working farm through
// gConFiches itself), released when the visit ends. And the session's own work tables of the
// listings, made in the connection's temporary schema.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <memory>

#include "platform/SinCopia.h"

class clsConexionBD;

// The farms of Explotaciones as two-character codes, in code order: every farm with `todas`,
// else only the working farm; farm "99" only with `conDefecto`. ok false when the list cannot
// be read.
QStringList fExplotacionesRecorrido(bool todas, bool conDefecto, bool& ok);
// The same list into `explotaciones`; when it cannot be read, false with the farms file's error
// text in `error`.
bool fExplotacionesRecorrido(bool todas, bool conDefecto, QStringList& explotaciones, QString& error);

class clsVisitaExplotacion : private clsSinCopia {
public:
    clsVisitaExplotacion() = default;
    // A farm file the visit attached is detached when it ends outside a unit of work (the
    // embedded back-end holds only a few attached files at once, so a walk over many farms must
    // not keep them).
    ~clsVisitaExplotacion();
    // False (nothing open) when the farm has no file or it cannot be opened.
    bool fAbre(const QString& codigo);
    clsConexionBD& fConexion() { return *m_con; }

private:
    void pSuelta();
    std::unique_ptr<clsConexionBD> m_propia;
    clsConexionBD* m_con = nullptr;
    QString m_separar;  // the file this visit attached ("" none)
};

struct clsCampoTrabajo {
    const char* nombre;
    int tipo;    // Jet type code
    int tamano;  // texts
};

// Makes the session's work table `tabla` anew and empty (temporary schema of the work-table
// connection). False with the error text.
bool fCreaTablaSesion(const QString& tabla, const clsCampoTrabajo* campos, int n, QString& error);
// Inserts the rows into the session's work table, all or nothing. False with the error text.
bool fInsertaTablaSesion(const QString& tabla, const clsCampoTrabajo* campos, int n,
                         const QVector<QVector<QVariant>>& filas, QString& error);
// Both: the table anew with the rows, all or nothing (the table then is empty).
bool fLlenaTablaTrabajo(const QString& tabla, const clsCampoTrabajo* campos, int n,
                        const QVector<QVector<QVariant>>& filas, QString& error);
// Inserts into the session's work table, by one INSERT naming its columns, the rows of
// `seleccion` (a SELECT of the farm file whose columns follow `campos`, its values bound from
// `valores`), all or nothing. False with the error text.
bool fInsertaTablaSesionConsulta(const QString& tabla, const clsCampoTrabajo* campos, int n, const QString& seleccion,
                                 const QVariantList& valores, QString& error);
// Both: the table anew, filled from `seleccion`, all or nothing (the table then is empty).
bool fLlenaTablaTrabajoConsulta(const QString& tabla, const clsCampoTrabajo* campos, int n, const QString& seleccion,
                                const QVariantList& valores, QString& error);
