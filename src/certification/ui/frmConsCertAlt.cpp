/*
 * Shows the certification registrations of one kind, 'A' for entries or 'B' for exits, as a tree,
 * with the animals of the chosen one in a grid. Choosing a node sets mRegistro and loads mLineas,
 * and the print, delete, remove and change actions work on those two. One panel adds animals to a
 * registration and another changes the certified flag; both keep their fields in the shared Campo
 * list, split at m_cambio. LPVerifCampo checks the fields of both, and pSalidaDeCampo starts the
 * check when the focus moves forward.
 */
#include "certification/ui/frmConsCertAlt.h"

#include "certification/ui/CuerpoCertificados.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/DBAccess.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "common/clsRegistroVentanas.h"
#include "framework/RutinasForm.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/DialogosNucleo.h"
#include "framework/ui/Formularios.h"
#include "platform/clsConexionBD.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"
#include "platform/TextoFuente.h"

namespace {
// Tree nodes keep the key of their registration under this role; pSeleccionaNodo turns it back
// into number and date.
constexpr int kClave = Qt::UserRole;
QString fHoy() { return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")); }
}  // namespace

frmConsCertAlt::frmConsCertAlt(QWidget* parent) : frmConsCertAlt(QLatin1Char('A'), parent) {}

// m_cambio is the index in Campo of the first field of the change panel. The add panel has three
// fields for entries and a fourth, the flag, for exits. The change panel therefore takes 3 to 5
// for 'A' and 4 to 6 for 'B'.
frmConsCertAlt::frmConsCertAlt(QChar tipo, QWidget* parent)
    : clsConsultaCerti(tipo == QLatin1Char('B') ? S("frmConsCertBaj") : S("frmConsCertAlt"), parent),
      m_tipo(tipo),
      m_cambio(tipo == QLatin1Char('B') ? 4 : 3) {
    // the task panel's items: "Imprimir", "Borrar Certificación", "Añadir Crotal", "Quitar Crotal",
    // "Cambio de Certificación", "Salir"
    mAcciones = {[this] { pImprimeRegistro(); }, [this] { pBorraCertificado(); }, [this] { pQuitaCrotal(); },
                 [this] { pCambioCertificacion(); }, [this] { pAnadeCertificado(); }, fUltimoAnadir()};
    pConstruye();
}

frmConsCertBaj::frmConsCertBaj(QWidget* parent) : frmConsCertAlt(QLatin1Char('B'), parent) {}

void frmConsCertAlt::pConstruye() {
    const bool baja = m_tipo == QLatin1Char('B');
    setWindowTitle(baja ? S("Consulta de Certificados de Baja") : S("Consulta de Certificados de Alta."));
    QVBoxLayout* derecha = pMontaCuerpo(3300, S("Cargando datos ..."));

    // The add panel.
    QStringList etiquetas{S("Código.....:"), S("Registro...:"), S("Fecha.....:")};
    if (baja) etiquetas << S("Certificado (S/N)..........:");
    // The add panel must be built before the change panel, since fields get their index in Campo
    // by order of creation and m_cambio counts on the add fields coming first.
    ssAddCerti = fPanelAnadeCerti(this, etiquetas);
    Campo[0]->setMaxLength(20);
    Campo[1]->setMaxLength(5);
    Campo[2]->setMaxLength(10);
    if (baja) Campo[3]->setMaxLength(1);
    derecha->addWidget(ssAddCerti);
    const char* const textos[] = {"&Cancelar", nullptr, "&Aceptar"};

    // The change panel.
    ssCerti = new QGroupBox(S("Cambio de Certificación"), this);
    ssCerti->setObjectName(S("ssCerti"));
    auto* c = new QGridLayout(ssCerti);
    const char* const cambio[] = {"Código.....:", "Registro...:", "Certificado (S/N)...:"};
    for (int k = 0; k < 3; ++k) {
        QLineEdit* e = fAnadeCampo();
        e->setParent(ssCerti);
        e->setObjectName(S("Campo%1").arg(m_cambio + k));
        c->addWidget(new QLabel(S(cambio[k]), ssCerti), k, 0);
        c->addWidget(e, k, 1);
    }
    Campo[m_cambio]->setMaxLength(20);
    Campo[m_cambio + 1]->setMaxLength(5);
    Campo[m_cambio + 2]->setMaxLength(1);
    // Receives the focus after the flag field; pSalidaDeCampo reads its arrival as the end of the
    // change panel.
    ElUltimo1 = new QLineEdit(ssCerti);
    ElUltimo1->setObjectName(S("ElUltimo1"));
    ElUltimo1->setFixedSize(1, 1);
    ElUltimo1->setFrame(false);
    c->addWidget(ElUltimo1, 2, 2);
    Check1 = new QCheckBox(S("Solo Seleccionados"), ssCerti);
    Check1->setObjectName(S("Check1"));
    // Reached by click only, so Tab from the flag goes straight to ElUltimo1 instead of stopping
    // here.
    Check1->setFocusPolicy(Qt::ClickFocus);
    c->addWidget(Check1, 3, 0, 1, 2);
    auto* bCer = new QHBoxLayout;
    // The index selects the caption and is also what pBotonCer receives: 2 accepts, 0 cancels. The
    // null caption at 1 is never used.
    for (int i : {2, 0}) {
        auto* b = new QPushButton(S(textos[i]), ssCerti);
        b->setObjectName(S("BotonCer%1").arg(i));
        // Without focus of their own the buttons leave it in the field being edited, so a click on
        // "Cancelar" does not set off that field's check.
        b->setFocusPolicy(Qt::NoFocus);
        BotonCer[i] = b;
        bCer->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, i] { pBotonCer(i); });
    }
    c->addLayout(bCer, 4, 0, 1, 3);
    derecha->addWidget(ssCerti);

    // tab order: the add panel's fields, ElUltimo, then the change panel's, ElUltimo1
    QWidget* anterior = nullptr;
    // For exits the chain is Campo[0] to Campo[3], ElUltimo, Campo[4] to Campo[6], ElUltimo1; for
    // entries the first stretch ends at Campo[2].
    for (int i = 0; i < Campo.size(); ++i) {
        if (anterior) setTabOrder(anterior, Campo[i]);
        anterior = Campo[i];
        if (i == m_cambio - 1) {
            setTabOrder(anterior, ElUltimo);
            anterior = ElUltimo;
        }
    }
    setTabOrder(anterior, ElUltimo1);

    mAcciones.selecciona = [this](QTreeWidgetItem* nodo) { pSeleccionaNodo(nodo); };
    mAcciones.raizAbierta = 2;
    mAcciones.raizCerrada = 0;
    mAcciones.totalAlPlegar = true;
    // An empty code answers for a row outside mLineas, for instance when no row is current.
    mAcciones.codigoFila = [this](int fila) { return fila < 0 || fila >= mLineas.size() ? QString() : mLineas[fila].codigo; };
    mAcciones.ayudaCodigo = [this] { return fSqlAyudaCerti(m_tipo); };
    pConectaCuerpo();
    connect(Check1, &QCheckBox::toggled, this, &frmConsCertAlt::pCambiaSoloSeleccionados);
}

