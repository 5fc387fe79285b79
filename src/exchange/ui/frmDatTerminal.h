#pragma once
// The reader-file picker "Ficheros de lectura del terminal....": one pending reader file of the
// working farm chosen from its list (or, for treatments, from the tree of treatment dates), its
// codes shown beside the animals they were matched to, and the matched animals handed to the
// opener; the file is then filed in the reader folder of its kind (FicLotes, FicTratam).

#include <QIcon>
#include <QPixmap>
#include <QVector>

#include "exchange/SelectorLector.h"
#include "exchange/ui/DialogoLector.h"
#include "framework/ui/ClasesQt.h"

class frmDatTerminal : public clsDialogoLector {
    Q_OBJECT
public:
    explicit frmDatTerminal(QWidget* parent = nullptr);

    // Shows the window modally over the farm's reader files of the kind `m_QueEs` ("Lotes" or
    // "Tratam"). Without any reader file it tells so, `bAck` false, and is not shown. On
    // return `mColec` holds the animals incorporated (keyed by animal code; one already there
    // is skipped), `bAck` whether a file was incorporated and `mCodfic` the file chosen.
    void pPrepara(clsColeccion<clsM90>& mColec, bool& bAck, const QString& m_QueEs, QString& mCodfic);
    // The buttons of the bar: 0 "Salir", 1 "Incorporar fichero".
    void LPBoton(int Index) override;
    // The incorporation of the file whose codes are shown (the last one read, from the list or
    // the tree); nothing before a file has been read.
    void pAgreagaColec();
    // Reads the file (its name in the reader folder) into the code list.
    void pLeeFichero(const QString& nombre);
    // Whether a file was incorporated at this opening, and its matched animals in list order,
    // each once.
    bool fIncorporado() const { return m_incorporado; }
    QStringList fAnimales() const { return m_incorporado ? fAnimalesEmparejados(m_lineas) : QStringList(); }

    QTreeWidget* TreeV1 = nullptr;
    QProgressBar* Progreso = nullptr;

private:
    void pLlenaLista();
    void pLlenaArbol();
    void pElementoActual(QTreeWidgetItem* item, bool arbol);
    bool fCargaHistorico();

    QString m_queEs;
    QString m_codfic;
    QString m_leido;  // the file whose codes are shown
    bool m_ack = false;
    bool m_incorporado = false;
    bool m_historico = false;
    clsTerminacionesHistorico m_terminaciones;
    QVector<tLecturaTerminal> m_lineas;
};

// The bitmap strip `nombre` of the program's resources (null when it has none); nothing is
// written to disk.
QPixmap fExtraeIcono(const QString& nombre);
// The strip cut into `piezas` pictures of equal width, left to right.
QVector<QIcon> fCortaTira(const QPixmap& tira, int piezas);
