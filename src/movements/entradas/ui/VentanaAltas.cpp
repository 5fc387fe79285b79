/*
 * Common base of the entry windows: it lays out the fields, checks them, keeps the entered lines
 * and prepares their save and prints. A derived window describes itself through m_campos, which
 * gives the field index of each datum, negative for optional ones it lacks. Checked fields become
 * a line through fLineaDeCampos, fAnadeLinea puts it in m_lineas, and fListoParaGrabar repeats the
 * header checks before asking for confirmation. The lines, the two sex counts and m_orden describe
 * the same state, so whatever changes the list must also update the counts and refill the grid.
 */
#include "common/Avisos.h"
#include "framework/ui/DialogosNucleo.h"
#include "movements/entradas/ui/VentanaAltas.h"

#include <QCheckBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "book/ServiciosLibro.h"
#include "breeding/clsMadres.h"
#include "common/Enganches.h"
#include "common/Mensajes.h"
#include "common/NumeroGeneral.h"
#include "common/Rutinas.h"
#include "framework/RutinasForm.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/Formularios.h"
#include "framework/ui/CabezaVentana.h"
#include "framework/ui/LecturaCrotalVentana.h"
#include "herd/TramosAltBaja.h"
#include "movements/entradas/EntradaCompra.h"
#include "platform/ui/Medidas.h"
#include "reports/clsCrystal11.h"
#include "platform/ui/clsEtiquetaNombre.h"
#include "platform/ui/clsReportControl.h"
#include "platform/TextoFuente.h"
#include "reports/ui/SacaListado.h"

namespace {

void pAviso(const QString& mensaje, const QString& titulo = S("ERROR"), int icono = Icono::Error) {
    fMuestraMensaje(mensaje, titulo, icono, QString(), QString(), Boton::Aceptar);
}

// Text that does not fit this form, blank included, gives an invalid QDate and no error.
QDate fFecha(const QString& t) { return QDate::fromString(t.trimmed(), S("dd/MM/yyyy")); }

}  // namespace

void pTituloAltas(QVBoxLayout* fondo, QWidget* padre) {
    fTituloVentana(fondo, padre, S("Entrada Masiva de Animales"), S("Introduzca los Datos de la entrada"));
}

QVBoxLayout* fColumnaAltas(QHBoxLayout* raiz, QWidget* padre) {
    auto* fondo = new QVBoxLayout;
    raiz->addLayout(fondo, 1);
    pTituloAltas(fondo, padre);
    return fondo;
}

// The labels set the number of rows, so campos needs at least as many entries. Labels go in
// columna and fields in the next one.
void pRotulaCampos(QGridLayout* cab, QWidget* padre, const QVector<const char*>& rotulos,
                   const QVector<QLineEdit*>& campos, int columna) {
    for (int i = 0; i < rotulos.size(); ++i) {
        cab->addWidget(new QLabel(S(rotulos[i]), padre), i, columna);
        cab->addWidget(campos[i], i, columna + 1);
    }
}

void pCuentasAltas(QHBoxLayout* pie, QWidget* padre, const char* const rotulos[3], QLabel*& machos, QLabel*& hembras,
                   QLabel*& total) {
    machos = new QLabel(S("0"), padre);
    hembras = new QLabel(S("0"), padre);
    total = new QLabel(S("0"), padre);
    QLabel* cuentas[] = {machos, hembras, total};
    for (int i = 0; i < 3; ++i) {
        pie->addWidget(new QLabel(S(rotulos[i]), padre));
        pie->addWidget(cuentas[i]);
    }
}

QLabel* fNombreCabecera(QWidget* padre) {
    auto* l = new clsEtiquetaNombre(padre);
    // its share of the row whatever the name: a longer name ends in "…", the fields keep their width
    l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return l;
}

// The shares divide the spare width: one name column and two field columns split it 1:2:2.
void pRepartoCabecera(QGridLayout* cab, int nombres, const QVector<int>& campos) {
    cab->setColumnStretch(nombres, 1);
    for (int c : campos) cab->setColumnStretch(c, 2);
}

