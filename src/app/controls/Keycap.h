// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/CachedText.h"
#include "controls/Card.h"

namespace quillora {

// A small keyboard key with its legend ("⌘", "V", "↩"), used in the hints of an empty list.
class Keycap final : public Card {
    Q_OBJECT

public:
    explicit Keycap(const QString& key, QWidget* parent = nullptr);

    static constexpr int fixedHeight = 20;
    static constexpr int minimumWidth = 22;

    [[nodiscard]] QString key() const { return m_key; }

    // QWidget
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    // QWidget
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_key;
    CachedText m_label;
};

} // namespace quillora
