/*
 * Records purchased animals. The header fields are filled first, then animal lines are typed,
 * scanned or imported into a list kept newest first, and that list is saved, printed and emptied.
 * Leaving a field forward runs its check, and a complete line goes from the fields into the list,
 * either as a new line or in place of the one being changed, whose place m_cambiando holds (-1 for
 * none). Adding or removing a line works out the adjusted weight and the amount again, because
 * both depend on the number of animals. The entry costs gathered from the task panel wait in
 * mGastos for the save.
 */
#include "common/Avisos.h"
#include "framework/ui/DialogosNucleo.h"
#include "movements/entradas/ui/frmAltaGranja.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>

#include "breeding/clsMadres.h"
#include "book/ServiciosLibro.h"
#include "common/Enganches.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "feeding/clsPesos.h"
#include "common/Avisos.h"
#include "framework/RutinasForm.h"
#include "framework/ui/DialogosNucleo.h"
#include "framework/ui/CabezaVentana.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/Formularios.h"
#include "framework/ui/LecturaCrotalVentana.h"
#include "platform/ui/Medidas.h"
#include "herd/TramosAltBaja.h"
#include "movements/entradas/EntradaCompra.h"
#include "movements/entradas/ImportaAltas.h"
#include "movements/entradas/ImprimeAltas.h"
#include "movements/entradas/ui/LineasAlta.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"
#include "common/NumeroGeneral.h"
#include "masters/Explotaciones.h"
#include "movements/entradas/GastosEntrada.h"
#include "movements/entradas/ComprobacionLector.h"
#include <QPrinter>
#include "reports/clsCrystal11.h"
#include "masters/AyudasGanado.h"
#include "platform/TextoFuente.h"

namespace {

// Returns the button the user pressed, so a question compares the result with Boton::Si. `texto`
// is the second text of the message and may be left out.
int fRespuesta(const QString& mensaje, const QString& titulo, int icono, int botones, const QString& texto = QString()) {
    return fMuestraMensaje(mensaje, titulo, icono, texto, QString(), botones);
}

// Only shows the message and leaves Ack alone: a check that must refuse the field sets Ack itself
// or calls pFalla.
void pAviso(const QString& mensaje) { fRespuesta(mensaje, S("ERROR"), Icono::Error, Boton::Aceptar); }

// The text must have two-digit day and month and a four-digit year; an empty text or another form
// gives an invalid QDate.
QDate fFecha(const QString& t) { return QDate::fromString(t.trimmed(), S("dd/MM/yyyy")); }

// The fields in tab order: the header, the guide and the line's farm, then the line.
const QVector<int> kOrdenTab = {0, 1, 2, 3, 4, 6, 7, 8, 9, 20, 22, 10, 11, 12, 13, 14, 15, 16, 23, 24, 18, 19};

// The grid cells of a line, column by column (the last: the reader-file mark).
QStringList fCeldasLinea(const tLineaAlta& l) {
    // The order must match the captions and widths given to pCreaGrid, 17 of each: a cell added
    // here needs its caption and its width at the same place there.
    return {l.Codigo,      l.FechaNac,      l.Sexo,     l.Raza,     l.NumLote,  l.NumAbre,
            l.ClavControl, fNumeroGeneral(l.Edad), l.CodMadre, l.ExplotaOrigen, fNumeroGeneral(l.Ganancia),
            fNumeroGeneral(l.PesoSalida), l.GuiaAlta, l.IdExp, l.TipoAnimal, l.RazaTrabajo, l.Marca};
}

// The line's items in the window's fields: each line has its own guide and farm.
const tCamposAlta kCampos = {
    .ultimo = 24, .Codigo = 10, .FechaNac = 11, .Sexo = 12, .Raza = 13, .NumLote = 14, .NumAbre = 15,
    .ClavControl = 16, .Edad = 17, .CodMadre = 18, .ExplotaOrigen = 19, .GuiaAlta = 20, .IdExp = 22,
    .TipoAnimal = 23, .RazaTrabajo = 24, .Granja = 0, .FechaAlt = 1, .SerieLote = 2, .Procedencia = 3, .CausaAlt = 4,
    .Observa = 5, .PesoTotal = 6, .Importe = 8, .Transporte = 9, .otro = "Inserte otro Nuevo.",
    .loteIncorrecto = "Código de Corral Incorrecta", .razaObligatoria = true, .edadUnaVez = true,
    .celdas = fCeldasLinea};

}  // namespace