void pCabeceraGuiaAlta(QGridLayout* cab, QWidget* padre, const QVector<QLineEdit*>& campos, QLabel*& causa,
                       QLabel*& procedencia) {
    pRotulaCampos(cab, padre,
                  {"Nº. Docum. Sanitario....:", "Fecha de Alta...............:", "Causa...........................:",
                   "Procedencia.................:", "Observaciones..............:"},
                  campos.mid(0, 5), 0);
    causa = fNombreCabecera(padre);
    procedencia = fNombreCabecera(padre);
    // Rows 2 and 3 are those of the cause and origin fields in the label list above, so a change
    // in the order of the labels must be repeated here.
    cab->addWidget(causa, 2, 2);
    cab->addWidget(procedencia, 3, 2);
}

clsVentanaAltas::clsVentanaAltas(const QString& nombre, const tCamposAlta& campos, QWidget* parent)
    : clsVentanaDatos(nombre, parent), m_campos(campos) {
    setWindowTitle(S("Entrada por Compras."));
    pCreaBarras({0, 2, 7}, false);
    // Runs up to and including ultimo, since the indexes in m_campos are used directly as
    // positions in Campo.
    for (int i = 0; i <= m_campos.ultimo; ++i) fAnadeCampo();
}

void clsVentanaAltas::pCarga() {
    m_machos = m_hembras = 0;
    pRellenaGrid();
}

// A false result covers both a field with no table in the list and a lookup that itself reported
// false.
bool clsVentanaAltas::fAyudaDeTabla(const QVector<tAyudaAlta>& ayudas, int Index) {
    for (const tAyudaAlta& a : ayudas)
        if (a.campo == Index) {
            return fPonAyuda(*this, S(a.tabla), S(a.tabla), 2);
        }
    return false;
}

// Where the window has a multi-line Observa, it takes the place of the Campo with that index. Code
// that may meet that index has to go through fTexto and pPonTexto, or it would read and write the
// wrong widget.
QString clsVentanaAltas::fTexto(int i) const {
    if (Observa && i == m_campos.Observa) return Observa->toPlainText();
    return Campo[i]->text();
}

void clsVentanaAltas::pPonTexto(int i, const QString& t) {
    if (Observa && i == m_campos.Observa) Observa->setPlainText(t);
    else Campo[i]->setText(t);
}

double clsVentanaAltas::fNumero(int i) const { return m_numeros.fNumero(i, fTexto(i)); }
void clsVentanaAltas::pPonNumero(int i, double v, const QString& formato) { m_numeros.pPon(i, Campo[i], v, formato); }

// Each entry takes two grid rows, the label in fila and its field in fila + 1, so the next band of
// fields starts at fila + 2. Codigo, CodMadre, ExplotaOrigen, Sexo and Edad are used without a
// test for a negative index, so every window must supply them.
void clsVentanaAltas::pCamposLinea(QVBoxLayout* fondo, const QVector<tRotuloCampo>& rotulos) {
    auto* lin = new QGridLayout;
    for (const tRotuloCampo& r : rotulos) {
        lin->addWidget(new QLabel(S(r.rotulo), Fondo), r.fila, r.columna, 1, r.columnas);
        lin->addWidget(Campo[r.campo], r.fila + 1, r.columna, 1, r.columnas);
    }
    // the animal's and the dam's ear tags and the farm of origin show whole, and so do the
    // birth date, the sex, the age and the codes of the masters, however narrow the window
    for (int i : {m_campos.Codigo, m_campos.CodMadre, m_campos.ExplotaOrigen}) pAnchoCrotal(Campo[i]);
    // The sample texts only set widths. Fields listed here may be absent from a window, hence the
    // test for a negative index in the loop below.
    const struct {
        int campo;
        const char* muestra;
    } cortos[] = {{m_campos.FechaNac, "00/00/0000"}, {m_campos.Sexo, "HEMBRA"},     {m_campos.Raza, "HHHH"},
                  {m_campos.NumLote, "HHHH"},        {m_campos.NumAbre, "000000"},  {m_campos.ClavControl, "HHHH"},
                  {m_campos.Edad, "000"},            {m_campos.IdExp, "00"},        {m_campos.TipoAnimal, "HHHH"},
                  {m_campos.RazaTrabajo, "HHHH"}};
    for (const auto& c : cortos)
        if (c.campo >= 0) pAnchoMuestra(Campo[c.campo], S(c.muestra));
    Campo[m_campos.Sexo]->setToolTip(S("M=Macho / H=Hembra"));
    // The age is worked out from the entry and birth dates in fEdadYLimites, so a typed value
    // would be overwritten.
    Campo[m_campos.Edad]->setReadOnly(true);
    fondo->addLayout(lin);
    Label3 = new QLabel(Fondo);
    fondo->addWidget(Label3);
}

