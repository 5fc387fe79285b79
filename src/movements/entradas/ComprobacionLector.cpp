/*
 * Compares an entry's lines with the ear tags in a reader file, prints the lines the file lacks
 * and files it away. pCompruebaFicheroM90 first collects the positions in noLeidas, then sends
 * those lines through clsHojaLector, which breaks pages and repeats the header itself; the reader
 * file is moved last, after the listing has ended well. The page number lives in the caller's
 * tListadoLector and so runs on from one check to the next. fColeccionLector separately builds the
 * collection keyed by ear tag.
 */
#include "common/Avisos.h"
#include "movements/entradas/ComprobacionLector.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>

#include "common/Globales.h"
#include "common/LecturaCrotal.h"
#include "common/Rutinas.h"
#include "exchange/FicherosLector.h"
#include "movements/entradas/GastosEntrada.h"
#include "platform/report/HojaTwips.h"
#include "platform/TextoFuente.h"

namespace {

// The printed listing, in twips: 60 lines of 232 twips a page, line n at y = 232 x n.
class clsHojaLector {
public:
    // Callers must ask fValida before printing, since a device that does not start leaves no page
    // or header.
    clsHojaLector(QPagedPaintDevice* d, tListadoLector& estado, const QString& guia) : m_estado(estado), m_guia(guia) {
        if (!m_hoja.fEmpieza(d)) return;
        pNuevaPagina();
        pCabecera();
    }
    bool fValida() const { return m_hoja.fEmpezada(); }
    void pLinea(const QStringList& celdas, int ultima) {
        pAvanza(1);
        m_hoja.pFuente(9, false);
        pTexto(200, celdas.value(0).trimmed());
        // Cells fall under their headings by position: cell 1 at 3000 under F. NAC, cell 7 at 9000
        // under EDAD.
        for (int j = 1; j <= ultima; ++j) pTexto(1000 * j + 2000, celdas.value(j).trimmed());
    }
    bool fTermina() {
        pPie();
        return m_hoja.fTermina();
    }

private:
    void pTexto(int x, const QString& t) { m_hoja.pTexto(x, m_y, t); }
    void pNuevaPagina() {
        // The first page is already open once the device has started.
        if (m_empezada) m_hoja.pNuevaPagina();
        m_empezada = true;
        m_hoja.pFuente(14, true);
        m_linea = 1;  // line 0, advanced by one
        m_y = 232;
        ++m_estado.iPagina;
    }
    void pCabecera() {
        m_hoja.pFuente(14, true);
        pTexto(200, S("LISTADO DE ANIMALES NO COINCIDENTES CON FICHERO DE COMPROBACIÓN"));
        pAvanza(2);
        pTexto(200, S("Nº DE GUIA DE ALTA.... ") + m_guia);
        pAvanza(2);
        pTexto(200, QString(115, QLatin1Char('-')));
        pAvanza(3);
        m_hoja.pFuente(9, true);
        const struct {
            int x;
            const char* t;
        } cabezas[] = {{200, "CODIGO"}, {3000, "F. NAC"},  {4000, "SEXO"},    {5000, "RAZA"},
                       {6000, "LOTE"},  {7000, "NºABRE"}, {8000, "CLAVE.C"}, {9000, "EDAD"}};
        for (const auto& c : cabezas) pTexto(c.x, S(c.t));
    }
    void pAvanza(int n) {
        for (int i = 0; i < n; ++i) {
            if (m_linea + 1 > 60) {
                // a full page: its footer, then a new page under the same header
                const QFont f = m_hoja.fPintor().font();
                pPie();
                pNuevaPagina();
                pCabecera();
                m_hoja.fPintor().setFont(f);
            }
            ++m_linea;
            m_y = 232 * m_linea;
        }
    }
    void pPie() {
        const QFont f = m_hoja.fPintor().font();
        m_hoja.pFuente(9, true);
        m_hoja.pTexto(1000, 14616, QString(160, QLatin1Char('-')));
        m_hoja.pTexto(9000, 14848, S("Pág.- ") + QString::number(m_estado.iPagina));
        m_hoja.fPintor().setFont(f);
    }

    clsHojaTwips m_hoja;
    tListadoLector& m_estado;
    QString m_guia;
    bool m_empezada = false;
    int m_linea = 0;
    double m_y = 0;
};

}  // namespace

bool fColeccionLector(const QStringList& crotales, clsColeccion<clsM90>& coleccion, clsAvisos& avisos) {
    coleccion.pVacia();
    for (const QString& c : crotales) {
        clsM90 item;
        item.mNumIden = c;
        // Keys are trimmed, so tags that differ just in outer blanks collide; a repeat leaves the
        // collection empty, not half filled.
        if (!coleccion.fAnade(item, c.trimmed())) {
            coleccion.pVacia();
            avisos.pAnade(fTextoColeccionRepetida(), S("ERROR"), Icono::Error);
            return false;
        }
    }
    return true;
}

bool pCompruebaFicheroM90(const QString& fichero, const QVector<QStringList>& lineas, const tColumnasLector& columnas,
                          const QString& guia, tListadoLector& listado,
                          const std::function<QPagedPaintDevice*()>& impresora, QVector<int>& noLeidas,
                          clsAvisos& avisos) {
    noLeidas.clear();
    QString base;
    const QString carpeta = fCreaCarpetasLector(gConfiguracion().Explotacion.trimmed(), base);
    const QString ruta = QDir(carpeta).filePath(fichero);
    // QDir::filePath returns an absolute name unchanged, so the plain-name test is what keeps the
    // check inside the folder.
    if (carpeta.isEmpty() || !fEsNombreFicheroSimple(fichero) || !QFileInfo(ruta).isFile()) {
        avisos.pAnade(S("El fichero ") + fichero + S(" no existe"), S("ERROR"), Icono::Error);
        return false;
    }
    QStringList leidos;
    // An unreadable file gives true with noLeidas empty, so true alone does not say that the lines
    // were compared.
    if (!fCodigosLector(ruta, leidos)) return true;
    for (int i = 0; i < lineas.size(); ++i) {
        const QString crotal = lineas[i].value(columnas.crotal);
        bool leida = false;
        for (const QString& r : leidos)
            if ((leida = fLecturaDeCrotal(r, crotal))) break;
        if (!leida) noLeidas << i;
    }
    if (!noLeidas.isEmpty()) {
        clsHojaLector hoja(impresora ? impresora() : nullptr, listado, guia);
        // noLeidas is complete by now, so the window can mark the lines even if printing fails.
        if (!hoja.fValida()) return true;
        for (int i : noLeidas) hoja.pLinea(lineas[i], columnas.ultimaImpresa);
        if (!hoja.fTermina()) return true;
    }
    fArchivaFicheroLector(carpeta, fichero, QStringLiteral("FicAltas"), guia.trimmed() + S(".M90"));
    return true;
}
