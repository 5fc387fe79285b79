#pragma once
// The label that shows a veterinarian's fingerprint: it paints the Code 128 bars of the font
// text it holds, so no bar-code font is needed.

#include <QString>
#include <QWidget>

class clsEtiquetaHuella : public QWidget {
    Q_OBJECT
public:
    explicit clsEtiquetaHuella(QWidget* parent = nullptr);
    void setText(const QString& texto);
    QString text() const { return m_texto; }
    void clear() { setText(QString()); }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QString m_texto;
};