// Needs at least one field, because the last one is taken without a test. An order of {1, 3, 2}
// links 1 to 3, 3 to 2 and 2 to ElUltimo.
void clsVentanaAltas::pOrdenTab(const QVector<int>& orden) {
    pCierraCampos();
    for (int i = 0; i + 1 < orden.size(); ++i) setTabOrder(Campo[orden[i]], Campo[orden[i + 1]]);
    setTabOrder(Campo[orden.last()], ElUltimo);
}

// The row comes back empty: the check box is created with Fondo as its parent but is not put into
// the layout, so placing it is left to the caller.
QHBoxLayout* clsVentanaAltas::fFilaOpciones() {
    auto* opciones = new QHBoxLayout;
    SSCheckValidLin = new QCheckBox(S("Validación de Líneas"), Fondo);
    SSCheckValidLin->setChecked(true);
    return opciones;
}

// anchos needs a width for each column. The reader mark has to be the last column, because
// pLlenaGridAltas blanks the last text of each row and the picture is registered for that same
// position.
void clsVentanaAltas::pCreaGrid(const QVector<const char*>& columnas, const QVector<int>& anchos) {
    Grid = fNombrado<clsReportControl>("Grid", Fondo);
    for (int i = 0; i < columnas.size(); ++i) Grid->fAnadeColumna(S(columnas[i]), anchos[i] * 15);
    pMarcaLectorAltas(Grid, int(columnas.size()) - 1);
}

void clsVentanaAltas::pCreaPie(QVBoxLayout* fondo, const char* const rotulos[3], const QList<QWidget*>& otros) {
    auto* pie = new QHBoxLayout;
    pCuentasAltas(pie, Fondo, rotulos, LabelMachos, LabelHembras, LabelTotal);
    BotonDesel = fNombrado<QPushButton>("BotonDesel", S("Borrar"), Fondo);
    // Disabled while there are no lines; fAnadeLinea enables it, and fBorraLinea and pVaciaLineas
    // disable it again when the list becomes empty.
    BotonDesel->setEnabled(false);
    pie->addWidget(BotonDesel);
    for (QWidget* w : otros) pie->addWidget(w);
    Progreso = new QProgressBar(Fondo);
    pie->addWidget(Progreso, 1);
    fondo->addLayout(pie);
}

// The checks report failure by setting Ack to false and leave it alone when they pass, so the
// caller has to set it to true beforehand, as fListoParaGrabar does.
void clsVentanaAltas::pFalla(const QString& mensaje, bool& Ack) {
    pAviso(mensaje);
    Ack = false;
}

void clsVentanaAltas::pCuentas() {
    LabelMachos->setText(QString::number(m_machos));
    LabelHembras->setText(QString::number(m_hembras));
    LabelTotal->setText(QString::number(m_machos + m_hembras));
}

// The grid shows the lines in the chosen order; the list keeps its own. The last column holds
// the mark of the reader-file check.
void clsVentanaAltas::pRellenaGrid() {
    // A window without optOrdena1 is shown by ear tag. m_orden is replaced on every fill because
    // fLineaActual uses it to turn a grid row into a place in m_lineas.
    m_orden = pLlenaGridAltas(Grid, m_lineas, optOrdena1 && optOrdena1->isChecked(), m_campos.celdas);
}

// With the list holding B and then A, sorting by ear tag gives m_orden {1, 0}, so selecting row 0
// returns 1, the place of A. No usable row gives -1.
int clsVentanaAltas::fLineaActual() const {
    const int fila = Grid->fFilaActual();
    return fila >= 0 && fila < m_orden.size() ? m_orden[fila] : -1;
}

