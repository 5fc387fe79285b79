#pragma once
// The movement files that the hand-helds leave on the FTP server (<kind><NN>.PDA in the remote
// folder "TPV"): the reception folder named by item 1 of INTERFAC.CAB, with one subfolder per
// farm named by its two-digit code; the files fetched into it, the farms and kinds received, and
// the posting of a farm's files (only the pen changes are posted).

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

#include "common/Mensajes.h"

class clsConexionBD;
struct tAjustesFTP;

// The eleven kinds, in the order in which they are fetched and listed, with the text of their
// node in the tree.
struct clsClasePDA {
    QString clase;
    QString texto;
};
const QVector<clsClasePDA>& fClasesPDA();
// The tree text of a kind ("" for none of the eleven).
QString fTextoClasePDA(const QString& clase);

// The reception folder (item 1 of INTERFAC.CAB, trimmed); `hayInterfac` false when the file is
// not there.
QString fCarpetaRecepcionPDA(bool& hayInterfac);

// The entries of the reception folder: its subfolders named by a farm code of two digits, by name.
QStringList fEntradasRecepcionPDA(const QString& carpeta);
// The subfolder of farm `codigo` holds some .PDA file.
bool fHayFicherosPDA(const QString& carpeta, const QString& codigo);
// The kinds of which farm `codigo`'s subfolder holds a file named by the kind, any two
// characters and ".PDA", in the order of the kinds.
QStringList fClasesRecibidasPDA(const QString& carpeta, const QString& codigo);

// A farm of the tree and its kinds received.
struct clsGranjaPDA {
    QString codigo;
    QStringList clases;
};
// The farms of the reception folder holding some .PDA file, in the order of the entries.
QVector<clsGranjaPDA> fArbolRecepcionPDA(const QString& carpeta);

// The progress of a posting: the record posted, the count and its ear tag.
using tProgresoPDA = std::function<void(int hechos, int total, const QString& codigo)>;

// One received file of farm `codigo` dispatched by its node key (kind followed by the farm
// code): the pen changes posted on the farm's handle through the herd's posting; every other
// kind left as it is. True when there was nothing to do or the file was posted. The posting's
// messages are added to `avisos`, for the window to show.
bool pProcesaFicherosPDA(clsConexionBD& fiches, const QString& carpeta, const QString& codigo, const QString& clave,
                         QList<clsDialogo>& avisos, const tProgresoPDA& progreso);

// The files of a marked farm posted, kind by kind: the farm's file (or schema) joined to the
// working connection for the time of the work; a farm without file is skipped (false). The
// postings' messages, in order, in `avisos`.
bool fProcesaGranjaPDA(const QString& carpeta, const QString& codigo, const QStringList& clases,
                       QList<clsDialogo>& avisos, const tProgresoPDA& progreso);

// The download: for each entry of the reception folder and each kind, in order, the remote file
// "TPV/" + kind + NN + ".PDA" fetched into the subfolder NN (over a local file of that name) and,
// once it has come whole, deleted on the server. `estado` hears the connection's states and
// "<kind><NN>.PDA Recibido" for every file that came. Without an FTP address nothing is tried.
void pDescargaFicherosPDA(const QString& carpeta, const tAjustesFTP& ajustes,
                          const std::function<void(const QString& texto)>& estado);