// Must run before pCargaArbol, which takes its icons from m_imagenes. Icons are fetched by
// position: 0 and 2 for the root of entries and exits, 1 for each registration, 3 to 7 for the
// task links. A new name belongs at the end of the list.
void frmConsCertAlt::pCreaPanel() {
    for (const char* n : {"Paste_16", "mdf_ndf_dbfiles", "GuiaBaja", "PRINT_16", "CANCELA_16", "Nuevo", "Borrar",
                          "Claves"})
        m_imagenes << fIconoRecurso(S(n));
    fGrupoEnlaces(TaskPanel, S("Acciones"), S("Acciones a realizar"),
                  {{"Imprimir", m_imagenes.value(3)},
                   {"Borrar Certificación", m_imagenes.value(6)},
                   {"Añadir Crotal", m_imagenes.value(5)},
                   {"Quitar Crotal", m_imagenes.value(6)},
                   {"Cambio de Certificación", m_imagenes.value(7)},
                   {"Salir", m_imagenes.value(4)}});
    TaskPanel->pColores(QColor(207, 225, 248), Qt::white, QColor(112, 135, 169));
}

void frmConsCertAlt::pCarga() {
    const bool baja = m_tipo == QLatin1Char('B');
    pCreaPanel();
    elGrid->fAnadeColumna(S("Fecha"), 200 * 15);
    elGrid->fAnadeColumna(S("Registro"), 200 * 15);
    elGrid->fAnadeColumna(S("Codigo"), 300 * 15);
    elGrid->fAnadeColumna(baja ? S("Guía de Baja") : S("Guía de Alta"), 300 * 15);
    elGrid->fAnadeColumna(baja ? S("F.Baja") : S("F.Alta"), 200 * 15);
    elGrid->fAnadeColumna(S("Procedencia"), 300 * 15);
    elGrid->fAnadeColumna(S("Cert."), 50 * 15);
    elGrid->fAnadeColumna(S("S"), 50 * 15);
    // Column 7, the last one added, holds the tick that pBotonCer reads for "Solo Seleccionados";
    // a column inserted before it shifts that index there too.
    elGrid->fModelo()->pColumnaCasilla(7);
    pFormateaGrid(elGrid);
    pCargaArbol();
    ssAddCerti->setVisible(false);
    ssCerti->setVisible(false);
    ssInfor->setVisible(false);
    lblTotal->setText(S("Total Animales"));
    fMarco()->resize(fPixeles(15000), fPixeles(8500));
}

