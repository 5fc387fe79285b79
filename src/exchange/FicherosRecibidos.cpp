#include "exchange/FicherosRecibidos.h"

#include <QHash>
#include <QSet>

#include "common/Avisos.h"
#include "common/Globales.h"
#include "common/LecturaCrotal.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "exchange/FicherosLector.h"
#include "masters/clsVisitaExplotacion.h"
#include "platform/TiposBD.h"
#include "platform/clsConexionBD.h"
#include "platform/report/HojaTwips.h"
#include "reports/clsCrystal11.h"
#include "platform/TextoFuente.h"

namespace {

QString fExplo() { return gConfiguracion().Explotacion.trimmed(); }
const QString kFinLinea = QStringLiteral("\r\n");

// Whether the working farm's census has each distinct conversion: the codes asked for in
// bound lists of a few hundred at a time.
bool fEnCenso(const QVector<tCodigoLeido>& filas, QHash<QString, bool>& enCenso, QString& error) {
    clsConexionBD& f = gConFiches();
    QStringList pendientes;
    for (const tCodigoLeido& c : filas) {
        const QString conversion = c.conversion.trimmed();
        if (conversion.isEmpty() || enCenso.contains(conversion.toUpper())) continue;
        enCenso.insert(conversion.toUpper(), false);
        pendientes << conversion;
    }
    constexpr int kBloque = 500;
    for (int i = 0; i < pendientes.size(); i += kBloque) {
        const QStringList bloque = pendientes.mid(i, kBloque);
        QVariantList valores{fExplo()};
        for (const QString& c : bloque) valores << c;
        QStringList marcas(bloque.size(), QStringLiteral("?"));
        const bool ok = f.fLeeFilas(S("SELECT Codigo FROM Ganado WHERE IdExp = ? AND Codigo IN (") +
                                        marcas.join(QLatin1Char(',')) + QLatin1Char(')'),
                                    valores, [&](const clsFilaLeida& fila) {
                                        enCenso.insert(fila.fTexto(0).trimmed().toUpper(), true);
                                        return true;
                                    });
        if (!ok) {
            error = f.fUltimaDescripcion();
            return false;
        }
    }
    return true;
}

bool fEsta(const QHash<QString, bool>& enCenso, const QString& conversion) {
    return enCenso.value(conversion.trimmed().toUpper(), false);
}

// The check listing in twips: line n at y = 232 x n, 60 lines a page.
class clsListadoComprobacion {
public:
    clsListadoComprobacion(QPagedPaintDevice* d, const QString& fichero) : m_fichero(fichero) {
        if (!m_hoja.fEmpieza(d)) return;
        pCabeceraPagina();
        pCabeceraListado();
    }
    bool fValido() const { return m_hoja.fEmpezada(); }
    void pLinea(const QString& leido, const QString& conversion) {
        pAvanza(1);
        m_hoja.pFuente(9, false);  // "GrandeN"
        pTexto(1000, leido);
        pTexto(4000, conversion);
    }
    bool fTermina() {
        pPie();
        return m_hoja.fTermina();
    }

private:
    void pTexto(int x, const QString& t) {
        if (m_linea > 60) {
            pPie();
            m_hoja.pNuevaPagina();
            pCabeceraPagina();
        }
        m_hoja.pTexto(x, m_y, t);
    }
    void pCabeceraPagina() {
        m_y = 0;
        m_hoja.pFuente(14, true);  // "Grande1"
        m_linea = 0;
        pAvanza(1);
        ++m_pagina;
    }
    void pCabeceraListado() {
        m_hoja.pFuente(14, true);
        pTexto(1000, S("LISTADO DE COMPROBACIÓN CON ERRORES EN BAJAS"));
        pAvanza(2);
        pTexto(1000, S("NOMBRE FICHERO.... ") + m_fichero);
        pAvanza(2);
        pTexto(1000, QString(115, QLatin1Char('-')));
        pAvanza(3);
        m_hoja.pFuente(9, true);  // "Grande"
        pTexto(1000, S("CODIGO LEIDO"));
        pTexto(4000, S("CODIGO CONVERITIDO"));
        pAvanza(1);
    }
    void pAvanza(int k) {
        for (int i = 0; i < k; ++i) {
            ++m_linea;
            if (m_linea > 60) {
                // a full page: its footer, then the next page under the same heading
                pPie();
                m_hoja.pNuevaPagina();
                pCabeceraPagina();
                pCabeceraListado();
                return;
            }
            m_y = 232.0 * m_linea;
        }
    }
    void pPie() {
        m_linea = 63;
        m_hoja.pTexto(1000, 14616, QString(160, QLatin1Char('-')));
        m_linea = 64;
        m_y = 232.0 * 64;
        m_hoja.pTexto(9000, m_y, S("Pág.- ") + QString::number(m_pagina));
    }