// The base constructor runs first with kCampos, so Fondo and the fields up to number 24 can be
// laid out here. The signals are connected at the end, once the helpers have made the widgets they
// belong to.
frmAltaGranja::frmAltaGranja(QWidget* parent) : clsVentanaAltas(S("frmAltaGranja"), kCampos, parent) {
    auto* fondo = new QVBoxLayout(Fondo);
    pTituloAltas(fondo, Fondo);
    // the task panel stands beside the header, the line fields and the grid, from the first
    // field down, so that its links and weighing options are seen whole on a screen 768 high
    auto* cuerpo = new QHBoxLayout;
    auto* izquierda = new QVBoxLayout;
    cuerpo->addLayout(izquierda, 1);
    fondo->addLayout(cuerpo, 1);

    auto* cab = new QGridLayout;
    // Fields 0 to 4 take rows 0 to 4 of columns 0 and 1, which leaves column 2 for the names: the
    // origin (field 3) on row 3 and the cause (field 4) on row 4.
    pRotulaCampos(cab, Fondo, {"Granja..:", "Fecha..:", "Lote..:", "Procedencia..:", "Causa...:"}, Campo.mid(0, 5), 0);
    CampoLabel3 = fNombreCabecera(Fondo);
    CampoLabel4 = fNombreCabecera(Fondo);
    cab->addWidget(CampoLabel3, 3, 2);
    cab->addWidget(CampoLabel4, 4, 2);
    pRotulaCampos(cab, Fondo, {"Peso Total Kgs..:", "Precio Kg..:", "Importe..:", "Imp Total Transporte..:"},
                  Campo.mid(6, 4), 3);
    // Fields 6 to 9 fill rows 0 to 3 of columns 3 and 4, so the adjusted weight goes on row 4. It
    // is read-only because the window computes it from the total weight and the number of animals.
    cab->addWidget(new QLabel(S("Peso Rectificado..:"), Fondo), 4, 3);
    cab->addWidget(Campo[21], 4, 4);
    Campo[21]->setReadOnly(true);
    cab->addWidget(new QLabel(S("Observaciones..:"), Fondo), 5, 0);
    // the observations are several lines: a text box stands for field 5, which keeps its text
    Observa = fNombrado<QTextEdit>("Observa", Fondo);
    Observa->setMaximumHeight(48);
    Campo[5]->setVisible(false);
    cab->addWidget(Observa, 5, 1, 1, 4);
    // beside the task panel the names of the origin and the cause get as much room as the fields
    for (int columna : {1, 2, 4}) cab->setColumnStretch(columna, 1);
    izquierda->addLayout(cab);
    izquierda->addWidget(new QLabel(S("* Campos Obligatorios"), Fondo));

    // Each entry gives caption, field number, row, column and, if more than one, the columns it
    // spans. The guide starts at column 5 and spans 3, so the second block ends at column 7 like
    // the first.
    pCamposLinea(izquierda, {{"Num. Identificativo*", 10, 0, 0}, {"F. Nac *", 11, 0, 1}, {"Sexo *", 12, 0, 2},
                             {"Raza *", 13, 0, 3}, {"Nº Abre", 15, 0, 4}, {"Edad", 17, 0, 5}, {"Cod. Madre", 18, 0, 6},
                             {"Cod. Expt. Origen", 19, 0, 7},
                             {"IExp*", 22, 2, 0}, {"Corral", 14, 2, 1}, {"Clav. Con", 16, 2, 2}, {"Tipo Ani", 23, 2, 3},
                             {"Raza Trab", 24, 2, 4}, {"Guia Alta *", 20, 2, 5, 3}});
    // tab order: header, guide, then the line fields, then ElUltimo
    pOrdenTab(kOrdenTab);

    QHBoxLayout* opciones = fFilaOpciones();
    chkCambio = new QCheckBox(S("Cambio de Datos"), Fondo);
    chkHistor = new QCheckBox(S("Incluir en el Histórico"), Fondo);
    chkDocCompra = new QCheckBox(S("Imprimir Documento de Compra"), Fondo);
    optOrdena0 = new QRadioButton(S("Ordenar por Código"), Fondo);
    optOrdena1 = new QRadioButton(S("Ordenar por Num. Abreviado"), Fondo);
    optOrdena0->setChecked(true);
    // the order of the lines stands in the footer, so that the window fits a screen 1024 wide
    for (QWidget* w : std::initializer_list<QWidget*>{SSCheckValidLin, chkCambio, chkHistor, chkDocCompra})
        opciones->addWidget(w);
    opciones->addStretch(1);
    izquierda->addLayout(opciones);
    // the weighing options stand in the task panel's third group
    auto* pesos = fNombrado<QWidget>("panelPesos", Fondo);
    auto* pl = new QVBoxLayout(pesos);
    // Radio buttons with the same parent exclude each other. These two are children of `pesos` and
    // the two order buttons are children of Fondo, so each pair keeps its own choice.
    optPesos0 = new QRadioButton(S("Mostrar la Pantalla de Pesos"), pesos);
    optPesos1 = new QRadioButton(S("Insertar Pesos de la Raza"), pesos);
    optPesos0->setChecked(true);
    chkPesada = new QCheckBox(S(" Incluir Peso como Primera Pesada"), pesos);
    // the weight typed for the entry is each animal's first weighing unless the user says not
    chkPesada->setChecked(true);
    pl->addWidget(optPesos0);
    pl->addWidget(optPesos1);
    pl->addWidget(chkPesada);
    TaskPanel = fNombrado<clsTaskPanel>("TaskPanel", Fondo);
    // Called once the weighing controls exist, since pCreaPanel looks for the children of `pesos`
    // to colour them.
    pCreaPanel(pesos);

    pCreaGrid({"Num. Identif.", "Fec. Nac.", "Sexo", "Raza", "Corral", "Num. Abre.", "ClaveC", "Edad", "Codido Madre",
               "Cod. Explot. Origen", "Ganancia Diaria", "Peso Final", "GuiaAlta", "idExp", "Tipo Animal",
               "Raza Trabajo", ""},
              {135, 66, 54, 58, 61, 62, 62, 34, 135, 120, 100, 100, 100, 50, 50, 50, 20});
    izquierda->addWidget(Grid, 1);
    cuerpo->addWidget(TaskPanel);

    const char* const cuentas[] = {"Machos...:", "Hembras..:", "Total .......:"};
    pCreaPie(fondo, cuentas, {optOrdena0, optOrdena1});
    LabelMachos->setObjectName(S("Label21_2"));
    LabelHembras->setObjectName(S("Label21_3"));
    LabelTotal->setObjectName(S("Label21_4"));

    connect(BotonDesel, &QPushButton::clicked, this, &frmAltaGranja::pBorraLinea);
    // The panel counts its groups from 0 and pAccionPanel from 1, while the items count from 1 in
    // both: the first link arrives as group 0, item 1 and is handled as group 1, item 1.
    connect(TaskPanel, &clsTaskPanel::ItemClick, this, [this](int g, int i) { pAccionPanel(g + 1, i); });
    // The box is already ticked when this is connected, so only later changes reach m_validacion;
    // its starting value is not set here.
    connect(SSCheckValidLin, &QCheckBox::toggled, this, [this](bool v) { m_validacion = v; });
    // Ticked, the user goes on at the line's farm (22); unticked, at the ear tag (10). The signal
    // is `clicked`, so a change made by code does not move the focus.
    connect(chkCambio, &QCheckBox::clicked, this, [this](bool v) { Campo[v ? 22 : 10]->setFocus(); });
    connect(optOrdena0, &QRadioButton::clicked, this, [this] { pRellenaGrid(); });
    connect(optOrdena1, &QRadioButton::clicked, this, [this] { pRellenaGrid(); });
    // The grid may show the lines in another order than the list, so the row is turned into a
    // place in the list first; with no current row that gives -1, which pCambiaLinea ignores.
    connect(Grid, &QTreeView::doubleClicked, this, [this](const QModelIndex&) {
        pCambiaLinea(fLineaActual());
    });
    // Twips turned into pixels at 15 to the pixel: 1077 by 656.
    resize(16155 / 15, 9840 / 15);
    // The import asks for a breed code through this member. `aceptado` comes back false when the
    // user cancels, and that ends the import.
    fPideCodigoRaza = [this](const QString& nombre, const QString& propuesta, bool& aceptado) {
        return QInputDialog::getText(this, S("Raza ") + nombre, S("Código de raza"), QLineEdit::Normal, propuesta,
                                     &aceptado);
    };
}

