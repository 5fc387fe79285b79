/*
 * Extends the catalogue window with daily gain and final weight for males and females, and offers
 * after a save to apply them to the animals. The definition must be filled before the constructor
 * runs, since the base class builds the fields from it there. Fields 0 to 2 are code, name and
 * abbreviation, 3 and 4 the male figures, 5 and 6 the female ones; the labels and
 * fActualizaAnimales depend on that order.
 */
#include "masters/ui/clsFichaRaza.h"

#include <QLabel>

#include "framework/RutinasForm.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"

void pCamposRaza(clsDefFicha& d, int maxCodigo, int maxNombre, int maxAbreviatura) {
    d.campos << fDefCampo(QStringLiteral("Codigo"), QStringLiteral("Código..............:"), maxCodigo)
             << fDefCampo(QStringLiteral("Nombre"), QStringLiteral("Nombre.............:"), maxNombre, true)
             << fDefCampo(QStringLiteral("Abreviatura"), QStringLiteral("Abreviatura.......:"), maxAbreviatura, true);
    const QString ganancia = QStringLiteral("Ganancia Media Diaria..:");
    const QString peso = QStringLiteral("Peso Final Estimado......:");
    for (const auto& c : {std::pair{QStringLiteral("GananciaM"), ganancia}, std::pair{QStringLiteral("PesoSalidaM"), peso},
                          std::pair{QStringLiteral("GananciaH"), ganancia}, std::pair{QStringLiteral("PesoSalidaH"), peso}}) {
        clsDefCampo n = fDefCampo(c.first, c.second, 12);
        n.filtro = QStringLiteral("N");
        // A figure left empty becomes "0" when checked.
        n.ceroSiVacio = true;
        d.campos << n;
    }
}

clsFichaRaza::clsFichaRaza(const clsDefFicha& def, const QString& columnaAnimal, bool soloSinPeso, QWidget* parent)
    : clsFichaCatalogo(def, parent), m_columnaAnimal(columnaAnimal), m_soloSinPeso(soloSinPeso) {
    pPonJunto(3, new QLabel(QStringLiteral(" Machos ")));
    pPonJunto(5, new QLabel(QStringLiteral("  Hembras ")));
}

// The row is already stored here, so answering No, or a failed update, does not undo the save.
void clsFichaRaza::pDespuesDeGuardar() {
    const int r = fMuestraMensaje(QStringLiteral("¿Desea actualizar los pesos a los animales?"),
                                  QStringLiteral("Actualizar Pesos"), Icono::Informacion,
                                  QStringLiteral("Se actualizara todos los animales sin Peso"), QString(), Boton::SiNo);
    if (r == Boton::Si) fActualizaAnimales();
}

bool clsFichaRaza::fActualizaAnimales() {
    // Reads the texts still in the window, which LPBoton closes or clears only after this returns.
    const double gananciaM = fNumeroDeTexto(fTexto(3)), pesoM = fNumeroDeTexto(fTexto(4));
    const double gananciaH = fNumeroDeTexto(fTexto(5)), pesoH = fNumeroDeTexto(fTexto(6));
    int error = 0;
    QString texto;
    if (fActualizaPesosRaza(m_columnaAnimal, fTexto(0), gananciaM, pesoM, gananciaH, pesoH, m_soloSinPeso, error, texto))
        return true;
    pMensajeErrorBD(error, m_def.contexto, texto);
    return false;
}
