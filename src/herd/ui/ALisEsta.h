#pragma once
// The comparative statistics ("Estadisticas Comparativas."): the criteria of the working farm's
// register-book lines, the two years compared, the range of months, the grouping and detail
// fields; the counts into TempEsta and the listing LEstadis.

#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsVentanaCriterios.h"
#include "herd/Estadisticas.h"

class QSpinBox;

class ALisEsta : public clsVentanaCriterios {
    Q_OBJECT
public:
    explicit ALisEsta(QWidget* parent = nullptr);

    void pCarga() override;
    // The period and the split as the window holds them.
    clsPeriodoEstadistica fPeriodo() const;
    // Fills TempEsta; false after its message.
    void pCreaTempEsta(bool& ok);

    QSpinBox* UDEjercicio[2] = {};
    QComboBox* CbMes[2] = {};
    QComboBox* CbGrupo = nullptr;
    QComboBox* cbDetalle = nullptr;

protected:
    void pImprime() override;
    // The sentinel's accept key asks, as every data window.
    QString fPreguntaImprimir() const override { return QString(); }

private:
    void pLlenaDetalle();
};