    clsHojaTwips m_hoja;
    QString m_fichero;
    int m_pagina = 0;
    int m_linea = 0;
    double m_y = 0;
};

const clsCampoTrabajo kLinDoc[] = {
    {"Codigo", TipoJet::Texto, 20}, {"Conver", TipoJet::Texto, 20}, {"Existe", TipoJet::Texto, 1},
    {"IdExp", TipoJet::Texto, 3}};

void pErrorListado(clsAvisos& avisos) {
    avisos.pAnade(S("Ocurrió un error al procesar el listado"), S("ERROR"), Icono::Error);
}

}  // namespace

void pIniciaRecursosIntercambio() { Q_INIT_RESOURCE(exchange); }

bool fLeeFicheroRecibido(const QString& ruta, QVector<tCodigoLeido>& filas) {
    filas.clear();
    QStringList codigos;
    if (!fCodigosLector(ruta, codigos)) return false;
    filas.reserve(codigos.size());
    for (const QString& c : codigos) {
        tCodigoLeido fila;
        fila.leido = c;
        pCrotalPaisLetras(c, fila.conversion);
        filas << fila;
    }
    return true;
}

bool fCodigosSinCenso(const QVector<tCodigoLeido>& filas, QVector<int>& faltan, QString& error) {
    faltan.clear();
    QHash<QString, bool> enCenso;
    if (!fEnCenso(filas, enCenso, error)) return false;
    for (int i = 0; i < filas.size(); ++i)
        if (!fEsta(enCenso, filas[i].conversion)) faltan << i;
    return true;
}

QVector<tTrozoInforme> fInformeComprobacion(const QString& fichero, const QVector<tCodigoLeido>& filas,
                                            const QVector<int>& faltan) {
    QVector<tTrozoInforme> r;
    if (faltan.isEmpty()) {
        r << tTrozoInforme{kFinLinea.repeated(5), qRgb(0, 0, 0), true}
          << tTrozoInforme{S("        ¡ ¡ ¡ ¡ COMPROBACIÓN SATISFACTORIA ! ! ! !") + kFinLinea +
                               S("        -------------------------------------------------------------") + kFinLinea +
                               kFinLinea + S("                       FICHERO ") + fichero + S(" ¡ ¡ OK ! ! "),
                           qRgb(0, 128, 0), true};
        return r;
    }
    r << tTrozoInforme{S("                COMPROBACIÓN CON ERRORES ") + kFinLinea +
                           S("                ----------------------------------------------") + kFinLinea,
                       qRgb(192, 0, 0), true}
      << tTrozoInforme{S("                           FICHERO ") + fichero + kFinLinea + kFinLinea, qRgb(0, 0, 0), true}
      << tTrozoInforme{S("  CÓDIGOS NO ENCONTRADOS...... ") + kFinLinea + kFinLinea, qRgb(226, 5, 61), true};
    QString lineas;
    for (int i : faltan) lineas += S("     - ") + filas.value(i).conversion + kFinLinea;
    r << tTrozoInforme{lineas, qRgb(0, 0, 128), true};
    return r;
}

