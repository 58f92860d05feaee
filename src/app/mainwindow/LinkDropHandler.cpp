// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/LinkDropHandler.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace quillora {

// Qt delivers drag events only to widgets that accept drops, so both calls are needed. The target
// keeps its own class; its events pass through eventFilter() first.
LinkDropHandler::LinkDropHandler(QWidget& target, std::function<void(const QString&)> add, QObject* parent)
    : QObject(parent)
    , m_target(target)
    , m_add(std::move(add))
{
    target.setAcceptDrops(true);
    target.installEventFilter(this);
}

QString LinkDropHandler::droppedText(const QMimeData* data)
{
    if (!data)
        return {};
    // URIs win over text. Full encoding turns spaces and line breaks inside a link into percent
    // codes, so each line holds one link. If all URIs are empty, the plain text is used after all.
    if (data->hasUrls()) {
        QStringList links;
        for (const QUrl& url : data->urls()) {
            if (!url.isEmpty())
                links.append(url.toString(QUrl::FullyEncoded));
        }
        if (!links.isEmpty())
            return links.join(u'\n');
    }
    return data->hasText() ? data->text().trimmed() : QString();
}

bool LinkDropHandler::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &m_target)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both cases.
        auto* drag = static_cast<QDragMoveEvent*>(event);
        // Returning false hands the event on to the target, which can still deal with it.
        if (droppedText(drag->mimeData()).isEmpty())
            return false;
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QString text = droppedText(drop->mimeData());
        if (text.isEmpty())
            return false;
        drop->acceptProposedAction();
        m_add(text);
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}

} // namespace quillora
