// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/ClipboardSuggestions.h"

#include "LinkIntake.h"

#include "controls/ThemedLabel.h"
#include "mainwindow/LinkField.h"
#include "mainwindow/MainContent.h"
#include "model/AppModel.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace quillora {

ClipboardSuggestions::ClipboardSuggestions(AppModel& model, MainContent& view, QObject* parent)
    : QObject(parent)
    , m_model(model)
    , m_view(view)
    , m_read([] { return QGuiApplication::clipboard()->text(QClipboard::Clipboard); })
{
    // Every visible widget of a window hears that the window became active, so the view itself is enough to watch.
    view.installEventFilter(this);
}

void ClipboardSuggestions::windowActivated()
{
    if (!m_model.settings().clipboardSuggestions)
        return;
    QLineEdit* field = m_view.urlField();
    // Whatever the user typed stays; only an empty field or our own untouched suggestion is replaced.
    if (!field->text().isEmpty() && field->text() != m_lastSuggestionText)
        return;
    const QStringList links = suggestableLinks(m_read(), m_model.jobs());
    if (links.isEmpty() || links == m_lastSuggestion)
        return;
    m_lastSuggestion = links;
    m_lastSuggestionText = links.join(u' ');
    field->setText(m_lastSuggestionText);
    field->selectAll();
    field->setFocus();
    m_view.showStatus(tr("Links from the clipboard: press Download to add them."));
}

QStringList ClipboardSuggestions::suggestableLinks(const QString& text, const std::vector<DownloadJob>& jobs)
{
    QStringList links;
    for (const QString& link : LinkIntake::linksIn(text)) {
        const bool unfinished = std::any_of(jobs.begin(), jobs.end(),
            [&](const DownloadJob& job) { return job.url == link && !isTerminal(job.state); });
        if (!unfinished)
            links.append(link);
    }
    return links;
}

bool ClipboardSuggestions::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_view && event->type() == QEvent::WindowActivate)
        windowActivated();
    return QObject::eventFilter(watched, event);
}

} // namespace quillora