bool fLlenaLinDoc(const QVector<tCodigoLeido>& filas, bool soloCenso, QString& error) {
    QHash<QString, bool> enCenso;
    if (!fEnCenso(filas, enCenso, error)) return false;
    QVector<QVector<QVariant>> lineas;
    QSet<QString> vistos;
    const QString explo = fExplo();
    for (const tCodigoLeido& c : filas) {
        const QString leido = c.leido.trimmed(), conversion = c.conversion.trimmed();
        if (leido.isEmpty()) continue;
        const bool existe = fEsta(enCenso, conversion);
        if (soloCenso && !existe) continue;
        if (vistos.contains(leido.toUpper())) continue;
        vistos.insert(leido.toUpper());
        lineas.append({leido, conversion, existe ? S("S") : S("N"), explo});
    }
    return fLlenaTablaTrabajo(S("LinDoc"), kLinDoc, 4, lineas, error);
}

bool fImprimeComprobacionLector(const QString& fichero, const QVector<tCodigoLeido>& filas, const QVector<int>& faltan,
                                QPagedPaintDevice* dispositivo) {
    QVector<int> impresas;
    for (int i : faltan)
        if (!filas.value(i).leido.trimmed().isEmpty()) impresas << i;
    if (impresas.isEmpty()) return true;
    clsListadoComprobacion listado(dispositivo, fichero);
    if (!listado.fValido()) return false;
    for (int i : impresas) listado.pLinea(filas[i].leido, filas[i].conversion);
    return listado.fTermina();
}

QStringList fOrdenCensoLector(int opcion) {
    switch (opcion) {
    case 0: return {S("{Ganado.NumLote}"), S("{Ganado.FechaAlt}"), S("{Ganado.Codigo}")};
    case 1: return {S("{Ganado.FechaAlt}"), S("{Ganado.Codigo}")};
    case 2: return {S("{Ganado.Codigo}"), S("{Ganado.FechaAlt}")};
    case 3: return {S("{Ganado.FechaNac}"), S("{Ganado.FechaAlt}"), S("{Ganado.Codigo}")};
    case 4: return {S("{@Edad}"), S("{Ganado.Codigo}")};
    case 5: return {S("{Ganado.NumAbre}"), S("{Ganado.Codigo}")};
    default: return {};
    }
}

bool fImprimeDocumentoLector(const QString& fichero, const QVector<tCodigoLeido>& filas, clsAvisos& avisos,
                             const QString& rutaExporta) {
    pIniciaRecursosIntercambio();
    QString error;
    if (!fLlenaLinDoc(filas, false, error)) {
        pErrorListado(avisos);
        return false;
    }
    QString titular;
    gConEmpresas().fDameValor(S("SELECT NombreResp FROM Explotaciones WHERE Id = ?"),
                              {QString::number(fExplo().toInt())}, titular);
    clsCrystal11 informe;
    informe.mListado = fCarpetaPrograma().trimmed() + S("\\LDocumento.RPT");
    informe.pExportaPDF(rutaExporta);
    if (informe.fnCRView({S("Explota"), S("Titular"), S("Fichero"), S("Observa")},
                         {gConfiguracion().NombreExplotacion.trimmed(), titular.trimmed(), fichero, QString()}, error))
        return true;
    avisos.pAnade(fAvisoListado(error));
    return false;
}

bool fImprimeCensoLector(const QVector<tCodigoLeido>& filas, int opcion, clsAvisos& avisos, const QString& rutaExporta) {
    pIniciaRecursosIntercambio();
    QString error;
    if (!fLlenaLinDoc(filas, true, error)) {
        pErrorListado(avisos);
        return false;
    }
    const QStringList campos = fOrdenCensoLector(opcion);
    QStringList tablas;
    QVector<int> sentidos;
    for (int i = 0; i < campos.size(); ++i) {
        tablas << S("Ganado");
        sentidos << 1;  // ascending
    }
    clsCrystal11 informe;
    informe.mListado = fCarpetaPrograma().trimmed() + S("\\LCenActuM90.RPT");
    informe.mFormula = S("({Ganado.IdExp} = ") + fEntreComillas(fExplo()) + S(")");
    informe.pExportaPDF(rutaExporta);
    if (informe.fnCRView({S("Explotacion"), S("Titulo2"), S("Titulo")},
                         {gConfiguracion().NombreExplotacion.trimmed(), S("Comprobación de Censo"), QString()}, error,
                         tablas, campos, sentidos))
        return true;
    avisos.pAnade(fAvisoListado(error));
    return false;
}
