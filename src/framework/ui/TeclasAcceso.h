#pragma once
// Access keys: the letter a caption underlines ("&Aceptar"), reached with Alt and the letter
// (in an open menu, the letter alone). A caption keeps its text: only a '&' goes before the
// letter chosen, and "&&" stays one '&' shown.
//
// The program gives every window's buttons their keys when the window shows
// (pInstalaTeclasAcceso, once): the standard buttons their own letter (Aceptar A, Cancelar C,
// Salir S, Imprimir I, Nuevo N, Borrar B, Buscar U ...) when it is free, the others an initial
// of a word or another of their letters (fConTeclasAcceso); never a letter another control of
// the window already underlines nor, for a window in the main window's area, one of the menu
// bar's. A key a window's code wrote in a caption is kept unless another control took it first.
// Controls the program gives no keys (check boxes, labels, group boxes, tabs) keep theirs even
// where the menu bar has the same letter: while their window has the focus they take the key.

#include <functional>

#include <QSet>
#include <QString>
#include <QStringList>

#include "framework/ui/ClasesQt.h"

// The caption as shown: the key's '&' gone, "&&" as one '&'.
QString fSinTeclaAcceso(const QString& texto);
// The caption's key in upper case; a null QChar when it has none.
QChar fTeclaAcceso(const QString& texto);
// The letter a standard button's caption always takes (its text compared without key, blanks
// nor case); a null QChar for another caption.
QChar fTeclaEstandar(const QString& texto);
// The letters of the buttons nearly every window has (Aceptar, Cancelar, Salir, Imprimir,
// Nuevo, Borrar, Buscar): the menu bar leaves them to the windows when it can.
QSet<QChar> fTeclasReservadas();
// The captions of one menu (or one window) with keys that do not repeat nor take a letter of
// `ocupadas`: the own keys first (the first caption keeps a key met twice), then a key for each
// other caption out of its own letters (the standard letter, a word's initial, another letter;
// ASCII letters and digits only), chosen for all of them together so that as many as possible
// get one early in their list, those of `reservadas` only where no other is left. A caption
// without a free letter is left without key.
QStringList fConTeclasAcceso(const QStringList& textos, const QSet<QChar>& reservadas = {},
                             QSet<QChar> ocupadas = {});

// The keys of the buttons of a window (a top-level window or a sub-window of an MDI area):
// buttons with a caption get their '&', the standard picture-only buttons (the data windows'
// bars) an Alt shortcut of their letter and their name as accessible name. Does nothing until
// pInstalaTeclasAcceso has run.
void pAsignaTeclasAcceso(QWidget* ventana);
// From now on every window gets its keys when it shows, and again when one of its buttons
// shows later.
void pInstalaTeclasAcceso();
bool fTeclasAccesoInstaladas();

// Alt and a letter while a window of the main window's area has the focus: the window's own
// control that shows the letter takes it even where a menu of the bar has the same letter (the
// menu opens from the main window itself, or from a window without that letter). A disabled
// control keeps its letter: the key then does nothing. Installed with pInstalaTeclasAcceso.
// The control of `ambito` (a window or MDI sub-window) whose key is `letra`: a button by its
// caption or its Alt shortcut, a label's buddy, a group box, a tab; null when none shows it.
QWidget* fControlDeTecla(QWidget* ambito, QChar letra);
// For tests: `observador` is told the control a window's key reached, in place of acting on it
// (an empty one restores the action).
void pObservaTeclasVentana(std::function<void(QWidget*)> observador);