// An empty code fails only when obligatorio is set; a code that is not found fails in either case.
// The label is rewritten each time, so a failed or empty code also removes the name left by the
// previous one.
void clsVentanaAltas::pVerificaMaestro(const char* tabla, const QString& texto, QLabel* etiqueta, const char* mensaje,
                                       bool obligatorio, bool& Ack) {
    bool hay = false;
    const QString nombre = texto.isEmpty() ? QString() : fNombreMaestro(S(tabla), texto, hay);
    if (etiqueta) etiqueta->setText(hay ? nombre.left(29).toUpper() : QString());
    if (!hay && (obligatorio || !texto.isEmpty())) pFalla(S(mensaje), Ack);
}

// Empty text counts as zero, shown with formatoVacio, and passes. The result says whether the
// field now holds a number, and Ack is lowered only when it does not.
bool clsVentanaAltas::fVerificaNumero(int i, const QString& formato, const QString& formatoVacio, bool& Ack) {
    const QString texto = fTexto(i).trimmed();
    if (texto.isEmpty()) {
        pPonNumero(i, 0, formatoVacio);
        return true;
    }
    if (!m_numeros.fEsNumero(i, texto)) {
        pFalla(S("Este dato debe ser numérico"), Ack);
        return false;
    }
    // The value comes from fNumero and not from the visible digits, so checking an unedited field
    // again does not round it: 1234.567 shown with two decimals remains 1234.567.
    pPonNumero(i, fNumero(i), formato);
    return true;
}

// A blank date becomes today's. The accepted date is written back to the field because the
// birth-date and age calculations read it from there.
bool clsVentanaAltas::fVerificaFechaAlta(bool& Ack) {
    QString fecha = fTexto(m_campos.FechaAlt).trimmed();
    if (fecha.isEmpty()) {
        fecha = QDate::currentDate().toString(S("dd/MM/yyyy"));
    } else {
        bool valida = false;
        pValidaFecha(fecha, valida);
        if (!valida) {
            pFalla(S("Formato de Fecha Invalido"), Ack);
            return false;
        }
    }
    pPonTexto(m_campos.FechaAlt, fecha);
    return true;
}

void clsVentanaAltas::pVerificaNacimiento(const QString& granja, bool& Ack) {
    // Compared as dates, since as text 02/01/2024 would come before 15/12/2023. Birth on the day
    // of entry is accepted.
    if (fFecha(fTexto(m_campos.FechaNac)) > fFecha(fTexto(m_campos.FechaAlt))) {
        pAviso(S("Fecha de nacimiento superior a fecha de alta"), S("ATENCIÓN"), Icono::Aviso);
        Ack = false;
        return;
    }
    if (!fEdadYLimites(granja)) Ack = false;
}

// M and H are expanded to the full word, which is what fAnadeLinea compares when it counts the
// animal. The field is rewritten before the test, so a rejected text also shows in capitals. The
// register-book check comes last and receives only the initial.
void clsVentanaAltas::pVerificaSexo(bool& Ack) {
    QString sexo = fTexto(m_campos.Sexo).trimmed().toUpper();
    if (sexo == QLatin1String("M")) sexo = S("MACHO");
    if (sexo == QLatin1String("H")) sexo = S("HEMBRA");
    pPonTexto(m_campos.Sexo, sexo);
    if (sexo != QLatin1String("MACHO") && sexo != QLatin1String("HEMBRA")) return pFalla(S("Sexo Incorrecto"), Ack);
    QString mensaje;
    bool admitido = true;
    pCompruebaSexoLibro(sexo.left(1), admitido, mensaje);
    if (!admitido) pFalla(mensaje, Ack);
}

