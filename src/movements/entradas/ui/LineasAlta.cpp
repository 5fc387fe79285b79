#include "movements/entradas/ui/LineasAlta.h"

#include <QLineEdit>
#include <algorithm>

#include "common/Rutinas.h"
#include "framework/RutinasForm.h"
#include "platform/ui/clsReportControl.h"

double clsCamposNumero::fNumero(int i, const QString& texto) const {
    const auto it = m_numeros.constFind(i);
    if (it != m_numeros.constEnd() && it->first == texto) return it->second;
    double v = 0;
    return fNumeroTecleado(texto.trimmed(), v) ? v : fValorNumero(texto.trimmed());
}

void clsCamposNumero::pPon(int i, QLineEdit* campo, double v, const QString& formato) {
    campo->setText(fFormatoNumero(v, formato));
    m_numeros[i] = {campo->text(), v};
}

bool clsCamposNumero::fEsNumero(int i, const QString& texto) const {
    double tecleado = 0;
    if (fNumeroTecleado(texto, tecleado)) return true;
    const auto it = m_numeros.constFind(i);
    return it != m_numeros.constEnd() && it->first == texto;
}

void pLlenaGridAltas(clsReportControl* grid, const QVector<tLineaAlta>& lineas, bool porAbre,
                     const std::function<QStringList(const tLineaAlta&)>& textos) {
    QVector<int> orden(lineas.size());
    for (int i = 0; i < orden.size(); ++i) orden[i] = i;
    std::stable_sort(orden.begin(), orden.end(), [&](int a, int b) {
        return porAbre ? lineas[a].NumAbre < lineas[b].NumAbre : lineas[a].Codigo < lineas[b].Codigo;
    });
    clsModeloReport* m = grid->fModelo();
    m->pInicia();
    m->pBorraFilas();
    for (int i : orden) {
        const QStringList t = textos(lineas[i]);
        QVector<QVariant> valores;
        for (int c = 0; c < t.size(); ++c) valores << (c + 1 == t.size() ? QVariant(i) : QVariant(t[c]));
        m->fAnadeFila(valores, t.toVector());
    }
    m->pPuebla();
    grid->pRedibuja();
}
