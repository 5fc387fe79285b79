/*
 * Window for typing a new entry animal by animal, under a header that applies to all of them. Each
 * field is checked as the user moves forward through it, and a line is added either from the ear
 * tag, when automatic completion is on and the birth date is known, or on leaving field 18. Added
 * lines gather in m_lineas, and every addition or deletion recalculates the adjusted weight and
 * the amount. Saving takes the header, the lines and any prepared expenses, then prints and
 * empties the window. Much of the shared work is in the base class clsVentanaAltas, to which
 * kCampos tells the number of each field.
 */
#include "common/Avisos.h"
#include "framework/ui/DialogosNucleo.h"
#include "movements/entradas/ui/AAltComp.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "breeding/clsMadres.h"
#include "book/ServiciosLibro.h"
#include "common/Enganches.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "feeding/clsPesos.h"
#include "framework/RutinasForm.h"
#include "framework/ui/CabezaVentana.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/Formularios.h"
#include "framework/ui/LecturaCrotalVentana.h"
#include "herd/TramosAltBaja.h"
#include "movements/entradas/EntradaCompra.h"
#include "movements/entradas/GastosEntrada.h"
#include "common/NumeroGeneral.h"
#include "movements/entradas/ImprimeAltas.h"
#include "movements/entradas/ui/LineasAlta.h"
#include "platform/ui/Medidas.h"
#include "platform/ui/clsReportControl.h"
#include "reports/clsCrystal11.h"
#include "masters/AyudasGanado.h"
#include "platform/TextoFuente.h"

