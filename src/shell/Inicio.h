#pragma once
// Start-up helpers of the main program and the main window: the layout file, the screen check,
// the caption, the number formats and the status-bar texts; the history question on leaving.

#include <QDate>
#include <QDateTime>
#include <QString>

class IPreguntas;
class clsAvisos;

// The program's version ("5.0.1", the one of the package and the metainfo) and its revision
// number (its last part), shown in the caption, the splash and the about window.
QString fVersionPrograma();
QString fRevisionPrograma();

// What the file system holds of a file: name ("Error" for a file that does not exist),
// attributes, times (UTC) and size.
struct clsDatosFichero {
    QString nombre;
    bool soloLectura = false, oculto = false, carpeta = false;
    QDateTime creado, accedido, escrito;
    qint64 tamano = 0;
};
clsDatosFichero fDatosFichero(const QString& ruta);
// Last-write date of a file as "dd/mm/yyyy" (UTC, as the file system keeps it); empty when the
// file does not exist.
QString fFechaFichero(const QString& ruta);

// The layout file frmMenuPrin.xcb in the program folder: written from the program's resources
// when missing, and again when it is dated before 29/10/2008.
enum class EstadoFicheroMenu { Conservado, Escrito, Reescrito, Error };
EstadoFicheroMenu fPreparaFicheroMenu(const QString& carpetaPrograma);
QString fRecursoMenu();  // resource path of the shipped layout
inline QDate fFechaMinimaMenu() { return QDate(2008, 10, 29); }

// Screen check: true when the screen is smaller than 1024 x 768 pixels.
bool fPantallaPequena(int ancho, int alto);
QString fTextoAvisoPantalla();
// The warning when the screen is too small, added to `avisos`; returns whether it was.
bool fAvisaPantalla(int ancho, int alto, clsAvisos& avisos);
// The warning when the system has no printer, added to `avisos`; returns whether it was.
bool fAvisaSinImpresora(bool hayImpresoras, clsAvisos& avisos);

// Leaving the program or the farm: "¿Desea restructurar los históricos (S/N)?" and whether the
// user answered Yes. Asked only when the history restructuring is installed: without it the
// question would lead nowhere. The question is put through `preguntas`.
bool fDeseaRestructurar(IPreguntas& preguntas);

// Caption of the main window: the farm's name is followed by a double quote and two blanks, then
// the official code.
QString fTituloPrincipal(const QString& textoGranja, const QString& nombreExplotacion,
                         const QString& codigoOficial);
// " Granja.: " + the description of the farm's unit + " ", or "" (farms connection).
QString fDameTextoGranja(const QString& explotacion);
// Official code of the farm (Explotaciones.Codigo_Oficial), "" when unknown.
QString fCodigoOficial(const QString& explotacion);
// The farm's name as its row holds it now (Explotaciones.Nombre), "" when unknown.
QString fNombreExplotacion(const QString& explotacion);

// Number formats from the decimals of prices, amounts and quantities.
struct clsFormatosNumero {
    QString precio, importe, cantidad;
};
clsFormatosNumero fFormatosNumero(int decimalesPrecio, int decimalesImporte, int decimalesCantidad);
// A number written with one of those formats, in the Spanish way ("1.234,50").
QString fAplicaFormato(double valor, const QString& formato);

// Status-bar texts: pane 1 and the region pane (icon 101 to 103, 0 when none).
QString fTextoCamino(const QString& caminoDatos);
QString fTextoComunidad(const QString& region, int* icono = nullptr);

// The program's icon (one resource), shown on every window.
class QIcon;
QIcon fIconoAplicacion();
