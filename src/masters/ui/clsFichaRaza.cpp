#include "masters/ui/clsFichaRaza.h"

#include <QLabel>

#include "platform/UnidadTrabajo.h"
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
        n.ceroSiVacio = true;
        d.campos << n;
    }
}

clsFichaRaza::clsFichaRaza(const clsDefFicha& def, const QString& columnaAnimal, bool soloSinPeso, QWidget* parent)
    : clsFichaCatalogo(def, parent), m_columnaAnimal(columnaAnimal), m_soloSinPeso(soloSinPeso) {
    pPonJunto(3, new QLabel(QStringLiteral(" Machos ")));
    pPonJunto(5, new QLabel(QStringLiteral("  Hembras ")));
}

void clsFichaRaza::pDespuesDeGuardar() {
    const int r = fMuestraMensaje(QStringLiteral("¿Desea actualizar los pesos a los animales?"),
                                  QStringLiteral("Actualizar Pesos"), Icono::Informacion,
                                  QStringLiteral("Se actualizara todos los animales sin Peso"), QString(), Boton::SiNo);
    if (r == Boton::Si) fActualizaAnimales();
}

bool clsFichaRaza::fActualizaAnimales() {
    clsConexionBD& con = gConFiches();
    const QString codigo = fTexto(0);
    const double gananciaM = fNumeroDeTexto(fTexto(3)), pesoM = fNumeroDeTexto(fTexto(4));
    const double gananciaH = fNumeroDeTexto(fTexto(5)), pesoH = fNumeroDeTexto(fTexto(6));
    const QString sinPeso = m_soloSinPeso ? QStringLiteral(" and Ganancia=0 and PesoSalida=0") : QString();
    const QString raza = QStringLiteral(" and ") + m_columnaAnimal + QStringLiteral("=?");
    struct Paso {
        const char* tabla;
        const char* sexo;
        const char* valor;
        double ganancia, peso;
    };
    const Paso pasos[] = {{"Ganado", "Macho", "M", gananciaM, pesoM},
                          {"HistGana", "Sexo", "M", gananciaM, pesoM},
                          {"Ganado", "Macho", "H", gananciaH, pesoH},
                          {"HistGana", "Sexo", "H", gananciaH, pesoH}};
    const QString contexto = m_def.contexto;
    UnidadTrabajo unidad(con);
    if (!unidad.fValida()) {
        pMensajeErrorBD(con.fUltimoError(), contexto, con.fUltimaDescripcion());
        return false;
    }
    for (const Paso& p : pasos) {
        const QString sql = QStringLiteral("Update ") + QString::fromLatin1(p.tabla) +
                            QStringLiteral(" Set Ganancia=?, PesoSalida=? where ") + QString::fromLatin1(p.sexo) +
                            QStringLiteral("='") + QString::fromLatin1(p.valor) + QLatin1Char('\'') + sinPeso + raza;
        if (!con.fEjecuta(sql, {p.ganancia, p.peso, codigo})) {
            const int error = con.fUltimoError();
            const QString texto = con.fUltimaDescripcion();
            unidad.pAnula();
            pMensajeErrorBD(error, contexto, texto);
            return false;
        }
    }
    if (!unidad.fConfirma()) {
        pMensajeErrorBD(con.fUltimoError(), contexto, con.fUltimaDescripcion());
        return false;
    }
    return true;
}