namespace {

void pAviso(const QString& mensaje) {
    fMuestraMensaje(mensaje, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
}

// The grid cells of a line, column by column (the last: the reader-file mark); the numbers as
// plain numbers in the installation's marks.
QStringList fCeldasLinea(const tLineaAlta& l) {
    // The thirteen values must keep the order of the headings and widths given to pCreaGrid in the
    // constructor.
    return {l.Codigo,  l.FechaNac, l.Sexo,          l.Raza,          l.NumLote,
            l.NumAbre, l.ClavControl, fNumeroGeneral(l.Edad), l.CodMadre, l.ExplotaOrigen,
            fNumeroGeneral(l.Ganancia), fNumeroGeneral(l.PesoSalida), l.Marca};
}

// The fields in the order the user goes through them: header, then the line.
const QVector<int> kOrden = {0, 1, 2, 3, 13, 14, 15, 17, 4, 5, 6, 7, 8, 9, 10, 12, 18};
// Gives the place in kOrden, not the field number: field 13 is at 4 and field 4 at 8. Fields 11
// and 16 are not in the list and give -1.
int fPosicion(int campo) { return int(kOrden.indexOf(campo)); }

// The line's items in the window's fields; the guide and the farm are the header's.
const tCamposAlta kCampos = {
    .ultimo = 18, .Codigo = 4, .FechaNac = 5, .Sexo = 6, .Raza = 7, .NumLote = 8, .NumAbre = 9, .ClavControl = 10,
    .Edad = 11, .CodMadre = 12, .ExplotaOrigen = 18, .FechaAlt = 1, .Procedencia = 3, .CausaAlt = 2, .Observa = 13,
    .PesoTotal = 14, .Transporte = 17, .GuiaCabecera = 0, .otro = "Inserte otro denuevo.",
    .loteIncorrecto = "Código de Lote Incorrecta", .razaObligatoria = false, .edadUnaVez = false,
    .celdas = fCeldasLinea};

}  // namespace

AAltComp::AAltComp(QWidget* parent) : clsVentanaAltas(S("AAltComp"), kCampos, parent) {
    auto* raiz = new QHBoxLayout(Fondo);
    QVBoxLayout* fondo = fColumnaAltas(raiz, Fondo);
    auto* cab = new QGridLayout;
    // The fields are named one by one because the observations are field 13 in this window, not
    // the one after the origin.
    pCabeceraGuiaAlta(cab, Fondo, {Campo[0], Campo[1], Campo[2], Campo[3], Campo[13]}, CampoLabel2, CampoLabel3);
    pRotulaCampos(cab, Fondo,
                  {"Peso Total en Kgms.....:", "Precio Kilo...........:", "Peso Rectificado..:",
                   "Imp Total Transporte....:"},
                  Campo.mid(14, 4), 3);
    // Calculated by pAjustaPeso, never typed.
    Campo[16]->setReadOnly(true);
    cab->addWidget(new QLabel(S("Importe.......:"), Fondo), 4, 3);
    lblImporte = fNombrado<QLabel>("lblImporte", S("0"), Fondo);
    cab->addWidget(lblImporte, 4, 4);
    pRepartoCabecera(cab, 2, {1, 4});
    fondo->addLayout(cab);

    // two rows of line fields: three whole ear tags side by side do not fit a screen 1024 wide
    pCamposLinea(fondo, {{"Num. Identif.", 4, 0, 0}, {"Fec. Nac", 5, 0, 1}, {"Sexo", 6, 0, 2}, {"Raza", 7, 0, 3},
                         {"Lote", 8, 0, 4}, {"Num. Abre.", 9, 0, 5},
                         {"ClaveC", 10, 2, 0}, {"Edad", 11, 2, 1}, {"Codido Madre", 12, 2, 2},
                         {"Cod. Explot. Origen", 18, 2, 3}});
    // The same list decides in pSalidaDeCampo what counts as moving forward, so the Tab order and
    // the checks agree.
    pOrdenTab(kOrden);

    QHBoxLayout* opciones = fFilaOpciones();
    optPesos0 = new QRadioButton(S("Mostrar Pantalla Pesos"), Fondo);
    optPesos1 = new QRadioButton(S("Insertar Pesos de la Raza"), Fondo);
    // While this option is chosen, pAnadeLineaAlta has fAnadeLinea called with true as its last
    // argument; the other option passes false.
    optPesos0->setChecked(true);
    chkHistor = new QCheckBox(S("Incluir en el Histórico"), Fondo);
    chkPesada = new QCheckBox(S(" Incluir Peso como Primera Pesada"), Fondo);
    // the weighing options stand in the side panel, so that the window fits a screen 1024 wide
    for (QWidget* w : std::initializer_list<QWidget*>{SSCheckValidLin, chkHistor}) opciones->addWidget(w);
    opciones->addStretch(1);
    fondo->addLayout(opciones);
    auto* impresion = new QGroupBox(S("     Impresión de Docuentos "), Fondo);
    auto* il = new QHBoxLayout(impresion);
    chkDocCompra = new QCheckBox(S("Imprimir Documento de Compra"), impresion);
    optOrdena0 = new QRadioButton(S("Ordenar por Código"), impresion);
    optOrdena1 = new QRadioButton(S("Ordenar por Num. Abreviado"), impresion);
    optOrdena0->setChecked(true);
    il->addWidget(chkDocCompra);
    il->addWidget(optOrdena0);
    il->addWidget(optOrdena1);
    fondo->addWidget(impresion);

    pCreaGrid({"Num. Identif.", "Fec. Nac", "Sexo", "Raza", "Lote", "Num. Abre.", "ClaveC", "Edad", "Codido Madre",
               "Cod. Explot. Origen", "Ganancia Diaria", "Peso Final", ""},
              {135, 66, 54, 58, 61, 62, 62, 34, 135, 120, 100, 100, 20});
    fondo->addWidget(Grid, 1);
    const char* const cuentas[] = {"Total Machos......:", "Total Hembras.....:", "Total ...................:"};
    pCreaPie(fondo, cuentas, {});

    // task panel
    auto* lado = new QVBoxLayout;
    raiz->addLayout(lado);
    lado->addWidget(new QLabel(S("Opciones"), Fondo));
    QPushButton* tareaM90 = fEnlacePanel(lado, Fondo, S("Verificación Mediante Ficheros M90"));
    tareaM90->setEnabled(bool(gEnganches().frmCompM90));  // until the reader-file picker is installed
    connect(tareaM90, &QPushButton::clicked, this, &AAltComp::pVerificacionM90);
    QPushButton* tareaGastos = fEnlacePanel(lado, Fondo, S("Imputación Gast. Entrada"));
    connect(tareaGastos, &QPushButton::clicked, this, &AAltComp::pGastosEntrada);
    lado->addWidget(new QLabel(S("Tablas Asociadas"), Fondo));
    pEnlacesComandos(lado, Fondo,
                     {{"Corrales/Lotes", 1057}, {"Causas", 1059}, {"Procedencias", 1060}, {"Razas", 1056},
                      {"Gastos Entrada", 1169}});
    lado->addWidget(new QLabel(S("Pesos"), Fondo));
    for (QWidget* w : std::initializer_list<QWidget*>{optPesos0, optPesos1, chkPesada}) lado->addWidget(w);
    lado->addStretch(1);

    connect(BotonDesel, &QPushButton::clicked, this, &AAltComp::pBorraLinea);
    // The order options redraw the grid at once; pGraba reads the same choice again to order the
    // lines it stores.
    connect(optOrdena0, &QRadioButton::clicked, this, [this] { pRellenaGrid(); });
    connect(optOrdena1, &QRadioButton::clicked, this, [this] { pRellenaGrid(); });
    resize(16155 / 15, 9840 / 15);
}

void AAltComp::pCarga() {
    clsVentanaAltas::pCarga();
    pCuentas();
}

bool AAltComp::fAyudaCampo(int Index) {
    if (fAyudaDeTabla({{2, "Causas"}, {3, "Procedencias"}, {7, "Razas"}, {8, "Lotes"}, {10, "Claves"}}, Index))
        return true;
    // The dam is looked up among the females of the working farm's census.
    if (Index == 12) {
        return fPonAyuda(*this, fAyudaHembrasCenso(gConfiguracion().Explotacion.trimmed()), S("Ganado"), 3);
    }
    // Weight and price have no lookup; asking for one here just sets the filter type and returns
    // false.
    if (Index == 14 || Index == 15) mTipoFiltro = S("N");
    return false;
}

// Checks the field being left, but only when the focus moves forward inside this window, so the
// user can go back and correct something without being held by an unfinished field.
void AAltComp::pSalidaDeCampo(int i, QWidget* ahora) {
    // No new widget, or one outside the window, means the user went elsewhere, and nothing is
    // checked.
    if (!ahora || !isAncestorOf(ahora)) return;
    pColorCampo(Campo[i]);
    if (!Campo[i]->isEnabled()) return;
    const int destino = fIndiceCampo(ahora);
    // ElUltimo counts as forward although it is not a field. Going from field 15 (place 6) to
    // field 4 (place 8) is checked; from field 4 back to field 13 (place 4) is not. Other widgets
    // that are not fields, and fields 11 and 16, skip the check too.
    if (ahora != ElUltimo && (destino < 0 || fPosicion(destino) < fPosicion(i))) return;
    bool ack = true;
    LPVerifCampo(S("LostFocus"), i, ack);
    if (ack) return;
    // the field entered gives the focus back, and its focus colours with it
    if (destino >= 0 && destino != i) pColorCampo(Campo[destino]);
    Campo[i]->setFocus(Qt::OtherFocusReason);
}

// The base class handles the button and returns true when saving is what remains to be done.
void AAltComp::LPBoton(int Index) {
    if (fBotonAltas(Index)) pGraba();
}

// Ack starts as true and each case may turn it false, which makes pSalidaDeCampo give the focus
// back. Some checks also rewrite the field, and a few act: field 15 recalculates the amount, and
// fields 4 and 18 can add the line.
void AAltComp::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    Ack = true;
    const bool alSalir = Tipo == QLatin1String("LostFocus");
    const QString texto = fTexto(Index).trimmed();
    // The one format string serves as both format arguments of fVerificaNumero.
    auto numero = [&](const char* formato) { return fVerificaNumero(Index, S(formato), S(formato), Ack); };
    switch (Index) {
    case 0:
        if (texto.isEmpty()) pFalla(S("Este campo no puede ser vacio"), Ack);
        return;
    case 1:
        fVerificaFechaAlta(Ack);
        return;
    case 4:
        // The header is checked again before an animal is taken, since the user may have clicked
        // straight into the ear tag. The first refusal ends the check, and the ear tag is not
        // read.
        if (alSalir)
            for (int i = 0; i <= 3; ++i) {
                LPVerifCampo(Tipo, i, Ack);
                if (!Ack) return;
            }
        return pVerificaCrotal(Ack);
    case 5: {
        if (texto.isEmpty()) return pFalla(S("La Fecha de Nacimiento es un campo Obligatorio"), Ack);
        QString fecha = texto;
        bool valida = false;
        pValidaFecha(fecha, valida);
        if (!valida) return pFalla(S("Formato de Fecha Invalido"), Ack);
        // Written back before pVerificaNacimiento, so the birth check finds the date in the form
        // pValidaFecha left it.
        pPonTexto(5, fecha);
        return pVerificaNacimiento(gConfiguracion().Explotacion, Ack);
    }
    case 10:
        fVerificaComun(Index, CampoLabel2, CampoLabel3, Ack);
        // Only a warning: Ack stays true, and the user can go on with the sex still empty.
        if (Ack && alSalir && !texto.isEmpty() && fTexto(6).trimmed().isEmpty())
            pAviso(S("El Campo Sexo no puede estar vacío"));
        return;
    case 12:
        // a dam outside the census is taken as typed
        if (texto.isEmpty() || !fCrotalEnCensoDe(texto, gConfiguracion().Explotacion)) return;
        if (!fCompruebaMadre(texto, gConfiguracion().Explotacion)) Ack = false;
        return;
    case 14:
        numero("###,###,##0.000");
        return;
    case 17:
        numero("###,###,##0.00");
        return;
    case 15:
        // The amount depends on the price, so it is recalculated as soon as the price is valid.
        if (numero("###,###,##0.00")) pAjustaPeso();
        return;
    case 18:
        pPonTexto(18, texto.toUpper());
        // The last field in the order: leaving it adds the line, while other kinds of check only
        // turn the text to upper case.
        if (alSalir) pAnadeLineaAlta();
        return;
    default:
        fVerificaComun(Index, CampoLabel2, CampoLabel3, Ack);
        return;
    }
}

