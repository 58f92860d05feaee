// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/Card.h"

#include <QList>

namespace quillora {

class SettingsRow;

// A rounded card holding a column of settings rows, each as wide as the card, with a hairline between two rows that
// starts at the rows' text and runs to the card's trailing edge.
class SettingsGroup final : public Card {
    Q_OBJECT

public:
    explicit SettingsGroup(const QList<SettingsRow*>& rows, QWidget* parent = nullptr);

    static constexpr qreal cornerRadius = 12.0;
    static constexpr int separatorInset = 16;

    [[nodiscard]] const QList<SettingsRow*>& rows() const { return m_rows; }
    [[nodiscard]] const QList<QWidget*>& separators() const { return m_separators; }

private:
    QList<SettingsRow*> m_rows;
    QList<QWidget*> m_separators;
};

} // namespace quillora
