#pragma once
// The report class: every listing of the program is printed, previewed or exported through
// one object of it. The caller creates it, sets the template (mListado) and its options,
// calls fnCRView with its lists and lets it go. The object shows nothing itself: a call that fails
// gives its error back, for the window to show once the call (and whatever holds it) has ended.
//
// The lists of fnCRView hold element 1 at index 0. Names and tables end at the first empty
// element; every parameter passed is read, at most 40 sort fields and 10 formula overrides.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <memory>

#include "platform/report/clsPlantillaInforme.h"

class clsAvisos;
class clsConexionBD;
class clsInformePreparado;

class clsCrystal11 {
public:
    clsCrystal11();

    QString mCriteFec;    // extra SQL condition (" And ..."), used on the server back-end only
    QString mListado;     // template path: program folder + "\L<name>.RPT" (or a .xml file)
    bool mformato = false;
    QString mFormula;     // record selection formula
    QString mNomSubInf1, mNomSubInf2, mNomSubInf3, mNomSubInf4, mNomSubInf5, mNomSubInf6;
    bool bImpresora = false;
    bool bExporta = false;
    int iFormato = 0;     // 0 PDF, 1 Word (not available), 2 Excel
    QString mRuta;        // export path without extension (blank: the listing's name in the program folder)
    // The listing written as a PDF at `ruta` (without extension) in place of being shown; an empty
    // path leaves it to the viewer.
    void pExportaPDF(const QString& ruta);
    int iCopias = 0;      // 0 prints one
    QString mFormulaSubR1, mFormulaSubR2, mFormulaSubR3, mFormulaSubR4;
    bool bEsModal = false;

    // Prints, exports or previews the listing. False after an error, put in `error` (the windows
    // show it titled "ERROR").
    bool fnCRView(const QStringList& mNomParam, const QVariantList& mValorParam, QString& error,
                  const QStringList& mNomTablasOrden = {}, const QStringList& mNomCamposOrden = {},
                  const QVector<int>& csTipoOrde = {}, const QStringList& mFomuDef = {},
                  const QVariantList& mValFomuDef = {});

    // Connection of a table of the listing on the server back-end (by Tablas.Fichero).
    // Reads no member: the listing's document lays its pages out again after this object has gone.
    static clsConexionBD* sbUbicacionesSQL(const clsTablaInforme& tabla, QString& error);
    // Printer of the listing's family from INTERPRINT.CAB: returns the item taken (1 to 4)
    // and puts the printer chosen into `impresora` (empty: the current printer).
    int pEligeImpre(QString& impresora, int iOrientacion = 0);
    // Paper of the current printer for the document families.
    void pCogeFormato(clsPlantillaInforme& plantilla, const QString& m_Listado) const;
    // Position (from 1) of the object named "Logotipo" in band `Section` (from 1); 0 none.
    static int pDanObjeto(int Section, const clsPlantillaInforme& plantilla);
    static int pDanSeccion(const clsPlantillaInforme& plantilla);
    // The designer's new listing, previewed; false with the notice of its failure in `avisos`.
    bool pNuevoInforme(clsAvisos& avisos);
    // The designer's open command: the listing file the user picks, previewed (true when none is
    // picked); false after an error, as fnCRView gives it.
    bool pMuestraInforme(QString& error);

    bool fModoServidor() const { return m_servidor; }

    // The four printer items of an INTERPRINT.CAB file (four empty items when it is missing).
    static QStringList fLeeInterprint(const QString& ruta);
    // The template file for mListado: an .xml path as given, else "L<name>.xml" of the
    // program folder, else the program's own. Empty when there is none.
    static QString fRutaPlantilla(const QString& listado);
    // Logo size (twips) for a placeholder of height `alto` and a picture of `h` x `w` twips.
    static QSizeF fTamanoLogotipo(double alto, double h, double w);

private:
    static clsConexionBD* sbUbicacionesAccess(const clsTablaInforme& tabla, QString& error);
    // The session's connection that holds the work table `tabla`, or nullptr when it is none.
    static clsConexionBD* fConexionTablaSesion(const QString& tabla);
    static QString fFicheroCatalogo(const QString& tabla);
    void pPonLogotipo(clsPlantillaInforme& plantilla) const;
    bool fAjusta(clsPlantillaInforme& p, QString& error) const;

    bool m_servidor = false;
    // Working lists of fnCRView.
    QStringList m_nomFormulas;
    QVariantList m_valFormulas;
};

// A listing's error as the notice the windows show for fnCRView's (titled "ERROR"), for a core
// routine that gives notices back to put among its own; no notice when the error is empty.
clsAvisos fAvisoListado(const QString& error);
