/*
 * Small builders for the body of a window, plus one date check. The builders create controls under
 * the parent given and either add them to the caller's layout or, for captioned fields, leave the
 * placing to the caller. The command links reach the menu through the global hooks and not through
 * a direct call.
 */
#include "framework/ui/CabezaVentana.h"

#include <QDate>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "common/Enganches.h"
#include "common/Rutinas.h"
#include "framework/ui/clsVentanaDatos.h"

QLabel* fTituloVentana(QVBoxLayout* columna, QWidget* padre, const QString& titulo, const QString& subtitulo,
                       const QString& nombreTitulo, const QString& nombreSubtitulo) {
    auto* cabeza = new QLabel(titulo, padre);
    if (!nombreTitulo.isEmpty()) cabeza->setObjectName(nombreTitulo);
    pNegrita(cabeza);
    columna->addWidget(cabeza);
    auto* linea = new QLabel(subtitulo, padre);
    if (!nombreSubtitulo.isEmpty()) linea->setObjectName(nombreSubtitulo);
    columna->addWidget(linea);
    return cabeza;
}

void pNegrita(QWidget* w, double escala) {
    QFont f = w->font();
    f.setBold(true);
    // The factor applies to the current size, so 10 points with 1.5 become 15, and a second call
    // would scale again.
    if (escala != 1.0) f.setPointSizeF(f.pointSizeF() * escala);
    w->setFont(f);
}

void pRejillaLectura(QTableView* rejilla, bool unaFila) {
    rejilla->setSelectionBehavior(QAbstractItemView::SelectRows);
    if (unaFila) rejilla->setSelectionMode(QAbstractItemView::SingleSelection);
    rejilla->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rejilla->verticalHeader()->hide();
}

void pCamposRotulados(clsVentanaDatos& ventana, const char* const etiquetas[], int n, const char* const columnas[],
                      int nColumnas) {
    for (int i = 0; i < n; ++i) {
        // Fields from nColumnas on get an empty column name. With 5 fields and 3 columns, fields 3
        // and 4 are unbound; with the default of 0, the null columnas is not read.
        QLineEdit* c = ventana.fAnadeCampo(i < nColumnas ? QString::fromUtf8(columnas[i]) : QString());
        auto* l = new QLabel(QString::fromUtf8(etiquetas[i]), ventana.Fondo);
        l->setBuddy(c);
        ventana.Label.append(l);
    }
}

bool fFechaOHoy(QLineEdit* campo) {
    // The check works on this copy, so the field changes only once the date has been accepted.
    QString f = campo->text().trimmed();
    if (f.isEmpty()) {
        campo->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
        return true;
    }
    bool ok = false;
    pValidaFecha(f, ok);
    if (ok) campo->setText(f);
    return ok;
}

QPushButton* fEnlacePanel(QVBoxLayout* lado, QWidget* padre, const QString& texto) {
    auto* b = new QPushButton(texto, padre);
    b->setFlat(true);
    // The name carries the visible text, so changing a link's text also changes the name it can be
    // found by.
    b->setObjectName(QStringLiteral("tarea_") + texto);
    lado->addWidget(b);
    return b;
}

void pEnlacesComandos(QVBoxLayout* lado, QWidget* padre, const QVector<QPair<const char*, long>>& comandos) {
    for (const auto& c : comandos) {
        // Copied so that the click handler holds its own number and not a reference into the list,
        // which may be gone by then.
        const long id = c.second;
        QObject::connect(fEnlacePanel(lado, padre, QString::fromUtf8(c.first)), &QPushButton::clicked, padre, [id] {
            // The hook is looked up at each click, so it may be installed after the links are
            // built; without it the click does nothing.
            if (gEnganches().pEjecutaOpcion) gEnganches().pEjecutaOpcion(id);
        });
    }
}