// Forward and backward follow this window's tab order, not the field numbers: the guide and the
// line's farm come before the ear tag, the animal type and working breed before the dam. Going
// back to a field whose check failed is moving backward, so it checks nothing.
double frmAltaGranja::fPosicionTab(int campo) {
    // The position is the place in kOrdenTab: the line's farm (22) is at 10 and the ear tag (10)
    // at 11, so going from 22 to 10 counts as forward although the field number falls. Fields
    // outside the tab order get a half position between their neighbours.
    for (int p = 0; p < int(std::size(kOrdenTab)); ++p)
        if (kOrdenTab[p] == campo) return p;
    if (campo == 5) return 4.5;    // the observations, after the cause
    if (campo == 21) return 8.5;   // the adjusted weight, after the transport
    if (campo == 17) return 14.5;  // the age, computed
    return -1;
}

// Decides whether leaving field `i` for the widget `ahora` checks the field. A refused check
// brings the focus back.
void frmAltaGranja::pSalidaDeCampo(int i, QWidget* ahora) {
    // When the focus goes to nothing or to a widget outside this window, such as another dialog,
    // no check runs.
    if (i < 0 || i >= Campo.size() || !ahora || !isAncestorOf(ahora)) return;
    QLineEdit* campo = Campo[i];
    pColorCampo(campo);
    if (!campo->isEnabled()) return;
    // A widget that is not a field, such as a button or an option, gives no index and so starts no
    // check. ElUltimo is the exception, since reaching it means the user went past the last field.
    const int destino = fIndiceCampo(ahora);
    // reaching ElUltimo starts nothing more than the check
    if (ahora != ElUltimo && (destino < 0 || fPosicionTab(destino) < fPosicionTab(i))) return;
    bool ack = true;
    // A check can show messages, and the field may be gone by the time it returns; the QPointer is
    // then null and the focus is left alone.
    QPointer<QLineEdit> vuelta(campo);
    LPVerifCampo(S("LostFocus"), i, ack);
    if (vuelta && !ack) campo->setFocus(Qt::OtherFocusReason);
}

// Fields that are codes of a master table open that table's list. The dam and the line's farm open
// narrower lists: the females in the census of the line's farm (22), and the holdings of the
// header's farm (0).
bool frmAltaGranja::fAyudaCampo(int Index) {
    if (fAyudaDeTabla({{0, "Granjas"}, {3, "Procedencias"}, {4, "Causas"}, {13, "Razas"}, {14, "Lotes"},
                       {16, "Claves"}, {23, "TipoAnimal"}, {24, "RazaTra"}}, Index))
        return true;
    if (Index == 18) {
        return fPonAyuda(*this, fAyudaHembrasCenso(fTexto(22).trimmed()), S("Ganado"), 3);
    }
    if (Index == 22) {
        return fPonAyuda(*this, fAyudaExplotacionesGranja(fTexto(0).trimmed()), S("Explotaciones"), 1);
    }
    // These are numbers without a list: only the filter type is set, and false says that no lookup
    // was opened.
    if (Index >= 6 && Index <= 8) mTipoFiltro = S("N");
    return false;
}

void frmAltaGranja::LPBoton(int Index) {
    if (fBotonAltas(Index)) pGrabaAltas();
}

