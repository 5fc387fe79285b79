/*
 * Turns one bar-code reading into a row of the register workbook picked in cmbFicheros.
 * pGeneraContenido decodes the reading in Campo[0], fills the six Text1 fields and passes on to
 * pAnotaComunicacion, which appends what those fields hold. LPBoton(2) enters at that last step,
 * so values typed or corrected by hand go the same way without a new decoding. Both paths need a
 * workbook chosen first, and a successful append clears only the reading, ready for the next one.
 */
#include "certification/ui/frmCetiComunica.h"

#include <QComboBox>
#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "framework/RutinasForm.h"
#include "framework/ui/CabezaVentana.h"
#include "framework/ui/FilaBotones.h"
#include "framework/ui/Formularios.h"
#include "framework/ui/TamanoFijo.h"
#include "platform/TextoFuente.h"

namespace {
constexpr long kAlto = 6000, kAncho = 6330;

void pAviso(const QString& texto, const QString& titulo, int icono) {
    fMuestraMensaje(texto, titulo, icono, QString(), QString(), Boton::Aceptar);
}
}  // namespace

frmCetiComunica::frmCetiComunica(QWidget* parent) : clsVentanaDatos(S("frmCetiComunica"), parent) {
    setWindowTitle(S("INSCRIPCIONES AUTOMATICAS"));
    auto* raiz = new QVBoxLayout(this);
    fTituloVentana(raiz, this, S("Inscripciones automáticas para certificaciones"),
                 S("Seleccione el fichero el codigo de barras "));
    cmbFicheros = fNombrado<QComboBox>("cmbFicheros", this);
    raiz->addWidget(cmbFicheros);
    raiz->addWidget(new QLabel(S("Introduzca la Lectura de Código de Barras en esta casilla."), this));
    auto* lectura = new QHBoxLayout;
    QLineEdit* c = fAnadeCampo();
    c->setObjectName(S("Campo"));
    lectura->addWidget(c, 1);
    Command1 = fNombrado<QPushButton>("Command1", S("Generar Contenido"), this);
    Command1->setToolTip(S("Ver contenido del Registro"));
    Command1->setFocusPolicy(Qt::NoFocus);
    lectura->addWidget(Command1);
    raiz->addLayout(lectura);
    // A one-pixel field that exists only to receive the focus when the reading is finished;
    // pSalidaDeCampo takes its arrival there as the order to generate the row.
    ElUltimo = fNombrado<QLineEdit>("ElUltimo", this);
    ElUltimo->setFixedSize(1, 1);
    ElUltimo->setFrame(false);
    lectura->addWidget(ElUltimo);

    auto* marco = new QGroupBox(S("  Registro a Introducir......:      "), this);
    auto* r = new QGridLayout(marco);
    const char* const etiquetas[] = {"Fecha...:", "Nº Orden...:", "Procedencia....:", "Remitente........:",
                                     "Extracto Conte.:", "Observaciones:"};
    // The index is the contract between the labels, fRegistro and the texts array of
    // pGeneraContenido: 0 date, 1 order, 2 origin, 3 sender, 4 extract, 5 remarks. Reordering one
    // of them means reordering the others.
    for (int i = 0; i < 6; ++i) {
        Text1[i] = new QLineEdit(marco);
        Text1[i]->setObjectName(S("Text1_%1").arg(i));
        Text1[i]->installEventFilter(this);
        r->addWidget(new QLabel(S(etiquetas[i]), marco), i, 0);
        r->addWidget(Text1[i], i, 1);
    }
    raiz->addWidget(marco);
    setTabOrder(Campo[0], ElUltimo);
    setTabOrder(ElUltimo, Text1[0]);
    for (int i = 0; i < 5; ++i) setTabOrder(Text1[i], Text1[i + 1]);
    // Runs when the user leaves the date, not when pGeneraContenido sets it by code. A refused
    // date takes the focus back through a zero timer, because the focus change that raised the
    // signal is still under way here.
    connect(Text1[0], &QLineEdit::editingFinished, this, [this] {
        QString t = Text1[0]->text();
        bool ok = false;
        pValidaFecha(t, ok);
        Text1[0]->setText(t);
        if (!ok) QTimer::singleShot(0, Text1[0], [this] { Text1[0]->setFocus(Qt::OtherFocusReason); });
    });

    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    Boton.resize(8);
    Boton[2] = fBotonVentana(*this, this, botones, 2, S("Aceptar"), S("Boton2"));
    Boton[0] = fBotonVentana(*this, this, botones, 0, S("Cancelar"), S("Boton0"));
    raiz->addLayout(botones);
    connect(Command1, &QPushButton::clicked, this, &frmCetiComunica::pGeneraContenido);
    // Only a choice made by the user raises activated, so filling the list in pCarga does not move
    // the focus.
    connect(cmbFicheros, qOverload<int>(&QComboBox::activated), this,
            [this](int) { Campo[0]->setFocus(Qt::OtherFocusReason); });
}

