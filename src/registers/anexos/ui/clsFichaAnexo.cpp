/*
 * Shows and edits one row of an annex sheet, with fields, rules and options taken from its
 * description. The base window loads, moves and saves; this class checks each field by its rule,
 * keeps the kind's radio buttons in step with the hidden field that stores the kind, and sends the
 * save and the delete to the sheet's functions. Multi-line notes stand in for their line edits, so
 * focus changes are translated between the two. The Alta bit of Tag tells a new entry from an
 * existing row and decides how both save and delete behave.
 */
#include "registers/anexos/ui/clsFichaAnexo.h"

#include <QApplication>
#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "framework/RutinasForm.h"
#include "framework/ui/CabezaVentana.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/Formularios.h"
#include "masters/ui/PiezasFicha.h"
#include "platform/TextoFuente.h"
#include "registers/anexos/ui/OpcionesHoja.h"

namespace {

clsDefRegistro fDefinicion(const clsDefHojaAnexo& h) {
    // the key of an existing row (fields 0 and 1) cannot change
    return fDefRegistro(h.ventanaFicha, h.captionFicha, h.tituloFicha, h.subtituloFicha, h.tabla, h.ancho, h.alto,
                        static_cast<int>(h.campos.size()) - 1, {0, 1}, {0, 2, 3, 7});
}
}  // namespace

clsFichaAnexo::clsFichaAnexo(const clsDefHojaAnexo& hoja, QWidget* parent)
    : clsFichaRegistro(fDefinicion(hoja), parent), m_hoja(hoja) {
    auto* cuerpo = new QWidget;
    auto* v = new QVBoxLayout(cuerpo);
    v->setContentsMargins(0, 0, 0, 0);
    if (!hoja.opcionesFicha.isEmpty())
        v->addWidget(fGrupoOpcionesHoja(hoja.tituloOpciones, hoja.opcionesFicha, cuerpo, RadioButton1,
                                        [this](const clsOpcionHoja& o) { pPonTexto(m_hoja.campoOpcion, o.valor); }));
    auto* g = new QGridLayout;
    // Both lists get one slot per field, null where the field has no name label or note, so a
    // field's index serves for all three lists.
    lblNombre.fill(nullptr, hoja.campos.size());
    txtNota.fill(nullptr, hoja.campos.size());
    for (int i = 0; i < hoja.campos.size(); ++i) {
        const clsCampoHoja& c = hoja.campos[i];
        const bool oculto = i == 0 || i == hoja.campoOpcion;
        QLineEdit* e = fCampoEn(g, i, 0, c.columna, oculto ? QString() : c.etiqueta, c.largo);
        if (oculto) {
            // numbered on save, or set only by the options: never seen nor typed
            e->setEnabled(false);
            e->hide();
        }
        if (c.regla == ReglaCampoHoja::Numero) e->setAlignment(Qt::AlignRight);
        if (c.regla == ReglaCampoHoja::Maestro) lblNombre[i] = fEtiquetaNombre(g, i, 2, c.etiquetaNombre);
        if (c.variasLineas) {
            // The line edit leaves the grid and the note takes its cell and the one beside it; the
            // field stays in Campo, where the rules still read it.
            g->removeWidget(e);
            txtNota[i] = fNotaDeCampo(e, cuerpo, S("txtNota%1").arg(i));
            g->addWidget(txtNota[i], i, 1, 1, 2);
        }
    }
    v->addLayout(g);
    v->addStretch(1);
    pMonta(cuerpo);
    // Tab order is set after the body is mounted, because Qt expects both widgets of a setTabOrder
    // call in the same window.
    if (!hoja.ordenTab.isEmpty()) pOrdenCampos(hoja.ordenTab);
    // True as soon as one slot holds a note.
    if (txtNota.count(nullptr) != txtNota.size()) {
        // Tab goes through the notes in their fields' places
        QVector<int> orden = hoja.ordenTab;
        if (orden.isEmpty())
            for (int i = 0; i < Campo.size(); ++i) orden << i;
        QWidget* anterior = nullptr;
        // Chains each widget to the one before: for the order 0, 1, 2 with a note at 2, Tab goes
        // from Campo[0] to Campo[1], to the note, and then to ElUltimo.
        for (int i : orden) {
            QWidget* w = txtNota.value(i) ? static_cast<QWidget*>(txtNota[i]) : Campo[i];
            if (anterior) setTabOrder(anterior, w);
            anterior = w;
        }
        if (anterior) setTabOrder(anterior, ElUltimo);
        // This signal reports every focus change of the application; pCambioNota acts only when
        // one of this window's notes is involved.
        connect(qApp, &QApplication::focusChanged, this, &clsFichaAnexo::pCambioNota);
    }
}

void clsFichaAnexo::pCambioNota(QWidget* antes, QWidget* ahora) {
    // a note stands in its field's place: entering it is entering the field (no lookup),
    // leaving it forward is leaving the field
    const int dentro = fIndiceNota(ahora);
    // Moving from one note to another runs both halves, the entry first and then the exit.
    if (dentro >= 0) {
        IndexAyu = {dentro};
        TipoAyuda.clear();
        SQLAyuda.clear();
        TablaAyuda.clear();
        mTipoFiltro.clear();
        if (Boton.value(7)) Boton[7]->setEnabled(false);
    }
    const int fuera = fIndiceNota(antes);
    if (fuera >= 0) pSalidaDeCampo(fuera, ahora);
}