// `Tipo` tells why the check runs: "LostFocus" when the field is left, "Carga" when an empty farm
// must give no message. Ack starts true, and a refused value turns it false. Some checks also fill
// other fields, and those that complete a line add it to the list.
void frmAltaGranja::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    Ack = true;
    const bool alSalir = Tipo == QLatin1String("LostFocus");
    // the guide is the first line field checked: the header must hold first
    if (alSalir && Index == 20) {
        // Each inner call sets Ack to true again, so the loop must stop at the first refusal or
        // the next field would hide it.
        for (int i = 0; i <= 3; ++i) {
            LPVerifCampo(Tipo, i, Ack);
            if (!Ack) return;
        }
    }
    const QString texto = fTexto(Index).trimmed();
    // Shows the field with 3 or 2 decimals and puts 0 in an empty one; false means the text is not
    // a number.
    auto numero = [&](int decimales) {
        return fVerificaNumero(Index, decimales == 3 ? S("###,###,##0.000") : S("###,###,##0.00"), S("0"), Ack);
    };
    switch (Index) {
    case 0:
        if (texto.isEmpty()) {
            if (Tipo != QLatin1String("Carga")) pFalla(S("Código de Granja Incorrecta"), Ack);
            return;
        }
        {
            bool hay = false;
            fNombreMaestro(S("Granjas"), texto, hay);
            if (!hay) return pFalla(S("Código de Granja Incorrecta"), Ack);
            // The lot needs both the farm and the date, so it is proposed only when the date
            // already holds. The date is validated on a copy and the field keeps its text.
            QString fecha = fTexto(1).trimmed();
            bool valida = false;
            if (!fecha.isEmpty()) {
                pValidaFecha(fecha, valida);
                if (valida) pSiguienteSerieLote();
            }
        }
        return;
    case 1:
        if (!fVerificaFechaAlta(Ack)) return;
        // The date itself has been accepted by now, but without a farm no lot can be proposed, so
        // the field is refused.
        if (fTexto(0).trimmed().isEmpty()) return pFalla(S("Para Asignar el Lote necesita una Granja"), Ack);
        pSiguienteSerieLote();
        return;
    case 6:
    case 9:
        numero(Index == 6 ? 3 : 2);
        return;
    case 7:
    case 8:
        if (!numero(2)) return;
        {
            clsAvisos avisos;
            // The number of animals is read from the label, so its text must stay a plain integer:
            // toInt gives 0 for anything else.
            const double ajustado = fAjustaPesoMaximo(fNumero(6), LabelTotal->text().toInt(), avisos);
            pMuestraAvisos(avisos);
            // Price and amount are tied by the adjusted weight, and the one just typed fixes the
            // other: with 500 kg, a price of 2 gives an amount of 1000, and an amount of 1000
            // gives a price of 2. A weight of 0 leaves both as they are and avoids the division.
            if (ajustado != 0) {
                if (Index == 7) pPonNumero(8, fNumero(7) * ajustado, S("###,###,##0.000"));
                else pPonNumero(7, fNumero(8) / ajustado, S("###,###,##0.000"));
            }
            pPonNumero(21, ajustado, gSesion().formatoCantidad);
        }
        return;
    case 10:
        return pVerificaCrotal(Tipo, Ack);
    case 11: {
        Campo[11]->selectAll();
        if (texto.isEmpty()) return pFalla(S("La Fecha de Nacimiento es un campo Obligatorio"), Ack);
        // A typed date has at most 10 characters (dd/MM/yyyy). A reading has 8 digits, the sex
        // letter and the breed, so with a breed of two characters it has 11 and is split.
        QString fecha = texto;
        // a scanner's birth data (ddmmyyyy, sex letter, foreign breed) split as the cards do
        const bool lectura = texto.size() > 10 && texto.at(0).isDigit();
        if (lectura) {
            QString sexo, raza;
            bool correcto = true;
            pDesglosaFechaSexoRazaVentana(texto, fecha, sexo, raza, correcto);
            if (!correcto) {
                Ack = false;
                return;
            }
            // A letter other than M or F empties the sex, and the line is then not completed
            // below.
            pPonTexto(12, sexo == QLatin1String("M") ? S("MACHO") : sexo == QLatin1String("F") ? S("HEMBRA") : QString());
            pPonTexto(13, raza);
        }
        bool valida = false;
        pValidaFecha(fecha, valida);
        if (!valida) return pFalla(S("Formato de Fecha Invalido"), Ack);
        pPonTexto(11, fecha);
        pVerificaNacimiento(fTexto(22), Ack);
        if (!Ack) return;
        // Only a scanned reading can complete the line from this field; after a typed date the
        // user goes on to the next fields. With no breed in the reading nothing is added either.
        if (lectura && m_validacion && !fTexto(13).trimmed().isEmpty()) {
            if (fTexto(12).trimmed().isEmpty()) {
                pAviso(S("El Campo Sexo no puede estar vacío"));
            } else if (m_cambiando >= 0) {
                LPModificar();
            } else {
                pAnadeLineaAlta();  // (the focus goes back to the emptied ear tag)
            }
        }
        return;
    }
    case 18:
        if (texto.isEmpty()) return;
        // The dam may be left empty; when given, she must be in the census of the line's farm
        // (22), not merely in that of the header's farm.
        if (!fCrotalEnCensoDe(texto, fTexto(22))) return pFalla(S("CÓDIGO NO EXISTE"), Ack);
        if (!fCompruebaMadre(texto, fTexto(22))) Ack = false;
        return;
    case 19:
        pPonTexto(19, texto.toUpper());
        // This is the last field in the tab order, so leaving it closes the line. Other kinds of
        // check only put the code in capitals, or they would add a line the user has not finished.
        if (!alSalir) return;
        if (m_cambiando >= 0) LPModificar();
        else pAnadeLineaAlta();
        return;
    case 20:
        if (texto.isEmpty()) pFalla(S("Este campo no puede ser vacio"), Ack);
        return;
    case 22: {
        if (texto.isEmpty()) {
            pFalla(S("Este campo es Obligatorio"), Ack);
            // The farm is still refused, but the empty sex and breed are proposed from the line
            // added last, which is the first of the list. A line being changed keeps its own
            // values.
            if (m_cambiando < 0 && !m_lineas.isEmpty()) {
                if (fTexto(12).trimmed().isEmpty()) pPonTexto(12, m_lineas.first().Sexo);
                if (fTexto(13).trimmed().isEmpty()) pPonTexto(13, m_lineas.first().Raza);
            }
            return;
        }
        // The typed code is first turned into the holding's code and shown that way. The farm it
        // belongs to must then be the very text of the header's farm field.
        const QString codigo = fCodigoGranjaAlta(texto);
        if (!codigo.isEmpty()) pPonTexto(22, codigo);
        QString granja;
        if (codigo.isEmpty() || !fGranjaDeExplotacion(codigo, granja)) return pFalla(S("Explotacion Incorrecta"), Ack);
        if (granja != fTexto(0).trimmed()) pFalla(S("Explotación no pertenece a esta granja"), Ack);
        return;
    }
    default:
        // The result is not needed: a field that fVerificaComun does not know leaves Ack true and
        // so is accepted. The labels go in as cause (CampoLabel4), then origin (CampoLabel3).
        fVerificaComun(Index, CampoLabel4, CampoLabel3, Ack);
        return;
    }
}

