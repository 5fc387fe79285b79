#include "exchange/ui/VentanasIntercambio.h"

#include <QApplication>

#include "common/Enganches.h"
#include "exchange/ui/AvisosFTP.h"
#include "exchange/ui/frmBorRecuFic.h"
#include "exchange/ui/frmCompM90.h"
#include "exchange/ui/frmDatTerminal.h"
#include "exchange/ui/frmEnvioDatos.h"
#include "exchange/ui/frmExporExcel.h"
#include "exchange/ui/frmM90.h"
#include "exchange/ui/frmMail.h"
#include "exchange/ui/frmOpenExcel.h"
#include "exchange/ui/frmRecibirDatos.h"

void pRegistraVentanasIntercambio() {
    pRegistraVentanaM90();
    pRegistraVentanaBorRecuFic();
    pRegistraVentanaExporExcel();
    pRegistraVentanaMail();
    pRegistraVentanaOpenExcel();
    pRegistraVentanaRecibirDatos();
    pInstalaAvisosFTP();
    pRegistraVentanaEnvioDatos();
    // The picker: the opener's animals in, the animals matched in the file chosen out (in list
    // order, each once), with the file's name; the caller's codes stay unless a file was
    // incorporated.
    gEnganches().frmDatTerminal = [](QStringList& crotales, bool& ok, const QString& tipo, QString& codigoFichero) {
        clsColeccion<clsM90> coleccion;
        for (const QString& c : crotales) {
            clsM90 m;
            m.mNumIden = c;
            coleccion.fAnade(m, c.trimmed());
        }
        frmDatTerminal d(QApplication::activeWindow());
        d.pPrepara(coleccion, ok, tipo, codigoFichero);
        if (d.fIncorporado()) crotales = d.fAnimales();
    };
    gEnganches().frmCompM90 = [](clsColeccion<clsM90>& coleccion, QString& fichero) {
        frmCompM90 d(QApplication::activeWindow());
        d.pPrepara(coleccion, fichero);
    };
}
