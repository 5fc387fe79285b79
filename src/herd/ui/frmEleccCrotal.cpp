/*
 * Fills a grid with the animals whose tag ends in the given text and hands the chosen tag back to
 * the caller. pPrepara drives one run: it clears the last choice, rebuilds the grid, then blocks
 * in exec until pElige accepts or the cancel button rejects. The outcome travels through m_elegido
 * and m_aceptado, which pElige sets before it closes the dialog.
 */
#include "herd/ui/frmEleccCrotal.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "common/Mensajes.h"
#include "framework/RutinasForm.h"
#include "framework/ui/CabezaVentana.h"
#include "framework/ui/DialogoModal.h"
#include "herd/EleccionCrotal.h"
#include "platform/ui/Medidas.h"
#include "platform/TextoFuente.h"

namespace {
// The dialog's size (twips).
constexpr long kAlto = 5325, kAncho = 10000;
}  // namespace

frmEleccCrotal::frmEleccCrotal(QWidget* parent) : QDialog(parent) {
    pPreparaDialogo(*this, S("frmEleccCrotal"), S("Elección de Crotal"));
    auto* raiz = new QVBoxLayout(this);
    lblTitulo = fTituloVentana(raiz, this, S("Elección de Crotales"), S("Seleccione el cortal correspondiente"));
    lblTitulo->setObjectName(S("Label1"));
    elGrid = fNombrado<QTableWidget>("elGrid", this);
    pRejillaLectura(elGrid);
    raiz->addWidget(elGrid, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    Boton2 = fNombrado<QPushButton>("Boton2", S("Aceptar"), this);
    Boton0 = fNombrado<QPushButton>("Boton0", S("Cancelar"), this);
    botones->addWidget(Boton2);
    botones->addWidget(Boton0);
    raiz->addLayout(botones);
    connect(Boton2, &QPushButton::clicked, this, [this] { pElige(); });
    connect(Boton0, &QPushButton::clicked, this, [this] { reject(); });
    connect(elGrid, &QTableWidget::cellDoubleClicked, this, [this](int, int) { pElige(); });
}

// The choice is reset first, so one dialog object can be shown again without returning the
// previous tag. On a cancel mConver keeps what the caller had in it; only bAck tells the two
// endings apart.
void frmEleccCrotal::pPrepara(const QString& mCodigo, QString& mConver, bool& bAck) {
    m_codigo = mCodigo;
    m_elegido.clear();
    m_aceptado = false;
    resize(fPixeles(kAncho), fPixeles(kAlto));
    pPonIniGrid();
    pPonCrotales();
    lblTitulo->setText(S("Elección de Crotales") + S(" (") + mCodigo + S(")"));
    exec();
    bAck = m_aceptado;
    if (m_aceptado) mConver = m_elegido;
}

void frmEleccCrotal::pPonIniGrid() {
    const char* cabeceras[] = {"Nº Crotal", "F. Nac.", "Sexo", "F. Alta", "Raza", "Edad"};
    const int anchos[] = {2000, 1200, 1300, 1200, 3000, 1000};
    // clear() drops the header items along with the cells, which is why the headers are made anew
    // on each run.
    elGrid->clear();
    elGrid->setRowCount(0);
    elGrid->setColumnCount(6);
    for (int c = 0; c < 6; ++c) {
        auto* h = new QTableWidgetItem(S(cabeceras[c]));
        h->setTextAlignment(Qt::AlignCenter);
        elGrid->setHorizontalHeaderItem(c, h);
        elGrid->setColumnWidth(c, fPixeles(anchos[c]));
    }
}

void frmEleccCrotal::pPonCrotales() {
    QVector<clsCandidatoCrotal> filas;
    QString error;
    // When the query fails the message is shown and the grid stays empty; the dialog still opens,
    // and pElige then has no row to accept.
    if (!fCandidatosCrotal(m_codigo, mHoy, filas, error)) {
        fMuestraMensaje(S("Ocurrió un error en la carga de Datos"), S("ERROR"), Icono::Error, error, QString(),
                        Boton::Aceptar);
        return;
    }
    elGrid->setRowCount(int(filas.size()));
    const auto fecha = [](const QDate& d) { return d.isValid() ? d.toString(S("dd/MM/yyyy")) : QString(); };
    for (int f = 0; f < filas.size(); ++f) {
        // A date that is not valid and a negative age both show as an empty cell.
        const clsCandidatoCrotal& c = filas[f];
        const QString celdas[] = {c.codigo,  fecha(c.fechaNac), c.sexo,
                                  fecha(c.fechaAlta), c.raza, c.edad < 0 ? QString() : QString::number(c.edad)};
        for (int k = 0; k < 6; ++k) elGrid->setItem(f, k, new QTableWidgetItem(celdas[k]));
    }
    // The first row starts selected, so "Aceptar" works at once.
    if (!filas.isEmpty()) elGrid->setCurrentCell(0, 0);
}

void frmEleccCrotal::pElige() {
    const int f = elGrid->currentRow();
    if (elGrid->rowCount() == 0 || f < 0) return;
    // Column 0 holds the tag, so the order of the cells in pPonCrotales matters here.
    m_elegido = elGrid->item(f, 0)->text();
    m_aceptado = true;
    accept();
}
