#pragma once
// The history windows that list the farm's documents with the animals of each: the bar of
// buttons on top, the list of documents (Lineas) and, beside it, the animals of the document
// clicked (lLista; a double click on an animal opens its history card). Each activation reads
// the documents again, with the window maximised and its controls placed.

#include <QPair>
#include <QStringList>
#include <QVariantList>
#include <QVector>
#include <functional>

#include "framework/ui/ClasesQt.h"
#include "registers/ui/clsHistorialAnexo.h"

class xpMenuSupKlimo;

class clsHistorialAnimales : public clsHistorialAnexo {
    Q_OBJECT
public:
    explicit clsHistorialAnimales(const QString& nombre, QWidget* parent = nullptr);

    // No field to check: every check passes.
    void LPVerifCampo(const QString& Tipo, int Index, bool& Ack) override;

    xpMenuSupKlimo* xpMenuSupKlimo1 = nullptr;
    clsReportControl* Lineas = nullptr;
    QTreeWidget* lLista = nullptr;

protected:
    // Places the bar and the two lists: at every resize and activation.
    void pAjustaControles() override = 0;
    // `alElegir` loads the animals of the document of Lineas clicked or made current.
    void pEnlazaListas(const std::function<void()>& alElegir);
    // The list of documents: each row's values and texts; none: the message, and the window closes.
    void pLlenaDocumentos(const QVector<QPair<QVariantList, QStringList>>& filas);
    // The animals list: each row's texts, with the picture "VALIDAR_16".
    void pLlenaAnimales(const QVector<QStringList>& filas);
    // Lineas emptied; the row of Lineas in focus (-1: none).
    void pVaciaDocumentos();
    int fFilaDocumento() const;
    void resizeEvent(QResizeEvent* ev) override;
};

// A history window that keeps the documents it read (`Fila`), one a row of Lineas.
template <class Fila>
class clsHistorialFilas : public clsHistorialAnimales {
public:
    using clsHistorialAnimales::clsHistorialAnimales;
    // The list of documents and the documents kept emptied, before they are read again.
    void LPIniciaTodo() override {
        pVaciaDocumentos();
        m_filas.clear();
    }

protected:
    // The document of the row in focus in Lineas; nullptr when none.
    const Fila* fFilaElegida() const {
        const int fila = fFilaDocumento();
        return fila >= 0 && fila < m_filas.size() ? &m_filas.at(fila) : nullptr;
    }

    QVector<Fila> m_filas;
};
