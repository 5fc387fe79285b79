/*
 * Drives one record window from a clsDefFicha: pConstruye makes the fields, pCarga opens the rows,
 * LPVerifCampo checks a field and LPBoton acts on the buttons. A field has the same index in
 * m_def.campos and in Campo, and the checks, lookups and address block rely on it. A save goes
 * through the field checks, fAntesDeGuardar, the conversion of texts to column types,
 * pColumnasExtra, fGuardaFila and pDespuesDeGuardar, in that order, and a refusal before or at the
 * write ends it. The constructor only builds controls; the rows are opened by pCarga.
 */
#include "masters/ui/clsFichaCatalogo.h"

#include <QApplication>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/ConsultasCatalogo.h"
#include "framework/RutinasForm.h"
#include "framework/ui/ColoresCampo.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/Formularios.h"
#include "masters/Fichas.h"
#include "masters/ui/PiezasFicha.h"
#include "common/DBAccess.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "platform/clsConexionBD.h"
#include "reports/clsCrystal11.h"
#include "reports/ui/SacaListado.h"

std::function<int(const QString&, const QStringList&)> clsFichaCatalogo::fEligeRegistro =
    [](const QString& titulo, const QStringList& filas) {
        bool ok = false;
        const QString elegida = QInputDialog::getItem(QApplication::activeWindow(), titulo, titulo, filas, 0, false, &ok);
        // The list hands back a text, not a position, so two identical rows both give the index of
        // the first. Cancelling gives -1.
        return ok ? static_cast<int>(filas.indexOf(elegida)) : -1;
    };

clsFichaCatalogo::clsFichaCatalogo(const clsDefFicha& def, QWidget* parent)
    : clsVentanaDatos(def.ventana, parent), m_def(def) {
    NomListado = def.listado;
    pConstruye();
    // Field +3 of the address block is the postcode. textEdited fires for the user's typing but
    // not for setText or clear, so showing a row or filling in a code does not count as typed.
    if (m_def.campoDomicilio >= 0)
        connect(Campo[m_def.campoDomicilio + 3], &QLineEdit::textEdited, this, [this] { m_codPosTecleado = true; });
}

clsFichaCatalogo::~clsFichaCatalogo() {
    // There is no table to close when pCarga never ran.
    if (m_registros) m_registros->pCierra();
}

void clsFichaCatalogo::pConstruye() {
    setWindowTitle(m_def.caption);
    QVBoxLayout* fondo = fFondoConTitulos(this, m_def.titulo, m_def.comentario);

    m_rejilla = new QGridLayout;
    fondo->addLayout(m_rejilla);
    for (int i = 0; i < m_def.campos.size(); ++i) {
        const clsDefCampo& d = m_def.campos[i];
        QLineEdit* c = fAnadeCampo(d.columna);
        if (d.max > 0) c->setMaxLength(d.max);
        c->setReadOnly(d.soloLectura);
        auto* l = new QLabel(d.etiqueta, Fondo);
        l->setBuddy(c);
        Label.append(l);
        // A hidden field is still created and appended, so the indexes of the fields after it do
        // not shift and its value is still saved; it only stays out of the grid.
        if (d.oculto) {
            c->setVisible(false);
            l->setVisible(false);
            continue;
        }
        m_rejilla->addWidget(l, i, 0);
        if (d.variasLineas) {
            pNotaDeCampo(i, c);
            continue;
        }
        m_rejilla->addWidget(c, i, 1);
    }
    m_debajo = new QVBoxLayout;
    fondo->addLayout(m_debajo);
    fondo->addStretch(1);

    auto* botones = new QHBoxLayout;
    fondo->addLayout(botones);
    // The numbers are the button indexes that LPBoton tests: 0 closes, 2 saves, 3 deletes.
    QList<QPair<int, QString>> lista = {{0, QStringLiteral("Cancelar")}, {2, QStringLiteral("Aceptar")}};
    if (m_def.conBorrar) lista.append({3, QStringLiteral("Borrar")});
    if (m_def.conImprimir) lista.append({6, QStringLiteral("Imprimir")});
    lista.append({7, QStringLiteral("Ayuda")});
    pBotonesFicha(this, botones, lista);

    pCierraCampos();
    // The keyboard focus of a note belongs to its focus proxy, so the tab order must name the
    // proxy and not the line edit. The loop starts at 1 because each note is chained after the
    // field before it.
    for (int i = 1; i < m_def.campos.size(); ++i)
        if (m_def.campos[i].variasLineas && Campo.value(i - 1, nullptr))
            setTabOrder(Campo[i - 1], Campo[i]->focusProxy());
    if (!m_def.ordenTab.isEmpty()) {
        // the order the keys walk is also the one a field is left forward in, so that leaving
        // a field for the next one in this order checks it
        QVector<int> orden;
        for (int i : m_def.ordenTab)
            if (Campo.value(i, nullptr)) orden << i;
        pOrdenCampos(orden);
    }
}