// Rebuilds the tree with its signals blocked. Clearing and reselecting would otherwise reach
// pSeleccionaNodo, which resets mRegistro when it gets no node, and the earlier choice could not
// be restored.
void frmConsCertAlt::pCargaArbol() {
    const bool baja = m_tipo == QLatin1Char('B');
    treLista->blockSignals(true);
    treLista->clear();
    QVector<tRegistroCerti> registros;
    QString error;
    fRegistrosCerti(m_tipo, registros, &error);
    // The root is created only when there is something to hang from it, so a farm without
    // registrations shows an empty tree.
    if (!registros.isEmpty()) {
        auto* root = new QTreeWidgetItem(treLista, {baja ? S("Baja Certificación") : S("Inscripción Certificación")});
        root->setData(0, kClave, S("ri"));
        root->setIcon(0, m_imagenes.value(baja ? 2 : 0));
        for (const tRegistroCerti& r : registros) {
            auto* n = new QTreeWidgetItem(root, {r.fTexto()});
            n->setData(0, kClave, r.fClave());
            n->setIcon(0, m_imagenes.value(1));
        }
        root->setExpanded(true);
        // the selected registration stays chosen when it is still there
        if (QTreeWidgetItem* n = mRegistro.fValido() ? fNodo(mRegistro.fClave()) : nullptr) treLista->setCurrentItem(n);
    }
    treLista->blockSignals(false);
    // registrations that cannot be read are said, not shown as a farm without any
    if (!error.isEmpty()) fMuestraMensaje(error, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
}

// Empties the grid together with mLineas, which must match it row by row. With tambienArbol the
// tree is reloaded too, but its blocked signals mean the lines of the reselected node are not
// loaded again.
void frmConsCertAlt::pVacia(bool tambienArbol) {
    if (tambienArbol) pCargaArbol();
    elGrid->pBorraFilas();
    elGrid->pRedibuja();
    mLineas.clear();
}

void frmConsCertAlt::pSeleccionaNodo(QTreeWidgetItem* nodo) {
    tRegistroCerti r;
    // No node, or a node whose key is not that of a registration, leaves nothing selected:
    // mRegistro becomes invalid, and deleting or removing then does nothing.
    if (!nodo || !fRegistroDeClave(nodo->data(0, kClave).toString(), r)) {
        mRegistro = tRegistroCerti();
        pVacia(false);
        lblTotal->setText(S("Total Animales"));
        return;
    }
    mRegistro = r;
    pCargaLineas(r);
}

// mLineas is filled in the same order as the grid rows, so a row number serves as index in both.
// It is emptied first, so after a failed or empty read no old code can be picked by row.
void frmConsCertAlt::pCargaLineas(const tRegistroCerti& r) {
    elGrid->pBorraFilas();
    mLineas.clear();
    QVector<tLineaConsultaCerti> lineas;
    QString error;
    if (!fLineasRegistroCerti(m_tipo, r, lineas, &error) || lineas.isEmpty()) {
        elGrid->pRedibuja();
        if (!error.isEmpty()) fMuestraMensaje(error, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
        return;
    }
    pEmpiezaCarga();
    const QString dia = S("dd/MM/yyyy");
    for (const tLineaConsultaCerti& l : lineas)
        elGrid->fAnadeFila({l.fecha, l.numReg, l.codigo, l.guia, l.fecAltaBaj, l.procedencia, l.seCertifica, false},
                           {l.fecha.toString(dia), l.numReg, l.codigo, l.guia, l.fecAltaBaj.toString(dia), l.procedencia,
                            l.seCertifica, QString()});
    mLineas = lineas;
    pAcabaCarga(lineas.size());
}

// Checks one field and may also fill others: the code brings the flag or the number, and the
// number brings the date. Ack starts true and only falla sets it to false, always with a message.
void frmConsCertAlt::LPVerifCampo(const QString&, int Index, bool& Ack) {
    Ack = true;
    if (Index < 0 || Index >= Campo.size()) return;
    QLineEdit* c = Campo[Index];
    const auto falla = [&](const QString& mensaje) {
        fMuestraMensaje(mensaje, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
        Ack = false;
    };
    // Empty becomes "N" and " s " becomes "S". Something like "x" is written back as "X" and then
    // refused.
    const auto flag = [&] {
        QString t = c->text().trimmed().toUpper();
        if (t.isEmpty()) t = S("N");
        c->setText(t);
        if (t != QLatin1String("S") && t != QLatin1String("N")) falla(S("Debe ser Sí o Nó"));
    };
    const QString texto = c->text().trimmed();
    const bool baja = m_tipo == QLatin1Char('B');
    if (Index == 0) {
        if (texto.isEmpty()) return falla(S("Este Dato es obligatorio"));
        // a table that cannot be read refuses the field with its reason, never as a code it lacks
        QString error;
        // Both windows look the animal up in the 'A' history, so an exit also needs its code to be
        // there.
        if (!fEnHistoricoCerti(QLatin1Char('A'), texto, &error))
            return falla(error.isEmpty() ? S("Codigo Incorrecto") : error);
        if (baja) {
            const QString certifica = fCertificaHistorico(m_tipo, texto, &error);
            if (!error.isEmpty()) return falla(error);
            Campo[3]->setText(certifica);
        }
        // Comes last, once the code is known to exist, so that a wrong code is reported as wrong
        // and not as already registered.
        if (const QString rechazo = fRechazoYaRegistrado(m_tipo, texto); !rechazo.isEmpty()) falla(rechazo);
    } else if (Index == 1) {
        QDate fecha;
        if (const QString rechazo = fRechazoNumeroRegistro(m_tipo, texto, baja, fecha); !rechazo.isEmpty())
            return falla(rechazo);
        // A number that already has a date imposes it on the date field, replacing whatever was
        // typed there.
        if (fecha.isValid()) Campo[2]->setText(fecha.toString(S("dd/MM/yyyy")));
    } else if (Index == 2) {
        // An empty date means today. pValidaFecha may rewrite the text, so the result is put back
        // in the field before it is judged.
        QString t = texto.isEmpty() ? fHoy() : texto;
        bool bien = false;
        pValidaFecha(t, bien);
        c->setText(t);
        if (!bien || !fFechaDeTexto(t).isValid()) return falla(S("Formato de Fecha Invalido"));
        const QString numero = Campo[1]->text().trimmed();
        QString error;
        const QDate registro = fFechaDeNumero(m_tipo, numero, true, &error);
        if (!error.isEmpty()) return falla(error);
        // When no date is found for the number, any valid date is accepted; the comparison applies
        // only to numbers already registered.
        if (registro.isValid() && registro != fFechaDeTexto(t)) {
            // a number may stand for more than one date: any of its registrations will do
            QVector<tRegistroCerti> todos;
            fRegistrosCerti(m_tipo, todos);
            for (const tRegistroCerti& r : todos)
                if (r.numReg == numero && r.fecha == fFechaDeTexto(t)) return;
            falla(S("Fecha no corresponde con la del Numero de Registro ") + registro.toString(S("dd/MM/yyyy")));
        }
    } else if (baja && Index == 3) {
        flag();
    } else if (Index == m_cambio) {
        // The code is optional in the change panel, but the number below is not. A code that is
        // given fills in its number.
        if (texto.isEmpty()) return;
        QString error;
        const QString numero = fRegistroDeCodigo(m_tipo, texto, nullptr, &error);
        if (!error.isEmpty()) return falla(error);
        if (numero.isEmpty()) return falla(S("Codigo Incorrecto"));
        Campo[m_cambio + 1]->setText(numero);
    } else if (Index == m_cambio + 1) {
        if (texto.isEmpty()) return falla(S("Este Dato es obligatorio"));
        QString error;
        const bool existe = fFechaDeNumero(m_tipo, texto, true, &error).isValid();
        if (!error.isEmpty()) return falla(error);
        if (!existe) falla(S("Numero de Registro no existe"));
    } else if (Index == m_cambio + 2) {
        flag();
    }
}

// Checks a field only on a forward move inside its own panel or onto that panel's end field. Going
// back, to the other panel, to the grid or out of the window leaves it unchecked, so the user is
// not held in a half-filled panel.
void frmConsCertAlt::pSalidaDeCampo(int i, QWidget* ahora) {
    if (!ahora || !isAncestorOf(ahora) || i < 0 || i >= Campo.size()) return;
    QLineEdit* campo = Campo[i];
    pColorCampo(campo);
    // pCambiaSoloSeleccionados empties and disables the code and the number; checking them then
    // would refuse the empty number.
    if (!campo->isEnabled()) return;
    const bool cambio = i >= m_cambio;
    QWidget* ultimo = cambio ? ElUltimo1 : ElUltimo;
    const int destino = fIndiceCampo(ahora);
    const bool alUltimo = ahora == ultimo;
    // With m_cambio at 3, moving from field 1 to 2 stays in the add panel, while 2 to 3 crosses
    // into the change panel and is not checked.
    const bool mismoPanel = destino >= 0 && (destino >= m_cambio) == cambio;
    if (!alUltimo && !(mismoPanel && destino > i)) return;
    if (!fVerificaSalida(i, alUltimo)) return;
    // Each panel is accepted in its own way: the change panel through its button handler, the add
    // panel through the window's F4 key.
    if (cambio) pBotonCer(2);
    else pTeclaEstandar(this, Tecla::F4);
}

void frmConsCertAlt::pImprimeRegistro() {
    const tTablasCerti t = fTablasCerti(m_tipo);
    QString formula = S("{") + t.cabecera + S(".NumReg} =") + fEntreComillas(mRegistro.numReg) +
                      fFormulaExplotacion(t.cabecera, gConfiguracion().Explotacion.trimmed());
    // The date narrows the formula because the same number can belong to registrations of
    // different dates.
    if (mRegistro.fValido())
        formula += S(" And {") + t.cabecera + S(".Fecha} = ") + fFechaCrystal(mRegistro.fecha);
    QString error;
    pImprimeCertificado(formula, QString(m_tipo), error);
    if (!error.isEmpty()) pMuestraErrores({error});
}

// Adds one animal and prepares for the next: number and date stay, only the code is emptied. On
// Fallo the code stays as well, so that it can be corrected. The tree is reloaded only if an
// animal was really added.
void frmConsCertAlt::pAnadeCertificado() {
    if (!fVerificaCamposConFoco(*this, fUltimoAnadir() + 1)) return;
    clsAvisos avisos;
    const AnadeCrotal r =
        fAnadeCrotalCerti(m_tipo, Campo[0]->text().trimmed(), fFechaDeTexto(Campo[2]->text().trimmed()),
                          Campo[1]->text().trimmed(), m_tipo == QLatin1Char('B') ? Campo[3]->text().trimmed() : S("N"),
                          avisos);
    pMuestraAvisos(avisos);
    if (r == AnadeCrotal::Fallo) return;
    // the next animal is typed into the emptied code field
    Campo[0]->clear();
    Campo[0]->setFocus(Qt::OtherFocusReason);
    if (r == AnadeCrotal::Anadido) pVacia(true);
}

void frmConsCertAlt::pBorraCertificado() {
    if (!mRegistro.fValido()) return;
    if (fMuestraMensaje(S("ESTÁ SEGURO DE BORRAR EL CERTIFICADO -") + mRegistro.numReg + S("-"), S("ATENCIÓN"),
                        Icono::Aviso, QString(), QString(), Boton::SiNo) != Boton::Si)
        return;
    QString error;
    if (fBorraRegistroCerti(m_tipo, mRegistro, error)) pVacia(true);
    else pMuestraErrores({error});
}

void frmConsCertAlt::pQuitaCrotal() {
    if (mLineas.isEmpty() || !mRegistro.fValido()) return;
    // The row is checked against mLineas because the code to remove comes from there, not from the
    // text of the grid.
    const int fila = elGrid->fFilaActual();
    if (fila < 0 || fila >= mLineas.size()) return;
    const QString codigo = mLineas[fila].codigo;
    if (fMuestraMensaje(S("ESTÁ SEGURO DE QUITAR EL CRITAL ") + codigo + S(" DEL CERTIFICADO ") + mRegistro.numReg,
                        S("ATENCIÓN"), Icono::Aviso, QString(), QString(), Boton::SiNo) != Boton::Si)
        return;
    QString error;
    if (fQuitaCrotalCerti(m_tipo, mRegistro, codigo, error)) pVacia(true);
    else pMuestraErrores({error});
}

void frmConsCertAlt::pCambioCertificacion() {
    ssCerti->setVisible(true);
    Campo[m_cambio]->setFocus(Qt::OtherFocusReason);
}

// Ticking the box makes the code and number pointless, as the animals come from the grid, so the
// focus jumps to the flag. Unticking enables them again, empty, and returns to the code.
void frmConsCertAlt::pCambiaSoloSeleccionados(bool marcada) {
    // the exit window leaves its fields as they are
    if (m_tipo == QLatin1Char('B')) return;
    for (int k = 0; k < 2; ++k) {
        Campo[m_cambio + k]->clear();
        Campo[m_cambio + k]->setEnabled(!marcada);
    }
    Campo[marcada ? m_cambio + 2 : m_cambio]->setFocus(Qt::OtherFocusReason);
}

void frmConsCertAlt::pBotonCer(int Index) {
    if (Index == 0) {
        ssCerti->setVisible(false);
        Check1->setChecked(false);
        return;
    }
    if (Index != 2) return;
    const bool solo = Check1->isChecked();
    // the flag is checked in both modes: nothing but "S" or "N" is written
    if (!fVerificaCamposConFoco(*this, m_cambio + 3, solo ? m_cambio + 2 : m_cambio)) return;
    const QString flag = Campo[m_cambio + 2]->text().trimmed().toUpper();
    Campo[m_cambio + 2]->setText(flag);
    if (fMuestraMensaje(S("Está Seguro del cambio de Certificación (S/N)?"), S("ATENCIÓN"), Icono::Aviso, QString(),
                        QString(), Boton::SiNo) != Boton::Si)
        return;
    bool ok = false;
    QString error;
    if (solo) {
        QStringList codigos;
        const clsModeloReport* m = elGrid->fModelo();
        // Bounded by both the grid and mLineas, since the tick is read from one and the code from
        // the other.
        for (int f = 0; f < m->fNumFilas() && f < mLineas.size(); ++f)
            if (m->fValor(f, 7).toBool()) codigos << mLineas[f].codigo;
        ok = fCambiaCertificacionCodigos(m_tipo, codigos, flag, error);
    } else {
        const QString codigo = Campo[m_cambio]->text().trimmed();
        const QString numero = Campo[m_cambio + 1]->text().trimmed();
        tRegistroCerti r;
        r.numReg = numero;
        QDate fechaCodigo;
        // A number alone may not identify a registration, so its date is sought from the most to
        // the least specific source: the registration selected in the tree if it has that number,
        // then the one holding the typed code, and last the date found for the number.
        if (mRegistro.fValido() && mRegistro.numReg == numero) r.fecha = mRegistro.fecha;
        else if (!codigo.isEmpty() && fRegistroDeCodigo(m_tipo, codigo, &fechaCodigo) == numero) r.fecha = fechaCodigo;
        else r.fecha = fFechaDeNumero(m_tipo, numero, true);
        ok = fCambiaCertificacion(m_tipo, r, codigo, flag, error);
    }
    // On failure the panel stays open. Unticking the box, if it was ticked, also runs
    // pCambiaSoloSeleccionados, which for entries empties and enables the code and number.
    if (!ok) {
        pMuestraErrores({error});
        Check1->setChecked(false);
        return;
    }
    fMuestraMensaje(S("Proceso Finalizado correctamente"), S("ATENCIÓN"), Icono::Informacion, QString(), QString(),
                    Boton::Aceptar);
    ssCerti->setVisible(false);
    // Reloading shows the new flags and clears the ticks.
    if (mRegistro.fValido()) pCargaLineas(mRegistro);
}

// Previews the grid as it is on screen under the window's title, unlike pImprimeRegistro, which
// prints the certificate from a selection formula.
void frmConsCertAlt::pImprimeReport() {
    elGrid->mTitulo = windowTitle();
    elGrid->pVistaPrevia();
}