// Works in numbered steps that end at the first refusal. It can fill date, sex, breed, dam and
// short number from the reading, and at the end either adds the line by itself or takes the user
// to the birth date.
void AAltComp::pVerificaCrotal(bool& Ack) {
    const QString granja = gConfiguracion().Explotacion.trimmed();
    // 1
    pPonTexto(4, fTexto(4).toUpper());
    if (fTexto(4).trimmed().isEmpty()) return pFalla(S("Este campo no puede ser vacio"), Ack);
    // 2: already in this entry
    if (fRepetidaEnCompra(-1, Ack)) return;
    // 3: read again over the typed fields
    QString lectura = fTexto(4).trimmed(), codigo = fTexto(4), fecha = fTexto(5), sexo = fTexto(6),
            raza = fTexto(7), resto;
    // The reader works on copies of the fields, and `lectura` keeps the text as typed. What comes
    // out is written back to the window below.
    fLeeCrotalVentana(lectura, codigo, fecha, sexo, raza, false, resto);
    pPonTexto(4, codigo.trimmed());
    // Asked after the reading, because the code may no longer be the text that was typed.
    if (fCrotalEnCensoDe(codigo, granja)) return pFalla(S("¡¡Error!!. Codigo ya Existe"), Ack);
    // 4
    pPonTexto(5, fecha);
    pPonTexto(7, raza);
    pPonTexto(12, resto.trimmed());
    if (!fTexto(5).trimmed().isEmpty()) {
        QString f = fTexto(5).trimmed();
        bool valida = false;
        pValidaFecha(f, valida);
        if (!valida) {
            // An unreadable date is removed, so that it does not stay in the field to be taken for
            // a given one on the next try.
            pPonTexto(5, QString());
            return pFalla(S("Formato de Fecha Invalido"), Ack);
        }
        pPonTexto(5, f);
    }
    // 5
    const QString crotal = fTexto(4).trimmed();
    // With the FR prefix, 11 characters such as "FR123456789" are refused and 12 are accepted;
    // other prefixes are not measured here.
    if (crotal.startsWith(QLatin1String("FR")) && crotal.size() < 12)
        return pFalla(S("Crotal Incorrecto, compruebe el D.I.B. antes de continuar"), Ack);
    // 6
    pPonTexto(9, crotal.right(4));
    // "01" gives male, "02" and "04" female. With any other value the sex field keeps what it had.
    if (sexo == QLatin1String("01")) pPonTexto(6, S("MACHO"));
    else if (sexo == QLatin1String("02") || sexo == QLatin1String("04")) pPonTexto(6, S("HEMBRA"));
    // 7: a birth date the reading or the user gave completes the line at once (10); one
    // carried over from the line before is only offered, selected, for the user to keep or type over
    const bool fechaDada = !fTexto(5).trimmed().isEmpty();
    if (!m_lineas.isEmpty() && !fechaDada) pPonTexto(5, m_lineas.first().FechaNac);
    // 8
    if (!fTexto(5).trimmed().isEmpty()) {
        // Applies to a carried date as well, since it could be kept as it stands.
        pVerificaNacimiento(gConfiguracion().Explotacion, Ack);
        if (!Ack) return;
    }
    // 9: what the new line takes from the line added last
    if (!m_lineas.isEmpty()) pCopiaLineaAnterior(crotal);
    // 10: line completion
    if (SSCheckValidLin->isChecked() && fechaDada) {
        // Without a sex the line is not added: the user is warned, Ack stays true and the focus
        // goes on to the field entered.
        if (fTexto(6).trimmed().isEmpty()) {
            pAviso(S("El Campo Sexo no puede estar vacío"));
        } else {
            pAnadeLineaAlta();
            Ack = false;  // the focus stays on the (emptied) ear tag
        }
        return;
    }
    // No automatic completion: the date is selected, so typing replaces the one offered.
    Campo[5]->setFocus();
    Campo[5]->selectAll();
}

