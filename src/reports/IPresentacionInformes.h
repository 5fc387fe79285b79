#pragma once
// What the report class needs of the windowing side: the printers, printing, the viewer
// window and the file choice. The program installs the Qt implementation
// (reports/ui/clsPresentacionInformesQt); tests may install their own.

#include <QString>
#include <QStringList>
#include <memory>

class clsDocumentoInforme;
class clsInformePreparado;

class IPresentacionInformes {
public:
    virtual ~IPresentacionInformes() = default;
    // Device names of the installed printers.
    virtual QStringList fImpresoras() = 0;
    // The program's current printer (empty when there is none) and its paper ("A4" ...).
    virtual QString fImpresoraActual() = 0;
    virtual void pPonImpresoraActual(const QString& nombre) = 0;
    virtual QString fPapelActual() = 0;
    // Prints `copias` copies on `impresora` (empty: the current printer) without asking.
    virtual bool fImprime(const clsDocumentoInforme& doc, const QString& impresora, int copias, QString& error) = 0;
    // Opens a new viewer window over the listing; `plantilla` is its template path (empty
    // for a new report). Modal windows return when closed.
    virtual bool fMuestra(std::shared_ptr<clsInformePreparado> informe, const QString& plantilla, bool modal) = 0;
    // Asks for a template file to open; empty when the user cancels.
    virtual QString fPideFicheroListado() = 0;
};

// Installs the implementation (not owned); nullptr removes it.
void pInstalaPresentacionInformes(IPresentacionInformes* impl);
IPresentacionInformes* fPresentacionInformes();
