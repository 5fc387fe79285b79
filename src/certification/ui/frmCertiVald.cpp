#include "certification/ui/frmCertiVald.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTextCursor>
#include <QVBoxLayout>

#include "certification/clsCertifica.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "framework/NumeroLlano.h"
#include "framework/RutinasForm.h"
#include "framework/ui/CabezaVentana.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/Formularios.h"
#include "framework/ui/LecturaCrotalVentana.h"
#include "masters/AyudasGanado.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"
#include "platform/ui/Medidas.h"
#include "reports/ui/SacaListado.h"

namespace {
const QChar CR(QLatin1Char('\r'));
constexpr int kColumnas = 8;
const char* const kCabeceras[kColumnas] = {"Num. Identificativo", "QUORV", "Sexo", "P/M",
                                           "Proce.", "PC", "Muestra", "Media/PM"};
const int kAnchos[kColumnas] = {2100, 1300, 900, 900, 900, 900, 1200, 1000};  // twips
// The window's size (twips).
constexpr long kAlto = 9075, kAncho = 9690;

// A number as the field shows it again: plain, with the program's decimal mark.
}  // namespace

frmCertiVald::frmCertiVald(QWidget* parent) : clsVentanaDatos(S("frmCertiVald"), parent) { pConstruye(); }

void frmCertiVald::pConstruye() {
    setWindowTitle(S("Captura Certificación (Valdora)."));
    auto* raiz = new QVBoxLayout(this);
    QLabel* titulo = fTituloVentana(raiz, this, S("Certificación de Crotales (Valdora)"), S("Introduzca los crotales a certificar"));
    QFont f = titulo->font();
    f.setPointSizeF(f.pointSizeF() * 1.3);
    titulo->setFont(f);

    for (int i = 0; i <= kDias; ++i) {
        QLineEdit* c = fAnadeCampo();
        c->setObjectName(S("Campo%1").arg(i));
    }
    auto* cabecera = new QGroupBox(this);
    auto* g = new QGridLayout(cabecera);
    const char* const etiquetas[] = {"Nº Lote.......:", "Mes Entrada.:", "Nº de Hoja...:", "Edad Media", "Fecha.........:"};
    for (int i = kLote; i <= kFecha; ++i) {
        g->addWidget(new QLabel(S(etiquetas[i]), cabecera), i, 0);
        g->addWidget(Campo[i], i, 1);
    }
    g->addWidget(new QLabel(S("en meses"), cabecera), kEdad, 2);
    Campo[kLote]->setMaxLength(5);
    Campo[kMes]->setMaxLength(50);
    Campo[kHoja]->setMaxLength(10);
    Campo[kFecha]->setMaxLength(10);
    mObserva = new QPlainTextEdit(cabecera);
    mObserva->setObjectName(S("mObserva"));
    mObserva->setTabChangesFocus(true);
    mObserva->setFixedHeight(fPixeles(900));
    mObserva->installEventFilter(this);
    g->addWidget(new QLabel(S("Observacion:"), cabecera), 5, 0);
    g->addWidget(mObserva, 5, 1, 1, 3);
    cmbLotes = new QComboBox(cabecera);
    cmbLotes->setObjectName(S("cmbLotes"));
    cmbLotes->setFocusPolicy(Qt::ClickFocus);
    g->addWidget(cmbLotes, 0, 3);
    raiz->addWidget(cabecera);

    auto* lineas = new QGridLayout;
    for (int k = 0; k < kColumnas; ++k) {
        lineas->addWidget(new QLabel(S(kCabeceras[k]), this), 0, k);
        QLineEdit* c = Campo[kCrotal + k];
        lineas->addWidget(c, 1, k);
        lineas->setColumnStretch(k, kAnchos[k]);
    }
    for (int k : {kSexo, kDias}) {
        // filled by the window
        Campo[k]->setReadOnly(true);
        Campo[k]->setFocusPolicy(Qt::NoFocus);
    }
    for (int k : {kPesoMedio, kPesoCanal, kDias}) Campo[k]->setAlignment(Qt::AlignRight);
    raiz->addLayout(lineas);

    grdLineas = new QTableWidget(0, kColumnas, this);
    grdLineas->setObjectName(S("grdLineas"));
    grdLineas->verticalHeader()->setVisible(false);
    grdLineas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdLineas->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdLineas->setSelectionMode(QAbstractItemView::SingleSelection);
    grdLineas->setFocusPolicy(Qt::ClickFocus);
    pMuestraFilas(grdLineas);
    QStringList cabeceras;
    for (const char* c : kCabeceras) cabeceras << S(c);
    grdLineas->setHorizontalHeaderLabels(cabeceras);
    for (int k = 0; k < kColumnas; ++k) grdLineas->setColumnWidth(k, fPixeles(kAnchos[k]));
    raiz->addWidget(grdLineas, 1);

    auto* totales = new QHBoxLayout;
    lblMachos = new QLabel(S("0"), this);
    lblHembras = new QLabel(S("0"), this);
    lblTotal = new QLabel(S("0"), this);
    lblMachos->setObjectName(S("lblMachos"));
    lblHembras->setObjectName(S("lblHembras"));
    lblTotal->setObjectName(S("lblTotal"));
    totales->addWidget(new QLabel(S("Total Machos......:"), this));
    totales->addWidget(lblMachos);
    totales->addWidget(new QLabel(S("Total Hembras.....:"), this));
    totales->addWidget(lblHembras);
    totales->addWidget(new QLabel(S("Total ...................:"), this));
    totales->addWidget(lblTotal);
    totales->addStretch();
    raiz->addLayout(totales);
    Progreso = new QProgressBar(this);
    Progreso->setObjectName(S("Progreso"));
    Progreso->setValue(0);
    raiz->addWidget(Progreso);

    auto* barra = new QHBoxLayout;
    const QPair<int, const char*> botones[] = {{0, "Cancelar"}, {1, "Borrar Certificación"}, {2, "Imprimir"},
                                               {3, "Quitar Línea"}, {4, "Aceptar"}, {7, "Ayuda"}};
    for (const auto& b : botones) {
        auto* p = new QPushButton(S(b.second), this);
        p->setObjectName(S("Boton%1").arg(b.first));
        p->setFocusPolicy(Qt::NoFocus);
        Boton[b.first] = p;
        barra->addWidget(p);
        const int i = b.first;
        connect(p, &QPushButton::clicked, this, [this, i] { LPBoton(i); });
    }
    raiz->addLayout(barra);

    ElUltimo = new QLineEdit(this);
    ElUltimo->setObjectName(S("ElUltimo"));
    ElUltimo->setFixedSize(1, 1);
    ElUltimo->setFrame(false);
    ElUltimo->setStyleSheet(S("background: transparent; border: none;"));
    ElUltimo->setFocusPolicy(Qt::TabFocus);
    QWidget* anterior = nullptr;
    for (QWidget* w : {static_cast<QWidget*>(Campo[kLote]), static_cast<QWidget*>(Campo[kMes]),
                       static_cast<QWidget*>(Campo[kHoja]), static_cast<QWidget*>(Campo[kEdad]),
                       static_cast<QWidget*>(Campo[kFecha]), static_cast<QWidget*>(mObserva),
                       static_cast<QWidget*>(Campo[kCrotal]), static_cast<QWidget*>(Campo[kTramel]),
                       static_cast<QWidget*>(Campo[kPesoMedio]), static_cast<QWidget*>(Campo[kProcedencia]),
                       static_cast<QWidget*>(Campo[kPesoCanal]), static_cast<QWidget*>(Campo[kMuestra]),
                       static_cast<QWidget*>(ElUltimo)}) {
        if (anterior) setTabOrder(anterior, w);
        anterior = w;
    }

    // a number the user types is his own, not the window's proposal
    connect(Campo[kLote], &QLineEdit::textEdited, this, [this] { m_propuesto = false; });
    connect(cmbLotes, &QComboBox::activated, this, [this](int i) { pCargaLote(cmbLotes->itemText(i)); });
}