// Builds the line from the fields, adds it and makes the window ready for the next animal. With an
// empty ear tag it does nothing, so passing through the last field on an empty line adds nothing.
void AAltComp::pAnadeLineaAlta() {
    if (fTexto(4).trimmed().isEmpty()) return;
    tLineaAlta l = fLineaDeCampos();
    // The farm is not one of the window's fields, so it is set by hand.
    l.IdExp = gConfiguracion().Explotacion.trimmed();
    // the gain of the line's own breed code: as a working breed first, then as a breed
    const bool hay = fGananciaRaza(l.Sexo, l.Raza, l.Raza, l.Ganancia, l.PesoSalida);
    // When the line is not added, the fields keep their contents for the user to correct.
    if (!fAnadeLinea(l, hay, optPesos0->isChecked())) return;
    pAjustaPeso();
    // Only the line's fields are emptied; the header, fields 0 to 3 and 13 to 17, stays for the
    // next animal.
    for (int i : {4, 5, 6, 7, 8, 9, 10, 11, 12, 18}) pPonTexto(i, QString());
    // the weights prompt took the focus from the field being entered, which kept its focus
    // colours; only the ear tag, where the keys go now, shows them
    for (QLineEdit* c : Campo) pColorCampo(c);
    Campo[4]->setFocus();
    // setFocus() may not take effect at once, for instance while the window is not active, so the
    // colour is given only when the focus is really there.
    if (Campo[4]->hasFocus()) pColorFoco(Campo[4]);
}

