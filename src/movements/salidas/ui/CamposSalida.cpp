/*
 * Shared steps of the exit windows, written as free functions that work on the window, fields,
 * combos or grid handed to them and keep no state of their own. A check reads the field, completes
 * or looks up its text, shows an error box if it fails and returns a bool that the caller can use
 * as its acknowledgement. On a save, control goes back into the window through its LPVerifCampo,
 * field by field, before the caller is told to go on. Printing prepares the totals first, shows
 * the messages collected, and then hands the report call over as a callback.
 */
#include "common/Avisos.h"
#include "framework/ui/DialogosNucleo.h"
#include "movements/salidas/ui/CamposSalida.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include "common/Globales.h"
#include "framework/ui/CabezaVentana.h"
#include "framework/ui/clsVentanaDatos.h"
#include "movements/salidas/SalidasProvisionales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "masters/Comprobaciones.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"
#include "reports/ui/SacaListado.h"

namespace {
void pError(const QString& m) {
    fMuestraMensaje(m, QStringLiteral("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
}
}  // namespace

void pCabezaSalida(clsVentanaDatos& ventana, QVBoxLayout* columna, const QString& titulo, const char* const etiquetas[],
                   int n) {
    fTituloVentana(columna, ventana.Fondo, titulo, S("Introduzca los Datos de la salida"));
    pCamposRotulados(ventana, etiquetas, n);
}

void pRotulaCamposSalida(QGridLayout* rejilla, clsVentanaDatos& ventana, const QVector<int>& campos, int fila) {
    for (int c : campos) {
        rejilla->addWidget(ventana.Label[c], fila, 0);
        rejilla->addWidget(ventana.Campo[c], fila++, 1);
    }
}

bool fBotonSalida(clsVentanaDatos& ventana, int Index, const QString& tipo, int desde, int hasta) {
    if (Index == 0) {
        ventana.fMarco()->close();
        return false;
    }
    if (Index == 7) {
        // The qualified name skips virtual dispatch: a window whose own LPBoton calls this helper
        // would otherwise re-enter itself without end.
        ventana.clsVentanaDatos::LPBoton(Index);
        return false;
    }
    if (Index != 2) return false;
    // Both ends are included, and the first refused field stops the round, so later fields are not
    // checked. With desde 0 and hasta 3, a refusal at 1 leaves 2 and 3 unvisited.
    for (int i = desde; i <= hasta; ++i) {
        bool ack = true;
        ventana.LPVerifCampo(tipo, i, ack);
        if (!ack) return false;
    }
    return true;
}

void pMuestraOperadorGuia(const QString& numero, QComboBox* combo, QLineEdit* dua, QLineEdit* fecha, QLineEdit* hora) {
    int indice = 0;
    QString d, f, h;
    // The values are read into locals so that a failed load leaves all four widgets as they were.
    if (!pCargaOperadorGuia(numero, indice, d, f, h)) return;
    combo->setCurrentIndex(indice);
    dua->setText(d);
    fecha->setText(f);
    hora->setText(h);
}

bool fVerificaFechaSalida(QLineEdit* campo) {
    if (fFechaOHoy(campo)) return true;
    pError(QStringLiteral("Formato de Fecha Invalido"));
    return false;
}

bool fCompletaFechaSalida(QLineEdit* campo) {
    QString f = campo->text().trimmed();
    bool ok = false;
    pValidaFecha(f, ok);
    if (!ok) {
        pError(QStringLiteral("Formato de Fecha Invalido"));
        return false;
    }
    campo->setText(f);
    return true;
}

bool fVerificaCodigoSalida(CodigoSalida tipo, QLineEdit* campo, QLabel* nombre) {
    static const char* tablas[] = {"Causas", "Procedencias", "Clientes"};
    static const char* mensajes[] = {"Código de Causa Incorrecta", "Código de Procedencia Incorrecta",
                                     "Código de Cliente Incorrecto"};
    // The enum value indexes both tables, so their entries must keep the order of CodigoSalida:
    // Cliente is 2, giving "Clientes" and the third message.
    const int i = static_cast<int>(tipo);
    const QString t = campo->text().trimmed();
    QString texto;
    const bool existe =
        !t.isEmpty() && fValorCatalogo(QString::fromLatin1(tablas[i]), S("Nombre"), t, texto);
    // The label is updated before the verdict, so an accepted empty client also clears the
    // previous name.
    if (nombre) nombre->setText(existe ? texto.toUpper().left(29) : QString());
    if (tipo == CodigoSalida::Cliente && t.isEmpty()) return true;
    if (!existe) pError(QString::fromUtf8(mensajes[i]));
    return existe;
}

void pCargaComboOperadores(QComboBox* combo) {
    combo->clear();
    bool ok = false;
    const auto operadores = fListaCatalogo(S("Operador"), true, S("Nombre"), &ok);
    if (!ok || operadores.isEmpty()) return;
    combo->addItem(QString());
    for (const auto& [codigo, nombre] : operadores) combo->addItem(codigo + S(" | ") + nombre);
    combo->setCurrentIndex(0);
}

void pCambiaCertificacionFila(QTableWidget* grid, int colCodigo, int colCerti) {
    if (grid->rowCount() == 0) return;
    // Qt gives -1 when no cell is current; the first row is then used.
    const int r = grid->currentRow() >= 0 ? grid->currentRow() : 0;
    const QTableWidgetItem* codigo = grid->item(r, colCodigo);
    QTableWidgetItem* it = grid->item(r, colCerti);
    if (!codigo || !it) return;
    if (fMuestraMensaje(S("Desea realmente Modificar la Certifiación de Código ") + codigo->text(), S("ATENCIÓN"),
                        Icono::Aviso, QString(), QString(), Boton::SiNo) != Boton::Si)
        return;
    it->setText(it->text() == S("N") ? S("S") : S("N"));
}

bool fImprimeProvisionalConAvisos(const QString& numero, const QString& texto, const QString& observa, bool codigosBarras,
                                 const QString& rutaExporta) {
    clsAvisos avisos;
    const clsTotalesSalida datos = fPreparaSalidaProvisional(numero, avisos);
    pMuestraAvisos(avisos);
    // The callback captures by reference, so it is valid only while this function is running.
    return fSacaListado([&](QString& error) {
        return ::fImprimeSalidaProvisional(numero, datos, texto, observa, codigosBarras, error, rutaExporta);
    });
}