// Only the note's editor goes into the grid. The line edit c remains the field whose text the save
// reads.
void clsFichaCatalogo::pNotaDeCampo(int i, QLineEdit* c) {
    m_rejilla->addWidget(fNotaDeCampo(c, Fondo, QStringLiteral("txtNota%1").arg(i)), i, 1);
}

void clsFichaCatalogo::pCarga() {
    // A failed open is reported and the window still comes up, which is why later uses of
    // m_registros test it for null first.
    if (clsErrorBD error; !fAbreFichaCatalogo(m_registros, m_def.select, m_def.tabla, ElCodigo, m_def.deLaExplotacion, error)) {
        pMensajeErrorBD(error, m_def.contexto);
    }
    if (m_registros && m_registros->fHayRegistros()) m_registros->pPrimero();
    // mTabla is a plain pointer; m_registros keeps the ownership.
    mTabla = m_registros.get();
    PrimeraVez = true;
    pIniciaForm(this, m_def.alto, m_def.ancho);
    // the window keeps its size; it never stays smaller than its fields need
    QWidget* marco = fMarco();
    // expandedTo takes the larger value of each dimension: a 300x200 frame with a minimum hint of
    // 320x180 is fixed at 320x200.
    marco->setFixedSize(marco->size().expandedTo(marco->minimumSizeHint()));
}

void clsFichaCatalogo::LPIniciaTodo() {
    for (int i = 0; i < Campo.size(); ++i) {
        Campo[i]->clear();
        Campo[i]->setEnabled(true);
    }
    m_codPosTecleado = false;
    pIniciaExtra();
}

void clsFichaCatalogo::LPCargaDatos() {
    // With camposClave at 2, fields 0 and 1 are disabled and those from 2 on enabled, so the key
    // of a shown row cannot be edited.
    for (int i = 0; i < Campo.size(); ++i) Campo[i]->setEnabled(i >= m_def.camposClave);
    if (m_registros && m_registros->fHayRegistros()) pCargaCampos(this, m_registros.get(), fUltimoCampo());
    pCargaExtra();
}

void clsFichaCatalogo::pFalla(const QString& Tipo, int Index, const QString& mensaje, bool& Ack) {
    Ack = false;
    fMuestraMensaje(mensaje, m_def.tituloError, Icono::Error, QString(), QString(), Boton::Aceptar);
    // The focus moves only for a failure while saving ("Actua"); a check made on leaving a field
    // shows its message and leaves the focus alone.
    if (m_def.focoAlFallar && Tipo == QLatin1String("Actua"))
        if (QLineEdit* c = Campo.value(Index, nullptr)) pVuelveAlCampo(c);
}

void clsFichaCatalogo::pVuelveAlCampo(QLineEdit* c) {
    // The field that held the keyboard when the message came up saw the focus go to the message,
    // not to this field: it keeps its focus colours unless they are taken off here.
    auto* antes = qobject_cast<QLineEdit*>(window()->focusWidget());
    if (antes && antes != c && fIndiceCampo(antes) >= 0) pColorCampo(antes);
    c->setFocus(Qt::OtherFocusReason);
}

