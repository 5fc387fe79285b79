#pragma once
// "Consulta  Gastos/Beneficios": the animals of the census, or with "Mostar Beneficios..:" the
// exit lines of the history, one line each with what it cost, what it was sold for and the
// profit, worked out by the calculator; each run adds the animals not shown yet, with running
// totals and a totals row. The list prints through LLlisBenef over the session's TempBenef.
// The window writes nothing to the farm's data.

#include <QString>
#include <QVector>

#include "economics/ConsultasGastos.h"
#include "economics/ui/frmConsModiGastos.h"
#include "framework/ui/ClasesQt.h"

class frmConsGastos : public clsVentanaConsultaGastos {
    Q_OBJECT
public:
    explicit frmConsGastos(QWidget* parent = nullptr);
    // Group 0: 1 "Mostrar Datos", 2 "Eliminar Todo", 3 "Borrar Línea", 4 "Imprimir", 5 "Salir";
    // group 1: 1 "Corrales/Lotes" ... 9 "Ir Ficha Crotal".
    void pCarga() override;
    // "Mostrar Datos": the animals not shown yet added. False after a failed read (shown).
    bool pCalculaBeneficios();
    void pBorraLin();
    void pEliminaTodo();
    // The print; to the PDF file `rutaExporta` (without extension) when given.
    bool pImprimeBenef(const QString& rutaExporta = QString());
    void pIrFicha();
    clsFiltroBeneficios fFiltroBeneficios() const;
    int fNumAnimales() const { return m_cuenta; }

    QTableWidget* Grid = nullptr;

    // The kinds of grid rows (kept in the first cell's data).
    enum TipoFila { Animal = 1, Separador = 2, SeparadorTotal = 3, Totales = 4 };
    TipoFila fTipoFila(int fila) const;

private:
    void pCabeceraGrid();
    void pAnadeLinea(const clsBeneficioAnimal& b, bool par);
    void pFilaSeparador(int fila, TipoFila tipo);
    void pPonTotales(int fila);
    void pQuitaTotales();
    void pEscribeTotal();
    double fValorCelda(int fila, int columna) const;

    double m_inicial = 0, m_comun = 0, m_variable = 0, m_extra = 0, m_venta = 0, m_beneficio = 0, m_porcentajes = 0;
    int m_cuenta = 0;
};

void pRegistraVentanaBeneficios();
