/*
 * Lays out the filter boxes of the fertilisation consultation, heads its grid and hands the base
 * window its actions as callbacks in mAcciones. The callbacks for loading and for the selection
 * listing call fFiltro when they run, so they see the boxes and the year and month combos as they
 * stand at that moment. pVerificaFiltro judges a single box and reports a refusal through Ack.
 */
#include "registers/ui/frmConsRegFerti.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>

#include "common/Globales.h"
#include "framework/ui/CombosAnioMes.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/Formularios.h"
#include "platform/clsConexionBD.h"
#include "platform/clsModeloReport.h"
#include "platform/ui/clsReportControl.h"
#include "registers/ui/frmRegFerti.h"
#include "platform/TextoFuente.h"
#include "reports/ui/SacaListado.h"

namespace {
namespace F = RegFerti;
}  // namespace

frmConsRegFerti::frmConsRegFerti(QWidget* parent)
    : clsConsultaRegistro(S("frmConsRegFerti"), S("Consultas de Registro de Fertilización."),
                          S("Registro de Fertilización"), F::NumFiltros,
                          S("Imprimir Libro Registro de Fertilización"), parent) {
    QGridLayout* g = mRejillaFiltros;
    const char* const rotulos[] = {"Prov..:", "Mun..:", "Agre..:", "Zona..:", "Pol..:", "Par..:", "Rec..:"};
    // The limits run parallel to rotulos and to Campo[0] to Campo[6]: position 4, "Pol..:", takes
    // 3 characters and position 5, "Par..:", takes 5. A change of order has to be made in both
    // arrays and in the filter positions together.
    const int limites[] = {2, 3, 1, 1, 3, 5, 4};
    auto* plot = new QHBoxLayout;
    for (int i = 0; i < 7; ++i) {
        auto* l = new QLabel(S(rotulos[i]), SSPanel1);
        l->setBuddy(Campo[i]);
        Campo[i]->setMaxLength(limites[i]);
        Campo[i]->setMaximumWidth(60);
        plot->addWidget(l);
        plot->addWidget(Campo[i]);
    }
    plot->addStretch(1);
    // The plot boxes share one row layout across six grid columns, so their small widths do not
    // set the column widths of the filters below.
    g->addLayout(plot, 0, 0, 1, 6);
    Campo[F::Cultivo]->setMaxLength(60);
    pPonFiltro(g, 1, 0, S("Cultivo..:"), Campo[F::Cultivo]);
    Campo[F::Secano]->setMaxLength(7);
    pPonFiltro(g, 1, 2, S("Secano / Regadio ..:"), Campo[F::Secano]);
    pPonFiltro(g, 2, 0, S("Superficie Cultivada (ha)..:"), Campo[F::Superficie]);
    Campo[F::FechaDesde]->setMaxLength(10);
    Campo[F::FechaHasta]->setMaxLength(10);
    pPonFiltro(g, 2, 2, S("Fecha D/H"), Campo[F::FechaDesde], Campo[F::FechaHasta]);
    for (int marco = 0; marco < 2; ++marco) {
        auto* caja = new QGroupBox(marco == 0 ? S("ABONADO ORGÁNICO") : S("ABONADO MINERAL"), SSPanel1);
        auto* rg = new QGridLayout(caja);
        rg->addWidget(new QLabel(marco == 0 ? S("TIPO") : S("TIPO (%)"), caja), 0, 1);
        rg->addWidget(new QLabel(S("DOSIS\n(kg / ha)\nAPLICADA"), caja), 0, 2);
        rg->addWidget(new QLabel(S("FECHA DE\nAPLICACIÓN"), caja), 0, 3);
        for (int fila = 0; fila < 2; ++fila) {
            rg->addWidget(new QLabel(fila == 0 ? S("Sementera....:") : S("Cobertera......:"), caja), fila + 1, 0);
            for (int k = 0; k < 3; ++k) {
                // The twelve fertiliser boxes must lie in a row from Tiseao: frame, then line,
                // then column. The date of the mineral top dressing, with marco 1, fila 1 and k 2,
                // is Tiseao + 6 + 3 + 2 = Tiseao + 11.
                QLineEdit* c = Campo[F::Tiseao + marco * 6 + fila * 3 + k];
                c->setParent(caja);
                rg->addWidget(c, fila + 1, k + 1);
            }
        }
        g->addWidget(caja, 3, marco * 3, 1, 3);
    }
    pAnadeAniosMeses(1, 4);
    pPonCabecerasRegFerti(*elGrid->fModelo());
    elGrid->pRedibuja();
    pFormateaGrid(elGrid);
    // the fields moved into their frames: Tab goes through them in their order again
    pCierraCampos();
    mAcciones.carga = [this](clsModeloReport& modelo, int& n, QString& error, const std::function<void(int, int)>& p) {
        return fCargaRegFerti(modelo, fFiltro(), n, error, p);
    };
    mAcciones.ficha = [] { return new frmRegFerti; };
    mAcciones.elCodigoNuevo = [] { return fElCodigoNuevoRegFerti(); };
    pAccionesPorClave(fClaveFilaRegFerti, fElCodigoRegFerti, fBorraRegFerti);
    mAcciones.imprimeSeleccion = [this] {
        fSacaListado([&](QString& error) {
            return fImprimeSeleccionRegFerti(fFiltro(), txtTitulo->text(), error, mRutaExporta);
        });
    };
    mAcciones.libroPeriodo = [this](const QDate& desde, const QDate& hasta) {
        fSacaListado([&](QString& error) { return fImprimeLibroRegFerti(desde, hasta, error, mRutaExporta); });
    };
    mAcciones.campoSinRecarga = F::FechaDesde;
    // The two organic type boxes get a lookup, the same two that pVerificaFiltro checks against
    // AbOrganico. The mineral types have neither and stay free text.
    mAcciones.ayudas = {{F::Tiseao, S("AbOrganico"), S("AbOrganico")},
                        {F::Ticoao, S("AbOrganico"), S("AbOrganico")}};
}

clsFiltroRegFerti frmConsRegFerti::fFiltro() const {
    clsFiltroRegFerti f;
    // The texts go in untrimmed and by index, so a position in campos means the same filter as in
    // Campo.
    for (int i = 0; i < F::NumFiltros; ++i) f.campos[i] = Campo[i]->text();
    f.anio = fAnioElegido(CmbAnio);
    f.mes = fMesElegido(CmbMes);
    return f;
}

void frmConsRegFerti::pVerificaFiltro(const QString&, int Index, bool& Ack) {
    QLineEdit* c = Campo[Index];
    QString mensaje;
    switch (Index) {
    case F::FechaDesde:
        // This check sees the from-date alone, while the one for the to-date receives both boxes
        // and can compare them.
        if (!fVerificaFechaDesde(c, mensaje)) pFalla(mensaje, Ack);
        return;
    case F::FechaHasta:
        if (!fVerificaFechaHasta(Campo[F::FechaDesde], c, mensaje)) pFalla(mensaje, Ack);
        return;
    case F::Tiseao:
    case F::Ticoao:
        pVerificaExiste(Index, S("AbOrganico"), S("Codigo"), S("Código de Abono Orgánico no Existe"), Ack);
        return;
    default:
        return;
    }
}
