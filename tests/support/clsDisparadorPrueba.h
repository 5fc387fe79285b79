#pragma once
// A trigger on a table of farm 01 that refuses the rows (inserted, or deleted) a condition selects, made on
// either back-end (a plpgsql function on the server) and dropped when the object goes: for the
// tests that prove a refused row undoes only what it should.

#include <QString>

class clsDisparadorRechazo {
public:
    // `nombre`: the trigger's name; `condicion`: an SQL condition over NEW (NEW.Codigo = 'ES003'),
    // or over OLD for the deletes (`borrado`).
    clsDisparadorRechazo(const QString& nombre, const QString& tabla, const QString& condicion, bool borrado = false);
    ~clsDisparadorRechazo();
    clsDisparadorRechazo(const clsDisparadorRechazo&) = delete;
    clsDisparadorRechazo& operator=(const clsDisparadorRechazo&) = delete;
    // Whether it was made; fError the back-end's reason when not.
    bool fValido() const { return m_valido; }
    const QString& fError() const { return m_error; }
    // Drops it now (the destructor then does nothing); false when the back-end refused.
    bool fQuita();

private:
    QString m_nombre, m_tabla;
    bool m_valido = false;
    QString m_error;
};
