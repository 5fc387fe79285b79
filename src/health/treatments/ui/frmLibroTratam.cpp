/*
 * Two windows work on the treatment book: one generates and locks its sheets, the other prints a
 * chosen range again. Their constructors build the controls, and pCarga then creates the
 * clsTratamientos that the buttons work on, so pCarga has to run before LPBoton. The tick boxes
 * are copied into that object right before a generation or a reprint, and its counters supply the
 * sheet numbers shown or proposed. What the object has to report comes back in a clsAvisos list,
 * which the window shows after the call.
 */
#include "health/treatments/ui/frmLibroTratam.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Globales.h"
#include "common/Avisos.h"
#include "framework/ui/CabezaVentana.h"
#include "framework/ui/DialogosNucleo.h"
#include "framework/ui/FilaBotones.h"
#include "common/Mensajes.h"
#include "common/NumeroGeneral.h"
#include "common/Rutinas.h"
#include "framework/RutinasForm.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/Formularios.h"
#include "framework/ui/RotuloNegrita.h"
#include "framework/ui/TamanoFijo.h"
#include "health/treatments/clsTratamientos.h"
#include "platform/TextoFuente.h"

namespace {

// The window's layout with its bold title over the note that tells what to do.
QVBoxLayout* fCabeza(QWidget* w, const QString& titulo, const QString& texto) {
    // Building the layout on w installs it there, so w must not have a layout yet. The caller gets
    // it back to add its own rows below the title and the note.
    auto* raiz = new QVBoxLayout(w);
    QLabel* l = fRotuloNegrita(titulo, w, S("Label1"));
    l->setWordWrap(true);
    raiz->addWidget(l);
    auto* nota = fNombrado<QLabel>("Label2", texto, w);
    nota->setWordWrap(true);
    raiz->addWidget(nota);
    return raiz;
}

// Both boxes start ticked on the server back-end.
void pCasillas(QWidget* w, QCheckBox*& chk20, QCheckBox*& chkAnimal, QGridLayout* rejilla, int fila) {
    // The boxes fill rows fila and fila + 1 across three columns: the generation window passes 2
    // and uses rows 2 and 3, the listing passes 1 and uses rows 1 and 2. The pointers are handed
    // back by reference, and the ticks themselves are set later, in pCarga.
    chk20 = fNombrado<QCheckBox>("chk20", S("Libro con 20 registro por hoja"), w);
    chkAnimal = fNombrado<QCheckBox>("chkAnimal", S("Mostrar registro por animal"), w);
    rejilla->addWidget(chk20, fila, 0, 1, 3);
    rejilla->addWidget(chkAnimal, fila + 1, 0, 1, 3);
}

// Takes the height first and the width second, while QSize wants them the other way round. The
// window is sized before it is centred, and a frame that is a separate widget is then fixed at the
// size it already has.
void pFijaVentana(clsVentanaDatos* w, long alto, long ancho) {
    const QSize tamano(fPixeles(ancho), fPixeles(alto));
    w->setFixedSize(tamano);
    pCentraForm(w);
    if (QWidget* m = w->fMarco(); m && m != w) pFijaTamano(m, m->size(), Qt::WindowMaximized);
}

// The book's counters read; the notice of a failed read shown.
bool fLeeContadores(clsTratamientos& t) {
    // Notices are shown on success as well as on failure, so callers need only test the result
    // before using the counters.
    clsAvisos avisos;
    const bool leidos = t.fDameDatos(avisos);
    pMuestraAvisos(avisos);
    return leidos;
}

}  // namespace

// ---- frmLibroTratam ----

frmLibroTratam::frmLibroTratam(QWidget* parent) : clsVentanaDatos(S("frmLibroTratam"), parent) {
    setWindowTitle(S("Generación Libro de Tratamientos"));
    auto* raiz = fCabeza(this, S("Generación y Actualización Libro Tratamientos"),
                         S("Pulse actualizar para bloquear libro de tratamientos."));
    auto* rejilla = new QGridLayout;
    rejilla->addWidget(new QLabel(S("Ultimo Nº de Hoja Actualizado..:"), this), 0, 0);
    Label4 = fNombrado<QLabel>("Label4", this);
    rejilla->addWidget(Label4, 0, 1);
    rejilla->addWidget(new QLabel(S("Total Registros..........................:"), this), 1, 0);
    Label6 = fNombrado<QLabel>("Label6", this);
    rejilla->addWidget(Label6, 1, 1);
    pCasillas(this, chk20, chkAnimal, rejilla, 2);
    raiz->addLayout(rejilla);
    Progreso = fNombrado<QProgressBar>("Progreso", this);
    Progreso->setValue(0);
    Progreso->setTextVisible(false);
    raiz->addWidget(Progreso);
    raiz->addStretch();
    // The numbers are the indexes LPBoton switches on, so they must change together with its
    // cases.
    pFilaBotonesVentana(*this, raiz, {{2, "Generar"}, {1, "Aceptar"}, {0, "Cancelar"}}, {2, 1, 0});
    pCierraCampos();
    ElUltimo->move(-100, -100);
}