// The result tells whether the field is one of those handled here, not whether it passed; a failed
// check still returns true and lowers Ack. On false the derived window has to check the field
// itself. Absent data have negative indexes and so never match a real field.
bool clsVentanaAltas::fVerificaComun(int Index, QLabel* causa, QLabel* procedencia, bool& Ack) {
    const QString texto = fTexto(Index).trimmed();
    if (Index == m_campos.CausaAlt) pVerificaMaestro("Causas", texto, causa, "Código de Causa Incorrecta", true, Ack);
    else if (Index == m_campos.Procedencia)
        pVerificaMaestro("Procedencias", texto, procedencia, "Código de Procedencia Incorrecta", true, Ack);
    else if (Index == m_campos.Sexo) pVerificaSexo(Ack);
    else if (Index == m_campos.Raza)
        pVerificaMaestro("Razas", texto, Label3, "Código de Raza Incorrecta", m_campos.razaObligatoria, Ack);
    else if (Index == m_campos.NumLote) pVerificaMaestro("Lotes", texto, Label3, m_campos.loteIncorrecto, false, Ack);
    else if (Index == m_campos.NumAbre) {
        // An empty short number takes the last four characters of the ear tag: ES001234567890
        // gives 7890. A number already typed is kept.
        if (texto.isEmpty()) pPonTexto(Index, fTexto(m_campos.Codigo).trimmed().right(4));
    } else if (Index == m_campos.ClavControl)
        pVerificaMaestro("Claves", texto, Label3, "Código de Clave de Control Incorrecta", false, Ack);
    else if (Index == m_campos.TipoAnimal)
        pVerificaMaestro("TipoAnimal", texto, Label3, "Tipo de Animal Incorrecta", false, Ack);
    else if (Index == m_campos.RazaTrabajo)
        pVerificaMaestro("RazaTra", texto, Label3, "Código de Raza de Trabajo Incorrecta", false, Ack);
    else
        return false;
    return true;
}

// Only button 2 returns true, which leaves its action to the derived window; closing and the
// standard button 7 are dealt with here.
bool clsVentanaAltas::fBotonAltas(int Index) {
    if (Index == 0) fMarco()->close();
    else if (Index == 7) pBotonEstandar(this, nullptr, 7, m_campos.ultimo);
    return Index == 2;
}

bool clsVentanaAltas::fCompruebaMadre(const QString& codigo, const QString& granja) {
    clsMadres madre;
    madre.mCodMadre = codigo;
    madre.mFecAlta = fTexto(m_campos.FechaAlt).trimmed();
    madre.mIdExp = granja.trimmed();
    const bool ok = madre.fCompruebaMadre(fPreguntasDialogo());
    // Shown whatever the outcome, so messages collected during an accepted check also reach the
    // user.
    pMuestraErrores(madre.pSueltaErrores());
    return ok;
}

// The age is written to its field before the limits are examined, so it stays up to date even when
// the question is skipped or the user declines.
bool clsVentanaAltas::fEdadYLimites(const QString& granja) {
    const double edad = fMesesEntre(fFecha(fTexto(m_campos.FechaAlt)), fFecha(fTexto(m_campos.FechaNac)));
    pPonTexto(m_campos.Edad, fNumeroGeneral(edad));
    // the ear-tag and the birth-date checks both reach here for the same line
    const QString clave = fTexto(m_campos.Codigo).trimmed().toUpper() + QLatin1Char('|') +
                          fTexto(m_campos.FechaNac).trimmed() + QLatin1Char('|') + granja.trimmed() +
                          QLatin1Char('|') + fTexto(m_campos.FechaAlt).trimmed();
    // With edadUnaVez, an accepted answer holds while ear tag, birth date, farm and entry date all
    // stay the same; a change in one of them alters the key and the limits are checked again. A
    // refusal empties the stored key, so the next check of the same line asks once more.
    if (m_campos.edadUnaVez && clave == m_edadAceptada) return true;
    const bool seguir = fConfirmaLimitesAlta(granja, edad, fPreguntasDialogo());
    if (!seguir) Campo[m_campos.Codigo]->setFocus();
    if (m_campos.edadUnaVez) m_edadAceptada = seguir ? clave : QString();
    return seguir;
}

// The comparison uses the code that fLeeCrotalVentana takes out of the text, not the raw text, and
// ignores case and outer spaces. exceptuada is a place in m_lineas to leave out, such as the line
// being corrected; a negative value compares them all. If no code is read, the line is not taken
// as repeated.
bool clsVentanaAltas::fRepetidaEnCompra(int exceptuada, bool& Ack) {
    QString lectura = fTexto(m_campos.Codigo).trimmed(), codigo, fecha, sexo, raza, resto;
    fLeeCrotalVentana(lectura, codigo, fecha, sexo, raza, false, resto);
    const QString leido = codigo.trimmed().toUpper();
    if (leido.isEmpty()) return false;
    for (int i = 0; i < m_lineas.size(); ++i)
        if (i != exceptuada && m_lineas[i].Codigo.trimmed().toUpper() == leido) {
            pFalla(S("¡¡Codigo ya Introducido en la compra!!.") + QLatin1Char('\r') + S(m_campos.otro), Ack);
            return true;
        }
    return false;
}

