#pragma once
// The background window: fills the main window's working area behind every working window
// with the picture of the farm's region; it never takes the focus or clicks. When a backup of
// the databases exists it pops up a notice with the date of the last one.

#include <QDate>
#include <QFrame>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include "framework/ui/ClasesQt.h"

class frmBack : public QWidget {
    Q_OBJECT
public:
    // area: the widget it covers (the main window's child area).
    explicit frmBack(QWidget* area);

    // Picture of the region ("0", "1", "2"; any other value: none).
    static QString fFicheroFondo(const QString& region);
    void pCarga(const QString& region);
    void pAcomoda();
    // Shows the backup notice when Copias holds a date; returns whether it was shown.
    bool pMuestraAviso();
    // Date of the last backup (Copias.Fecha on the shared-tables file), invalid when none.
    static QDate fUltimaCopia();

    QFrame* fAviso() const { return m_aviso; }
    const QPixmap& fImagen() const { return m_imagen; }

    static QPixmap LoadBitmap(const QString& ruta);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void pCierraAviso();
    QWidget* m_areaCubierta;
    QPixmap m_imagen;
    QPointer<QFrame> m_aviso;
};
