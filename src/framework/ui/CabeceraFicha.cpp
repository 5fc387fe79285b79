/*
 * Builds the shared parts of a one-record window on the window's own bars and Fondo. The head is
 * made first, since it creates the layout of Fondo that the caller then fills with the fields and
 * labels, which are created here but not placed.
 */
#include "framework/ui/CabeceraFicha.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "framework/ui/CabezaVentana.h"
#include "framework/ui/clsVentanaDatos.h"

QVBoxLayout* fCabeceraFicha(clsVentanaDatos& ventana, const QString& titulo, const QString& subtitulo,
                            const QString& sangria) {
    // The four texts set next dereference these buttons, so the bars have to be asked for them
    // first.
    ventana.pCreaBarras({0, 2, 3, 7}, false);
    ventana.Boton[0]->setText(sangria + QStringLiteral("Cancelar"));
    ventana.Boton[2]->setText(sangria + QStringLiteral("Aceptar"));
    ventana.Boton[3]->setText(sangria + QStringLiteral("Borrar"));
    ventana.Boton[7]->setText(sangria + QStringLiteral("Ayuda"));
    auto* raiz = new QVBoxLayout(ventana.Fondo);
    auto* cabeza = fNombrado<QLabel>("Label1", titulo, ventana.Fondo);
    QFont negrita = cabeza->font();
    negrita.setBold(true);
    cabeza->setFont(negrita);
    raiz->addWidget(cabeza);
    raiz->addWidget(new QLabel(subtitulo, ventana.Fondo));
    return raiz;
}

void pAnadeCamposFicha(clsVentanaDatos& ventana, std::span<const char* const> columnas, std::span<const int> largos) {
    for (std::size_t i = 0; i < columnas.size(); ++i) {
        QLineEdit* c = ventana.fAnadeCampo(QString::fromUtf8(columnas[i]));
        c->setObjectName(QStringLiteral("Campo") + QString::number(i));
        // Both spans are read at the same index, so largos needs at least as many entries as
        // columnas: three columns read lengths 0 to 2.
        c->setMaxLength(largos[i]);
    }
}

QLabel* fEtiquetaFicha(clsVentanaDatos& ventana, const char* nombre) {
    auto* l = new QLabel(ventana.Fondo);
    l->setObjectName(QString::fromUtf8(nombre));
    return l;
}