// Needs at least one line. The first of the list is the latest entered, because fAnadeLinea puts
// new lines at the front. Sex and breed are copied only into empty fields, while the data in the
// table below replace whatever is there. The short number is the exception: it comes from the new
// ear tag, not from the previous line.
void clsVentanaAltas::pCopiaLineaAnterior(const QString& crotal) {
    const tLineaAlta& u = m_lineas.first();
    if (fTexto(m_campos.Sexo).trimmed().isEmpty()) pPonTexto(m_campos.Sexo, u.Sexo);
    if (fTexto(m_campos.Raza).trimmed().isEmpty()) pPonTexto(m_campos.Raza, u.Raza);
    const QPair<int, QString> siempre[] = {{m_campos.NumLote, u.NumLote},         {m_campos.ClavControl, u.ClavControl},
                                           {m_campos.ExplotaOrigen, u.ExplotaOrigen}, {m_campos.IdExp, u.IdExp},
                                           {m_campos.GuiaAlta, u.GuiaAlta},       {m_campos.TipoAnimal, u.TipoAnimal},
                                           {m_campos.RazaTrabajo, u.RazaTrabajo}, {m_campos.NumAbre, crotal.right(4)}};
    for (const auto& c : siempre)
        if (c.first >= 0) pPonTexto(c.first, c.second);
}

QString clsVentanaAltas::fTextoLimpio(int campo) const { return campo < 0 ? QString() : fTexto(campo).trimmed(); }

tCabeceraAlta clsVentanaAltas::fCabeceraDeCampos() const {
    tCabeceraAlta c;
    // Each pair ties a member of the header to the index of its field, so another text datum needs
    // only one more pair. A negative index leaves the member empty.
    const QPair<QString tCabeceraAlta::*, int> textos[] = {
        {&tCabeceraAlta::Granja, m_campos.Granja},       {&tCabeceraAlta::FechaAlt, m_campos.FechaAlt},
        {&tCabeceraAlta::SerieLote, m_campos.SerieLote}, {&tCabeceraAlta::Procedencia, m_campos.Procedencia},
        {&tCabeceraAlta::CausaAlt, m_campos.CausaAlt}};
    for (const auto& t : textos) c.*t.first = fTextoLimpio(t.second);
    c.Observa = fTexto(m_campos.Observa);
    const QPair<double tCabeceraAlta::*, int> numeros[] = {{&tCabeceraAlta::PesoTotal, m_campos.PesoTotal},
                                                           {&tCabeceraAlta::Importe, m_campos.Importe},
                                                           {&tCabeceraAlta::Transporte, m_campos.Transporte}};
    // Read through fNumero to keep the decimals that the field's format hides; a field the window
    // lacks counts as 0.
    for (const auto& n : numeros) c.*n.first = n.second < 0 ? 0.0 : fNumero(n.second);
    c.Definitiva = chkHistor->isChecked();
    c.PrimeraPesada = chkPesada->isChecked();
    return c;
}

// Fills only what comes from the fields shown here; PesoSalida, Ganancia and Marca keep the values
// of a new tLineaAlta, so a window that uses the weights must set them before calling fAnadeLinea.
tLineaAlta clsVentanaAltas::fLineaDeCampos() const {
    tLineaAlta l;
    const QPair<QString tLineaAlta::*, int> textos[] = {
        {&tLineaAlta::Codigo, m_campos.Codigo},           {&tLineaAlta::FechaNac, m_campos.FechaNac},
        {&tLineaAlta::Sexo, m_campos.Sexo},               {&tLineaAlta::Raza, m_campos.Raza},
        {&tLineaAlta::NumLote, m_campos.NumLote},         {&tLineaAlta::NumAbre, m_campos.NumAbre},
        {&tLineaAlta::ClavControl, m_campos.ClavControl}, {&tLineaAlta::CodMadre, m_campos.CodMadre},
        {&tLineaAlta::ExplotaOrigen, m_campos.ExplotaOrigen}, {&tLineaAlta::GuiaAlta, m_campos.GuiaAlta},
        {&tLineaAlta::IdExp, m_campos.IdExp},             {&tLineaAlta::TipoAnimal, m_campos.TipoAnimal},
        {&tLineaAlta::RazaTrabajo, m_campos.RazaTrabajo}};
    for (const auto& t : textos) l.*t.first = fTextoLimpio(t.second);
    l.Sexo = l.Sexo.toUpper();
    l.Edad = fValorNumero(fTexto(m_campos.Edad));
    return l;
}