// Checks the ear tag, fills what the reading tells and, when that is the whole line, adds it. The
// order matters: the tag is settled before it is looked up in the census, and the birth date is
// settled before the age is checked. The line being changed is left out of the search for repeated
// tags, or it would clash with itself. Ack comes back false after a line is added too, which makes
// pSalidaDeCampo return to the ear tag for the next animal.
void frmAltaGranja::pVerificaCrotal(const QString&, bool& Ack) {
    // 1
    pPonTexto(10, fTexto(10).toUpper());
    if (fTexto(10).trimmed().isEmpty()) return pFalla(S("Este campo no puede ser vacio"), Ack);
    // 2: already in this entry
    if (fRepetidaEnCompra(m_cambiando, Ack)) return;
    // 3: read again over the line fields
    QString lectura = fTexto(10).trimmed(), codigo = fTexto(10), fecha = fTexto(11), sexo, raza = fTexto(13), resto;
    // The reading starts from what the fields hold, except the sex, which starts empty: a sex
    // found in `sexo` afterwards comes from the reading.
    fLeeCrotalVentana(lectura, codigo, fecha, sexo, raza, false, resto);
    pPonTexto(10, codigo.trimmed());
    // 4: in the census of the line's farm
    if (fCrotalEnCensoDe(codigo, fTexto(22))) return pFalla(S("¡¡Error!!. Codigo ya Existe"), Ack);
    // 5
    if (m_cambiando < 0) {
        // Only a new line takes the date and breed of the reading; a line being changed keeps
        // those it has in the fields.
        pPonTexto(11, fecha);
        pPonTexto(13, raza);
    }
    // 6
    bool fechaMala = false;
    // A wrong date is emptied and remembered instead of returning at once, so the tag is still
    // tested below. The flag also holds back the second message, and the user sees one, not two.
    if (!fTexto(11).trimmed().isEmpty()) {
        QString f = fTexto(11).trimmed();
        bool valida = false;
        pValidaFecha(f, valida);
        if (valida) {
            pPonTexto(11, f);
        } else {
            pAviso(S("Formato de Fecha Invalido"));
            pPonTexto(11, QString());
            fechaMala = true;
        }
    }
    // 7
    const QString crotal = fTexto(10).trimmed();
    // A tag beginning with FR needs at least 12 characters: "FR12345678" has 10 and is refused.
    if (crotal.startsWith(QLatin1String("FR")) && crotal.size() < 12) {
        if (!fechaMala) pAviso(S("Crotal Incorrecto, compruebe el D.I.B. antes de continuar"));
        Ack = false;
        return;
    }
    if (fechaMala) {
        Ack = false;
        return;
    }
    // 8
    pPonTexto(15, crotal.right(4));
    // Any other sex code leaves the field as it was.
    if (sexo == QLatin1String("01")) pPonTexto(12, S("MACHO"));
    else if (sexo == QLatin1String("02") || sexo == QLatin1String("04")) pPonTexto(12, S("HEMBRA"));
    // what the reading itself gives decides whether the line is complete (a value carried over
    // from the line added last is only a proposal the user confirms or types over)
    const bool lecturaCompleta =
        !fTexto(11).trimmed().isEmpty() && !fTexto(12).trimmed().isEmpty() && !fTexto(13).trimmed().isEmpty();
    // 9
    if (!m_lineas.isEmpty() && fTexto(11).trimmed().isEmpty()) pPonTexto(11, m_lineas.first().FechaNac);
    // 10
    if (!fTexto(11).trimmed().isEmpty()) {
        // The date may by now be the one carried over from the line added last, so it is checked
        // like a typed one, against the limits of the line's farm.
        pVerificaNacimiento(fTexto(22), Ack);
        if (!Ack) return;
    }
    // 11: what the new line takes from the line added last
    if (!m_lineas.isEmpty() && !chkCambio->isChecked() && m_cambiando < 0) pCopiaLineaAnterior(crotal);
    // 12: line completion
    if (m_validacion && lecturaCompleta) {
        if (fTexto(12).trimmed().isEmpty()) {
            pAviso(S("El Campo Sexo no puede estar vacío"));
        } else if (fTexto(13).trimmed().isEmpty()) {
            pAviso(S("El Campo Raza no puede estar vacío"));
        } else if (SSCheckValidLin->isChecked()) {
            // a line being changed takes the fields back; it is not added a second time
            if (m_cambiando >= 0) LPModificar();
            else pAnadeLineaAlta();
            Ack = false;  // the focus stays on the (emptied) ear tag
        } else {
            Campo[11]->setFocus();
        }
    } else if (!m_lineas.isEmpty()) {
        // The reading did not complete the line, so the user goes on at the birth date, with the
        // text selected so that typing replaces a proposed date. For the first line of an entry
        // the focus just follows the tab order.
        Campo[11]->setFocus();
        Campo[11]->selectAll();
    }
}

