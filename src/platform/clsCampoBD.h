#pragma once
// One field of a record set: its name, its Jet type code and the value of the field buffer.
// Writing the value only fills the buffer; clsTablaBD::fAnade and fModifica store it.

#include <QString>
#include <QVariant>

class clsCampoBD {
public:
    clsCampoBD() = default;
    clsCampoBD(const QString& nombre, int tipo) : m_nombre(nombre), m_tipo(tipo) {}

    QString mNombreCampo() const { return m_nombre; }
    int mTipoCampo() const { return m_tipo; }
    QVariant mValorCampo() const { return m_valor; }
    const QVariant& fValorBuffer() const { return m_valor; }
    void mValorCampo(const QVariant& v) { m_valor = v; m_escrito = true; }
    bool fEscrito() const { return m_escrito; }

    // Loads a stored value into the buffer (not a user write).
    void pCarga(const QVariant& v) { m_valor = v; m_escrito = false; m_presente = true; }
    bool fPresente() const { return m_presente || m_escrito; }
    void pVacia() { m_valor = QVariant(); m_escrito = false; m_presente = false; }
    void pMarcaGuardado() { m_escrito = false; m_presente = true; }

private:
    QString m_nombre;
    int m_tipo = 10;
    QVariant m_valor;
    bool m_escrito = false;
    bool m_presente = false;
};
