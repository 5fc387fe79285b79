#pragma once
// A data folder for the certification tests, made once per test program by the real schema
// code: farms 01 and 02 in the certification programme (farm rows, headings, counters), the
// session open on farm 01, the origins P1 and P2; the helpers write history lines, census
// animals and registrations, read values back and dump every row the certification writes.

#include <QDate>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <memory>

#include "clsAnfitrionPrueba.h"
#include "clsDatosPrueba.h"
#include "clsMensajesGuion.h"
#include "common/clsRegistroVentanas.h"
#include "reports/IPresentacionInformes.h"

class QProcess;

class clsGranjaGastos;
class clsInformePreparado;

class clsGranjaCertificacion {
public:
    explicit clsGranjaCertificacion(MotorBD motor);
    ~clsGranjaCertificacion();
    bool fValida() const { return m_valida; }
    QString fError() const { return m_error; }
    clsDatosPrueba& fDatos();
    bool fEsServidor() const;

    // Empties the animals, registrations and batches of both farms; counters "00000".
    bool fVacia();
    // The handle of a farm's file: 01 the session's, 02 one joined to it (joined again each time).
    clsConexionBD& fGranja(const QString& farm);
    // An entry line of the history, and the census row while the animal is on the farm.
    bool fEntrada(const QString& codigo, const QDate& alta, const QString& guia, const QString& procedencia = "P1",
                  bool enCenso = true, const QString& farm = "01", const QString& sexo = "M");
    // An exit line (it carries the entry date).
    bool fSalida(const QString& codigo, const QDate& alta, const QDate& baja, const QString& guia,
                 const QVariant& seCertifica = QVariant(), const QString& destino = "P2",
                 const QString& causaBaja = "V01", const QString& farm = "01", const QString& sexo = "M");
    // A registration: its header and a line per animal, the animals' rows of the kind marked.
    bool fRegistro(QChar tipo, const QDate& fecha, const QString& numero, const QStringList& codigos,
                   const QString& farm = "01");
    // The first column of the first row of a query on a farm's file, as text.
    QString fValor(const QString& sql, const QVariantList& valores = {}, const QString& farm = "01");
    // Every row of the certification tables, the history and the counters of both farms.
    QStringList fVolcado();

private:
    std::unique_ptr<clsGranjaGastos> m_base;
    std::unique_ptr<clsConexionBD> m_otra;
    bool m_valida = false;
    QString m_error;
    int m_linea = 0;
};

// The reference text "certification/referencias/<nombre>.txt" beside the tests; with
// PRADOMAR_ESCRIBE_REFERENCIAS set and `escribe`, written first from `texto`.
QString fReferenciaCerti(const QString& nombre, const QString& texto, bool escribe);
// The same for any reference file beside the tests ("subsidies/referencias/x.txt").
QString fReferenciaPrueba(const QString& relativa, const QString& texto, bool escribe);

// The previews and prints of the listings, kept for the test instead of shown.
class clsPresentacionPrueba : public IPresentacionInformes {
public:
    clsPresentacionPrueba();   // installs itself
    ~clsPresentacionPrueba() override;
    QList<std::shared_ptr<clsInformePreparado>> informes;
    int impresos = 0;
    QStringList fImpresoras() override { return {}; }
    QString fImpresoraActual() override { return QString(); }
    void pPonImpresoraActual(const QString&) override {}
    QString fPapelActual() override { return QStringLiteral("A4"); }
    bool fImprime(const clsDocumentoInforme&, const QString&, int, QString&) override;
    bool fMuestra(std::shared_ptr<clsInformePreparado> informe, const QString&, bool) override;
    QString fPideFicheroListado() override { return QString(); }
    // The text of a listing kept (pdftotext -layout of its PDF in `carpeta`); empty on failure.
    QString fTexto(int i, const QString& carpeta, int* paginas = nullptr) const;
};

// What the certification window tests share: the data folder, the host the commands open their
// windows through, the scripted dialogs and the listings kept.
class clsEntornoCerti {
public:
    // Makes the folder and installs the host, the dialogs and the listings; the error, or empty.
    QString fInicia(MotorBD motor);
    // Before each test: the farm emptied, no dialog, answer or listing kept.
    bool fPrepara();
    // After each test: the windows shown closed and deleted; gives the answers left unused.
    int fCierraVentanas();
    void pTermina();
    // This test program started again with `argumentos` (its errors on ours).
    static QProcess* fHijo(QObject* padre, const QStringList& argumentos);
    // Starts the child, kills it once it has printed `linea` (a point before its commit) and
    // checks, on the session opened again, that every row is as it was.
    void pMataAntesDelCommit(const QStringList& argumentos, const char* linea);

    // The animal cards (frmHistor, fGanado) the windows ask for, kept in `fichas` and answered
    // with an empty window each: the factories put in place, the windows deleted and the
    // requests forgotten (after each test), the factories taken away.
    void pCapturaFichas();
    void pOlvidaFichas();
    void pQuitaFichas();
    QList<clsPeticionVentana> fichas;

    std::unique_ptr<clsGranjaCertificacion> granja;
    std::unique_ptr<clsMensajesGuion> guion;
    std::unique_ptr<clsPresentacionPrueba> presentacion;
    clsAnfitrionPrueba anfitrion;
    QTemporaryDir salida;

private:
    QList<QPointer<QWidget>> m_fichasAbiertas;
};