int clsFichaAnexo::fIndiceNota(const QWidget* w) const {
    // The test of w matters: without it a null widget, as when focus leaves the application, would
    // match the first empty slot and pass for a note.
    for (int i = 0; w && i < txtNota.size(); ++i)
        if (txtNota[i] == w) return i;
    return -1;
}

void clsFichaAnexo::pSalidaDeCampo(int i, QWidget* ahora) {
    // a field left for a note is left for the note's field
    const int nota = fIndiceNota(ahora);
    // The base gets the line edit in place of the note. With a note in field 4, leaving field 3
    // for it is reported as going to Campo[4].
    clsFichaRegistro::pSalidaDeCampo(i, nota >= 0 ? Campo[nota] : ahora);
}

void clsFichaAnexo::LPIniciaTodo() {
    clsFichaRegistro::LPIniciaTodo();
    // Id and the kind field are disabled again after the base's start, so they stay closed on each
    // new entry.
    Campo[0]->setEnabled(false);
    if (m_hoja.campoOpcion >= 0) Campo[m_hoja.campoOpcion]->setEnabled(false);
    if (!RadioButton1.isEmpty()) {
        // Checking a button by code does not emit clicked, so the first option's value is also
        // written to its field; otherwise the button and the field could differ.
        RadioButton1[0]->setChecked(true);
        pPonTexto(m_hoja.campoOpcion, m_hoja.opcionesFicha[0].valor);
    }
}

void clsFichaAnexo::LPCargaDatos() {
    // The base goes first: the button is chosen from the text it loads into the kind field.
    clsFichaRegistro::LPCargaDatos();
    pMarcaOpcion();
}

void clsFichaAnexo::pMarcaOpcion() {
    if (RadioButton1.isEmpty()) return;
    const QString v = fTexto(m_hoja.campoOpcion).trimmed();
    // Two options are assumed: 'a' checks button 0 in the incidents, and any other text, an empty
    // one too, checks button 1 without changing the field. A sheet with record options needs at
    // least two.
    RadioButton1[v == m_hoja.opcionesFicha[0].valor ? 0 : 1]->setChecked(true);
}

bool clsFichaAnexo::fAyudaCampo(int Index) {
    TipoAyuda.clear();
    mTipoFiltro.clear();
    // An index out of range gives a default field with the rule Ninguna, so no lookup is offered.
    const clsCampoHoja c = m_hoja.campos.value(Index);
    switch (c.regla) {
    case ReglaCampoHoja::Maestro:
        SQLAyuda = c.maestro.sqlAyuda;
        TablaAyuda = c.maestro.tablaAyuda;
        TipoHelp = c.maestro.tipoHelp;
        return true;
    case ReglaCampoHoja::Numero:
        // A number has no lookup, but it still sets the filter type that was cleared above.
        mTipoFiltro = S("N");
        return false;
    case ReglaCampoHoja::CodigoHistorico:
        SQLAyuda = fConsultaCodigosHistorico(S("*"));
        TablaAyuda = S("HistGana");
        TipoHelp = 3;
        return true;
    default:
        return false;
    }
}

void clsFichaAnexo::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    // Ack starts true and a failed rule calls pFalla with it, so a path that merely returns
    // accepts the field.
    Ack = true;
    QLineEdit* c = Campo.value(Index, nullptr);
    if (!c) return;
    const QString t = c->text().trimmed();
    const clsCampoHoja& campo = m_hoja.campos.value(Index);
    // a number in the field's format; the decimals beyond the format's are kept: the value
    // stored is the one typed
    const auto fPonNumero = [&] {
        double v = 0;
        // Text that is not a number is left as typed, and the caller decides whether to refuse it.
        if (!fNumeroTecleado(t, v)) return false;
        c->setText(fFormatoCampo(v, S("#,###,##0.000")));
        return true;
    };
    // a row loaded: the names of its codes and its numbers as typed ones show, nothing refused
    // (nor said of a code no longer there)
    if (Tipo == QLatin1String("Carga")) {
        if (campo.regla == ReglaCampoHoja::Maestro) fNombreMaestro(Index, t.toUpper());
        if (campo.regla == ReglaCampoHoja::Numero) fPonNumero();
        return;
    }
    // Disabled fields, such as Id and the kind, are not checked, since the user cannot correct
    // them.
    if (!c->isEnabled()) return;
    switch (campo.regla) {
    case ReglaCampoHoja::Maestro:
        // required: an empty code is refused as an unknown one
        c->setText(c->text().toUpper());
        if (QString error; !fNombreMaestro(Index, t.toUpper(), &error))
            pFalla(Tipo, Index, error.isEmpty() ? campo.maestro.mensaje : error, Ack);
        return;
    case ReglaCampoHoja::Fecha:
        // today when empty
        if (t.isEmpty()) c->setText(QDate::currentDate().toString(S("dd/MM/yyyy")));
        // Today's date, when filled in above, passes through the same completion as a typed one.
        if (!fCompletaFechaCampo(c)) pFalla(Tipo, Index, S("Formato de Fecha no Válido"), Ack);
        return;
    case ReglaCampoHoja::Numero: {
        // An empty number becomes 0 and is accepted.
        if (t.isEmpty()) {
            c->setText(S("0"));
            return;
        }
        if (!fPonNumero()) pFalla(Tipo, Index, S("Este valor debe ser numérico"), Ack);
        return;
    }
    case ReglaCampoHoja::Obligatorio:
        if (t.isEmpty()) pFalla(Tipo, Index, S("Este dato es obligatorio"), Ack);
        return;
    case ReglaCampoHoja::CodigoHistorico: {
        c->setText(c->text().toUpper());
        // An empty code is allowed, and any history line of the code will do; the consultation's
        // filter asks for an entry line.
        if (!t.isEmpty() && !fCodigoEnHistorico(t.toUpper(), false)) pFalla(Tipo, Index, m_hoja.mensajeCodigoFicha, Ack);
        return;
    }
    case ReglaCampoHoja::Ninguna:
        return;
    }
}