void frmCetiComunica::pCarga() {
    cmbFicheros->addItems(fLibrosRegistro());
    // Filling an empty combo box selects its first item; -1 undoes that, so that fLibro stays
    // empty until the user really picks a workbook.
    cmbFicheros->setCurrentIndex(-1);
    m_sinLibros = cmbFicheros->count() == 0;
    if (m_sinLibros) pAviso(S("No existen Fichero para adjuntar comunicaciones"), S("ERROR"), Icono::Error);
    pFijaTamanoForm(this, kAlto, kAncho);
    pCentraForm(this);
    // QSize takes the width first, while pFijaTamanoForm above takes the height first.
    if (fMarco() != this) pFijaTamano(fMarco(), QSize(fPixeles(kAncho), fPixeles(kAlto)));
}

void frmCetiComunica::pPrimeraActivacion() {
    if (m_sinLibros) {
        // The close waits until the activation has been handled, and the guarded pointer covers a
        // frame destroyed in the meantime.
        QPointer<QWidget> m(fMarco());
        QTimer::singleShot(0, this, [m] {
            if (m) m->close();
        });
        return;
    }
    Campo[0]->setFocus(Qt::OtherFocusReason);
}

QString frmCetiComunica::fLibro() const {
    if (cmbFicheros->currentIndex() < 0 || cmbFicheros->currentText().isEmpty()) return QString();
    return QDir(fCarpetaRegistros()).filePath(cmbFicheros->currentText());
}

tRegistroComunicacion frmCetiComunica::fRegistro() const {
    tRegistroComunicacion r;
    r.fecha = Text1[0]->text();
    r.orden = Text1[1]->text();
    r.procedencia = Text1[2]->text();
    r.remitente = Text1[3]->text();
    r.extracto = Text1[4]->text();
    r.observaciones = Text1[5]->text();
    return r;
}

bool frmCetiComunica::eventFilter(QObject* obj, QEvent* ev) {
    if (obj == Campo[0] && ev->type() == QEvent::FocusIn) {
        // The base class handles the focus first, so that the colour set below is the one that
        // remains.
        const bool r = clsVentanaDatos::eventFilter(obj, ev);
        QPalette p = Campo[0]->palette();
        p.setColor(QPalette::Base, QColor(250, 248, 209));
        Campo[0]->setPalette(p);
        return r;
    }
    int i = 0;
    while (i < 6 && obj != Text1[i]) ++i;
    if (i == 6) return clsVentanaDatos::eventFilter(obj, ev);
    if (ev->type() == QEvent::FocusIn) {
        pColorFoco(Text1[i]);
        // Selecting is put off until the click or key that brought the focus has been processed; a
        // mouse press would otherwise undo the selection.
        QTimer::singleShot(0, Text1[i], [c = Text1[i]] { c->selectAll(); });
    } else if (ev->type() == QEvent::FocusOut) {
        pColorCampo(Text1[i]);
    } else if (ev->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(ev);
        // Combinations with Ctrl, Alt or Shift keep their normal meaning. The Backtab sent below
        // carries Shift, so it also passes through here untouched when it re-enters this filter.
        if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier)) return false;
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Down) {
            // Enter and Down become a Tab sent to the same field. That Tab comes back through this
            // filter, matches none of the keys and reaches Qt, which moves the focus; the original
            // key is swallowed.
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QApplication::sendEvent(Text1[i], &tab);
            return true;
        }
        if (k->key() == Qt::Key_Up) {
            // the first of the six stays: before it is the reading's end
            if (i > 0) {
                QKeyEvent atras(QEvent::KeyPress, Qt::Key_Backtab, Qt::ShiftModifier);
                QApplication::sendEvent(Text1[i], &atras);
            }
            return true;
        }
    }
    return false;
}

// Only the reading field matters here. Leaving it for anything but ElUltimo just restores its
// colour, so choosing a workbook or a register field never generates a row.
void frmCetiComunica::pSalidaDeCampo(int i, QWidget* ahora) {
    if (i != 0 || !ahora) return;
    pColorCampo(Campo[0]);
    if (ahora != ElUltimo) return;
    // Enter after a reading: back to the reading, then the row
    Campo[0]->setFocus(Qt::OtherFocusReason);
    pGeneraContenido();
}

