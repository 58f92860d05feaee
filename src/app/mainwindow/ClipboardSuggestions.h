// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DownloadJob.h"

#include <QObject>
#include <QStringList>
#include <functional>
#include <vector>

namespace quillora {

class AppModel;
class MainContent;

// "Suggest links from the clipboard": each time the main window becomes active, links the user has copied are
// offered in the link field, selected, ready for Download. Nothing is ever downloaded by itself, and with the setting
// off the clipboard is never read. A link is offered only when it has no unfinished job, and the same links are not
// offered twice in a row. Text the user has typed into the field is never replaced.
class ClipboardSuggestions final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ClipboardSuggestions)

public:
    using Reader = std::function<QString()>;

    // Watches `view`'s window; `read` gives the clipboard's plain text (the system clipboard unless a test says).
    ClipboardSuggestions(AppModel& model, MainContent& view, QObject* parent = nullptr);

    void setReader(Reader read) { m_read = std::move(read); }

    // Offers the clipboard's links now, if the rules allow it.
    void windowActivated();

    // The http and https links in `text`, split as the link field splits them, without duplicates and without the
    // links that already have an unfinished job, in their order.
    [[nodiscard]] static QStringList suggestableLinks(const QString& text, const std::vector<DownloadJob>& jobs);

protected:
    // QObject
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AppModel& m_model;
    MainContent& m_view;
    Reader m_read;
    QStringList m_lastSuggestion;
    QString m_lastSuggestionText;
};

} // namespace quillora