bool clsFichaCatalogo::fExisteEnTabla(const QString& columna, const QString& valor) const {
    return fExisteEnFichaCatalogo(m_def.tabla, columna, valor, m_def.deLaExplotacion);
}

// Field 0 follows the code rule, the others the flags of their definition, and the address and
// window checks come last, only if those passed. With CodigoVacio::Propio, field 0 skips both
// branches and is left to pVerificaPropio.
void clsFichaCatalogo::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    Ack = true;
    QLineEdit* c = Campo.value(Index, nullptr);
    if (!c || Index >= m_def.campos.size()) return;
    if (m_def.saltaDeshabilitados && !c->isEnabled()) return;
    const clsDefCampo& d = m_def.campos[Index];
    const bool saliendo = Tipo == QLatin1String("LostFocus");

    if (Index == 0 && m_def.codigoVacio != clsDefFicha::CodigoVacio::Propio) {
        if (!c->text().trimmed().isEmpty()) {
            if (saliendo || m_def.codigoSiempre) {
                c->setText(c->text().toUpper());
                // On a shown row the code is disabled, so the row is not reported as a duplicate
                // of itself.
                if (c->isEnabled() && fExisteEnTabla(d.columna, c->text())) {
                    pFalla(Tipo, Index, m_def.mensajeDuplicado, Ack);
                    return;
                }
            }
        } else if (m_def.codigoVacio == clsDefFicha::CodigoVacio::Obligatorio) {
            pFalla(Tipo, Index, QStringLiteral("Este campo no puede ser vacio"), Ack);
            return;
        } else {
            // The proposed code is as long as the field allows, or 4 characters when the field
            // sets no limit.
            c->setText(fPrimerCodigoLibre(m_def.tabla, d.max > 0 ? d.max : 4, m_def.deLaExplotacion));
            // no free code to take (every one used, or the codes could not be read): the row
            // is never stored without one
            if (c->text().trimmed().isEmpty()) {
                pFalla(Tipo, Index, QStringLiteral("Este campo no puede ser vacio"), Ack);
                return;
            }
        }
    } else if (Index > 0 || m_def.codigoVacio != clsDefFicha::CodigoVacio::Propio) {
        if (d.mayusculas) c->setText(c->text().toUpper());
        if (d.ceroSiVacio && c->text().trimmed().isEmpty()) c->setText(QStringLiteral("0"));
        if (d.obligatorio && c->text().trimmed().isEmpty()) {
            pFalla(Tipo, Index, QStringLiteral("Este campo no puede ser vacio"), Ack);
            return;
        }
    }
    // Once the address block has handled a field, pVerificaPropio is not called for it, so a
    // window cannot add its own check to the street type or the postcode there.
    if (!fVerificaDomicilio(Tipo, Index, Ack)) pVerificaPropio(Tipo, Index, Ack);
}

void clsFichaCatalogo::pVerificaPropio(const QString&, int, bool&) {}

// Works by offsets from the block's first field, in the order of fCamposDomicilio. In a window
// made with fCamposTercero the block starts at 2, so 2 is the street type, 5 the postcode, 6 the
// town, 7 the sub-code and 8 the province. Inserting a field inside the block would break this.
bool clsFichaCatalogo::fVerificaDomicilio(const QString& Tipo, int Index, bool& Ack) {
    const int primero = m_def.campoDomicilio;
    if (primero < 0) return false;
    if (Index == primero) {
        pVerificaAbrePostal(Tipo, Index, Ack);
        return true;
    }
    if (Index != primero + 3) return false;
    const QString pais = m_def.campoPais >= 0 ? fTexto(m_def.campoPais).trimmed().toUpper() : QString();
    // Towns are searched only on leaving a postcode the user typed. In a check while saving, the
    // code is read with the sub-code already in its field, so the user is not asked again.
    pVerificaCodigoPostal(Tipo, Index, primero + 4, primero + 5, primero + 6, pais.isEmpty() ? QStringLiteral("ES") : pais,
                          Tipo == QLatin1String("LostFocus") && m_codPosTecleado, Ack);
    return true;
}

