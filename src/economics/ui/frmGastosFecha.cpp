/*
 * Runs a modal grid of concept lines with an amount and a date, for costs or for incomes according
 * to the class given to the constructor. The mode flags decide what pCarga reads, which buttons
 * work and which title is shown, so they must be set before it runs. pGuarda turns the grid into
 * one item per animal and line and leaves the result in m_guardados and m_guardado.
 * fMuestraSeleccion reads those two once the window has closed, and each fPrepara then rebuilds
 * its caller's collection from them.
 */
#include "economics/ui/frmGastosFecha.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "economics/ui/clsRejillaGastos.h"
#include "framework/ui/FilaBotones.h"
#include "framework/ui/RotuloNegrita.h"
#include "platform/TextoFuente.h"

namespace {

// Positions in the order pPreparaGrid lays out the columns: the code is 0 and the name is 1.
constexpr int kImporte = 2, kFecha = 3;

void pErrorGrabando(const QString& descripcion) {
    fMuestraMensaje(S("Grabando el Fichero") + QLatin1Char('\n') + descripcion, S("ERROR"), Icono::Error, QString(),
                    QString(), Boton::Aceptar);
}

struct clsTextosClase {
    const char *titulo, *cabecera, *ayuda, *consulta;
};
const clsTextosClase kGastos = {"Gastos por Fecha", "Consulta/Modificación Gastos por Fecha",
                                "Modifique los importes de Gastos ", "Consulta Gastos Extraordinarios Num...: "};
const clsTextosClase kIngresos = {"Ingresos por Fecha", "Consulta/Modificación Ingresos por Fecha",
                                  "Modifique los importes de los Ingresos", "Consulta Ingresos por Fecha Num...: "};
const clsTextosClase& fTextos(ClaseFecha c) { return c == ClaseFecha::Gastos ? kGastos : kIngresos; }

template <class T>
QStringList fAnimales(const clsColeccion<T>& c) {
    QStringList r;
    for (const T& i : c) r << i.mNumIden;
    return r;
}

// Refills the collection from the saved items. An animal repeats across concepts and a concept
// across animals, so the key joins both: 2 animals with 3 concepts give 6 entries.
template <class T>
void pDevuelve(const QVector<clsItemFecha>& items, clsColeccion<T>& c) {
    // Emptied first, or the entries that only brought the selected animals in would stay mixed
    // with the saved ones.
    c.pVacia();
    for (const clsItemFecha& i : items) {
        T t;
        t.mNumIden = i.animal;
        t.mCodigo = i.concepto;
        t.dImpor = i.importe;
        t.mFecha = i.fecha;
        c.fAnade(t, fClaveCompuesta({i.animal, i.concepto}));
    }
}
}  // namespace

clsVentanaGastosFecha::clsVentanaGastosFecha(ClaseFecha clase, QWidget* padre) : QDialog(padre), m_clase(clase) {
    const clsTextosClase& t = fTextos(clase);
    setObjectName(clase == ClaseFecha::Gastos ? S("frmConsGastExtra") : S("frmConsIngresosFecha"));
    setWindowTitle(S(t.titulo));
    setModal(true);
    // Integer division that comes out exact: 520 by 417 pixels.
    setFixedSize(7800 / 15, 6255 / 15);
    auto* v = new QVBoxLayout(this);
    m_cabecera = fRotuloNegrita(S(t.cabecera), this);
    v->addWidget(m_cabecera);
    m_ayuda = new QLabel(S(t.ayuda), this);
    v->addWidget(m_ayuda);
    m_rejilla = new clsRejillaGastos({}, {}, {kImporte}, {kFecha}, this);
    m_rejilla->setObjectName(S("elGrid"));
    pPreparaGrid();
    v->addWidget(m_rejilla, 1);
    // a date is completed as it is committed; an empty one is today
    m_rejilla->fCompruebaTexto = [](int, int, QString& texto) {
        if (texto.trimmed().isEmpty()) {
            texto = QDate::currentDate().toString(S("dd/MM/yyyy"));
            return true;
        }
        // The check works on a copy, so a refused date leaves the typed text as it was; the cell's
        // text is replaced only by an accepted one.
        QString d = texto.trimmed();
        bool correcto = false;
        pValidaFecha(d, correcto);
        if (!correcto) {
            fMuestraMensaje(S("Formato de Fecha inválido"), S("ERROR"), Icono::Error, QString(), QString(),
                            Boton::Aceptar);
            return false;
        }
        texto = d;
        return true;
    };
    // The row receives the addresses of the button members and sets them, so the connect calls
    // must come after it.
    v->addLayout(fFilaBotones(this,
                              {{&m_cancelar, S("Cancelar"), S("Boton0")},
                               {&m_borrar, S("Borrar Linea"), S("Boton1")},
                               {&m_guardar, S("Guardar"), S("Boton2")}},
                              true));
    connect(m_cancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_borrar, &QPushButton::clicked, this, &clsVentanaGastosFecha::pBorraLinea);
    connect(m_guardar, &QPushButton::clicked, this, &clsVentanaGastosFecha::pGuarda);
    connect(m_rejilla, &clsRejillaGastos::escape, this, &QDialog::reject);
}

// An index other than 0 or 1 gives the save button.
QPushButton* clsVentanaGastosFecha::fBoton(int indice) const {
    return indice == 0 ? m_cancelar : indice == 1 ? m_borrar : m_guardar;
}

void clsVentanaGastosFecha::pPreparaGrid() {
    m_rejilla->pFijaColumnas({S("Código"), S("Nombre"), S("Importe"), S("Fecha")}, {800, 3700, 1200, 1200});
}

