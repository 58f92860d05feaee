// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/PillTabs.h"

#include "controls/ControlAccessibility.h"
#include "theme/FocusRing.h"

#include <QLocale>

#include <QAbstractButton>
#include <QAccessible>
#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPropertyAnimation>

namespace quillora {

namespace {

// One segment: "   Title  12   " with the title and count in their own fonts and colours.
class PillTabButton final : public QAbstractButton {
    Q_OBJECT
    // Read by assistive technology: whether this is the tab shown.
    Q_PROPERTY(bool selected READ isSelected)

public:
    explicit PillTabButton(QWidget* parent)
        : QAbstractButton(parent)
    {
        // Focus comes by Tab and not by a click, so clicking a segment does not bring up the focus
        // ring.
        setFocusPolicy(Qt::TabFocus);
        setCursor(Qt::PointingHandCursor);
    }

    void configure(const QString& title, int count, bool selected)
    {
        m_title = title;
        m_count = count;
        m_selected = selected;
        // A count of zero is left out of the name, as it is from the painted text. The number is
        // formatted for the locale here, so 1234 may be read with a group separator although it is
        // painted without one.
        setAccessibleName(count < 1 ? title : title + u", " + QLocale().toString(count));
        // The width depends on the title and the count, so the layout has to measure the segment
        // again.
        updateGeometry();
        update();
    }

    // QWidget
    [[nodiscard]] QSize sizeHint() const override
    {
        // Must add up the same pieces in the same fonts as paintEvent(), or the text would be cut
        // off or sit off centre. With edges of 9, a title of 40 and a count of 20 including its
        // gap, the width is 18 + 40 + 20 = 78; without a count it is 58.
        const int width = QFontMetrics(edgeFont()).horizontalAdvance(edgeSpaces) * 2
            + QFontMetrics(titleFont()).horizontalAdvance(m_title) + countWidth();
        return { width, 26 };
    }
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

    [[nodiscard]] bool isSelected() const { return m_selected; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::TextAntialiasing);
        // x is the running left edge of the next piece: past the leading spaces, then past the
        // title, then past the gap before the count.
        int x = QFontMetrics(edgeFont()).horizontalAdvance(edgeSpaces);
        painter.setFont(titleFont());
        painter.setPen((m_selected ? Theme::label() : Theme::secondaryLabel()).resolved(this));
        const int titleWidth = QFontMetrics(titleFont()).horizontalAdvance(m_title);
        painter.drawText(QRect(x, 0, titleWidth + 1, height()), Qt::AlignLeft | Qt::AlignVCenter, m_title);
        x += titleWidth;
        if (m_count > 0) {
            x += QFontMetrics(countFont()).horizontalAdvance(countGap);
            painter.setFont(countFont());
            painter.setPen((m_selected ? Theme::accent() : Theme::tertiaryLabel()).resolved(this));
            const QString number = QString::number(m_count);
            painter.drawText(QRect(x, 0, QFontMetrics(countFont()).horizontalAdvance(number) + 1, height()),
                Qt::AlignLeft | Qt::AlignVCenter, number);
        }
        if (hasFocus())
            FocusRing::paint(painter, QRectF(rect()), 8, palette());
    }

private:
    static QFont titleFont() { return Theme::font(12, QFont::DemiBold); }
    static QFont countFont() { return Theme::font(11, QFont::Bold); }
    static QFont edgeFont() { return Theme::font(12); }
    [[nodiscard]] int countWidth() const
    {
        if (m_count < 1)
            return 0;
        const QFontMetrics metrics(countFont());
        return metrics.horizontalAdvance(countGap) + metrics.horizontalAdvance(QString::number(m_count));
    }

    static inline const QString edgeSpaces = QStringLiteral("   ");
    static inline const QString countGap = QStringLiteral("  ");
    QString m_title;
    int m_count = 0;
    bool m_selected = false;
};

} // namespace

