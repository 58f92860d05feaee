// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DownloaderStatus.h"

#include <QDate>
#include <QWidget>

#include <optional>

class QPushButton;

namespace quillora {

class DownloaderHealth;
class ThemedLabel;

// A bar above the lists that says, once, when the downloads run on a yt-dlp that is likely to fail on today's sites:
// the system's stands in while Quillora fetches its own copy or after it could not, or the yt-dlp in use is older
// than 90 days and Quillora cannot replace it. "Open Settings" leads to the fix; "Dismiss" hides that notice for good
// (a different one is shown again).
class DownloaderNotice final : public QWidget {
    Q_OBJECT

public:
    explicit DownloaderNotice(DownloaderHealth& health, QWidget* parent = nullptr);

    // What the bar says for `status` today; nothing when all is well.
    [[nodiscard]] static std::optional<QString> textFor(const DownloaderStatus& status, const QDate& today);

    [[nodiscard]] QString text() const;
    [[nodiscard]] QPushButton* settingsButton() const { return m_settings; }
    [[nodiscard]] QPushButton* dismissButton() const { return m_dismiss; }

Q_SIGNALS:
    void settingsRequested();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void update(const std::optional<DownloaderStatus>& status);

    ThemedLabel* m_text = nullptr;
    QPushButton* m_settings = nullptr;
    QPushButton* m_dismiss = nullptr;
    QString m_shown;
};

} // namespace quillora
