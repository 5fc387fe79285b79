#pragma once
// The plain QPdfWriter the print benchmarks take as their raw baseline: A4 upright at 300 dots an
// inch, painted from the paper's edge (no margins), and the dots in a millimetre.

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

constexpr double kPuntosMm = 300 / 25.4;

inline void pPaginaPlana(QPdfWriter& w) {
    w.setResolution(300);
    QPageLayout pl(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
    pl.setMode(QPageLayout::FullPageMode);
    w.setPageLayout(pl);
}
