#pragma once

#include "DownloadJob.h"
#include "controls/Card.h"
#include "theme/Theme.h"

#include <QList>
#include <QString>
#include <QUuid>

#include <cstdint>
#include <memory>

class QHBoxLayout;
class QVBoxLayout;
class QMenu;

namespace quillora {

class BadgeView;
class CapsuleProgressView;
class ThemedLabel;
class FileActions;
class IconButton;
class IconTile;
class LineLimitedLabel;
class OneLineLabel;

// One job of the queue as a card: state tile, title, site and format, state badge and the buttons that make sense
// for the state; while the job runs, a progress bar with a one-line detail; after a failure, a red box with the
// explanation. The row never changes a job itself: stop, retry and remove are requests for whoever owns the jobs,
// and the row shows whatever state it is given next.
class JobRowView final : public Card {
    Q_OBJECT

public:
    JobRowView(const DownloadJob& job, FileActions& files, QWidget* parent = nullptr);
    ~JobRowView() override;

    using Card::update;
    // Shows a new state of the job. Cheap when little changed: buttons are rebuilt only when the set changes.
    void update(const DownloadJob& job);
    [[nodiscard]] const DownloadJob& job() const { return m_job; }

    // "Audio · MP3", "Video · 1080p", "Video · Best quality".
    [[nodiscard]] static QString formatName(const FormatSelection& selection);
    // Elapsed time as a clock: "1:15", "1:02:05".
    [[nodiscard]] static QString clock(std::int64_t seconds);
    // Time left: "42s left", "5 min left", "1 h 2 min left".
    [[nodiscard]] static QString remaining(std::int64_t seconds);
    // The line under the progress bar: sizes, speed and time, or what the job is busy with.
    [[nodiscard]] static QString detail(const DownloadJob& job);
    // The downloader's error line without its "ERROR:" prefix, extractor tag, video code and "(caused by …)" tail.
    [[nodiscard]] static QString cleanError(const QString& text);
    // The site (without "www.") and the format name, joined by a middle dot.
    [[nodiscard]] static QString subtitle(const DownloadJob& job);

    // The context menu for the job as it stands; its actions are handled by this row.
    [[nodiscard]] std::unique_ptr<QMenu> makeContextMenu();

    [[nodiscard]] IconTile* tile() const { return m_tile; }
    [[nodiscard]] OneLineLabel* titleLabel() const { return m_titleLabel; }
    [[nodiscard]] OneLineLabel* subtitleLabel() const { return m_subtitleLabel; }
    [[nodiscard]] BadgeView* badge() const { return m_badge; }
    // The parts under the header are built when a job first needs them: null until then.
    [[nodiscard]] CapsuleProgressView* progress() const { return m_progress; }
    [[nodiscard]] ThemedLabel* detailLabel() const { return m_detailLabel; }
    [[nodiscard]] QWidget* progressRow() const { return m_progressRow; }
    [[nodiscard]] Card* errorBox() const { return m_errorBox; }
    [[nodiscard]] LineLimitedLabel* errorLabel() const { return m_errorLabel; }
    [[nodiscard]] QWidget* footer() const { return m_footer; }
    [[nodiscard]] QList<IconButton*> actionButtons() const;

public Q_SLOTS:
    void cancelClicked();
    void retryClicked();
    void removeClicked();
    void openClicked();
    void revealClicked();
    void copyLinkClicked();
    void copyErrorClicked();

Q_SIGNALS:
    void cancelRequested(const QUuid& id);
    void retryRequested(const QUuid& id);
    void removeRequested(const QUuid& id);

protected:
    // QWidget
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    struct Look {
        QString label;
        ThemeColor color;
        QString symbol;
        bool filled = false;
    };
    [[nodiscard]] static Look lookOf(const DownloadJob& job);

    void buildLayout();
    QVBoxLayout* footerLayout();
    void buildProgressRow();
    void buildErrorBox();
    void display(const DownloadJob& job);
    void rebuildActions();

    DownloadJob m_job;
    FileActions& m_files;
    IconTile* m_tile = nullptr;
    OneLineLabel* m_titleLabel = nullptr;
    OneLineLabel* m_subtitleLabel = nullptr;
    BadgeView* m_badge = nullptr;
    QWidget* m_actions = nullptr;
    QHBoxLayout* m_actionsLayout = nullptr;
    QVBoxLayout* m_root = nullptr;
    QWidget* m_footer = nullptr;
    QWidget* m_progressRow = nullptr;
    CapsuleProgressView* m_progress = nullptr;
    ThemedLabel* m_detailLabel = nullptr;
    Card* m_errorBox = nullptr;
    LineLimitedLabel* m_errorLabel = nullptr;
    QString m_actionsKey;
};

} // namespace quillora