void clsFichaCatalogo::pColumnasExtra(QStringList&, QVariantList&) {}

void clsFichaCatalogo::LPBoton(int Index) {
    if (Index == 0) {
        fMarco()->close();
        return;
    }
    if (Index == 3 && !fAntesDeBorrar()) return;
    if (Index == 3 && m_def.cierraTrasBorrar) {
        // The frame may be destroyed while the delete is handled; QPointer then turns null and
        // close is not called on a dead window.
        QPointer<QWidget> marco = fMarco();
        pBotonEstandar(this, m_registros.get(), Index, fUltimoCampo());
        if (marco) marco->close();
        return;
    }
    if (Index != 2) {
        pBotonEstandar(this, m_registros.get(), Index, fUltimoCampo());
        return;
    }
    if (!fVerificaCamposConsulta(*this, fUltimoCampo() + 1)) return;
    if (!fAntesDeGuardar()) return;
    QStringList columnas;
    QVariantList valores;
    for (int i = 0; i < Campo.size(); ++i) {
        const QString columna = fDataField(i);
        // A field without a column is skipped in both lists, so that columnas and valores stay
        // paired by position.
        if (columna.isEmpty()) continue;
        bool ok = true;
        const QVariant v = fValorDeTexto(fTipoColumna(m_registros.get(), columna), Campo[i]->text(), &ok);
        if (!ok) {
            pFalla(QStringLiteral("Actua"), i, QStringLiteral("Este dato debe ser numérico"), ok);
            // pFalla returns the focus only when focoAlFallar is set; here it goes back to the
            // field in every window. Nothing has been written yet.
            pVuelveAlCampo(Campo[i]);
            return;
        }
        columnas << columna;
        valores << v;
    }
    // An override must append to both lists equally, or values would end up under the wrong
    // columns.
    pColumnasExtra(columnas, valores);
    const bool nuevo = fTieneBit(Tag, EstadoTag::Alta);
    int error = 0;
    QString descripcion;
    if (!fGuardaFila(columnas, valores, nuevo, error, descripcion)) {
        pMensajeErrorBD(error, m_def.contexto, descripcion);
        return;
    }
    // A campoDevuelto outside the fields hands back an empty text instead of reading past the
    // list.
    pRegistroGrabado(Campo.value(m_def.campoDevuelto) ? Campo[m_def.campoDevuelto]->text() : QString());
    pDespuesDeGuardar();
    // A window that stays open clears its fields only after pDespuesDeGuardar, so that hook can
    // still read the saved values from them.
    if (m_def.deLaExplotacion && !m_def.cierraTrasGuardar && fAbiertaEnNuevo() && mCampoLlamada < 0) {
        // ready for the next row
        LPIniciaTodo();
        for (QLineEdit* c : Campo)
            if (c && c->isEnabled() && c->isVisible()) {
                c->setFocus(Qt::OtherFocusReason);
                break;
            }
        return;
    }
    fMarco()->close();
}

// An override that returns false must fill error and descripcion, because LPBoton shows them to
// the user and keeps the window open.
bool clsFichaCatalogo::fGuardaFila(const QStringList& columnas, const QVariantList& valores, bool nuevo, int& error,
                                   QString& descripcion) {
    return fGuardaFichaCatalogo(m_def.tabla, ElCodigo, m_def.deLaExplotacion, m_def.reemplaza, nuevo, columnas, valores,
                                error, descripcion);
}

bool clsFichaCatalogo::LPDataMov(int Index) {
    if (!m_def.conDataMov || !m_registros) return false;
    pBotonesDatos(this, m_registros.get(), Index);
    return true;
}

bool clsFichaCatalogo::fAyudaCampo(int Index) {
    if (Index < 0 || Index >= m_def.campos.size()) return false;
    const clsDefCampo& d = m_def.campos[Index];
    // Set before the lookup test, so a field without a lookup still gets its key filter, and an
    // empty filter replaces the one of the previous field.
    mTipoFiltro = d.filtro;
    if (d.sqlAyuda.isEmpty()) return false;
    SQLAyuda = d.sqlAyuda;
    TablaAyuda = d.tablaAyuda;
    TipoHelp = d.tipoHelp;
    if (!d.indexAyu.isEmpty()) IndexAyu = d.indexAyu;
    return true;
}

