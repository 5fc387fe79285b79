/*
 * Checks the register books of the farms after a question, showing progress and supplying the
 * printer for the error listing. The buttons reach LPBoton, which calls pComprueba; that runs
 * fCompruebaLibros with callbacks for the farm, the line, the notices and the print device. Events
 * are processed during the run, so m_trabajando blocks the buttons and the close until it ends.
 */
#include "maintenance/ui/LibroCOK.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProgressBar>
#include <QVBoxLayout>

#include "common/Globales.h"
#include "common/Mensajes.h"
#include "framework/RutinasForm.h"
#include "framework/ui/CabezaVentana.h"
#include "framework/ui/DialogosNucleo.h"
#include "framework/ui/Formularios.h"
#include "maintenance/ui/BotonesMantenimiento.h"
#include "platform/TextoFuente.h"

namespace {
// The window: its name, caption and the size it keeps (twips).
const clsDisenoTarea kDiseno{"LibroCOK", "Comprobación de la Corrección del Libro.", 5595, 5430};
}  // namespace

LibroCOK::LibroCOK(QWidget* parent)
    : clsVentanaTarea(kDiseno, parent), m_listado(fRutaListadoErrores()) {
    auto* titulo = fNombrado<QLabel>("lblTitulo", S("Comprobación de libro"), this);
    pNegrita(titulo, 1.3);
    mRaiz->addWidget(titulo);
    fRotuloTarea(mRaiz, this, S("lblPista"), S("Pulse a iniciar para comenzar."), false);
    fAvisoTarea(mRaiz, this,
                         S("¡¡Atención!!          Este proceso verifica que el libro del Censo y las Bases de Datos no "
                           "registra ningún error. En caso contrario, apresúrese a  Regenerar los Históricos "
                           "correspondientes. No afecta a las B.D. Se recomienda ejecutarlo siempre que se tengan "
                           "dudas sobre la corrección del Libro.          Si se detectaran fallos, se recogerán en un "
                           "listado. Para ello, ¡¡¡¡ ENCIENDA LA IMPRESORA PREDETERMINADA !!!!"));
    pPonAvanceTarea(mRaiz, this, Descripcion, Progreso);
    mRaiz->addLayout(fBotonesAceptarCancelar(this, S("Aceptar"), S("Cancelar")));
    pCierraCampos();
}

// Defined here, where QPrinter is included, because unique_ptr needs the complete type to delete
// m_impresora.
LibroCOK::~LibroCOK() = default;

void LibroCOK::LPBoton(int Index) {
    if (m_trabajando) return;
    if (Index == 0) {
        pCierra();
    } else if (Index == 2) {
        // Answering No skips pComprueba and closes the window. Answering Yes runs it: a false
        // result returns and leaves the window open, a true one closes it.
        if (fMuestraMensaje(S("Este Proceso puede durar varios minutos. No es peligroso para la B.D.\r\n"
                              "¿Quiere Continuar?"),
                            S("ATENCIÓN"), Icono::Aviso, QString(), QString(), Boton::SiNo, Boton::No) == Boton::Si &&
            !pComprueba())
            return;
        pCierra();
    }
}

bool LibroCOK::pComprueba() {
    m_trabajando = true;
    tAvanceLibros avance;
    avance.explotacion = [this](const QString& codigo, int farm, int farms) {
        Progreso->setRange(0, farms);
        Progreso->setValue(farm);
        Descripcion->setText(fCarpetaDatos() + S("/") + codigo);
        QCoreApplication::processEvents();
    };
    avance.linea = [this](int linea, int lineas) {
        if (linea == 0) Progreso->setRange(0, lineas);
        Progreso->setValue(linea);
        QCoreApplication::processEvents();
    };
    avance.avisos = [](clsAvisos& avisos) { pMuestraAvisos(avisos); };
    const tResultadoLibros r = fCompruebaLibros(
        m_listado,
        [this]() -> QPagedPaintDevice* {
            // A device set in fImpresora wins. Otherwise the printer is created only when the
            // check asks for one, and m_impresora keeps it alive after this function returns,
            // since the check receives a bare pointer.
            if (fImpresora) return fImpresora();
            m_impresora = std::make_unique<QPrinter>();
            return m_impresora.get();
        },
        avance);
    // Has to be lowered before LPBoton goes on to pCierra, as closeEvent refuses while it is up.
    m_trabajando = false;
    return r.leidas;
}
