#include "masters/AyudasGanado.h"

#include "common/Rutinas.h"
#include "common/Globales.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"

namespace {
QString Q(const QString& valor) { return fEntreComillas(valor); }

QString fSexoCenso(QChar macho, const QString& explotacion) {
    return S("Select * From Ganado Where Macho = '") + macho + S("' And IdExp = ") + Q(explotacion);
}
}  // namespace

QString fAyudaHembrasCenso(const QString& explotacion) { return fSexoCenso(QLatin1Char('H'), explotacion); }

QString fAyudaMachosCenso(const QString& explotacion) { return fSexoCenso(QLatin1Char('M'), explotacion); }

QString fAyudaSinMadreCenso(const QString& explotacion) {
    return S("Select * from Ganado Where codmadre = ''  And IdExp = ") + Q(explotacion);
}

QString fAyudaSeriesCenso() { return S("Select SerieLote From Ganado Group by SerieLote"); }

QString fAyudaSeriesCensoOrdenadas() { return S("Select Distinct SerieLote From Ganado Order by SerieLote"); }

QString fAyudaAnimalesCenso(const QString& explotacion) {
    return S("Select Codigo,FechaAlt, FechaNac ,Procedencia From Ganado where IdExp = ") + Q(explotacion);
}

QString fAyudaAbreviadosCenso(const QString& explotacion) {
    return S("Select NumAbre, Codigo,FechaAlt, FechaNac ,Procedencia From Ganado where IdExp = ") + Q(explotacion);
}

// The farm's entry guides, newest first; the guides of one day by their number, so that the list
// reads the same every time it opens.
QString fAyudaGuiasAltaCenso(const QString& explotacion) {
    return S("Select GuiaAlta, FechaAlt, Procedencia From Ganado wHERE IdExp = ") + Q(explotacion) +
           S(" Group by GuiaAlta, FechaAlt, Procedencia order by FechaAlt desc, GuiaAlta, Procedencia");
}

QString fAyudaFueraDeLoteCenso(const QString& lote, const QString& explotacion) {
    return S("Select * From Ganado Where FechaBaj is Null and NumLote <> ") + Q(lote) + S(" And IdExp = ") +
           Q(explotacion) + S(" Order by NumLote");
}

QString fAyudaLineasHistorico(QChar altaBaja, const QString& explotacion) {
    return S("Select * From HistGana Where Alta_Baja = '") + altaBaja + S("' And IdExp = ") + Q(explotacion);
}

QString fAyudaAltasHistorico() { return S("Select * From HistGana Where Alta_Baja = 'A'"); }

QString fAyudaAltasHistoricoPorCodigo() { return S("Select * From HistGana Where alta_Baja = 'A' order by Codigo"); }

QString fAyudaAltasCodigosExplotacion(const QString& explotacion) {
    return S("Select Codigo, FechaAlta, FecNac, Procedencia From HistGana Where Alta_Baja = 'A' And IdExp = ") +
           Q(explotacion);
}

QString fAyudaSeriesHistorico() { return S("Select SerieLote From HistGana Group by SerieLote Order by SerieLote"); }

QString fAyudaSeriesBajasHistorico(const QString& explotacion) {
    return S("Select Distinct SerieLote From HistGana Where Alta_Baja = 'B' And IdExp = ") + Q(explotacion) +
           S(" Order by SerieLote");
}

QString fSeleccionFichaCensoExplotacion(const QString& codigo, const QString& explotacion) {
    return S(" where Codigo = ") + Q(codigo) + S(" and IdExp = ") + Q(explotacion);
}

QString fSeleccionFichaCensoPesoSalida(const QString& codigo, const QString& explotacion) {
    return S(" Where Codigo = ") + Q(codigo) + S(" and IdExp=") + Q(explotacion);
}

QString fSeleccionFichaCensoCodigo(const QString& codigo) { return S(" Where codigo = ") + Q(codigo); }

QString fSeleccionFichaHistorico(const QString& codigo) { return S(" and Codigo = ") + Q(codigo); }

QString fSeleccionFichaHistoricoCodigo(const QString& codigo) { return S(" And codigo = ") + Q(codigo); }

QString fSeleccionFichaBajaHistorico(const QString& codigo, const QString& explotacion) {
    return S(" and Codigo = ") + Q(codigo) + S(" and alta_baja = 'B' and IdExp = ") + Q(explotacion);
}

QString fAyudaCensoExplotacion(const QString& explotacion) {
    return S("Select * From Ganado Where idExp = ") + Q(explotacion);
}

QString fAyudaSeriesHistoricoExplotacion(const QString& explotacion) {
    return S("Select SerieLote From HistGana Where IdExp = ") + Q(explotacion) + S(" Group by SerieLote Order by SerieLote");
}

QString fAyudaAltasHistoricoExplotacion(const QString& explotacion) {
    return S("Select * From HistGana where Alta_Baja = 'A' And HistGana.IdExp = ") + Q(explotacion);
}

QString fAyudaAltasMachosHistorico(const QString& explotacion) {
    return S("Select Codigo, FechaAlta, FecNac, Procedencia From HistGana Where Alta_Baja = 'A' And sexo = 'M' And IdExp = ") +
           Q(explotacion);
}

QString fAyudaBajasCodigosHistorico(const QString& explotacion) {
    return S("Select Codigo,FechaAlta,FechaBaja, FecNac ,Codigo,Procedencia From HistGana where alta_Baja = 'B' And IdExp = ") +
           Q(explotacion);
}

QString fAyudaAltasCodigosPesadas(const QString& explotacion) {
    return S("Select Codigo, FechaAlta, FechaBaja, FecNac, Codigo, Procedencia From HistGana Where Alta_Baja = 'A' And IdExp = ") +
           Q(explotacion);
}

QString fAyudaCodigosHistorico(const QString& explotacion) {
    return S("Select distinct Codigo, FechaAlta, FecNac From HistGana  Where  IdExp = ") + Q(explotacion);
}

QString fSeleccionFichaCensoAlta(const QString& codigo, const QDate& alta) {
    return S(" Where Codigo = ") + Q(codigo) + S(" And FechaAlt = ") + gConFiches().fFechaSQL(alta);
}

QString fSeleccionFichaHistoricoAnimal(const QString& codigo) { return S(" And Codigo = ") + Q(codigo); }

QString fSeleccionFichaGuiaBajaHistorico(const QString& codigo, const QString& guia) {
    return fSeleccionFichaHistoricoAnimal(codigo) + S(" and GuiaBaja = ") + Q(guia);
}
