/*
 * Asks for a period and an optional hopper, and fills a grouped grid with what fConsumoTolvas
 * returns for them. The two dates and the hopper code sit in Campo[0], Campo[1] and Campo[2];
 * LPVerifCampo checks them and rewrites them in place, and pCalculaConsumoTolva runs those checks
 * again before it reads the fields. CampoLabel2 is shared state: it shows the hopper's name and,
 * when empty beside a typed code, tells the calculation that the code was refused. pCarga lays out
 * the columns, and the rows added later must follow the same order.
 */
#include "feeding/ui/frmConsulTolvas.h"

#include <QApplication>
#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/ui/VerificaCampo.h"
#include "masters/Comprobaciones.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "feeding/ConsumoTolvas.h"
#include "feeding/ui/frmPesosDialogos.h"
#include "framework/RutinasForm.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/Formularios.h"
#include "platform/clsConexionBD.h"
#include "platform/clsModeloReport.h"
#include "platform/ui/clsReportControl.h"
#include "platform/TextoFuente.h"

namespace {

// The session's format wins; the fixed pattern serves only when the session has none.
QString fFormatoCantidad() {
    return gSesion().formatoCantidad.isEmpty() ? S("###,###,##0.00") : gSesion().formatoCantidad;
}

// Column order of the grid. kColumnas and the value lists in pCalculaConsumoTolva follow it by
// position, so a new column has to be added in all of them. Total is the column count and sizes
// kColumnas.
enum CeldaTolva { Grupo = 0, Fecha = 1, Dias = 2, Tolva = 3, Consumo = 4, Medio = 5, Corrales = 6, Total = 7 };
}  // namespace

frmConsulTolvas::frmConsulTolvas() : clsVentanaDatos(S("frmConsulTolvas")) {
    // Qt deletes the widget once it is closed, so no pointer to it may be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    QVBoxLayout* raiz =
        fDialogoBarras(this, S("Consulta Consumo Tolvas"), {{0, "Cancelar"}, {2, "Mostrar Datos"}, {7, "Ayuda"}});
    QGridLayout* rejilla =
        fCabezaDialogo(this, raiz, S("Consulta Consumo de Tolvas"), S("Introduzca los diferentes datos"));
    auto* periodo = new QLabel(S("Periodo de Fechas..:"), Fondo);
    Label.append(periodo);
    // fAnadeCampo appends to Campo, so this loop fixes the indices the other methods use: 0 and 1
    // are the dates, ten characters each, and 2 is the hopper code, four characters.
    for (int i = 0; i < 3; ++i) {
        QLineEdit* c = fAnadeCampo();
        c->setMaxLength(i < 2 ? 10 : 4);
    }
    periodo->setBuddy(Campo[0]);
    rejilla->addWidget(periodo, 0, 0);
    rejilla->addWidget(Campo[0], 0, 1);
    rejilla->addWidget(Campo[1], 0, 2);
    auto* tolva = new QLabel(S("Tolva..:"), Fondo);
    Label.append(tolva);
    tolva->setBuddy(Campo[2]);
    rejilla->addWidget(tolva, 1, 0);
    rejilla->addWidget(Campo[2], 1, 1);
    CampoLabel2 = new QLabel(Fondo);
    CampoLabel2->setObjectName(S("CampoLabel2"));
    rejilla->addWidget(CampoLabel2, 1, 2, 1, 2);
    rejilla->setColumnStretch(3, 1);
    elGrid = new clsReportControl(Fondo);
    elGrid->setObjectName(S("elGrid"));
    raiz->addWidget(elGrid, 1);
    pCierraCampos();
}

void frmConsulTolvas::pCarga() {
    pFormateaGridTolvas();
    // expandedTo keeps the window from opening smaller than its layout asks for.
    resize(QSize(fPixeles(8235), fPixeles(5520)).expandedTo(sizeHint()));
}

void frmConsulTolvas::pFormateaGridTolvas() {
    // widths in twips; the hidden column cannot be widened
    static constexpr clsColumnaConsulta kColumnas[Total] = {
        {"Tolva", 0, false},           {"Fecha", 1200},   {"Dif. Fecha", 1100, true, true},
        {"Tolva", 900},                {"Consumo", 1500, true, true}, {"Consumo Medio Diario", 2000, true, true},
        {"Corrales Afectados", 2500}};
    pPonColumnas(elGrid, kColumnas, 1);
    elGrid->pAgrupa(Grupo);
    pFormateaGrid(elGrid);
}

