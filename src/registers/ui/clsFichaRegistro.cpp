/*
 * Runs a form that edits one line of a register table, from building the fields to saving them.
 * The constructor creates the fields, fCampoEn ties each to a column and a place in the grid, and
 * pMonta puts the headings and buttons around them. pCarga opens the line of ElCodigo into
 * m_registros, which LPCargaDatos shows and pGuarda consults for the column types. A save runs the
 * checks of every field, converts the texts, hands them to fGuardaFila and closes the window, and
 * the closing emits sCerrada.
 */
#include "registers/ui/clsFichaRegistro.h"

#include <algorithm>

#include <QCloseEvent>
#include <QDate>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "common/DBAccess.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "framework/RutinasForm.h"
#include "framework/ui/Formularios.h"
#include "masters/Comprobaciones.h"
#include "masters/ui/PiezasFicha.h"
#include "platform/clsConexionBD.h"
#include "platform/clsTablaBD.h"
#include "registers/RegistroFertilizacion.h"
#include "registers/RegistrosCampo.h"
#include "platform/TextoFuente.h"

namespace {
// the characters a field shows whole at least: a quantity as "9.999.999,000"
constexpr int kLetrasVisibles = 13;
}  // namespace

clsDefRegistro fDefRegistro(const QString& ventana, const QString& caption, const QString& titulo,
                            const QString& comentario, const QString& tabla, long ancho, long alto, int ultimo,
                            const QList<int>& clave, const QList<int>& botones) {
    // The values go in by position, so their order must follow the members of clsDefRegistro. The
    // second titulo fills contexto, the heading of the database error messages.
    return {ventana, caption, titulo, comentario, tabla, titulo, ancho, alto, ultimo, clave, botones};
}

clsFichaRegistro::clsFichaRegistro(const clsDefRegistro& def, QWidget* parent)
    : clsVentanaDatos(def.ventana, parent), m_def(def) {
    setWindowTitle(def.caption);
    // ultimo is the last index, not a count: with ultimo 4 five fields are made, 0 to 4.
    for (int i = 0; i <= def.ultimo; ++i) fAnadeCampo();
}

clsFichaRegistro::~clsFichaRegistro() {
    // m_registros is still null when pCarga never ran or could not open the table.
    if (m_registros) m_registros->pCierra();
}

QLineEdit* clsFichaRegistro::fCampoEn(QGridLayout* g, int fila, int columna, const QString& columnaTabla,
                                      const QString& etiqueta, int max) {
    // The labels already made give the field's number, so the order of the calls decides which
    // field is placed: the third call takes Campo[2]. A call beyond the last field adds nothing
    // and returns nullptr.
    const int i = static_cast<int>(Label.size());
    QLineEdit* c = Campo.value(i, nullptr);
    if (!c) return nullptr;
    pPonDataField(i, columnaTabla);
    if (max > 0) c->setMaxLength(max);
    // wide enough to show what it takes (a date, an order, a code, a quantity with its
    // thousands and decimals), whatever room a name beside it asks for
    const int letras = max > 0 ? std::min(max, kLetrasVisibles) : kLetrasVisibles;
    // With max 10 the width is that of ten zeros plus 12 pixels; with max 50, or no limit, it is
    // that of thirteen.
    c->setMinimumWidth(c->fontMetrics().horizontalAdvance(QString(letras, QLatin1Char('0'))) + 12);
    auto* l = new QLabel(etiqueta, this);
    l->setBuddy(c);
    // The label is appended even when its caption is empty, since the next call counts the labels
    // to find its field. An empty caption is hidden and the field takes its column.
    Label.append(l);
    if (etiqueta.isEmpty()) l->hide();
    else g->addWidget(l, fila, columna);
    g->addWidget(c, fila, columna + (etiqueta.isEmpty() ? 0 : 1));
    return c;
}

void clsFichaRegistro::pMonta(QWidget* cuerpo) {
    QVBoxLayout* fondo = fFondoConTitulos(this, m_def.titulo, m_def.comentario);
    cuerpo->setParent(Fondo);
    fondo->addWidget(cuerpo, 1);
    auto* botones = new QHBoxLayout;
    fondo->addLayout(botones);
    QList<QPair<int, QString>> lista;
    // This table fixes the order of the buttons, whatever the order in m_def.botones: {7, 0, 2}
    // still gives Salir, Aceptar, Ayuda. A number that is not here gets no button.
    const QPair<int, const char*> todos[] = {{0, "Salir"}, {2, "Aceptar"}, {3, "Borrar"}, {7, "Ayuda"}};
    for (const auto& [i, texto] : todos)
        if (m_def.botones.contains(i)) lista.append({i, S(texto)});
    pBotonesFicha(this, botones, lista);
    // a button of the form that does nothing
    auto* desel = new QPushButton(Fondo);
    desel->setObjectName(S("BotonDesel"));
    desel->setFocusPolicy(Qt::NoFocus);
    desel->setFlat(true);
    desel->setFixedSize(1, 1);
    botones->addWidget(desel);
    pCierraCampos();
}

