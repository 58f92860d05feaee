// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/HoverFocusControl.h"

#include <QComboBox>

namespace quillora {

// A borderless pop-up button: the current item's text and a small up-down chevron, drawn straight onto whatever
// holds it (the recessed format holder of the command bar), opening the usual list of items when clicked.
class PopUpButton final : public HoverFocusControl<QComboBox> {
    Q_OBJECT

public:
    explicit PopUpButton(QWidget* parent = nullptr);

    // QWidget
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    // QWidget
    void paintEvent(QPaintEvent* event) override;

private:
    static constexpr int chevronWidth = 7;
    static constexpr int gap = 7;
};

} // namespace quillora