void clsVentanaGastosFecha::pCarga() {
    pPreparaGrid();
    QVector<clsLineaFecha> lineas;
    QString error;
    fLeeLineasFecha(m_clase, bConsul, mCodigo, lineas, error);  // the lines read so far stay
    // A null amount shows as a blank cell, not as zero. pGuarda turns a blank into 0, so saving
    // the line stores a number.
    for (const clsLineaFecha& l : lineas)
        m_rejilla->pAnadeFila({l.codigo, l.nombre, l.importeNulo ? QString() : clsRejillaGastos::fFormatoImporte(l.importe),
                               l.fecha});
    m_rejilla->fEditor()->clear();
    const clsTextosClase& t = fTextos(m_clase);
    m_rejilla->pSoloLectura(bConsul);
    m_guardar->setEnabled(!bConsul);
    // Deleting needs one known animal in mCodigo, which a selection does not have; pBorraLinea
    // tests the same condition again.
    m_borrar->setEnabled(esUno || bConsul);
    // bConsul has to be tested first: fMuestra sets esUno for a consultation too, so the opposite
    // order would never show the consultation title.
    if (bConsul) setWindowTitle(S(t.consulta) + mCodigo);
    else if (esUno) setWindowTitle(S(t.titulo) + S(" Num...: ") + mCodigo);
    else setWindowTitle(S(t.titulo) + S(" Guia...: ") + m_guia);
    if (m_rejilla->rowCount() > 0) m_rejilla->setCurrentCell(0, kImporte);
    m_rejilla->setFocus();
}

// The opener sets mCodigo, and bConsul for a consultation, beforehand; esUno is set here in both
// cases.
int clsVentanaGastosFecha::fMuestra() {
    esUno = true;
    pCarga();
    return exec();
}

// The result of exec() is not used, because pGuarda accepts the window after a failed save as
// well. m_guardado is what tells whether anything was stored.
bool clsVentanaGastosFecha::fMuestraSeleccion(const QStringList& animales, const QString& guia,
                                              QVector<clsItemFecha>& guardados) {
    esUno = false;
    bConsul = false;
    mCodigo.clear();
    m_animales = animales;
    m_guia = guia;
    pCarga();
    exec();
    guardados = m_guardados;
    return m_guardado;
}

void clsVentanaGastosFecha::pGuarda() {
    // Closes a cell still being edited, so that its last typed value is in the grid before the
    // rows are read.
    m_rejilla->pConfirmaEdicion();
    if (bConsul) return;
    // Both modes share the loop below: one animal is a list of one. With 3 animals and 4 lines it
    // builds 12 items.
    const QStringList animales = esUno ? QStringList{mCodigo} : m_animales;
    // one item per animal and concept, the line's full amount and date
    QVector<clsItemFecha> items;
    items.reserve(animales.size() * m_rejilla->rowCount());
    for (const QString& a : animales)
        for (int f = 0; f < m_rejilla->rowCount(); ++f) {
            if (m_rejilla->fTexto(f, kImporte).trimmed().isEmpty()) m_rejilla->pPonTexto(f, kImporte, S("0"));
            items.append({a, m_rejilla->fTexto(f, 0), m_rejilla->fImporte(f, kImporte), m_rejilla->fTexto(f, kFecha).trimmed()});
        }
    QString error;
    // The items carry the full amount of the line; the number of animals goes beside them as the
    // divisor for sharing it, and is 1 for a single animal.
    if (!fGrabaItemsFecha(m_clase, items, esUno ? 1 : static_cast<int>(animales.size()), QDate::currentDate(), error)) {
        pErrorGrabando(error);
    } else {
        // Set only after a successful save, so a failure makes fPrepara leave the caller's
        // collection alone.
        m_guardados = items;
        m_guardado = true;
    }
    accept();
}

void clsVentanaGastosFecha::pBorraLinea() {
    if (!esUno && !bConsul) return;
    m_rejilla->pConfirmaEdicion();
    const int f = m_rejilla->currentRow();
    // There is no current row when the grid is empty; the index is then -1.
    if (f < 0 || f >= m_rejilla->rowCount()) return;
    QString error;
    if (!fBorraLineaFecha(m_clase, mCodigo, m_rejilla->fTexto(f, 0), m_rejilla->fImporte(f, kImporte),
                          m_rejilla->fTexto(f, kFecha), error)) {
        pErrorGrabando(error);
        return;
    }
    // The row leaves the grid only once the database has deleted it, so a failed deletion keeps it
    // visible.
    m_rejilla->removeRow(f);
}

frmConsGastExtra::frmConsGastExtra(QWidget* padre) : clsVentanaGastosFecha(ClaseFecha::Gastos, padre) {}

// The collection is read for its animals' numbers only, and is replaced only when a save
// succeeded.
void frmConsGastExtra::fPrepara(clsColeccion<clsGastosExtras>& miCollection, const QString& mGuia) {
    QVector<clsItemFecha> guardados;
    if (fMuestraSeleccion(fAnimales(miCollection), mGuia, guardados)) pDevuelve(guardados, miCollection);
}

frmConsIngresosFecha::frmConsIngresosFecha(QWidget* padre) : clsVentanaGastosFecha(ClaseFecha::Ingresos, padre) {}

void frmConsIngresosFecha::fPrepara(clsColeccion<clsIngresosFecha>& miCollection, const QString& mGuia) {
    QVector<clsItemFecha> guardados;
    if (fMuestraSeleccion(fAnimales(miCollection), mGuia, guardados)) pDevuelve(guardados, miCollection);
}