bool clsFichaAnexo::fNombreMaestro(int Index, const QString& codigo, QString* error) {
    QString nombre;
    // An empty code fails without a query and leaves error empty, so the caller shows the master's
    // own message. The label is cleared on every failure, so it does not keep the name of an
    // earlier code.
    const bool hay = !codigo.isEmpty() && fNombreMaestroHoja(m_hoja.campos[Index].maestro, codigo, nombre, error);
    if (QLabel* etiqueta = lblNombre.value(Index)) etiqueta->setText(hay ? nombre : QString());
    return hay;
}

void clsFichaAnexo::LPBoton(int Index) {
    // Delete is handled wholly here and does not reach the base.
    if (Index == 3) {
        pBorraFila();
        return;
    }
    // The base's action may destroy the window; QPointer then turns null and the close below is
    // skipped.
    QPointer<QWidget> marco = fMarco();
    clsFichaRegistro::LPBoton(Index);
    if (Index == 1 && m_hoja.cancelarCierra && marco) marco->close();
}

bool clsFichaAnexo::LPDataMov(int Index) {
    (void)Index;
    // the window holds at most the row it was opened on
    return false;
}

bool clsFichaAnexo::fGuardaFila(const QStringList& columnas, const QVariantList& valores, int& error,
                                QString& descripcion) {
    qint64 id = 0;
    // The Alta bit chooses between inserting and replacing the row ElCodigo selects.
    const bool nuevo = fTieneBit(Tag, EstadoTag::Alta);
    switch (fGuardaFilaHoja(m_hoja, nuevo, ElCodigo, columnas, valores, id, error, descripcion)) {
    case GuardaHoja::Bien:
        // Only a new row has its Id written back to field 0; an existing one keeps the Id it was
        // loaded with.
        if (nuevo) pPonTexto(0, QString::number(id));
        return true;
    case GuardaHoja::Contador:
        fMuestraMensaje(S("Ocurrió un error en la asignación del contador"), S("ERROR"), Icono::Error,
                        S("Consulte con su proveedor"), QString(), Boton::Aceptar);
        // The counter failure has shown its message by now and returns -1; a refused save returns
        // the store's own number and text in error and descripcion.
        error = -1;
        return false;
    case GuardaHoja::Error:
        return false;
    }
    return false;
}

void clsFichaAnexo::pBorraFila() {
    // With CierraSiempre the window closes on each way out: a blank entry, an answer other than
    // yes, a failed delete and a good one. With Cierra only a good delete closes it, and the other
    // ways leave the entry open.
    const bool cierraSiempre = m_hoja.trasBorrar == TrasBorrarHoja::CierraSiempre;
    // a blank entry has no row to delete
    if (fTieneBit(Tag, EstadoTag::Alta)) {
        if (cierraSiempre) fMarco()->close();
        return;
    }
    if (m_hoja.preguntaBorrar &&
        fMuestraMensaje(S("¿Desea Borrar esta Ficha (S/N)?"), S("ATENCIÓN"), Icono::Aviso, QString(), QString(),
                        Boton::SiNo) != Boton::Si) {
        if (cierraSiempre) fMarco()->close();
        return;
    }
    int error = 0;
    QString descripcion;
    if (!fBorraFilaHoja(m_hoja, ElCodigo, error, descripcion)) {
        pMensajeErrorBD(error, m_hoja.tituloFicha, descripcion);
        if (cierraSiempre) fMarco()->close();
        return;
    }
    if (m_hoja.trasBorrar != TrasBorrarHoja::NuevaEntrada) {
        fMarco()->close();
        return;
    }
    // a blank new entry in its place
    Tag += EstadoTag::Alta;
    LPIniciaTodo();
    // Focus goes to the date, since field 0 is disabled.
    if (Campo.value(1)) Campo[1]->setFocus(Qt::OtherFocusReason);
}