// The line is taken by value, so changes made to it here do not reach the caller's copy. False
// means the weights were refused, and then neither the list nor the counts have been touched.
bool clsVentanaAltas::fAnadeLinea(tLineaAlta l, bool hayGanancia, bool preguntaPesos) {
    if (hayGanancia && preguntaPesos) {
        bool aceptado = true;
        // When no handler is installed, aceptado stays true and the line goes in with the weights
        // it brought.
        if (gEnganches().pCapMasivaPesos) gEnganches().pCapMasivaPesos(l.PesoSalida, l.Ganancia, aceptado);
        if (!aceptado) {
            Campo[m_campos.ExplotaOrigen]->setFocus();
            return false;
        }
    }
    // Adding at the front moves every other line one place, so m_orden is out of date until
    // pRellenaGrid runs below.
    m_lineas.prepend(l);
    // Whatever is not exactly MACHO counts as female, so the sex must have been checked and
    // expanded before this point.
    if (l.Sexo == QLatin1String("MACHO")) ++m_machos;
    else ++m_hembras;
    pCuentas();
    pRellenaGrid();
    BotonDesel->setEnabled(true);
    return true;
}

bool clsVentanaAltas::fBorraLinea() {
    // The selected row is translated through m_orden, since the grid may be sorted differently
    // from the list.
    const int posicion = fLineaActual();
    if (posicion < 0 || posicion >= m_lineas.size()) return false;
    const QString codigo = m_lineas[posicion].Codigo;
    if (fMuestraMensaje(S("Desea realmente anular codigo ") + codigo, S("ATENCIÓN"), Icono::Aviso, QString(), QString(),
                        Boton::SiNo) != Boton::Si)
        return false;
    (m_lineas[posicion].Sexo == QLatin1String("MACHO") ? m_machos : m_hembras)--;
    // the first line of the list with that ear tag
    for (int i = 0; i < m_lineas.size(); ++i)
        if (m_lineas[i].Codigo == codigo) {
            m_lineas.removeAt(i);
            break;
        }
    pCuentas();
    pRellenaGrid();
    BotonDesel->setEnabled(!m_lineas.isEmpty());
    return true;
}

// Does nothing without animals or without the comparison window installed. The ear tags are first
// gathered into mLector, which that window receives; a file name coming back from it starts the
// check, and an empty one ends the process without changes.
void clsVentanaAltas::pVerificacionM90() {
    if (m_machos + m_hembras == 0 || !gEnganches().frmCompM90) return;
    QStringList crotales;
    for (const tLineaAlta& l : m_lineas) crotales << l.Codigo;
    clsAvisos avisos;
    const bool coleccion = fColeccionLector(crotales, mLector, avisos);
    pMuestraAvisos(avisos);
    if (!coleccion) return;
    QString fichero;
    gEnganches().frmCompM90(mLector, fichero);
    if (!fichero.isEmpty()) pCompruebaFicheroM90(fichero);
}