// Adds the line held by the fields at the head of the list. Typing, scanning and the import all
// end here; the checks of the separate fields are the caller's part.
void frmAltaGranja::pAnadeLineaAlta() {
    // After a line is added its tag is empty, so a further call adds nothing.
    if (fTexto(10).trimmed().isEmpty()) return;
    QString mensaje;
    bool admitido = true;
    // The farm book is asked with the first letter, "H" for "HEMBRA". A sex not admitted gives a
    // notice, and the line goes on.
    pCompruebaSexoLibro(fTexto(12).trimmed().toUpper().left(1), admitido, mensaje);
    if (!admitido) pAviso(mensaje);
    tLineaAlta l = fLineaDeCampos();
    if (l.Sexo == QLatin1String("VACA")) l.Sexo = S("HEMBRA");
    // The gain is looked up with the sex as typed, so "VACA" is still passed here although the
    // line already keeps "HEMBRA". The call fills the line's daily gain and final weight and tells
    // whether the breed gave them.
    const bool hay = fGananciaRaza(fTexto(12), l.RazaTrabajo, l.Raza, l.Ganancia, l.PesoSalida);
    // The import never opens the weights prompt. When the user does not accept it, the fields stay
    // filled and no line is added.
    if (!fAnadeLinea(l, hay, optPesos0->isChecked() && !m_enImportacion)) return;
    pAjustaPeso();
    // The pen (14) and the control key (16) stay for the next animal, as do the guide, the farm,
    // the animal type and the working breed, which lie outside this range.
    for (int i = 10; i <= 19; ++i)
        if (i != 14 && i != 16) pPonTexto(i, QString());
    Campo[10]->setFocus();
}

// Run after the number of lines changes. The price per kilo is kept and the amount follows it:
// with an adjusted weight of 480 and a price of 2 the amount becomes 960. A weight of 0 leaves the
// amount but is shown as the adjusted weight.
void frmAltaGranja::pAjustaPeso() {
    clsAvisos avisos;
    const double ajustado = fAjustaPesoMaximo(fNumero(6), LabelTotal->text().toInt(), avisos);
    pMuestraAvisos(avisos);
    if (ajustado != 0) pPonNumero(8, fNumero(7) * ajustado, S("###,###,##0.000"));
    pPonNumero(21, ajustado, gSesion().formatoCantidad);
}

// Puts the fields back over the line being changed; the line keeps its place in the list.
void frmAltaGranja::LPModificar() {
    if (m_cambiando < 0 || m_cambiando >= m_lineas.size()) return;
    tLineaAlta l = fLineaDeCampos();
    // The gain, the final weight and the reader-file mark have no field here, so they are taken
    // from the old line. `antes` refers to the list itself and must be read before the line is
    // replaced.
    const tLineaAlta& antes = m_lineas[m_cambiando];
    l.Ganancia = antes.Ganancia;
    l.PesoSalida = antes.PesoSalida;
    l.Marca = antes.Marca;
    m_lineas[m_cambiando] = l;
    m_cambiando = -1;
    pRellenaGrid();
    // Unlike after an added line, the pen, control key, guide, farm, type and working breed are
    // emptied too, as they belonged to the changed line. Field 21 is the entry's adjusted weight
    // and stays.
    for (int i = 10; i <= 24; ++i)
        if (i != 21) pPonTexto(i, QString());
    Campo[10]->setFocus();
}

// Loads a line into the fields for changing. The line stays in the list until LPModificar replaces
// it.
void frmAltaGranja::pCambiaLinea(int posicion) {
    if (posicion < 0 || posicion >= m_lineas.size()) return;
    const tLineaAlta& l = m_lineas[posicion];
    const QString valores[] = {l.Codigo, l.FechaNac, l.Sexo, l.Raza, l.NumLote, l.NumAbre, l.ClavControl,
                               fNumeroGeneral(l.Edad), l.CodMadre, l.ExplotaOrigen};
    // The array follows the field numbers: its first value goes to field 10 and its tenth to field
    // 19.
    for (int i = 0; i < 10; ++i) pPonTexto(10 + i, valores[i]);
    pPonTexto(20, l.GuiaAlta);
    pPonTexto(22, l.IdExp);
    pPonTexto(23, l.TipoAnimal);
    pPonTexto(24, l.RazaTrabajo);
    m_cambiando = posicion;
    Campo[10]->setFocus();
}

// With one animal less the maximum weight may change, so the weight is adjusted again, but only if
// the user confirmed the removal.
void frmAltaGranja::pBorraLinea() {
    if (fBorraLinea()) pAjustaPeso();
}

void frmAltaGranja::pSiguienteSerieLote() {
    // A lot already there is kept. Both the farm's and the date's checks call this, so the
    // proposal comes whichever of the two is filled last.
    if (!fTexto(2).trimmed().isEmpty()) return;
    pPonTexto(2, fSiguienteSerieLote(fTexto(0), fTexto(1)));
}

// Checks, saves, prints and empties, in that order. A refused check or a failed save returns
// before the window is emptied, so the user can correct the entry and save again.
void frmAltaGranja::pGrabaAltas() {
    if (!fListoParaGrabar({0, 1, 2, 3, 6, 7})) return;
    const tCabeceraAlta c = fCabeceraDeCampos();
    if (!fGrabaAltasConProgreso(c, fLineasParaLibro(m_lineas, optOrdena1->isChecked()), m_machos + m_hembras, mGastos,
                                Progreso))
        return;
    // Printing comes before emptying, because pImprime still reads the guide, the cause's name and
    // the adjusted weight from the window.
    pImprime(c, m_lineas);
    pVacia();
}

void frmAltaGranja::pImprime(const tCabeceraAlta& c, const QVector<tLineaAlta>& lineas) {
    tImpresoAlta d;
    d.Guia = fTexto(20);
    d.NombreCausa = CampoLabel4->text();
    d.SerieLote = c.SerieLote;
    d.PesoReal = fNumero(21);
    pImprimeAltas(d, c, lineas);
}

