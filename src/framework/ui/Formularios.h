#pragma once
// Shared helpers and standard handlers of the data windows: geometry, opening and closing,
// field colours and help, the field checks on leaving a field, loading a record into the
// fields, the two toolbar modes, styling, the standard button and key actions, record
// navigation, the bar layouts and the opening of a master table's record window.

#include <QFont>
#include <QIcon>
#include <QString>
#include <functional>

#include "framework/ui/ClasesQt.h"
#include "framework/ui/ColoresCampo.h"
#include "framework/ui/IconosPrograma.h"

class clsTablaBD;
class QKeyEvent;
class clsVentanaDatos;
class xpMenuSupKlimo;
struct clsDialogo;

// ---- geometry, opening and closing ----
// Inner size of the main window in twips (gAltoPrincipal and its width): the session's, but
// never more than the MDI area of the window has; else the area's, else the screen's.
void pAreaPrincipal(clsVentanaDatos* f, long& alto, long& ancho);
// Centres the window's frame in the main window's work area. Asked while the window loads,
// before it is put into the area, it is done again at its first show there, the frame given the
// size the window set for itself.
void pCentraForm(clsVentanaDatos* f);
void pIniciaForm(clsVentanaDatos* f, long alto, long ancho);
void pFijaTamanoForm(clsVentanaDatos* f, long alto, long ancho);
void pMaximizaForm(clsVentanaDatos* f);
void pCierraForm(clsVentanaDatos* f);
// Closes a window that is no data window: its frame in the main window's area, or the window
// itself when it has none (a frame left open would hold an empty window).
void pCierraVentana(QWidget* w);
void pFocoPrimerCampo(clsVentanaDatos* f, int ultimo);
// The user's menu context: what follows the group in gGrupoUsuario ("R" may only read).
QString fContextoUsuario();

// ---- fields ----
void pCampoSinAyuda();
void pCampoConAyuda();
void pSalidaCampo(clsVentanaDatos* f, int index, QWidget* nuevoFoco);
void pCargaCampos(clsVentanaDatos* f, clsTablaBD* tabla, int ultimo);
bool fExisteCodigoAyuda(clsVentanaDatos* f, const QString& texto);
// Field colours of the configuration (without focus, with focus): ColoresCampo.h; the lookup
// colour goes with the help button, below.

// ---- toolbar modes (on the active window) ----
void pModoNuevo();
void pModoCancelar();
void pModoNuevoSinBotones();
// The same on a given window.
void pModoNuevo(clsVentanaDatos* f);
void pModoCancelar(clsVentanaDatos* f);
void pBotonAceptar(clsVentanaDatos* f);

// ---- styling ----
void pEstiloMantenimiento(clsVentanaDatos* f, int ultimoCampo, int ultimaEtiqueta, long ancho);
void pEstiloDialogo(clsVentanaDatos* f, int ultimoCampo, int ultimaEtiqueta, long ancho);

// ---- pictures, tips and files ----
// The program's pictures (fCargaIcono, fIconoRecurso, fIconoPrograma): IconosPrograma.h.
void pMuestraGlobo(QWidget* control, const QString& texto);
// The same balloon as a field's refusal: under "ERROR" with the error icon, shown at once.
void pMuestraGloboError(QWidget* control, const QString& texto);
// The balloons of a button bar: the text of a button the pointer enters, once, until the bar
// reports the pointer leaving it.
void pGlobosBarra(xpMenuSupKlimo* barra);
QString fLeeDialogosXml();
// The task dialog `nombre` of the text of Dialogs.xml: <Dialog Name=".."> with <MainInstruction>,
// <Content> and <Button ID="..">caption</Button>; false when the text has no such dialog.
bool fDialogoXml(const QString& xml, const QString& nombre, clsDialogo& d);
// The task dialog `nombre` of Dialogs.xml, or `interno` when the file lacks it or it has no
// command buttons.
clsDialogo fDialogoTarea(const QString& nombre, const clsDialogo& interno);

// Shows a data window modally over the whole program and returns when it has closed; the
// window the user was typing in then takes the keys again.
void pEsperaModal(clsVentanaDatos* v);
// The keys of a dialog's lists, options and check boxes (not its fields): Enter and Down go to
// the next control, Up to the one before, Esc and F4 to the window's key handler (LPTecla).
// True when the key was one of them.
bool fTeclaControlDialogo(clsVentanaDatos* v, QWidget* control, QKeyEvent* k);

// ---- standard handlers ----
void pBotonEstandar(clsVentanaDatos* f, clsTablaBD* tabla, int Index, int ultimo);
void pTeclaEstandar(int tecla);
void pTeclaEstandar(clsVentanaDatos* f, int tecla);
void pBotonesDatos(clsVentanaDatos* f, clsTablaBD* tabla, int Index);
void pDisponeBarraBotones();
void pDisponeBarraBotonesFiltro();
void pDisponeBarraInferior(int basicos);
void pDisponeBarraBotones(clsVentanaDatos* f);
void pDisponeBarraBotonesFiltro(clsVentanaDatos* f);
void pDisponeBarraInferior(clsVentanaDatos* f, int basicos);
// The Windows key code of a Qt key (fCodigoTecla): framework/RutinasForm.h.

// ---- grids and actions panel ----
// The font of the configuration record (Fuente, TamanoFuente, Cursiva, Negrita) put on `fuente`;
// false, leaving it as it was, when the record chooses none (size 0). A family this machine does
// not have leaves the family of `fuente`, with the record's size, bold and italic.
bool fFuenteConfiguracion(QFont& fuente);
// The common look of report grids (the configuration's grid font, "Calibri" otherwise).
void pFormateaGrid(clsReportControl* grid);
// The task panel's group "Acciones" with its first four links: "Nuevo", "Modificar", "Borrar",
// "Imprimir" (positions 1 to 4); returns the group.
int fAnadeGrupoAcciones(clsTaskPanel* panel);
// The standard actions panel: group "Acciones" ("Acciones a realizar") with Nuevo,
// Modificar, Borrar, Imprimir, the text "Detales del Listado:", the window's panelDetalle,
// the extra link when texto is not empty, and Salir.
void pCreaPanelAcciones(clsTaskPanel* panel, QWidget* panelDetalle, const QString& texto);
// The same on a window holding a clsTaskPanel named TaskPanel and a widget named panelDetalle.
void pCreaPanelAcciones(QWidget* ventana, const QString& texto);
// Reorders the grid's rows by two columns (see pOrdenaFilas); the cells become their texts.
void pOrdenaFilasGrid(clsReportControl* grid, int primera, int segunda);

// ---- record windows of the master tables ----
using FabricaVentana = std::function<clsVentanaDatos*()>;
// A record window registers how it is made under its name (Frazas, FCausas ...).
void pRegistraVentana(const QString& ventana, FabricaVentana fabrica);
// The record window of class T under `nombre`, made new each time it is asked for.
template <class T>
void pRegistraFicha(const char* nombre) {
    pRegistraVentana(QString::fromLatin1(nombre), [] { return static_cast<clsVentanaDatos*>(new T); });
}
bool fVentanaRegistrada(const QString& ventana);
// Opens the record window of a lookup table; condicion empty opens a new record.
void pAbreMantenimiento(const QString& tabla, QString& condicion, QWidget* ventana, const QString& texto);
// The record window of a table listed by the generic window (not shown, not loaded);
// nullptr when the table has none.
clsVentanaDatos* pEligeFormularioTabla(const QString& LaTabla);
