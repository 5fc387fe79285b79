#pragma once
// Reprint of register-book sheets: a first and a last sheet, then the listing of that range
// (the standard book's templates, or for the regional book its work tables rebuilt for the
// range). A reprint never changes the book or its counters.

#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsVentanaDatos.h"

class AConLiCe : public clsVentanaDatos {
    Q_OBJECT
public:
    explicit AConLiCe(QWidget* parent = nullptr) : AConLiCe(false, parent) {}
    void pCarga() override;
    void LPBoton(int Index) override;
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;

    QLabel* lblDescrip = nullptr;
    QProgressBar* Progreso = nullptr;
    // When set, listings are exported to this path (.pdf added) instead of shown.
    QString mRutaExporta;

protected:
    AConLiCe(bool regional, QWidget* parent);

private:
    void pImprime();
    bool m_regional;
};

// The regional book's twin.
class frmConLibCyL : public AConLiCe {
    Q_OBJECT
public:
    explicit frmConLibCyL(QWidget* parent = nullptr) : AConLiCe(true, parent) {}
};
