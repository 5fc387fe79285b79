#pragma once
// "Captura de tratamientos Masivos" (command 1086): the animals gathered by the filter panel
// over the working farm's census or history, or from a reader file of treated animals, each
// marked or not in the grid; the treatment date in the calendar; the medicine groups and
// medicines ticked in the tree; and the side menu whose "Iniciar Captura" records them.

#include <QDate>
#include <QSet>
#include <QString>
#include <QVector>

#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsVentanaDatos.h"
#include "health/treatments/CapturaMasiva.h"
#include "health/treatments/ui/PanelCapturaAnimales.h"

class frmCapTratMasivos : public clsVentanaDatos {
    Q_OBJECT
public:
    explicit frmCapTratMasivos(QWidget* parent = nullptr);

    void pCarga() override;
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;
    bool fAyudaCampo(int Index) override;

    // The animal query of the filters (census or history) added to the grid.
    void pMuestraDatos();
    // One statement form: the animals not yet in the grid, marked.
    void pCargaAnimales(FormaTratMasivos forma, const QString& explotacion = QString());
    // Removes the focused row.
    void pBorraLin();
    // "Eliminar Todo": the grid emptied and the tree unticked.
    void pEliminaTodo();
    // The animals of a reader file (btnTerminal).
    void pCargaTerminal();
    // The treatment date of a reader file's code.
    void pFechaDesdeFichero(const QString& codigoFichero);
    // "Iniciar Captura".
    void pCaptura();
    // "Ir Ficha Crotal".
    void pIrFicha();
    // A double click: the mark of the record swapped.
    void pCambiaMarca(int fila);

    // ---- the medicine tree ----
    void pCargaArbolMedicamentos();
    // The tree read again, the ticked nodes that are still there ticked.
    void pRecargaArbol();
    void pClickNodo(QTreeWidgetItem* item);
    void pDesmarcaArbol();
    void pMarcaNodoFichero(const QString& codigoFichero);
    // The nodes in tree order with their keys and pictures.
    QVector<clsNodoMedicamento> fNodos() const;
    static QString fClave(const QTreeWidgetItem* item);
    static int fImagen(const QTreeWidgetItem* item);
    QTreeWidgetItem* fNodo(const QString& clave) const;

    // The rows of the grid as the run reads them.
    QVector<clsAnimalCaptura> fAnimales() const;
    clsFiltroTratMasivos fFiltro() const;

    QString mFecha;                  // the treatment date, dd/mm/yyyy
    QDate mHoy = QDate::currentDate();  // the day ages are counted to

    QProgressBar* ProTerminal = nullptr;
    QPushButton* btnTerminal = nullptr;
    QPushButton* btMuestrFicTratam = nullptr;

    // The filters, the grid, the menu, the tree and the calendar.
    clsPanelCapturaAnimales m_panel;

private:
    void pConstruye();
    void pPreparaMenuLateral();
    void pPonImagen(QTreeWidgetItem* item, int imagen);
};
