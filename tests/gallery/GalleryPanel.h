// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/BrandBackdrop.h"

#include <QList>
#include <QString>

class QGridLayout;

namespace quillora::gallery {

// A sheet for pictures of controls: rows of specimens, each with a caption under it and a row title on the left,
// on the application's window backdrop.
class GalleryPanel final : public BrandBackdrop {
public:
    struct Specimen {
        QString caption;
        QWidget* widget;
    };

    explicit GalleryPanel(const QString& title);

    void addRow(const QString& title, const QList<Specimen>& specimens);

private:
    QGridLayout* m_grid;
    int m_rows = 0;
};

} // namespace quillora::gallery
