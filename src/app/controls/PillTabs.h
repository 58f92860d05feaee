// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/Card.h"

#include <QList>
#include <QPointer>
#include <QStringList>

class QAbstractButton;
class QHBoxLayout;
class QPropertyAnimation;

namespace quillora {

// The two-segment switch above the lists ("Queue", "History"): a recessed capsule whose segments show a title and,
// when above zero, a count; a raised thumb slides under the selected segment.
class PillTabs final : public Card {
    Q_OBJECT

public:
    explicit PillTabs(const QStringList& titles, QWidget* parent = nullptr);

    [[nodiscard]] const QStringList& titles() const { return m_titles; }
    [[nodiscard]] int selectedIndex() const { return m_selectedIndex; }
    [[nodiscard]] int count(int index) const { return m_counts.value(index); }
    [[nodiscard]] QAbstractButton* button(int index) const { return m_buttons.value(index); }
    [[nodiscard]] Card* thumb() const { return m_thumb; }

    // Selects a segment, slides the thumb there and emits onChange. An index out of range does nothing.
    void select(int index);
    // Changes one segment's count; an index out of range or an unchanged count does nothing.
    void setCount(int count, int index);

    static constexpr int animationMs = 220;

Q_SIGNALS:
    // After every selection made by select(), with the new index.
    void onChange(int index);

protected:
    // QWidget
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void tabClicked(int index);
    void refreshTitles();
    [[nodiscard]] QRect thumbTarget() const;
    void placeThumb(bool animated);

    QStringList m_titles;
    QList<int> m_counts;
    QList<QAbstractButton*> m_buttons;
    Card* m_thumb = nullptr;
    QHBoxLayout* m_stack = nullptr;
    QPropertyAnimation* m_slide = nullptr;
    int m_selectedIndex = 0;
};

} // namespace quillora