void clsFichaRegistro::pCarga() {
    // A failed opening shows its message and the form goes on loading, which is why the other
    // methods test m_registros before using it.
    if (clsErrorBD error; !fAbreLineasRegistro(m_registros, m_def.tabla, ElCodigo, error))
        pMensajeErrorBD(error, m_def.contexto);
    if (m_registros && m_registros->fHayRegistros()) m_registros->pPrimero();
    // mTabla only borrows the table; m_registros keeps owning it.
    mTabla = m_registros.get();
    ElUltimo->move(ElUltimo->x(), 10000);
    PrimeraVez = true;
    pIniciaForm(this, m_def.alto, m_def.ancho);
    // the form keeps its size; it never stays smaller than its fields need
    QWidget* marco = fMarco();
    // The frame is measured after pIniciaForm has sized it, and each dimension takes the larger
    // value: 400 x 300 with a hint of 450 x 280 is fixed at 450 x 300.
    marco->setFixedSize(marco->size().expandedTo(marco->minimumSizeHint()));
}

void clsFichaRegistro::LPIniciaTodo() {
    // Undoes the lock that LPCargaDatos puts on the key fields, so that a new key can be typed.
    // The numbers in clave index Campo directly and must lie between 0 and ultimo.
    for (int i : m_def.clave) Campo[i]->setEnabled(true);
    for (int i = 0; i <= m_def.ultimo; ++i) Campo[i]->clear();
    for (QLabel* l : mNombres) l->clear();
}

void clsFichaRegistro::LPCargaDatos() {
    // A disabled field keeps its text, so pGuarda still checks and stores the locked keys.
    for (int i : m_def.clave) Campo[i]->setEnabled(false);
    if (m_registros && m_registros->fHayRegistros()) pCargaCampos(this, m_registros.get(), m_def.ultimo);
}

QString clsFichaRegistro::fTexto(int i) const {
    QLineEdit* c = Campo.value(i, nullptr);
    return c ? c->text() : QString();
}

void clsFichaRegistro::pPonTexto(int i, const QString& texto) {
    if (QLineEdit* c = Campo.value(i, nullptr)) c->setText(texto);
}

