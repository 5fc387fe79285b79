#include "movements/salidas/ui/clsVentanaSalida.h"

#include <QPushButton>
#include <QTableWidget>

#include "common/Mensajes.h"
#include "movements/salidas/ui/CamposSalida.h"

clsVentanaSalida::clsVentanaSalida(const QString& nombre, const tRejillaSalida& rejilla, QWidget* parent)
    : clsVentanaDatos(nombre, parent), m_rejilla(rejilla) {}

QString clsVentanaSalida::fTexto(int fila, int col) const {
    const QTableWidgetItem* it = Grid->item(fila, col);
    return it ? it->text() : QString();
}

void clsVentanaSalida::pBorraFila() {
    const int r = Grid->currentRow() >= 0 ? Grid->currentRow() : (Grid->rowCount() ? 0 : -1);
    if (r < 0) return;
    if (fMuestraMensaje(QStringLiteral("Desea realmente anular codigo ") + fTexto(r, m_rejilla.codigo),
                        m_rejilla.tituloBorra, Icono::Aviso, QString(), QString(), Boton::SiNo) != Boton::Si)
        return;
    if (fTexto(r, m_rejilla.sexo) == QLatin1String("MACHO")) --m_machos;
    else --m_hembras;
    pCuentas();
    pQuitaFila(r);
    Grid->removeRow(r);
    BotonDesel->setEnabled(Grid->rowCount() > 0);
}

void clsVentanaSalida::pCambiaCertificacion() { pCambiaCertificacionFila(Grid, m_rejilla.codigo, m_rejilla.certi); }
