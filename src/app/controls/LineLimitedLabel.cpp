// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/LineLimitedLabel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QTextLayout>

#include <algorithm>

namespace quillora {

LineLimitedLabel::LineLimitedLabel(int maxLines, QWidget* parent)
    : ThemedLabel(QString(), parent)
    , m_maxLines(std::max(1, maxLines))
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setTextInteractionFlags(Qt::NoTextInteraction);
    // Selecting text needs a text document behind the label, which costs far more to lay out than plain drawing;
    // a list may hold many of these labels, so the document is only set up once the pointer comes over one.
}

void LineLimitedLabel::setFullText(const QString& text)
{
    if (text == m_fullText) {
        return;
    }
    m_fullText = text;
    setAccessibleName(text);
    refit();
}

QString LineLimitedLabel::fittedText(int width) const
{
    if (width <= 0 || m_fullText.isEmpty()) {
        return m_fullText;
    }
    QTextLayout layout(m_fullText, font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    int lastStart = -1;
    int lines = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (++lines == m_maxLines) {
            lastStart = line.textStart();
        }
    }
    layout.endLayout();
    if (lines <= m_maxLines) {
        return m_fullText;
    }
    // The last allowed line takes all the rest, shortened to one line.
    QString rest = m_fullText.mid(lastStart);
    rest.replace(u'\n', u' ');
    return m_fullText.left(lastStart) + fontMetrics().elidedText(rest, Qt::ElideRight, width);
}

int LineLimitedLabel::maxHeight() const
{
    const QMargins margins = contentsMargins();
    return m_maxLines * fontMetrics().lineSpacing() + margins.top() + margins.bottom() + 2 * margin();
}

int LineLimitedLabel::heightForWidth(int width) const
{
    return std::min(QLabel::heightForWidth(width), maxHeight());
}

QSize LineLimitedLabel::sizeHint() const
{
    const QSize hint = QLabel::sizeHint();
    return { hint.width(), std::min(hint.height(), maxHeight()) };
}

QSize LineLimitedLabel::minimumSizeHint() const
{
    const QSize hint = ThemedLabel::minimumSizeHint();
    return { hint.width(), std::min(hint.height(), maxHeight()) };
}

void LineLimitedLabel::resizeEvent(QResizeEvent* event)
{
    ThemedLabel::resizeEvent(event);
    refit();
}

void LineLimitedLabel::enterEvent(QEnterEvent* event)
{
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    ThemedLabel::enterEvent(event);
}

void LineLimitedLabel::changeEvent(QEvent* event)
{
    ThemedLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        refit();
    }
}

void LineLimitedLabel::refit()
{
    const QString fitted = fittedText(contentsRect().width());
    if (fitted != text()) {
        setText(fitted);
    }
}

} // namespace quillora
