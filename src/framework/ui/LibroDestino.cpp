/*
 * Gives the windows that export to a workbook their common steps: build the path row, browse for
 * the file, check that a path is there and announce the outcome. The path lives only in the text
 * of txtDatos, which the browse fills and the check reads. Errors go through pError, so they share
 * one title and icon.
 */
#include "framework/ui/LibroDestino.h"

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/Globales.h"
#include "common/Mensajes.h"
#include "framework/ui/CabezaVentana.h"
#include "platform/ui/DialogosFichero.h"
#include "platform/TextoFuente.h"

namespace {
void pError(const QString& m, const QString& texto = QString()) {
    fMuestraMensaje(m, S("ERROR"), Icono::Error, texto, QString(), Boton::Aceptar);
}
}  // namespace

// The two pointers are set for the caller, who has to connect the browse button, as no signal is
// connected here.
void pFilaLibroDestino(QWidget* padre, QBoxLayout* raiz, QLineEdit*& txtDatos, QPushButton*& Directorio) {
    raiz->addWidget(new QLabel(S("Camino del fichero a Exportar......"), padre));
    auto* fila = new QHBoxLayout;
    txtDatos = fNombrado<QLineEdit>("txtDatos", padre);
    fila->addWidget(txtDatos, 1);
    Directorio = fNombrado<QPushButton>("Directorio", S("..."), padre);
    fila->addWidget(Directorio);
    raiz->addLayout(fila);
}

bool fEligeLibroDestino(QWidget* padre, const QString& clase, const QString& titulo, QLineEdit* txtDatos) {
    const QString ruta = fPideFicheroAbrir(padre, clase, titulo, S("Libros de cálculo (*.xlsx *.xls)"), fCarpetaPrograma());
    if (ruta.trimmed().isEmpty()) {
        pError(S("Debe elegir un fichero Excel"));
        return false;
    }
    // Reached only with a path chosen, so cancelling leaves the earlier text of the field as it
    // was.
    txtDatos->setText(ruta);
    return true;
}

bool fHayLibroDestino(const QLineEdit* txtDatos) {
    // Only blank text is refused; whether the file exists is not looked at.
    if (!txtDatos->text().trimmed().isEmpty()) return true;
    pError(S("Debe elegir el fichero destino"));
    return false;
}

void pAvisaFinProceso(bool correcto, const QString& error) {
    if (correcto)
        fMuestraMensaje(S("Proceso finalizado correctamente"), S("ATENCIÓN"), Icono::Informacion, QString(), QString(),
                        Boton::Aceptar);
    else
        pError(S("Proceso finalizado con errores"), error);
}