bool clsVentanaAltas::pCompruebaFicheroM90(const QString& fichero) {
    // the entry's reference: its guide, or the guide of its first line
    const QString guia = m_campos.GuiaCabecera >= 0 ? fTexto(m_campos.GuiaCabecera).trimmed()
                         : m_lineas.isEmpty()       ? QString()
                                                    : m_lineas.first().GuiaAlta.trimmed();
    // Built in list order, not in the order shown, so the row numbers that come back in noLeidas
    // can be used directly as places in m_lineas.
    QVector<QStringList> celdas;
    for (const tLineaAlta& l : m_lineas) celdas << m_campos.celdas(l);
    auto impresora = [this]() -> QPagedPaintDevice* {
        if (fImpresoraLector) return fImpresoraLector();
        // The printer is kept in a member because the lambda returns a bare pointer, which must
        // remain valid after the lambda ends.
        m_impresora = std::make_unique<QPrinter>();
        return m_impresora.get();
    };
    // The width is taken from an empty line, so celdas must accept one and return the same number
    // of cells as for a full line. With 12 cells the mark is column 11.
    const int marca = int(m_campos.celdas(tLineaAlta()).size()) - 1;
    QVector<int> noLeidas;
    clsAvisos avisos;
    // The leading :: is needed: this method has the same name, and without it the call would be
    // looked up in the class.
    const bool ok = ::pCompruebaFicheroM90(fichero, celdas, tColumnasLector{0, marca}, guia, mListadoLector, impresora,
                                           noLeidas, avisos);
    pMuestraAvisos(avisos);
    for (int i : noLeidas) m_lineas[i].Marca = S("VERIFM90");
    pRellenaGrid();
    return ok;
}

bool clsVentanaAltas::fListoParaGrabar(const QVector<int>& cabecera) {
    bool ack = true;
    for (int i : cabecera) {
        // The call is virtual, so the header is checked again with the derived window's own rules,
        // even for fields the user never entered. The first failure stops the save.
        LPVerifCampo(QString(), i, ack);
        if (!ack) return false;
    }
    pRellenaGrid();
    // An empty list, or a first line without an ear tag, ends here without a message, before the
    // confirmations.
    if (m_lineas.isEmpty() || m_lineas.first().Codigo.trimmed().isEmpty()) return false;
    return fConfirmaGrabarAltas(int(m_lineas.size()));
}

// Must run before pVaciaLineas, because the counts and the name of the origin are read from the
// window and are erased there. d arrives with the data that only the derived window knows, such as
// Guia.
void clsVentanaAltas::pImprimeAltas(tImpresoAlta d, const tCabeceraAlta& c, const QVector<tLineaAlta>& lineas) {
    d.Machos = QString::number(m_machos);
    d.Hembras = QString::number(m_hembras);
    d.FechaAlt = c.FechaAlt;
    d.Observa = c.Observa;
    d.NombreProcedencia = CampoLabel3->text();
    // the listing when the user wants it; the work table filled for it or for the purchase document
    const bool documento = chkDocCompra->isChecked();
    const bool listado = fMuestraMensaje(S("¿Desea ver listado de altas?"), S("ATENCIÓN"), Icono::Aviso, QString(),
                                         QString(), Boton::SiNo) == Boton::Si;
    if (!documento && !listado) return;
    clsErrorBD error;
    // One fill of the work table serves both prints. A negative result means failure: the error is
    // shown, the listing is skipped and the total is held at 0 so that it is not printed as a
    // negative number.
    const int escritos = fLlenaLinGanTemp1(lineas, d.Guia, d.FechaAlt, error);
    if (escritos < 0) pMensajeErrorBD(error, S("Listado de Altas"));
    d.Total = qMax(0, escritos);
    if (listado && escritos >= 0) {
        clsCrystal11 informe;
        fSacaListado([&](QString& error) { return fImprimeListadoAltas(informe, d, error); });
    }
    if (documento) {
        clsCrystal11 informe;
        fSacaListado([&](QString& error) { return fImprimeDocumentoCompra(informe, d, error); });
    }
}

// Prepares the window for another entry. The header's text fields are not touched here, only the
// name shown beside the origin.
void clsVentanaAltas::pVaciaLineas() {
    m_machos = m_hembras = 0;
    pCuentas();
    // The list has to be emptied before the refill, which draws the grid and rebuilds m_orden from
    // it.
    m_lineas.clear();
    pRellenaGrid();
    BotonDesel->setEnabled(false);
    optPesos0->setChecked(true);
    Label3->clear();
    CampoLabel3->clear();
    // The common costs belong to the entry just finished; left in place, they would be carried
    // into the next one.
    mGastos.pVacia();
}
