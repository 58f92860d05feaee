// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace quillora {

class ThemedLabel;

// One line of a settings card: a title on the left (wrapping onto two lines at most), one control on the right,
// vertically centred on the title, and an optional explanation in small secondary text under the title.
// The control keeps the width it asks for; the title takes what is left.
class SettingsRow final : public QWidget {
    Q_OBJECT

public:
    // An empty `detail` gives a row without explanation. The row takes ownership of `control`.
    SettingsRow(const QString& title, const QString& detail, QWidget* control, QWidget* parent = nullptr);

    static constexpr int leadingInset = 16;
    static constexpr int trailingInset = 14; // from the control to the row's trailing edge
    static constexpr int detailTrailingInset = 16;
    static constexpr int titleTop = 13;
    static constexpr int titleBottom = 13; // without detail text
    static constexpr int titleToControl = 16; // at least
    static constexpr int titleToDetail = 3;
    static constexpr int detailBottom = 12;
    static constexpr int minimumHeight = 44;
    static constexpr int maximumTitleLines = 2;

    [[nodiscard]] ThemedLabel* titleLabel() const { return m_title; }
    [[nodiscard]] ThemedLabel* detailLabel() const { return m_detail; } // null without detail text
    [[nodiscard]] QWidget* control() const { return m_control; }

private:
    ThemedLabel* m_title;
    ThemedLabel* m_detail = nullptr;
    QWidget* m_control;
};

} // namespace quillora
