// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/ThemedLabel.h"

namespace quillora {

// A mouse-selectable, word-wrapping plain-text label in a theme colour that never grows beyond a number of lines: text
// that does not fit ends with an ellipsis on the last line. Its accessible name is always the whole text.
class LineLimitedLabel final : public ThemedLabel {
    Q_OBJECT

public:
    explicit LineLimitedLabel(int maxLines, QWidget* parent = nullptr);

    [[nodiscard]] QString fullText() const { return m_fullText; }
    void setFullText(const QString& text);

    [[nodiscard]] int maxLines() const { return m_maxLines; }

    // The text as it fits `width` in at most maxLines() lines.
    [[nodiscard]] QString fittedText(int width) const;

    // QWidget
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    // QWidget
    void resizeEvent(QResizeEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void refit();
    [[nodiscard]] int maxHeight() const;

    int m_maxLines;
    QString m_fullText;
};

} // namespace quillora