void clsFichaRegistro::pFalla(const QString& Tipo, int Index, const QString& mensaje, bool& Ack) {
    Ack = false;
    fMuestraMensaje(mensaje, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
    // Only "Actua", the kind of check pGuarda asks for, moves the focus. A locked key field is
    // passed over, as a disabled field cannot take it.
    if (Tipo == QLatin1String("Actua"))
        if (QLineEdit* c = Campo.value(Index, nullptr); c && c->isEnabled()) c->setFocus(Qt::OtherFocusReason);
}

void clsFichaRegistro::pVerificaFecha(const QString& Tipo, int Index, bool& Ack) {
    QLineEdit* c = Campo[Index];
    const QString t = c->text().trimmed();
    QString f = t.isEmpty() ? QDate::currentDate().toString(S("dd/MM/yyyy")) : t;
    bool correcto = false;
    // The check works on the copy f, so a rejected date leaves the typed text in the field to be
    // corrected.
    pValidaFecha(f, correcto);
    if (!correcto) {
        pFalla(Tipo, Index, S("Formato de Fecha no válido"), Ack);
        return;
    }
    c->setText(f);
}

void clsFichaRegistro::pVerificaNumero(const QString& Tipo, int Index, const QString& formato, bool entero, bool& Ack) {
    QLineEdit* c = Campo[Index];
    const QString t = c->text().trimmed();
    if (t.isEmpty()) {
        c->setText(S("0"));
        return;
    }
    // The field is rewritten from the parsed number, not from the typed text: a value of 1234.6
    // becomes "1235" when entero is true, and otherwise takes the shape given by formato.
    double v = 0;
    if (!fNumeroTecleado(t, v)) {
        pFalla(Tipo, Index, S("Este dato debe ser numérico"), Ack);
        return;
    }
    // whole numbers are kept as their digits, without a thousands mark
    c->setText(entero ? QString::number(qRound64(v)) : fFormatoCampo(v, formato));
}

// Like the other checks, this one sets Ack to false on a failure and never to true, so the caller
// must start with it true, as pGuarda does for each field.
void clsFichaRegistro::pVerificaObligatorio(const QString& Tipo, int Index, bool recortado, const QString& mensaje,
                                            bool& Ack) {
    const QString t = Campo[Index]->text();
    if ((recortado ? t.trimmed() : t).isEmpty()) pFalla(Tipo, Index, mensaje, Ack);
}

void clsFichaRegistro::pVerificaMaestro(const QString& Tipo, int Index, const QString& sql, QLabel* etiqueta,
                                        const QString& mensaje, bool& Ack) {
    // The code is not trimmed: a field holding only blanks does not count as empty and goes on to
    // the lookup.
    const QString codigo = Campo[Index]->text();
    if (codigo.isEmpty()) {
        pFalla(Tipo, Index, S("Este dato es obligatorio"), Ack);
        return;
    }
    QString nombre;
    bool hay = false;
    clsErrorBD error;
    // The return value tells whether the master could be read and hay whether the code was found,
    // so a database failure is not reported as a wrong code.
    if (!fNombreMaestroRegistro(sql, codigo, nombre, hay, error)) {
        // the master could not be read: its error is shown, not a missing code
        etiqueta->clear();
        Ack = false;
        pMensajeErrorBD(error, m_def.contexto);
        if (Tipo == QLatin1String("Actua")) Campo[Index]->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (hay) {
        etiqueta->setText(nombre);
        return;
    }
    etiqueta->clear();
    pFalla(Tipo, Index, mensaje, Ack);
}

// The label is not entered in mNombres here; a form that wants it emptied by LPIniciaTodo has to
// add it to that list.
QLabel* clsFichaRegistro::fEtiquetaNombre(QGridLayout* g, int fila, int columna, const QString& nombre) {
    auto* l = new QLabel(this);
    l->setObjectName(nombre);
    l->setMinimumWidth(160);
    g->addWidget(l, fila, columna);
    return l;
}

// Leaving and saving are handled here; the other buttons, such as Borrar and Ayuda, go to
// pBotonEstandar with the open table.
void clsFichaRegistro::LPBoton(int Index) {
    if (Index == 0) {
        fMarco()->close();
        return;
    }
    if (Index == 2) {
        pGuarda();
        return;
    }
    pBotonEstandar(this, m_registros.get(), Index, m_def.ultimo);
}

void clsFichaRegistro::pGuarda() {
    // All the checks run before any value is read, because they may rewrite their fields: an empty
    // date becomes today's and an empty number "0". The first failure ends the save with nothing
    // stored.
    for (int i = 0; i <= m_def.ultimo; ++i) {
        bool ack = true;
        LPVerifCampo(S("Actua"), i, ack);
        if (!ack) return;
    }
    QStringList columnas;
    QVariantList valores;
    for (int i = 0; i <= m_def.ultimo; ++i) {
        const QString columna = fDataField(i);
        // A field tied to no column is checked like the rest but not stored.
        if (columna.isEmpty()) continue;
        // Text is the type assumed when the table is not open or does not have the column;
        // otherwise the column's own type decides how the text is converted.
        int tipo = TipoBD::Texto;
        if (m_registros) {
            clsCampoBD& campo = m_registros->fDameCampo(columna);
            if (!campo.mNombreCampo().isEmpty()) tipo = campo.mTipoCampo();
        }
        bool ok = true;
        const QVariant v = fValorDeTexto(tipo, Campo[i]->text(), &ok);
        if (!ok) {
            bool ack = true;
            pFalla(S("Actua"), i, S("Este dato debe ser numérico"), ack);
            return;
        }
        columnas << columna;
        valores << v;
    }
    int error = 0;
    QString descripcion;
    // When the store fails the window stays open with the typed values, so the user can correct
    // them and save again.
    if (!fGuardaFila(columnas, valores, error, descripcion)) {
        if (error >= 0) pMensajeErrorBD(error, m_def.contexto, descripcion);
        return;
    }
    fMarco()->close();
}

bool clsFichaRegistro::fGuardaFila(const QStringList& columnas, const QVariantList& valores, int& error,
                                   QString& descripcion) {
    // The Alta bit is read from Tag at the moment of saving, so a form that became a new line
    // after it was opened is stored as one.
    return fGuardaLineaRegistro(m_def.tabla, ElCodigo, fTieneBit(Tag, EstadoTag::Alta), columnas, valores, error,
                                descripcion);
}

void clsFichaRegistro::closeEvent(QCloseEvent* ev) {
    // The base class goes first because it may refuse the closing; the event is then not accepted
    // and sCerrada must not be sent. m_recargada keeps a second close event from sending it again.
    clsVentanaDatos::closeEvent(ev);
    if (m_recargada || !ev->isAccepted()) return;
    m_recargada = true;
    emit sCerrada();
}