// Builds one button per title, so that titles, counts and buttons share the same index. The thumb
// is a child outside the layout, which is why placeThumb() has to position it whenever the
// selected button moves.
PillTabs::PillTabs(const QStringList& titles, QWidget* parent)
    : Card(parent)
    , m_titles(titles)
    , m_counts(titles.size(), 0)
{
    ControlAccessibility::install();
    setFill(Theme::recessed());
    setRadius(10);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(tr("Lists"));

    m_thumb = new Card(this);
    m_thumb->setRadius(8);
    m_thumb->setShowsShadow(true);
    m_thumb->setFill(Theme::dynamic(Qt::white, QColor::fromRgbF(1.0f, 1.0f, 1.0f, 0.14f)));
    // The thumb lies within the switch without being a control, so pointer events pass it by.
    m_thumb->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_slide = new QPropertyAnimation(m_thumb, "geometry", this);
    m_slide->setDuration(animationMs);
    m_slide->setEasingCurve(Theme::easeInEaseOut());

    m_stack = new QHBoxLayout(this);
    m_stack->setContentsMargins(3, 3, 3, 3);
    m_stack->setSpacing(2);
    for (int i = 0; i < titles.size(); ++i) {
        auto* button = new PillTabButton(this);
        button->setObjectName(u"tab" + QString::number(i));
        connect(button, &QAbstractButton::clicked, this, [this, i] { tabClicked(i); });
        // Lets eventFilter() see when the layout moves or resizes a segment.
        button->installEventFilter(this);
        m_stack->addWidget(button);
        m_buttons.append(button);
    }
    // The thumb has to be below the buttons, or its fill would hide the selected title.
    m_thumb->lower();
    refreshTitles();
}

void PillTabs::select(int index)
{
    if (index < 0 || index >= m_buttons.size())
        return;
    // The index is stored first because both refreshTitles() and placeThumb() read it. The signal
    // comes last, so receivers find the switch already in its new state.
    m_selectedIndex = index;
    refreshTitles();
    placeThumb(true);
    Q_EMIT onChange(index);
}

void PillTabs::setCount(int count, int index)
{
    if (index < 0 || index >= m_counts.size() || m_counts.at(index) == count)
        return;
    m_counts[index] = count;
    refreshTitles();
}

void PillTabs::tabClicked(int index)
{
    // A click on the segment already shown is dropped here, whereas a direct call to select() with
    // the current index still emits onChange().
    if (index != m_selectedIndex)
        select(index);
}

void PillTabs::refreshTitles()
{
    // The cast holds because the constructor puts nothing but PillTabButton objects in the list.
    for (int i = 0; i < m_buttons.size(); ++i)
        static_cast<PillTabButton*>(m_buttons.at(i))->configure(m_titles.at(i), m_counts.at(i), i == m_selectedIndex);
}

QRect PillTabs::thumbTarget() const
{
    // With no titles at all, value() gives a null button and the target is an empty rectangle.
    const QAbstractButton* selected = m_buttons.value(m_selectedIndex);
    return selected ? selected->geometry() : QRect();
}

void PillTabs::placeThumb(bool animated)
{
    const QRect target = thumbTarget();
    // A slide starts from wherever the thumb is now, so selecting another segment halfway through
    // turns it around without a jump.
    if (animated && isVisible() && m_thumb->geometry().isValid()) {
        m_slide->stop();
        m_slide->setStartValue(m_thumb->geometry());
        m_slide->setEndValue(target);
        m_slide->start();
    } else if (m_slide->state() == QAbstractAnimation::Running) {
        // A layout change during a slide only moves its destination. Setting the geometry directly
        // would be overwritten by the animation's next step.
        m_slide->setEndValue(target);
    } else {
        m_thumb->setGeometry(target);
    }
}

// QWidget

void PillTabs::resizeEvent(QResizeEvent* event)
{
    Card::resizeEvent(event);
    // The thumb keeps up with a resize at once; a slide is kept for a change of selection.
    placeThumb(false);
}

bool PillTabs::eventFilter(QObject* watched, QEvent* event)
{
    // Segments change width with their counts; the thumb follows the selected one.
    if ((event->type() == QEvent::Resize || event->type() == QEvent::Move) && watched == button(m_selectedIndex))
        placeThumb(false);
    return Card::eventFilter(watched, event);
}

void PillTabs::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        refreshTitles();
    Card::changeEvent(event);
}

} // namespace quillora

#include "PillTabs.moc"