// Depends on the total weight in field 14, the number of animals and the price, so it is called
// when a line is added or deleted and when the price is checked. An adjusted weight of 1200 at a
// price of 2.5 gives an amount of 3000.
void AAltComp::pAjustaPeso() {
    clsAvisos avisos;
    const double ajustado = fAjustaPesoMaximo(fNumero(14), m_machos + m_hembras, avisos);
    pMuestraAvisos(avisos);
    pPonNumero(16, ajustado, gSesion().formatoCantidad);
    if (ajustado != 0) {
        m_importe = fNumero(15) * ajustado;
        lblImporte->setText(fFormatoNumero(m_importe, S("###,###,##0.000")));
    }
}

void AAltComp::pBorraLinea() {
    if (fBorraLinea()) pAjustaPeso();
}

// Prepares the entry expenses for the lines now in the grid and leaves them in mGastos, which
// pGraba hands over when saving. It needs the guide, and with no lines it does nothing.
void AAltComp::pGastosEntrada() {
    if (fTexto(0).trimmed().isEmpty()) {
        pAviso(S("Debe Digitar Guia de Alta"));
        return;
    }
    if (m_lineas.isEmpty()) return;
    const QString granja = gConfiguracion().Explotacion.trimmed();
    QVector<QPair<QString, QString>> animales;
    for (const tLineaAlta& l : m_lineas) animales.append({l.Codigo, granja});
    clsAvisos avisos;
    fPreparaGastosEntrada(animales, granja, fTexto(0).trimmed(), 0, mGastos, avisos);
    pMuestraAvisos(avisos);
}

