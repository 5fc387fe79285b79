#pragma once
// The file choice of the import windows: a folder tree and the list of the folder's files that
// match a pattern, with the file-name field CampoTExto(0), the pattern field CampoTExto(1) and
// the folder label Label2(3). A change of folder lists its files and shows it in the label; a
// click on a file puts its name in the name field and its folder in the label; a change of the
// pattern lists the files that match its trimmed text (several patterns separated by ";" or
// blanks; letters matched without regard to case).

#include <QString>
#include <QWidget>

#include "framework/ui/ClasesQt.h"

class clsSelectorFicheros : public QWidget {
    Q_OBJECT
public:
    explicit clsSelectorFicheros(QWidget* parent = nullptr);

    // The folder listed (empty before one is chosen).
    QString fCarpeta() const { return m_carpeta; }
    void pPonCarpeta(const QString& carpeta);
    void pPonPatron(const QString& patron);
    // The name of the file chosen in the list, empty when none is.
    QString fFicheroElegido() const;
    // The path of the file chosen: the list's selection, else the name field when it names a
    // file of the folder (no wildcard); empty when there is none.
    QString fRutaElegida() const;

    QTreeView* Dir1 = nullptr;
    QListView* Ficheros = nullptr;
    QLineEdit* CampoTExto[2] = {nullptr, nullptr};
    QLabel* Label2_3 = nullptr;  // Label2(3): the folder

signals:
    void carpetaCambiada(const QString& carpeta);

private:
    void pMuestraCarpeta(const QString& carpeta);
    void pAplicaPatron();
    QFileSystemModel* m_carpetas = nullptr;
    QFileSystemModel* m_ficheros = nullptr;
    QString m_carpeta;
};
