// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/EmptyStatePanel.h"

#include "controls/IconTile.h"
#include "controls/Keycap.h"
#include "controls/ThemedLabel.h"
#include "theme/Theme.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>

namespace quillora {

// The tile and labels start without a parent; the column layout set on the content widget adopts
// them as they are added. The content widget itself is in no layout: placeContent() positions it
// at every resize.
EmptyStatePanel::EmptyStatePanel(
    const QString& symbol, const QString& title, const QString& message, const QList<Hint>& hints, QWidget* parent)
    : QWidget(parent)
    , m_content(new QWidget(this))
    , m_tile(new IconTile(72))
    , m_tileShadow(new QGraphicsDropShadowEffect(m_tile))
    , m_title(new ThemedLabel(title))
    , m_message(new ThemedLabel(message))
{
    m_tile->configure(symbol, Theme::accent(), true);
    m_tile->setGraphicsEffect(m_tileShadow);
    updateShadow();

    // The design asks for the rounded system face; the desktop has none, so the title is plain bold.
    m_title->setFont(Theme::font(19, QFont::Bold));
    m_title->setTextColor(Theme::label());
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setElideMode(Qt::ElideRight);

    m_message->setFont(Theme::font(13));
    m_message->setTextColor(Theme::secondaryLabel());
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWordWrap(true);
    // As wide as the text up to the limit, then wrapping.
    const int natural = int(std::ceil(QFontMetricsF(m_message->font()).horizontalAdvance(message))) + 1;
    // Rounding up plus one spare pixel keeps a short message from wrapping over a fraction: 210.3
    // becomes 212, while 500 is held to 340. The width is measured once, from the text given here.
    m_message->setFixedWidth(std::min(messageMaximumWidth, natural));

    auto* column = new QVBoxLayout(m_content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_tile, 0, Qt::AlignHCenter);
    column->addSpacing(20);
    column->addWidget(m_title, 0, Qt::AlignHCenter);
    column->addSpacing(10);
    column->addWidget(m_message, 0, Qt::AlignHCenter);

    // Without hints the pointer stays null, which is what hintRow() reports.
    if (!hints.isEmpty()) {
        m_hints = new QWidget;
        auto* row = new QHBoxLayout(m_hints);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(14);
        for (const Hint& hint : hints) {
            auto* group = new QHBoxLayout;
            group->setSpacing(0);
            for (const QString& key : hint.keys) {
                // Gaps go only between keys: two keys give cap, 4, cap, 7, label. A hint without
                // keys begins directly with its label.
                if (group->count() > 0) {
                    group->addSpacing(4);
                }
                group->addWidget(new Keycap(key));
            }
            if (group->count() > 0) {
                group->addSpacing(7);
            }
            auto* label = new ThemedLabel(hint.label);
            label->setFont(Theme::font(11, QFont::Medium));
            label->setTextColor(Theme::tertiaryLabel());
            group->addWidget(label);
            row->addLayout(group);
        }
        column->addSpacing(18);
        column->addWidget(m_hints, 0, Qt::AlignHCenter);
    }
}

// The message wraps, so the height depends on the width and is asked for at the hinted width. The
// larger of the two heights wins, so neither answer cuts the text.
QSize EmptyStatePanel::contentSize() const
{
    const QSize hint = m_content->sizeHint();
    const int height = m_content->hasHeightForWidth() ? m_content->heightForWidth(hint.width()) : hint.height();
    return { hint.width(), std::max(height, hint.height()) };
}

QSize EmptyStatePanel::sizeHint() const
{
    const QSize content = contentSize();
    // The content is centred and then lifted, so the lift is needed twice. Content 200 high asks
    // for 240, and (240 - 200) / 2 - 20 puts its top exactly at 0.
    return { content.width(), content.height() + 2 * raise };
}

// Lets the surrounding layout shrink the panel below its content instead of being held open by it.
QSize EmptyStatePanel::minimumSizeHint() const
{
    return { 0, 0 };
}

void EmptyStatePanel::placeContent()
{
    QSize size = contentSize();
    // In a narrow view the title shortens itself rather than running off both edges.
    size.setWidth(std::min(size.width(), width()));
    m_content->setGeometry(
        (width() - size.width()) / 2, (height() - size.height()) / 2 - raise, size.width(), size.height());
}

// The effect keeps a finished colour, not a theme colour, so the accent has to be resolved again
// whenever the palette changes; changeEvent() does that.
void EmptyStatePanel::updateShadow()
{
    m_tileShadow->setColor(Theme::withAlpha(Theme::accent().resolved(this), 0.35));
    m_tileShadow->setBlurRadius(36.0);
    m_tileShadow->setOffset(0.0, 6.0);
}

// The only place that positions the content, so anything that changes its size without resizing
// the panel must call placeContent() itself.
void EmptyStatePanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeContent();
}

void EmptyStatePanel::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        updateShadow();
    }
}

} // namespace quillora
