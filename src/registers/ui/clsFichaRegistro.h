#pragma once
// The shape the record forms of the field registers share: one line of a register table of the
// farm file, opened by its consultation window for a new line or on the line of a grid row; the
// key fields locked for an existing line; the fields' checks, keys and lookups of the form; the
// save, one unit of work that deletes the line the form was opened on (unless it turned into a
// new one with F3) and inserts the line whole; the form closes after a save.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <memory>

#include "framework/ui/ClasesQt.h"
#include "framework/ui/clsVentanaDatos.h"

class clsTablaBD;

struct clsDefRegistro {
    QString ventana;
    QString caption;
    QString titulo;
    QString comentario;
    QString tabla;
    QString contexto;
    long ancho = 6840;
    long alto = 3480;
    int ultimo = 0;             // last field
    QList<int> clave;           // the fields locked for an existing line
    QList<int> botones{0, 2, 7};
};

// The definition of a register's form, its messages' context its title.
clsDefRegistro fDefRegistro(const QString& ventana, const QString& caption, const QString& titulo,
                            const QString& comentario, const QString& tabla, long ancho, long alto, int ultimo,
                            const QList<int>& clave, const QList<int>& botones = {0, 2, 7});

class clsFichaRegistro : public clsVentanaDatos {
    Q_OBJECT
public:
    explicit clsFichaRegistro(const clsDefRegistro& def, QWidget* parent = nullptr);
    ~clsFichaRegistro() override;

    void pCarga() override;
    void LPIniciaTodo() override;
    void LPCargaDatos() override;
    void LPBoton(int Index) override;
    int fUltimoCampo() const override { return m_def.ultimo; }
    clsTablaBD* fTablaDatos() override { return m_registros.get(); }

    QString fTexto(int i) const;
    void pPonTexto(int i, const QString& texto);

signals:
    // The form has closed (once): its consultation reloads with its filters.
    void sCerrada();

protected:
    // The consultation that opened the form shows at once what was saved or deleted.
    void closeEvent(QCloseEvent* ev) override;
    // Shows a failed check's message ("ERROR") and, for a save, puts the focus back in the field.
    void pFalla(const QString& Tipo, int Index, const QString& mensaje, bool& Ack);
    // The checks the register forms share, each on field Index (its failure shown as pFalla does):
    // a date (empty: today; completed and validated), a number (empty: "0"; rewritten in the
    // format, or as a whole number), a text required (recortado: blanks count as empty), and a
    // code that must be in a master table: `sql` (one '?', the code) gives the name shown in
    // `etiqueta`, which a missing code empties.
    void pVerificaFecha(const QString& Tipo, int Index, bool& Ack);
    void pVerificaNumero(const QString& Tipo, int Index, const QString& formato, bool entero, bool& Ack);
    void pVerificaObligatorio(const QString& Tipo, int Index, bool recortado, const QString& mensaje, bool& Ack);
    void pVerificaMaestro(const QString& Tipo, int Index, const QString& sql, QLabel* etiqueta, const QString& mensaje,
                          bool& Ack);
    // A label beside a field showing the name of its code.
    QLabel* fEtiquetaNombre(QGridLayout* g, int fila, int columna, const QString& nombre);
    // A field and its caption in a grid of the form.
    QLineEdit* fCampoEn(QGridLayout* g, int fila, int columna, const QString& columnaTabla, const QString& etiqueta,
                        int max);
    // The heading and the buttons around the form's own controls (given as one widget).
    void pMonta(QWidget* cuerpo);
    // The save (button 2, F4): every field checked, then one unit of work.
    void pGuarda();
    // Stores the checked fields' values. False with the Jet error number and the back-end's
    // text to show, or with error < 0 when the refusal has been shown already.
    virtual bool fGuardaFila(const QStringList& columnas, const QVariantList& valores, int& error,
                             QString& descripcion);

    clsDefRegistro m_def;
    // The labels of a field's name or meaning that are emptied with the form (LPIniciaTodo).
    QList<QLabel*> mNombres;
    std::unique_ptr<clsTablaBD> m_registros;
    bool m_recargada = false;
};