void clsFichaCatalogo::pPonJunto(int Index, QWidget* control) {
    control->setParent(Fondo);
    // Column 0 holds the labels and column 1 the fields, so column 2 is free for the extra
    // control.
    m_rejilla->addWidget(control, Index, 2);
}

QLineEdit* clsFichaCatalogo::fCajaJunto(int Index, const char* nombre) {
    auto* caja = new QLineEdit;
    caja->setObjectName(QString::fromLatin1(nombre));
    caja->setReadOnly(true);
    caja->setFocusPolicy(Qt::NoFocus);
    pPonJunto(Index, caja);
    return caja;
}

void clsFichaCatalogo::pAnadeDebajo(QWidget* control) {
    control->setParent(Fondo);
    m_debajo->addWidget(control);
}

void clsFichaCatalogo::pImprimeFicha(const QString& listado, const QString& formula) {
    clsCrystal11 informe;
    informe.mListado = fCarpetaPrograma().trimmed() + QStringLiteral("\\") + listado + QStringLiteral(".RPT");
    informe.mFormula = formula;
    informe.pExportaPDF(mRutaExporta);
    // The lambda uses informe by reference, so it must run before this method returns.
    fSacaListado([&](QString& error) { return informe.fnCRView({}, {}, error); });
}

void clsFichaCatalogo::pVerificaCodigoPostal(const QString& Tipo, int Index, int localidad, int subCodigo,
                                             int provincia, const QString& pais, bool buscar, bool& Ack) {
    // Emptied before any check, so an empty or refused postcode does not leave the previous town
    // and province on show.
    pPonTexto(localidad, QString());
    pPonTexto(provincia, QString());
    const QString codigo = fTexto(Index).trimmed();
    if (codigo.isEmpty()) return;
    const QString incorrecto = QStringLiteral("Código postal incorrecto");
    // postcodes that cannot be read refuse the field with the reason, not as a wrong postcode
    QString error;
    if (buscar) {
        const QVector<clsPoblacionCodPos> filas = fPoblacionesCodPos(pais, codigo, 0, &error);
        if (filas.isEmpty()) {
            pFalla(Tipo, Index, error.isEmpty() ? incorrecto : error, Ack);
            return;
        }
        int elegida = 0;
        if (filas.size() >= 2) {
            QStringList textos;
            for (const auto& f : filas) textos << f.codigo + QStringLiteral(" | ") + f.subCodigo + QStringLiteral(" | ") + f.poblacion;
            elegida = fEligeRegistro ? fEligeRegistro(QStringLiteral("Poblaciones"), textos) : 0;
            // Cancelling the list, or an index out of range, takes the first town; the postcode is
            // not refused for it. With a single row nothing is asked.
            if (elegida < 0 || elegida >= filas.size()) elegida = 0;
        }
        pPonTexto(Index, filas[elegida].codigo);
        pPonTexto(subCodigo, filas[elegida].subCodigo);
    }
    clsPoblacionCodPos fila;
    // Read again by code and sub-code, so a searched postcode and a stored one fill town and
    // province from the same lookup.
    if (!fPoblacionCodPos(pais, fTexto(Index).trimmed(), fTexto(subCodigo), fila, &error)) {
        pFalla(Tipo, Index, error.isEmpty() ? incorrecto : error, Ack);
        return;
    }
    pPonTexto(localidad, fila.poblacion.trimmed());
    pPonTexto(provincia, fila.provincia.trimmed());
}

void clsFichaCatalogo::pVerificaAbrePostal(const QString& Tipo, int Index, bool& Ack) {
    // Ack is touched only on a refusal; the caller has already set it to true.
    if (!fTexto(Index).trimmed().isEmpty() && !fExisteCatalogo(QStringLiteral("AbrePost"), fTexto(Index)))
        pFalla(Tipo, Index, QStringLiteral("Abreviatura postal incorrecta"), Ack);
}