bool frmConsulTolvas::fAyudaCampo(int Index) {
    if (Index != 2) return false;
    return fPonAyuda(*this, S("Tolvas"), S("Tolvas"), 2);
}

void frmConsulTolvas::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    QLineEdit* c = fCampoEnVerificacion(this, Tipo, Index, Ack);
    if (!c) return;
    if (Index == 0 || Index == 1) {
        QString t = c->text().trimmed();
        // An empty period is not an error: the start becomes 1 January of the current year and the
        // end becomes today.
        if (t.isEmpty())
            t = Index == 0 ? S("01/01/") + QString::number(QDate::currentDate().year())
                           : QDate::currentDate().toString(S("dd/MM/yyyy"));
        bool bien = false;
        pValidaFecha(t, bien);
        if (!bien || !fFechaDeTexto(t).isValid()) {
            pRechazaCampo(S("Formato de Fecha no válido"), Ack);
            return;
        }
        c->setText(t);
        return;
    }
    if (Index == 2) {
        const QString t = c->text().trimmed().toUpper();
        c->setText(t);
        // Cleared before the lookup, so a refused code does not keep the previous hopper's name
        // beside it. An empty code is accepted, since the hopper is optional.
        CampoLabel2->clear();
        if (t.isEmpty()) return;
        QVariant nombre;
        if (!fValorCatalogo(S("Tolvas"), S("Descripcion"), t, nombre)) {
            pRechazaCampo(S("Tolva NO Existe"), Ack);
            return;
        }
        CampoLabel2->setText(nombre.toString().trimmed().toUpper());
    }
}

void frmConsulTolvas::pCalculaConsumoTolva() {
    // the checks give the dates their defaults; the consultation goes on whatever they answer
    for (int i = 0; i <= 2; ++i) {
        bool ack = true;
        LPVerifCampo(S("Actu"), i, ack);
    }
    clsModeloReport* m = elGrid->fModelo();
    // The old rows go before the first early return, and each return redraws, so an unknown hopper
    // or a database error leaves an empty grid and not the previous result.
    m->pBorraFilas();
    const QDate desde = fFechaDeTexto(Campo[0]->text().trimmed());
    const QDate hasta = fFechaDeTexto(Campo[1]->text().trimmed());
    const QString tolva = Campo[2]->text().trimmed();
    if (!tolva.isEmpty() && CampoLabel2->text().isEmpty()) {
        elGrid->pRedibuja();
        return;  // a hopper that does not exist: an empty grid
    }
    QVector<clsConsumoTolva> tolvas;
    clsErrorBD error;
    if (!fConsumoTolvas(desde, hasta, tolva, tolvas, error)) {
        pMensajeErrorBD(error, S("Consulta Consumo Tolvas"));
        elGrid->pRedibuja();
        return;
    }
    const QString formato = fFormatoCantidad();
    m->pInicia();
    for (const clsConsumoTolva& t : tolvas) {
        // Consumption is measured between two entries, so a hopper with a single one gets a notice
        // and no row; the loop goes on with the next hopper.
        if (t.unaEntrada) {
            fMuestraMensaje(S("Existe solo una introduccion de Pienso"), S("Imposible"), Icono::Aviso,
                            S("No se puede mostrar el consumo,  necesita al menos 2 entradas de pienso"), QString(),
                            Boton::Aceptar);
            continue;
        }
        const QString ultima = t.ultima.toString(S("dd/MM/yyyy"));
        const QString dias = QString::number(t.dias);
        const QString consumo = fFormatoNumero(t.consumo, formato);
        const QString medio = fFormatoNumero(t.medio, formato);
        // The hidden group value joins code and description, for example "T1|NORTE", so hoppers
        // that share a description still form separate groups. The pens column stays empty here
        // because each pen gets a child row of its own below.
        const QVector<QVariant> valores{t.tolva + S("|") + t.descripcion, ultima, dias, t.tolva, consumo, medio, S("")};
        const int fila = m->fAnadeFila(valores);
        for (const QString& corral : t.corrales)
            m->fAnadeHija(fila, {S(""), S(""), S(""), S(""), S(""), S(""), corral});
    }
    m->pPuebla();
    elGrid->pRedibuja();
    elGrid->expandAll();
}

void frmConsulTolvas::LPBoton(int Index) {
    if (Index == 0) {
        fMarco()->close();
        return;
    }
    if (Index == 2) {
        pCalculaConsumoTolva();
        return;
    }
    // Other buttons, such as help (7), are left to the base class.
    clsVentanaDatos::LPBoton(Index);
}
