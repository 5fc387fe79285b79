#pragma once
// Users window: one row of Usuarios of the farms file (login, name, tax identifier, address,
// telephone, level, country and password). The password is never stored: the row keeps its
// salted digest, and a seal of the row.

#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsVentanaDatos.h"

#include <memory>

class fUsuario : public clsVentanaDatos {
    Q_OBJECT
public:
    explicit fUsuario(QWidget* parent = nullptr);
    ~fUsuario() override;

    void pCarga() override;
    void LPIniciaTodo() override;
    void LPCargaDatos() override;
    void LPBoton(int Index) override;
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    bool fAyudaCampo(int Index) override;
    int fUltimoCampo() const override { return 16; }

    QLabel* LabelPob = nullptr;
    QLabel* LabelPro = nullptr;
    bool fClaveTecleada() const { return m_claveTecleada; }

private:
    void pError(int index, const QString& mensaje);
    std::unique_ptr<clsTablaBD> m_usuarios;
    bool m_claveTecleada = false;
};