void frmAltaGranja::pVacia() {
    for (int i : {0, 1, 2, 3, 4, 9, 12, 13, 14, 15, 21}) pPonTexto(i, QString());
    CampoLabel4->clear();
    // Without this a later change could be written over a line of the next entry.
    m_cambiando = -1;
    pVaciaLineas();
}

// Adds the rows of a workbook as if they were typed, asking for the file when no path is given.
// The fields are filled directly, so apart from the price their checks do not run. Lines already
// added stay when the import stops halfway.
void frmAltaGranja::pImportaExcelAltas(const QString& rutaDada) {
    QString ruta = rutaDada;
    if (ruta.isEmpty())
        ruta = QFileDialog::getOpenFileName(this, QString(), QString(), S("(*.xls;*.xlsx) (*.xls *.xlsx)"));
    if (ruta.isEmpty()) return;
    tCabeceraLibroAltas cab;
    QVector<tFilaLibroAltas> filas;
    QString motivo;
    if (!fLeeLibroAltas(ruta, cab, filas, motivo)) {
        fRespuesta(S("Ocurrió un error en la captura de ficheros"), S("Atención"), Icono::Aviso, Boton::Aceptar, motivo);
        return;
    }
    // A price or weight of 0 in the workbook counts as not given, and the number typed in the
    // window stays.
    if (cab.Precio != 0) pPonNumero(7, cab.Precio, gSesion().formatoPrecio);
    if (cab.PesoTotal != 0) pPonNumero(6, cab.PesoTotal, gSesion().formatoImporte);
    // The guide starts as the workbook's, or else the one in the window. A row with its own guide
    // changes it for the rows after it too.
    QString guia = cab.Guia.isEmpty() ? fTexto(20) : cab.Guia;
    optPesos1->setChecked(true);
    // Holds back the weights prompt while rows are added. Each way out of the loop must set it
    // back to false, or typed lines would lose the prompt as well.
    m_enImportacion = true;
    for (const tFilaLibroAltas& r : filas) {
        // An animal already in a census is not added. Answering yes goes on with the next row; any
        // other answer ends the loop, and the closing message still appears.
        if (fCrotalEnCenso(r.Codigo)) {
            if (fRespuesta(S("Nº de crotal ") + r.Codigo + S(" ya existe en la explotación") + QLatin1Char('\r') +
                               S("El Código no se incluirá"),
                           S("Atención"), Icono::Aviso, Boton::SiNo, S("¿Desa Continuar (S/N)")) != Boton::Si)
                break;
            continue;
        }
        const QString granja = fExplotacionPorCodigoOficial(r.CodigoOficial);
        if (granja.isEmpty()) {
            fRespuesta(fErrorExplotacionPorCodigoOficial(r.CodigoOficial), S("Atención"), Icono::Error, Boton::Aceptar, S("El proceso se omitirá"));
            m_enImportacion = false;
            return;
        }
        pPonTexto(10, r.Codigo);
        pPonTexto(22, granja);
        pPonTexto(11, r.FechaNac);
        pPonTexto(12, r.Sexo);
        bool ok = false;
        // Two different outcomes: `ok` false means the lookup itself failed and the import stops,
        // while an empty code means the breed name is unknown and the user is asked.
        QString raza = fCodigoRazaPorNombre(r.NombreRaza, ok);
        if (!ok) {
            fRespuesta(S("Este proceso se abortará"), S("ATENCIÓN"), Icono::Aviso, Boton::Aceptar);
            m_enImportacion = false;
            return;
        }
        if (raza.isEmpty()) {
            // an unknown breed name: the user gives an existing code, or ends the import
            QString propuesta = S("0000");
            while (true) {
                bool aceptado = false;
                const QString codigo = fPideCodigoRaza(r.NombreRaza, propuesta, aceptado);
                if (!aceptado) {
                    m_enImportacion = false;
                    return;
                }
                if (fExisteRaza(codigo)) {
                    raza = codigo.trimmed();
                    break;
                }
                fRespuesta(S("Código de raza no existe"), S("ATENCIÓN"), Icono::Error, Boton::Aceptar,
                           S("Introduzca uno nuevamente"));
                // The prompt opens again with the code just refused, so the user can correct it
                // instead of typing it anew.
                propuesta = codigo;
            }
        }
        pPonTexto(13, raza);
        if (!cab.TipoAnimal.isEmpty()) pPonTexto(23, cab.TipoAnimal);
        if (!cab.RazaTrabajo.isEmpty()) pPonTexto(24, cab.RazaTrabajo);
        if (!cab.Lote.isEmpty()) pPonTexto(14, cab.Lote);
        pPonTexto(15, r.Codigo.right(4).trimmed());
        pPonTexto(18, r.CodMadre);
        pPonTexto(19, r.ExplotaOrigen);
        if (!r.Guia.isEmpty()) guia = r.Guia;
        pPonTexto(20, guia);
        // The age comes from the entry date in the header, so that date must be filled before
        // importing.
        pPonTexto(17, fNumeroGeneral(fMesesEntre(fFecha(fTexto(1)), fFecha(r.FechaNac))));
        bool ack = true;
        // The price's check brings the amount up to date with the animals so far; adding the line
        // then does it again with the new animal counted.
        LPVerifCampo(S("LostFocus"), 7, ack);
        pAnadeLineaAlta();
    }
    m_enImportacion = false;
    fRespuesta(S("Proceso finalizado"), S("Atención"), Icono::Informacion, Boton::Aceptar,
               S("Proceso finalizado correctamente"));
}

// ---- task panel ----

