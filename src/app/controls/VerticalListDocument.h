// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QScrollArea;

namespace quillora {

// The document of a vertical list: it holds one content widget at its top, as wide as the scroll area's viewport and
// as tall as the content wants, so a short list starts at the top and a long one scrolls only vertically.
class VerticalListDocument final : public QWidget {
    Q_OBJECT

public:
    explicit VerticalListDocument(QWidget* content, QWidget* parent = nullptr);

    [[nodiscard]] QWidget* content() const { return m_content; }

private:
    QWidget* m_content;
};

// Makes `content` the top-anchored, full-width content of `scrollArea` (inside a VerticalListDocument, which the scroll
// area then owns).
VerticalListDocument* setVerticalListContent(QScrollArea* scrollArea, QWidget* content);

} // namespace quillora
