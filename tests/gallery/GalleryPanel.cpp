// SPDX-License-Identifier: GPL-3.0-or-later
#include "GalleryPanel.h"

#include "controls/ThemedLabel.h"
#include "theme/Theme.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quillora::gallery {

// Lays out a sheet as a heading above a two-column grid, with row titles in column 0 and a strip
// of specimens in column 1. Each addRow() call fills the grid row m_rows and then advances it, so
// rows appear in call order. The layouts make the panel the parent of the specimens, which are
// deleted with it.
GalleryPanel::GalleryPanel(const QString& title)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(24, 20, 24, 24);
    outer->setSpacing(16);
    auto* heading = new ThemedLabel(title);
    heading->setFont(Theme::font(17, QFont::Bold));
    outer->addWidget(heading);
    m_grid = new QGridLayout;
    m_grid->setHorizontalSpacing(20);
    m_grid->setVerticalSpacing(18);
    outer->addLayout(m_grid);
    outer->addStretch(1);
}

void GalleryPanel::addRow(const QString& title, const QList<Specimen>& specimens)
{
    auto* rowTitle = new ThemedLabel(title);
    rowTitle->setFont(Theme::font(12, QFont::DemiBold));
    rowTitle->setTextColor(Theme::secondaryLabel());
    m_grid->addWidget(rowTitle, m_rows, 0, Qt::AlignLeft | Qt::AlignVCenter);

    auto* strip = new QHBoxLayout;
    strip->setSpacing(18);
    for (const Specimen& specimen : specimens) {
        auto* cell = new QVBoxLayout;
        cell->setSpacing(6);
        // Bottom alignment, with the captions aligned to the top, gathers each control and its
        // caption around their common edge.
        cell->addWidget(specimen.widget, 0, Qt::AlignHCenter | Qt::AlignBottom);
        auto* caption = new ThemedLabel(specimen.caption);
        caption->setFont(Theme::font(10));
        caption->setTextColor(Theme::tertiaryLabel());
        cell->addWidget(caption, 0, Qt::AlignHCenter | Qt::AlignTop);
        strip->addLayout(cell);
    }
    // Takes up the spare width, so specimens stay packed to the left.
    strip->addStretch(1);
    m_grid->addLayout(strip, m_rows, 1);
    ++m_rows;
}

} // namespace quillora::gallery