void frmCetiComunica::pGeneraContenido() {
    const QString lectura = Campo[0]->text();
    if (lectura.trimmed().isEmpty()) {
        pAviso(S("Debe introducir el código de barras en este campo"), S("ATENCIÓN"), Icono::Aviso);
        Campo[0]->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QString libro = fLibro();
    if (libro.isEmpty()) {
        pAviso(S("Debe elegir fichero a modificar"), S("ATENCIÓN"), Icono::Aviso);
        cmbFicheros->setFocus(Qt::OtherFocusReason);
        return;
    }
    tRegistroComunicacion r;
    QString error, aviso;
    // The result decides who speaks: a bad reading sends the user back to the field, SinFilas ends
    // without a message, and Error shows the text returned. A warning in aviso does not stop the
    // row from being appended.
    const Decodificacion d = fDecodificaLectura(lectura, libro, r, error, aviso);
    switch (d) {
    case Decodificacion::LecturaMala:
        pAviso(S("Debe introducir el código de barras en este campo"), S("ERROR"), Icono::Error);
        Campo[0]->setFocus(Qt::OtherFocusReason);
        return;
    case Decodificacion::SinFilas: return;
    case Decodificacion::SinExplotacion:
        pAviso(S("Ocurrió un error en la búsqueda de la Explotación"), S("ERROR"), Icono::Error);
        return;
    case Decodificacion::Error: pAviso(error, S("ERROR"), Icono::Error); return;
    case Decodificacion::Hecha: break;
    }
    if (!aviso.isEmpty()) pAviso(aviso, S("ERROR"), Icono::Error);
    const QString textos[] = {r.fecha, r.orden, r.procedencia, r.remitente, r.extracto, r.observaciones};
    for (int i = 0; i < 6; ++i) Text1[i]->setText(textos[i]);
    // The reading is split again only to obtain its kind, which the decoded record does not supply
    // here.
    tLecturaComunicacion l;
    fPartesLectura(lectura, l);
    pAnotaComunicacion(l.tipo);
}

// Appends the fields as they are on screen. After an empty field, a duplicate or an error nothing
// is cleared, so the user can correct and press "Aceptar".
void frmCetiComunica::pAnotaComunicacion(QChar tipo) {
    QString mensaje;
    const Anotacion a = fAnotaComunicacion(fLibro(), fRegistro(), tipo, mensaje);
    switch (a) {
    case Anotacion::CampoVacio:
        pAviso(S("No puede contener ningún campo un valor vacío"), S("ATENCIÓN"), Icono::Aviso);
        return;
    case Anotacion::SinFilas: return;
    case Anotacion::Duplicada:
    case Anotacion::Error: pAviso(mensaje, S("ERROR"), Icono::Error); return;
    case Anotacion::Anotada: break;
    }
    pAviso(S("Proceso Finalizaco correctamente"), S("ATENCIÓN"), Icono::Informacion);
    Campo[0]->clear();
}

void frmCetiComunica::LPBoton(int Index) {
    if (Index == 0) {
        if (QWidget* m = fMarco()) m->close();
        return;
    }
    if (Index != 2) return;
    // Refused only when both the reading and the date are empty: a row typed by hand with no
    // reading goes on, and its other empty fields are reported by pAnotaComunicacion.
    if (Campo[0]->text().trimmed().isEmpty() && Text1[0]->text().trimmed().isEmpty()) {
        pAviso(S("Debe introducir el código de barras en este campo"), S("ERROR"), Icono::Error);
        Campo[0]->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (fLibro().isEmpty()) {
        pAviso(S("Debe elegir fichero a modificar"), S("ATENCIÓN"), Icono::Aviso);
        cmbFicheros->setFocus(Qt::OtherFocusReason);
        return;
    }
    // the kind: the reading's, else the extract's
    tLecturaComunicacion l;
    // With no usable reading, an extract such as "ALTA DE ANIMALES" gives 'A' and one without
    // "ALTA" gives 'B'. The search is case-sensitive. A reading that splits correctly overrides
    // this.
    QChar tipo = Text1[4]->text().contains(S("ALTA")) ? QLatin1Char('A') : QLatin1Char('B');
    if (fPartesLectura(Campo[0]->text(), l)) tipo = l.tipo;
    pAnotaComunicacion(tipo);
}