void frmAltaGranja::pCreaPanel(QWidget* panelPesos) {
    TaskPanel->pBorra();
    TaskPanel->pColores(QColor(207, 225, 248), Qt::white, QColor(112, 135, 169));
    const char* iconos[] = {"applications_16", "MyDocsDropTarget(.mydocs)", "paste_16", "mdf_ndf_dbfiles", "Causas",
                            "Procedencias", "Razas", "comunes", "comunes", "Excel"};
    // The icons are numbered from 1: icono(10) takes the tenth name, "Excel".
    auto icono = [&](int n) { return fIconoRecurso(S(iconos[n - 1])); };
    const int g1 = TaskPanel->fAnadeGrupo(S("Opciones"), S("Opciones"));
    TaskPanel->fAnadeEnlace(g1, S("Verificación Mediante Ficheros M90"), icono(2));
    TaskPanel->fAnadeEnlace(g1, S("Imputación Gast. Entrada"), icono(9));
    TaskPanel->fAnadeEnlace(g1, S("Importar fichero Excel"), icono(10));
    // The order of these links must match the command list in pAccionPanel: "Razas" is the fourth
    // link and runs the fourth command.
    const int g2 = TaskPanel->fAnadeGrupo(S("Tablas Asociadas"), S("Tablas Asociadas"));
    const struct {
        const char* texto;
        int icono;
    } tablas[] = {{"Corrales", 4}, {"Causas", 5},           {"Procedencias", 6}, {"Razas", 7},
                  {"Razas de Trabajo", 4}, {"Tipo Animal", 4}, {"Gastos Entrada", 8}};
    for (const auto& t : tablas) TaskPanel->fAnadeEnlace(g2, S(t.texto), icono(t.icono));
    const int g3 = TaskPanel->fAnadeGrupo(S("Opciones de Pesada"), S("Opciones de Pesada"));
    TaskPanel->fAnadeControl(g3, panelPesos);
    // the weighing panel and its controls take the group's back colour
    QList<QWidget*> pintados = panelPesos->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    pintados << panelPesos;
    for (QWidget* w : pintados) {
        // A plain widget does not paint its palette's background unless this is on.
        w->setAutoFillBackground(true);
        QPalette pal = w->palette();
        pal.setColor(QPalette::Window, TaskPanel->fColorGrupo());
        w->setPalette(pal);
    }
    pHabilitaPanel();
}

// Enables the links whose work is done by a hook of another module, when that hook is set. Groups
// count from 0 here. The Excel import needs no hook and is left as it is.
void frmAltaGranja::pHabilitaPanel() {
    const clsEnganches& e = gEnganches();
    // the reader-file picker belongs to the data exchange: without it there is no check
    TaskPanel->pHabilitaEnlace(0, 1, static_cast<bool>(e.frmCompM90));
    TaskPanel->pHabilitaEnlace(0, 2, static_cast<bool>(e.fPreparaGastosEntrada));
    for (int i = 1; i <= 7; ++i) TaskPanel->pHabilitaEnlace(1, i, static_cast<bool>(e.pEjecutaOpcion));
}

void frmAltaGranja::pAccionPanel(int grupo, int item) {
    if (grupo == 1) {
        if (item == 1) pVerificacionM90();
        else if (item == 2) pImputacionGastos();
        else if (item == 3) pImportaExcelAltas();
    } else if (grupo == 2) {
        static const long comandos[] = {1057, 1059, 1060, 1056, 1254, 1255, 1169};
        // The hook is tested again at the click, and an item outside the seven links is ignored.
        if (item >= 1 && item <= 7 && gEnganches().pEjecutaOpcion) gEnganches().pEjecutaOpcion(comandos[item - 1]);
    }
}

// Gathers in mGastos the entry costs that the next save takes. Each early return comes before the
// costs are prepared, so those gathered earlier stay as they were.
void frmAltaGranja::pImputacionGastos() {
    if (m_lineas.isEmpty()) return;
    // 1: every farm of the lines has its file
    QStringList granjas;
    for (const tLineaAlta& l : m_lineas) granjas << l.IdExp;
    if (clsAvisos avisos; !fExistenBasesExplotacion(granjas, avisos)) {
        pMuestraAvisos(avisos);
        return;
    }
    // 2: the same cost concepts in every farm
    clsAvisos avisos;
    const bool mismos = fMismosGastosComunes(fGranjasDeLineas(m_lineas), avisos);
    pMuestraAvisos(avisos);
    if (!mismos) return;
    // 3-4
    const int clase = fClaseGastosEntrada(m_lineas, gConfiguracion().Explotacion);
    QVector<QPair<QString, QString>> animales;
    for (const tLineaAlta& l : m_lineas) animales.append({l.Codigo, fCodigoGranjaAlta(l.IdExp)});
    if (clase > 4) {
        if (fRespuesta(S("Tiene varias Explotaciones o una Explotación distinta a la Actual Seleccionada, Recuerde que "
                         "los Gastos Comunes se APLICARAN A TODAS ELLAS"),
                       S("Varias Explotaciones"), Icono::Informacion, Boton::SiNo, S("¿Desea Continuar?")) != Boton::Si)
            return;
        // the animals go to the grid by farm and ear tag
        std::stable_sort(animales.begin(), animales.end(), [](const auto& a, const auto& b) {
            // Compares farms first, then ear tags within a farm. In the lower classes the animals
            // keep the order of the list, newest first.
            return a.second != b.second ? a.second < b.second : a.first < b.first;
        });
    }
    // 5-6
    const tLineaAlta& primera = m_lineas.first();
    // The farm is that of the newest line. Its guide stands for the whole entry in classes 1 to 4,
    // and a fixed text replaces it above them. The first line exists because an empty list
    // returned at the start.
    fPreparaGastosEntrada(animales, fCodigoGranjaAlta(primera.IdExp), clase < 5 ? primera.GuiaAlta : S("Varias Guias"),
                          clase, mGastos, avisos);
    pMuestraAvisos(avisos);
}
