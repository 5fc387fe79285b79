#pragma once
// The label beside a code field that shows the code's name. It asks for the room its whole name
// takes but can do with its minimum width: a longer name than the room it gets is shortened
// with "…" (the whole name is then its tooltip), so that a name never widens its window past
// the screen nor is cut.

#include <QLabel>

class clsEtiquetaNombre : public QLabel {
public:
    explicit clsEtiquetaNombre(QWidget* parent = nullptr);

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;
};