int frmCertiVald::fPosicion(const QWidget* w) const {
    if (!w) return -1;
    if (w == mObserva) return kFecha + 1;
    if (w == ElUltimo) return kDias + 2;
    const int i = fIndiceCampo(w);
    if (i < 0) return -1;
    return i <= kFecha ? i : i + 1;
}

void frmCertiVald::pCarga() {
    fMarco()->resize(fPixeles(kAncho), fPixeles(kAlto));
    pCentraForm(this);
    pCargaComboLotes();
    pLimpiaCaptura(false);
}

void frmCertiVald::pCargaComboLotes() {
    cmbLotes->clear();
    QString error;
    cmbLotes->addItems(fListaLotes(&error));
    cmbLotes->setCurrentIndex(-1);
    // a list that cannot be read is said, not shown as a farm without batches
    if (!error.isEmpty()) fMuestraMensaje(error, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
}

void frmCertiVald::pLimpiaCaptura(bool soloLinea) {
    for (int i = kCrotal; i <= kDias; ++i) Campo[i]->clear();
    if (soloLinea) {
        Campo[kCrotal]->setFocus(Qt::OtherFocusReason);
        return;
    }
    for (int i = kLote; i <= kFecha; ++i) Campo[i]->clear();
    mObserva->clear();
    grdLineas->setRowCount(0);
    m_propuesto = false;
    Campo[kLote]->setEnabled(true);
    Campo[kLote]->setFocus(Qt::OtherFocusReason);
    Boton[2]->setEnabled(false);
}

void frmCertiVald::pCuentaTotalesLote() {
    int machos = 0;
    const int total = grdLineas->rowCount();
    for (int r = 0; r < total; ++r) {
        const QTableWidgetItem* it = grdLineas->item(r, kSexo - kCrotal);
        if (it && it->text().startsWith(QLatin1Char('M'))) ++machos;
    }
    lblMachos->setText(QString::number(machos));
    lblHembras->setText(QString::number(total - machos));
    lblTotal->setText(QString::number(total));
    pLimpiaCaptura(true);
}

void frmCertiVald::pAnadeLineaLote() {
    const int r = grdLineas->rowCount();
    grdLineas->insertRow(r);
    for (int k = 0; k < kColumnas; ++k) {
        auto* it = new QTableWidgetItem(Campo[kCrotal + k]->text());
        if (k == kPesoMedio - kCrotal || k == kPesoCanal - kCrotal || k == kDias - kCrotal)
            it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grdLineas->setItem(r, k, it);
    }
    pCuentaTotalesLote();
}

tLoteCerti frmCertiVald::fLote() const {
    tLoteCerti l;
    l.numLote = Campo[kLote]->text().trimmed();
    l.mesEntrada = Campo[kMes]->text();
    l.numHoja = Campo[kHoja]->text();
    l.edadMedia = Campo[kEdad]->text();
    l.fecha = Campo[kFecha]->text();
    l.observaciones = mObserva->toPlainText();
    for (int r = 0; r < grdLineas->rowCount(); ++r) {
        const auto t = [&](int k) {
            const QTableWidgetItem* it = grdLineas->item(r, k);
            return it ? it->text() : QString();
        };
        l.lineas.append({t(0), t(1), t(2), t(3), t(4), t(5), t(6), t(7)});
    }
    return l;
}

bool frmCertiVald::fAyudaCampo(int Index) {
    if (Index != kCrotal) return false;
    SQLAyuda = fAyudaAltasHistoricoPorCodigo();
    TablaAyuda = S("HistGana");
    TipoHelp = 3;
    return true;
}

void frmCertiVald::pFijaNumero(QLineEdit* c) { c->setText(fNumeroLlano(fNumeroDeTexto(c->text().trimmed()))); }

void frmCertiVald::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    Ack = true;
    if (Index < 0 || Index >= Campo.size()) return;
    QLineEdit* c = Campo[Index];
    const bool carga = Tipo == QLatin1String("Carga");
    const bool nuevo = Campo[kLote]->isEnabled();
    const auto falla = [&](const QString& mensaje) {
        fMuestraMensaje(mensaje, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
        Ack = false;
    };
    const QString vacio = S("Este campo no puede ser vacio");
    const auto enRejilla = [&](int columna, const QString& valor) {
        for (int r = 0; r < grdLineas->rowCount(); ++r)
            if (const QTableWidgetItem* it = grdLineas->item(r, columna);
                it && it->text().trimmed().compare(valor.trimmed(), Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    switch (Index) {
    case kLote: {
        if (c->text().trimmed().isEmpty()) {
            c->setText(fPropuestaLote());
            m_propuesto = true;
        }
        if (!c->isEnabled()) return;
        QString error;
        if (fExisteLote(c->text(), &error)) falla(S("Nº lote ya introducido"));
        else if (!error.isEmpty()) falla(error);
        return;
    }
    case kMes:
    case kHoja:
        if (c->text().trimmed().isEmpty()) falla(vacio);
        return;
    case kEdad:
        if (c->text().trimmed().isEmpty()) return falla(vacio);
        if (!fEsNumero(c->text().trimmed())) return falla(S("Este dato debe ser numérico"));
        pFijaNumero(c);
        return;
    case kFecha: {
        QString t = c->text().trimmed();
        if (t.isEmpty()) t = QDate::currentDate().toString(S("dd/MM/yyyy"));
        bool bien = false;
        pValidaFecha(t, bien);
        c->setText(t);
        if (!bien || !fFechaDeTexto(t).isValid()) falla(S("Formato de fecha inválido"));
        return;
    }
    case kCrotal: {
        c->setText(c->text().toUpper());
        if (c->text().trimmed().isEmpty()) return falla(vacio);
        QString lectura = c->text().trimmed(), leido = lectura, nac, sexo, raza, resto;
        fLeeCrotalVentana(lectura, leido, nac, sexo, raza, true, resto);
        if (!leido.trimmed().isEmpty() && enRejilla(0, leido))
            return falla(S("¡¡Codigo ya Introducido en la Certificación!!.") + CR + S("Inserte otro denuevo."));
        const QString codigo = c->text().trimmed();
        // a table that cannot be read refuses the ear tag with its reason, never as an animal it lacks
        QString error;
        if (nuevo && !carga) {
            const QString lote = fLoteConBajaCodigo(codigo, &error);
            if (!error.isEmpty()) return falla(error);
            if (!lote.isEmpty()) return falla(S("Código introducido en Centificación con Lote ") + lote);
        }
        tAnimalLote animal;
        const bool existe = fAnimalLote(codigo, animal, &error);
        Campo[kSexo]->setText(animal.sexo);
        Campo[kDias]->setText(animal.dias);
        if (!existe) {
            falla(error.isEmpty() ? S("Código no existe en esta explotación") : error);
            // a stored line of an animal gone from the farm still loads
            if (!carga) return;
        }
        Campo[kPesoMedio]->setText(m_pesoMedio);
        Campo[kProcedencia]->setText(m_procedencia);
        Campo[kPesoCanal]->setText(m_pesoCanal);
        if (!carga) {
            clsCertifica certifica;
            certifica.mCodigo = codigo;
            if (certifica.fHayCertVald()) {
                Campo[kTramel]->setText(certifica.fDameNumTramel());
                Campo[kPesoMedio]->setText(certifica.fDamePesoMedio());
                Campo[kPesoCanal]->setText(certifica.fDamePesoCanal());
                Campo[kProcedencia]->setText(certifica.fDameProcedencia());
            }
            for (const QString& e : certifica.pSueltaErrores())
                fMuestraMensaje(e, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
        }
        return;
    }
    case kTramel: {
        const QString t = c->text().trimmed();
        if (t.isEmpty()) return falla(vacio);
        if (nuevo && !carga) {
            if (enRejilla(1, t))
                return falla(S("Nº UORV Introducido en la Certificación!!.") + CR + S("Inserte otro denuevo."));
            QString error;
            const QString lote = fLoteConBajaTramel(t, &error);
            if (!error.isEmpty()) return falla(error);
            if (!lote.isEmpty()) falla(S("Código introducido en Centificación con Lote ") + lote);
        }
        return;
    }
    case kPesoMedio:
    case kPesoCanal:
        if (c->text().trimmed().isEmpty()) c->setText(S("0"));
        if (!fEsNumero(c->text().trimmed())) return falla(S("Este dato debe ser numérico"));
        pFijaNumero(c);
        return;
    case kProcedencia:
        c->setText(c->text().toUpper());
        if (c->text().trimmed().isEmpty()) falla(vacio);
        return;
    case kMuestra:
        m_pesoMedio = Campo[kPesoMedio]->text();
        m_pesoCanal = Campo[kPesoCanal]->text();
        m_procedencia = Campo[kProcedencia]->text();
        if (!carga && fMuestraMensaje(S("¿Conforme con los Datos (S/N)?"), S("ATENCIÓN"), Icono::Aviso, QString(),
                                      QString(), Boton::SiNo) != Boton::Si) {
            Ack = false;
            return;
        }
        pAnadeLineaLote();
        return;
    default:
        return;
    }
}

void frmCertiVald::pSalidaDeCampo(int i, QWidget* ahora) {
    if (!ahora || !isAncestorOf(ahora) || i < 0 || i >= Campo.size()) return;
    QLineEdit* campo = Campo[i];
    pColorCampo(campo);
    if (!campo->isEnabled() || campo->isReadOnly()) return;
    if (fPosicion(ahora) <= fPosicion(campo)) return;
    bool ack = true;
    QPointer<QLineEdit> vuelta(campo);
    LPVerifCampo(S("LostFocus"), i, ack);
    if (vuelta && !ack) campo->setFocus(Qt::OtherFocusReason);
}

bool frmCertiVald::eventFilter(QObject* obj, QEvent* ev) {
    if (obj != mObserva) return clsVentanaDatos::eventFilter(obj, ev);
    if (ev->type() == QEvent::FocusIn) {
        pColorFoco(mObserva);
        mObserva->moveCursor(QTextCursor::End);
    } else if (ev->type() == QEvent::FocusOut) {
        pColorCampo(mObserva);
    } else if (ev->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(ev);
        const int clave = k->key();
        const bool mueve = clave == Qt::Key_Return || clave == Qt::Key_Enter || clave == Qt::Key_Down ||
                           clave == Qt::Key_Up;
        if (mueve && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier))) {
            // these keys move the focus only while the remarks are empty or begin with a line end
            QString t = mObserva->toPlainText();
            if (!t.isEmpty() && !t.startsWith(QLatin1Char('\n'))) return false;
            if (!t.isEmpty()) mObserva->setPlainText(t.mid(1));
            focusNextPrevChild(clave != Qt::Key_Up);
            return true;
        }
    }
    return clsVentanaDatos::eventFilter(obj, ev);
}

void frmCertiVald::pCargaLote(const QString& item) {
    const QString numero = item.section(QLatin1Char('-'), 0, 0).trimmed();
    tLoteCerti lote;
    if (numero.isEmpty() || !fLeeLote(numero, lote)) return;
    pLimpiaCaptura(false);
    Campo[kLote]->setText(lote.numLote);
    Campo[kMes]->setText(lote.mesEntrada);
    Campo[kHoja]->setText(lote.numHoja);
    Campo[kEdad]->setText(lote.edadMedia);
    Campo[kFecha]->setText(lote.fecha);
    mObserva->setPlainText(lote.observaciones);
    Campo[kLote]->setEnabled(false);
    Boton[2]->setEnabled(true);
    for (const tLineaLote& l : lote.lineas) {
        bool ack = true;
        Campo[kCrotal]->setText(l.numIden);
        LPVerifCampo(S("Carga"), kCrotal, ack);
        // the stored values stand: Tramel number, weights, origin and sample as saved
        Campo[kTramel]->setText(l.numTramel);
        LPVerifCampo(S("Carga"), kTramel, ack);
        Campo[kProcedencia]->setText(l.procedencia);
        Campo[kPesoMedio]->setText(l.pesoMedio);
        Campo[kPesoCanal]->setText(l.pesoCanal);
        Campo[kMuestra]->setText(l.muestra);
        LPVerifCampo(S("Carga"), kMuestra, ack);
    }
    pCuentaTotalesLote();
}

void frmCertiVald::LPBoton(int Index) {
    switch (Index) {
    case 0:
        if (QWidget* m = fMarco()) m->close();
        return;
    case 1: pBorra(); return;
    case 2:
        if (Boton[2]->isEnabled()) pImprime();
        return;
    case 3: {
        const int r = grdLineas->currentRow();
        if (r >= 0 && r < grdLineas->rowCount()) grdLineas->removeRow(r);
        pCuentaTotalesLote();
        return;
    }
    case 4: pGraba(); return;
    case 7: pBotonEstandar(this, nullptr, 7, kDias); return;
    default: return;
    }
}

void frmCertiVald::pGraba() {
    tLoteCerti lote = fLote();
    const bool nuevo = Campo[kLote]->isEnabled();
    Progreso->setValue(0);
    QString error;
    const GrabaLote r = pGrabaCertiLote(lote, nuevo, m_propuesto || lote.numLote.isEmpty(), error, [this](int hechas, int total) {
        Progreso->setMaximum(qMax(1, total));
        Progreso->setValue(hechas);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    pTerminaProgreso(Progreso, r == GrabaLote::Grabado);
    // a batch that was not saved stays on screen
    if (r != GrabaLote::Grabado) {
        fMuestraMensaje(error, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
        return;
    }
    Campo[kLote]->setText(lote.numLote);
    pImprime();
    pLimpiaCaptura(false);
}

void frmCertiVald::pBorra() {
    if (fMuestraMensaje(S("¿Desea Borrar esta Ficha (S/N)?"), S("ATENCIÓN"), Icono::Aviso, QString(), QString(),
                        Boton::SiNo) != Boton::Si)
        return;
    QString error;
    if (pBorraCertiLote(Campo[kLote]->text(), error)) pLimpiaCaptura(false);
    else fMuestraMensaje(error, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
}

void frmCertiVald::pImprime() {
    fSacaListado([&](QString& error) { return fImprimeLote(Campo[kLote]->text(), error); });
}