// Defined here and not in the header, where clsTratamientos is only declared: unique_ptr needs the
// complete type to delete it.
frmLibroTratam::~frmLibroTratam() = default;

void frmLibroTratam::pCarga() {
    pFijaVentana(this, 3705, 5250);
    const bool servidor = !gEsAccess();
    chk20->setChecked(servidor);
    chkAnimal->setChecked(servidor);
    m_tratamientos = std::make_unique<clsTratamientos>();
    // The callback captures this, which holds because the window owns the object that stores it.
    // The maximum goes in before the value, since QProgressBar ignores a value beyond its range:
    // 150 would be dropped while the maximum was still 100. Events run so that the bar repaints
    // during the work, but user input is held back so a second click cannot start another action
    // midway.
    m_tratamientos->fForm = [this](long valor, long maximo) {
        Progreso->setMaximum(int(maximo));
        Progreso->setValue(int(valor));
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    // When the read fails, the two labels stay blank instead of showing counters that were never
    // read.
    if (fLeeContadores(*m_tratamientos)) pMuestraContadores();
}

void frmLibroTratam::pMuestraContadores() {
    Label4->setText(fNumeroGeneral(m_tratamientos->dNumHoja()));
    Label6->setText(fNumeroGeneral(double(m_tratamientos->dNumRecord())));
}

void frmLibroTratam::LPTecla(int tecla) {
    if (tecla == Tecla::Esc) {
        if (QWidget* m = fMarco()) m->close();
        return;
    }
    clsVentanaDatos::LPTecla(tecla);
}

void frmLibroTratam::LPBoton(int Index) {
    switch (Index) {
    case 0:
        if (QWidget* m = fMarco()) m->close();
        return;
    case 2: pGenera(); return;
    case 1: pActualiza(); return;
    default: return;
    }
}

// Generates with the options ticked at this moment and, if that succeeds and the user agrees,
// prints the result. Qt stacks override cursors, so the wait cursor is restored before the first
// return; leaving earlier would keep it on the whole application.
void frmLibroTratam::pGenera() {
    clsTratamientos& t = *m_tratamientos;
    t.b20 = chk20->isChecked();
    t.bRegAni = chkAnimal->isChecked();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    clsAvisos avisos;
    const bool ok = t.fGenera(avisos);
    pMuestraAvisos(avisos);
    QApplication::restoreOverrideCursor();
    pTerminaProgreso(Progreso, ok);
    if (!ok) return;
    if (fMuestraMensaje(S("Proceso Finalizado Correctamente") + QLatin1Char('\r') + S("¿Desea Imprimir el Libro (S/N)?"),
                        S("ATENCIÓN"), Icono::Aviso, QString(), QString(), Boton::SiNo) != Boton::Si)
        return;
    // every unlocked sheet
    if (!fLeeContadores(t)) return;
    // The object lives as long as the window, so the formula is emptied to keep one print from
    // affecting the next.
    t.mFormula.clear();
    // The range starts after the last locked sheet and has an open end: with sheet 12 locked it
    // runs from 13 to 999999999.
    t.pImprimeLibro(fNumeroGeneral(t.dNumHoja() + 1), S("999999999"), avisos);
    pMuestraAvisos(avisos);
}

// Does nothing, without a message, while dHojaActu is zero. Otherwise the user must confirm before
// fActuConta runs.
void frmLibroTratam::pActualiza() {
    clsTratamientos& t = *m_tratamientos;
    // only the sheets a generation of this window completed
    if (t.dHojaActu() == 0) return;
    if (fMuestraMensaje(S("¿Está seguro de actualizar el libro de Tratamientos (S/N)?"), S("ATENCIÓN"), Icono::Aviso,
                        QString(), QString(), Boton::SiNo) != Boton::Si)
        return;
    clsAvisos avisos;
    const bool hecho = t.fActuConta(avisos);
    pMuestraAvisos(avisos);
    if (hecho)
        fMuestraMensaje(S("Proceso finalizado correctamente"), S("ATENCIÓN"), Icono::Informacion, QString(), QString(),
                        Boton::Aceptar);
    // Read again whether or not the locking succeeded, so the labels follow the book and not an
    // assumed result.
    if (fLeeContadores(t)) pMuestraContadores();
}

// ---- frmListaLibroTra ----

frmListaLibroTra::frmListaLibroTra(QWidget* parent) : clsVentanaDatos(S("frmListaLibroTra"), parent) {
    setWindowTitle(S("Listar Libro Tratamientos"));
    auto* raiz = fCabeza(this, S("Listado Libro de Tratamientos"),
                         S("Introduzca el Nº de Hoja desde y hasta que desa Imprimir"));
    auto* rejilla = new QGridLayout;
    auto* etiqueta = new QLabel(S("Nº de Hoja del Libro..:"), this);
    rejilla->addWidget(etiqueta, 0, 0);
    // Creation order fixes the meaning: Campo[0] is the first sheet and Campo[1] the last, as the
    // checks and the print expect. Nine characters leave room for numbers up to 999999999.
    for (int i = 0; i < 2; ++i) {
        QLineEdit* c = fAnadeCampo();
        c->setObjectName(S("Campo") + QString::number(i));
        c->setMaxLength(9);
        rejilla->addWidget(c, 0, i + 1);
    }
    // Possible only after the loop, because the field has to exist before the label can point to
    // it.
    etiqueta->setBuddy(Campo[0]);
    pCasillas(this, chk20, chkAnimal, rejilla, 1);
    raiz->addLayout(rejilla);
    raiz->addStretch();
    pFilaBotonesVentana(*this, raiz, {{2, "Aceptar"}, {0, "Cancelar"}}, {2, 0});
    pCierraCampos();
    // the end-of-fields marker, out of sight
    ElUltimo->move(-100, 15000 / 15);
}

frmListaLibroTra::~frmListaLibroTra() = default;

void frmListaLibroTra::pCarga() {
    pFijaVentana(this, 3390, 5490);
    const bool servidor = !gEsAccess();
    chk20->setChecked(servidor);
    chkAnimal->setChecked(servidor);
    m_tratamientos = std::make_unique<clsTratamientos>();
    // If the counters cannot be read both fields stay empty, and the checks made before printing
    // turn them into 0 and 0.
    if (fLeeContadores(*m_tratamientos)) {
        // the last locked sheet, as first and last
        Campo[0]->setText(fNumeroGeneral(m_tratamientos->dNumHoja()));
        Campo[1]->setText(fNumeroGeneral(m_tratamientos->dNumHoja()));
    }
}

void frmListaLibroTra::LPTecla(int tecla) {
    if (tecla == Tecla::Esc) {
        if (QWidget* m = fMarco()) m->close();
        return;
    }
    clsVentanaDatos::LPTecla(tecla);
}

// Fills in a blank field, rewrites a valid number in the general format and refuses the rest. A
// blank first sheet becomes 0 and a blank last sheet copies the first, so 5 and blank give 5 to 5.
void frmListaLibroTra::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    if (Index != 0 && Index != 1) return;
    if (Tipo == QLatin1String("LostFocus")) QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    Ack = true;
    QLineEdit* c = Campo[Index];
    if (Index == 0 && c->text().trimmed().isEmpty()) c->setText(S("0"));
    if (Index == 1 && c->text().trimmed().isEmpty()) c->setText(Campo[0]->text());
    QString mensaje;
    double v = 0;
    if (fNumeroTecleado(c->text(), v)) {
        c->setText(fNumeroGeneral(v));
        double desde = 0;
        // The order of the range is tested only from the second field: 8 to 5 is refused here,
        // while 5 to 5 passes. A change to the first field alone is compared when the second is
        // next checked.
        if (Index == 1 && fNumeroTecleado(Campo[0]->text(), desde) && desde > v)
            mensaje = S("La Hoja desde no puede ser mayor que la hoja Hasta");
    } else {
        mensaje = S("este dato debe ser numérico");
    }
    if (mensaje.isEmpty()) return;
    Ack = false;
    fMuestraMensaje(mensaje, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
}

void frmListaLibroTra::LPBoton(int Index) {
    if (Index == 0) {
        if (QWidget* m = fMarco()) m->close();
        return;
    }
    if (Index != 2) return;
    // Both fields are checked again in this order, because the second may copy the first and is
    // compared with it. The first refusal stops the print, its message already shown.
    for (int i = 0; i < 2; ++i) {
        bool ok = true;
        LPVerifCampo(S("Verif"), i, ok);
        if (!ok) return;
    }
    clsTratamientos& t = *m_tratamientos;
    t.b20 = chk20->isChecked();
    t.bRegAni = chkAnimal->isChecked();
    t.mFormula.clear();
    clsAvisos avisos;
    t.pImprimeLibro(Campo[0]->text(), Campo[1]->text(), avisos);
    pMuestraAvisos(avisos);
}
