#include "framework/ui/CuerpoConsulta.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "common/Rutinas.h"
#include "platform/clsConexionBD.h"

#include "common/Globales.h"
#include "framework/RutinasForm.h"
#include "framework/ui/clsVentanaDatos.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"

clsCuerpoConsulta fCuerpoConsulta(QWidget* ventana, QBoxLayout* raiz, const QString& titulo) {
    clsCuerpoConsulta c;
    auto* cuerpo = new QHBoxLayout;
    raiz->addLayout(cuerpo, 1);
    c.TaskPanel = new clsTaskPanel(ventana);
    c.TaskPanel->setObjectName(QStringLiteral("TaskPanel"));
    c.TaskPanel->setMinimumWidth(fPixeles(3300));
    cuerpo->addWidget(c.TaskPanel);
    c.derecha = new QVBoxLayout;
    cuerpo->addLayout(c.derecha, 1);
    c.captionTitle = new QLabel(titulo, ventana);
    c.captionTitle->setObjectName(QStringLiteral("captionTitle"));
    c.derecha->addWidget(c.captionTitle);
    c.elGrid = new clsReportControl(ventana);
    c.elGrid->setObjectName(QStringLiteral("elGrid"));
    c.derecha->addWidget(c.elGrid, 1);
    return c;
}

void pPonFiltro(QGridLayout* rejilla, int fila, int columna, const QString& rotulo, QWidget* campo, QWidget* campo2) {
    auto* l = new QLabel(rotulo, campo->parentWidget());
    l->setBuddy(campo);
    rejilla->addWidget(l, fila, columna);
    if (!campo2) {
        rejilla->addWidget(campo, fila, columna + 1);
        return;
    }
    auto* par = new QHBoxLayout;
    par->addWidget(campo);
    par->addWidget(campo2);
    rejilla->addLayout(par, fila, columna + 1);
}

bool fCompletaFechaCampo(QLineEdit* campo) {
    QString f = campo->text();
    bool bien = false;
    pValidaFecha(f, bien);
    if (!bien || !fFechaDeTexto(f).isValid()) return false;
    campo->setText(f);
    return true;
}

bool fPonAyudaFiltro(clsVentanaDatos& ventana, int indice, std::span<const clsAyudaFiltro> ayudas) {
    for (const clsAyudaFiltro& a : ayudas)
        if (a.campo == indice) {
            ventana.SQLAyuda = QString::fromUtf8(a.consulta);
            ventana.TablaAyuda = QString::fromUtf8(a.tabla);
            ventana.TipoHelp = a.tipo;
            return true;
        }
    return false;
}

const clsCatalogoFiltro* fCatalogoFiltro(int indice, std::span<const clsCatalogoFiltro> catalogos) {
    for (const clsCatalogoFiltro& k : catalogos)
        if (k.campo == indice) return &k;
    return nullptr;
}

bool fNombreCatalogo(const QString& tabla, const QString& codigo, QString& nombre) {
    QVariant v;
    if (!gConTablas().fDameValorV(QStringLiteral("SELECT Nombre FROM ") + tabla + QStringLiteral(" WHERE Codigo = ?"),
                                  {codigo}, v) ||
        v.isNull())
        return false;
    nombre = v.toString();
    return true;
}

bool fVerificaFechaDesde(QLineEdit* desde, QString& mensaje) {
    if (desde->text().trimmed().isEmpty() || fCompletaFechaCampo(desde)) return true;
    mensaje = QStringLiteral("Formato de Fecha no Válido");
    return false;
}

bool fVerificaFechaHasta(QLineEdit* desde, QLineEdit* hasta, QString& mensaje) {
    if (hasta->text().trimmed().isEmpty()) hasta->setText(desde->text().trimmed());
    if (hasta->text().isEmpty()) return true;
    if (!fCompletaFechaCampo(hasta)) {
        mensaje = QStringLiteral("Formato de Fecha no Válido");
        return false;
    }
    const QDate d = fFechaDeTexto(desde->text());
    if (d.isValid() && fFechaDeTexto(hasta->text()) < d) {
        mensaje = QStringLiteral("Fecha desde debe ser menor o igual que fecha hasta");
        return false;
    }
    return true;
}
