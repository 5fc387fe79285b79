#pragma once
// The cost queries over the working farm's history: the imputed costs and incomes of one kind
// with the removal of an item from the animals of a lot (command 1271), and the cost structure
// lot by lot (command 1173). Both share the criteria panel (clsVentanaConsultaGastos): the
// fields on the animal's entry line and, while "Mostar Beneficios..:" is ticked, on its exit
// line.

#include <QString>
#include <QVector>

#include "economics/ConsultasGastos.h"
#include <functional>
#include <span>

#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsVentanaConsultaBase.h"

// What each field of a criteria panel is, for its checks and lookups; -1 for none.
struct clsMapaCriteriosGastos {
    int codigo, numAbre, causaAlta, causaBaja, raza, corral, procedencia, destino, clave, lote;
    int fechas[3][2];   // birth, entry and exit dates (from, to)
    int bajas[5];       // the exit criteria, enabled with "Mostar Beneficios..:"
    int guiaBaja;       // where the focus goes when the exit criteria are enabled
    int ultimo;         // the last field index of the standard toolbar handler
    bool tipos;         // fields 18 to 20 look up the working breed, animal type and carcass type
};

// The layout of a panel: the field lengths, the captions' places and the tab order.
struct clsDisenoCriteriosGastos {
    std::span<const int> longitudes;
    std::span<const clsCriterioFiltro> criterios;
    QVector<int> orden;
    int filaListas;  // the row of the year and month lists, the switch, the sex and the progress
};

class clsVentanaConsultaGastos : public clsVentanaConsultaBase {
    Q_OBJECT
public:
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    void LPBoton(int Index) override;
    bool fAyudaCampo(int Index) override;

    clsFiltroConsultaGastos fFiltro() const;
    // A click on the task panel: group 0 runs the window's action at that position (from 1),
    // group 1 the associated table (9 "Ir Ficha Crotal" in a window that has it).
    void pAccion(int grupo, int posicion);

    QCheckBox* chkBenef = nullptr;
    QComboBox* CmbAnio = nullptr;
    QComboBox* CmbMes = nullptr;
    QComboBox* cmbAnioB = nullptr;
    QComboBox* cmbMesB = nullptr;

protected:
    // `vaciaBaja`: clearing "Mostar Beneficios..:" also empties the exit criteria and sets the
    // exit year and month back to every year and month.
    clsVentanaConsultaGastos(const QString& nombre, const QString& titulo, const clsDisenoCriteriosGastos& diseno,
                             const clsMapaCriteriosGastos& mapa, bool vaciaBaja, QWidget* parent);
    // One link of the task panel's "Opciones": its text, its icon and what a click on it runs.
    struct clsAccion {
        const char* texto;
        const char* icono;
        std::function<void()> ejecuta;
    };
    // The start of the first load: the panel's lists, the history box ticked and cleared, and
    // the group "Opciones" with `acciones` in their order; the group's index, for what a window
    // adds to it.
    int pCargaOpciones(const QVector<clsAccion>& acciones);
    // The end of the first load: the group "Tablas Asociadas" (with "Ir Ficha Crotal" running
    // `irFicha` when given; `comunes`: the cost tables named "Gastos Comunes", "Gastos
    // Variables", "Gastos Extraordinarios"), the panel's clicks handed to pAccion, the total at
    // 0 and the window maximised.
    void pCargaTablas(std::function<void()> irFicha, bool comunes = false);
    // "Tablas Asociadas" positions 1 to 8; false for any other.
    bool fTablaAsociada(int posicion);
    // The message of a search that could not be read (nothing when `ok`).
    void pAvisaLectura(bool ok, const QString& error);
    QVBoxLayout* m_derecha = nullptr;  // the caption bar and the grid, for what a window adds

private:
    void pBeneficios(bool marcado);
    clsMapaCriteriosGastos m_mapa;
    bool m_vaciaBaja;
    QVector<clsAccion> m_acciones;
    std::function<void()> m_irFicha;
};

class frmConsModiGastos : public clsVentanaConsultaGastos {
    Q_OBJECT
public:
    explicit frmConsModiGastos(QWidget* parent = nullptr);
    // Task panel group 0: 1 "Mostrar Datos", 2 "Eliminar el Gasto Seleccionado", 3 "Salir";
    // group 1: 1 "Corrales/Lotes" ... 9 "Ir Ficha Crotal".
    void pCarga() override;
    bool pMuestraGastos();
    void pEliminaGasto();
    void pAbreAnimal(int fila);
    void pIrFicha();
    clsPeticionImputaciones fPeticion() const;

    QRadioButton* optGasto[5] = {};
    QRadioButton* optResumida = nullptr;
    QRadioButton* optDetallada = nullptr;
    QComboBox* cmbAgrupa = nullptr;

private:
    // The animal's code of a detailed list's row; empty for none.
    QString fCodigoFila(int fila) const;
    clsPeticionImputaciones m_mostrada;
    bool m_hayMostrada = false;
};

class frmConsGastosEstruc : public clsVentanaConsultaGastos {
    Q_OBJECT
public:
    explicit frmConsGastosEstruc(QWidget* parent = nullptr);
    // Group 0: 1 "Mostrar Datos", 2 "Eliminar Todo", 3 "Imprimir", 4 "Salir".
    void pCarga() override;
    bool pMuestraEstructuraLote();
    // The grid printed with its page header and footer; to the PDF file `rutaPdf` when given.
    void pImprimeEstructuraLote(const QString& rutaPdf = QString());
    void pBorraLin() {}

private:
    int m_cuenta = 0;
};

// Registers the two windows under their names.
void pRegistraVentanasConsultaGastos();
