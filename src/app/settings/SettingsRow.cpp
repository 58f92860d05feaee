// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsRow.h"

#include "controls/ThemedLabel.h"
#include "theme/Theme.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLayout>
#include <QStyle>

#include <algorithm>
#include <vector>

namespace quillora {

namespace {

// Places the title, the control and the detail text of one row. A layout (rather than placing children by hand)
// so that a control whose size changes, such as a path label showing a longer path, re-lays the row and the card
// around it, and so that the row's height follows its width when the texts wrap.
class SettingsRowLayout final : public QLayout {
public:
    SettingsRowLayout(QWidget* row, QWidget* title, QWidget* detail, QWidget* control)
        : QLayout(row)
        , m_title(title)
        , m_detail(detail)
        , m_control(control)
    {
        setContentsMargins(0, 0, 0, 0);
        for (QWidget* widget : { title, control, detail }) {
            if (widget != nullptr) {
                addChildWidget(widget);
                m_items.push_back(new QWidgetItem(widget));
            }
        }
    }

    ~SettingsRowLayout() override { qDeleteAll(m_items); }

    // QLayout
    void addItem(QLayoutItem* item) override { m_items.push_back(item); }
    [[nodiscard]] int count() const override { return int(m_items.size()); }
    [[nodiscard]] QLayoutItem* itemAt(int index) const override
    {
        return index >= 0 && index < count() ? m_items[std::size_t(index)] : nullptr;
    }
    QLayoutItem* takeAt(int index) override
    {
        if (index < 0 || index >= count()) {
            return nullptr;
        }
        QLayoutItem* item = m_items[std::size_t(index)];
        m_items.erase(m_items.begin() + index);
        return item;
    }
    [[nodiscard]] Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override { return place(width).height; }
    [[nodiscard]] QSize sizeHint() const override
    {
        const int width = SettingsRow::leadingInset + m_title->sizeHint().width() + SettingsRow::titleToControl
            + controlSize().width() + SettingsRow::trailingInset;
        return { width, heightForWidth(width) };
    }
    [[nodiscard]] QSize minimumSize() const override
    {
        const int width = SettingsRow::leadingInset + SettingsRow::titleToControl + controlSize().width()
            + SettingsRow::trailingInset;
        return { width, SettingsRow::minimumHeight };
    }
    void setGeometry(const QRect& rect) override
    {
        QLayout::setGeometry(rect);
        const Placement placement = place(rect.width());
        // Placed for left to right; a right-to-left row is its mirror image (title on the right, control on the left).
        const QRect whole(QPoint(0, 0), rect.size());
        // A label aligns by the direction of its text; a name such as "yt-dlp" in a right-to-left row still starts
        // at the row's right edge.
        const Qt::Alignment leading = Qt::AlignAbsolute
            | (parentWidget()->layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft);
        for (QWidget* text : { m_title, m_detail }) {
            if (auto* label = qobject_cast<QLabel*>(text))
                label->setAlignment(leading | Qt::AlignTop);
        }
        const auto put = [&](QWidget* widget, const QRect& at) {
            widget->setGeometry(
                QStyle::visualRect(parentWidget()->layoutDirection(), whole, at).translated(rect.topLeft()));
        };
        put(m_title, placement.title);
        put(m_control, placement.control);
        if (m_detail != nullptr) {
            put(m_detail, placement.detail);
        }
    }

private:
    struct Placement {
        QRect title;
        QRect control;
        QRect detail;
        int height = 0;
    };

    // The control asks for its preferred size and gets it, within its own limits.
    [[nodiscard]] QSize controlSize() const
    {
        return m_control->sizeHint().expandedTo(m_control->minimumSize()).boundedTo(m_control->maximumSize());
    }

    [[nodiscard]] Placement place(int width) const
    {
        Placement result;
        const QSize control = controlSize();
        const int titleWidth = std::max(0,
            width - SettingsRow::leadingInset - SettingsRow::titleToControl - control.width()
                - SettingsRow::trailingInset);
        const int titleLines = m_title->fontMetrics().lineSpacing() * SettingsRow::maximumTitleLines;
        const int titleHeight = std::min(m_title->heightForWidth(titleWidth), titleLines);
        result.title = QRect(SettingsRow::leadingInset, SettingsRow::titleTop, titleWidth, titleHeight);

        // Centred on the title, not on the row: rows with an explanation keep their control beside the title.
        const int controlTop = SettingsRow::titleTop + (titleHeight - control.height()) / 2;
        result.control = QRect(
            width - SettingsRow::trailingInset - control.width(), controlTop, control.width(), control.height());

        int bottom = result.title.bottom() + 1 + SettingsRow::titleBottom;
        if (m_detail != nullptr) {
            const int detailWidth = std::max(0, width - SettingsRow::leadingInset - SettingsRow::detailTrailingInset);
            const int detailTop = result.title.bottom() + 1 + SettingsRow::titleToDetail;
            result.detail
                = QRect(SettingsRow::leadingInset, detailTop, detailWidth, m_detail->heightForWidth(detailWidth));
            bottom = result.detail.bottom() + 1 + SettingsRow::detailBottom;
        }
        // A control taller than the title area still keeps a margin below it.
        bottom = std::max(bottom, result.control.bottom() + 1 + std::max(0, controlTop));
        result.height = std::max(SettingsRow::minimumHeight, bottom);
        return result;
    }

    QWidget* m_title;
    QWidget* m_detail;
    QWidget* m_control;
    std::vector<QLayoutItem*> m_items;
};

} // namespace

SettingsRow::SettingsRow(const QString& title, const QString& detail, QWidget* control, QWidget* parent)
    : QWidget(parent)
    , m_title(new ThemedLabel(title, this))
    , m_control(control)
{
    m_title->setFont(Theme::font(13));
    m_title->setTextColor(Theme::label());
    m_title->setWordWrap(true);
    m_title->setAlignment(Qt::AlignLeading | Qt::AlignTop);

    if (!detail.isEmpty()) {
        m_detail = new ThemedLabel(detail, this);
        m_detail->setFont(Theme::font(11));
        m_detail->setTextColor(Theme::secondaryLabel());
        m_detail->setWordWrap(true);
        m_detail->setAlignment(Qt::AlignLeading | Qt::AlignTop);
    }

    // A pop-up or a switch is announced by the row's title; a group of controls names its own parts.
    const auto* button = qobject_cast<const QAbstractButton*>(control);
    const bool namedByItsText = button != nullptr && !button->text().isEmpty();
    if (control->accessibleName().isEmpty() && control->focusPolicy() != Qt::NoFocus && !namedByItsText) {
        control->setAccessibleName(title);
    }
    control->setParent(this);
    new SettingsRowLayout(this, m_title, m_detail, control); // installs itself on the row

    // Not "fixed" in height: a fixed policy would take the height for the preferred (narrowest) width, where the
    // explanation wraps most, as the row's minimum, and the window would scroll past the end of its content.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

} // namespace quillora
