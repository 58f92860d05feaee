// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/VerticalListDocument.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace quillora {

VerticalListDocument::VerticalListDocument(QWidget* content, QWidget* parent)
    : QWidget(parent)
    , m_content(content)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(content);
    // The stretch takes whatever height the viewport has beyond the content, which keeps the content at the top.
    layout->addStretch(1);
}

VerticalListDocument* setVerticalListContent(QScrollArea* scrollArea, QWidget* content)
{
    auto* document = new VerticalListDocument(content);
    scrollArea->setWidgetResizable(true);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setWidget(document);
    // QScrollArea makes its document opaque; lists are drawn over whatever lies behind the scroll area.
    document->setAutoFillBackground(false);
    return document;
}

} // namespace quillora
