/*
 * Appends a bold title label and a plain subtitle label to the caller's layout, both children of
 * `padre`.
 */
#include "framework/ui/TituloVentana.h"

#include <QLabel>
#include <QVBoxLayout>

QLabel* fTituloVentana(QVBoxLayout* columna, QWidget* padre, const QString& titulo, const QString& subtitulo) {
    auto* cabeza = new QLabel(titulo, padre);
    QFont negrita = cabeza->font();
    negrita.setBold(true);
    cabeza->setFont(negrita);
    columna->addWidget(cabeza);
    columna->addWidget(new QLabel(subtitulo, padre));
    return cabeza;
}
