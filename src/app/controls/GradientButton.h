// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/CachedText.h"
#include "controls/HoverFocusControl.h"

#include <QAbstractButton>

namespace quillora {

// The capsule-shaped accent button of the command bar: a left-to-right accent gradient with a white title and an
// optional white symbol before it.
class GradientButton final : public HoverFocusControl<QAbstractButton> {
    Q_OBJECT

public:
    // An empty `symbol` (or one the application does not have) gives a button without an image.
    explicit GradientButton(const QString& title, const QString& symbol = {}, QWidget* parent = nullptr);

    static constexpr int fixedHeight = 34;

    [[nodiscard]] bool hasSymbol() const { return !m_symbol.isEmpty(); }

    // QWidget
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    // QWidget
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_symbol;
    CachedText m_title;
};

} // namespace quillora