// Checks the required fields, stores the entry, prints it and empties the window, in that order.
// If the storing fails it returns early, and everything typed is still there.
void AAltComp::pGraba() {
    if (!fListoParaGrabar({0, 1, 2, 3, 14, 15})) return;
    tCabeceraAlta c = fCabeceraDeCampos();
    c.Importe = m_importe;
    c.SumaGuia = true;
    c.MensajeHojaCenso = S("error en adaptación de NUm. Hoja de censo");
    QVector<tLineaAlta> lineas = fLineasParaLibro(m_lineas, optOrdena1->isChecked());
    // The guide belongs to the header, so each line gets it only now, with the value it has at
    // saving.
    for (tLineaAlta& l : lineas) l.GuiaAlta = fTexto(0).trimmed();
    if (!fGrabaAltasConProgreso(c, lineas, m_machos + m_hembras, mGastos, Progreso)) return;
    // Must come before pVacia, because pImprime still reads the guide, the cause name and the
    // adjusted weight from the window.
    pImprime(c, lineas);
    pVacia();
}

void AAltComp::pImprime(const tCabeceraAlta& c, const QVector<tLineaAlta>& lineas) {
    tImpresoAlta d;
    d.Guia = fTexto(0).trimmed();
    d.NombreCausa = CampoLabel2->text();
    // Field 16 is the weight after adjustment, not the total typed in field 14.
    d.PesoReal = fNumero(16);
    d.PorGuia = true;
    pImprimeAltas(d, c, lineas);
}

void AAltComp::pVacia() {
    for (int i : {0, 1, 2, 3, 12, 13, 14, 15, 16, 17}) pPonTexto(i, QString());
    CampoLabel2->clear();
    // Reset by hand because pAjustaPeso writes the amount only when the adjusted weight is not
    // zero; otherwise the next entry would begin with this one's amount.
    m_importe = 0;
    lblImporte->setText(S("0"));
    pVaciaLineas();
}
