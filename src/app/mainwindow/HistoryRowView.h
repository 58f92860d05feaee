#pragma once

#include "HistoryEntry.h"
#include "controls/Card.h"

#include <QDateTime>
#include <QStringList>

#include <memory>
#include <optional>

class QMenu;

namespace quillora {

class OneLineLabel;
class FileActions;
class IconButton;
class IconTile;

// One finished download as a compact card: media tile, title, and a line with the site, how long ago it finished
// and the file type. Its content is fixed when it is built; "how long ago" is worded relative to `now` then.
class HistoryRowView final : public Card {
    Q_OBJECT

public:
    HistoryRowView(const HistoryEntry& entry, FileActions& files,
        const QDateTime& now = QDateTime::currentDateTimeUtc(), QWidget* parent = nullptr);
    ~HistoryRowView() override;

    [[nodiscard]] const HistoryEntry& entry() const { return m_entry; }

    // The downloaded file: the primary file when there is one, otherwise the first output file.
    [[nodiscard]] static std::optional<QString> fileOf(const HistoryEntry& entry);
    // Site, time since completion and file type, in that order; parts that are unknown are left out.
    [[nodiscard]] static QStringList metaParts(const HistoryEntry& entry, const QDateTime& now);

    [[nodiscard]] std::unique_ptr<QMenu> makeContextMenu();

    [[nodiscard]] IconTile* tile() const { return m_tile; }
    [[nodiscard]] OneLineLabel* titleLabel() const { return m_titleLabel; }
    [[nodiscard]] OneLineLabel* metaLabel() const { return m_metaLabel; }
    [[nodiscard]] IconButton* openButton() const { return m_openButton; }
    [[nodiscard]] IconButton* showButton() const { return m_showButton; }

public Q_SLOTS:
    void openClicked();
    void showClicked();
    void copyLinkClicked();

protected:
    // QWidget
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void buildLayout(const QDateTime& now);

    const HistoryEntry m_entry;
    FileActions& m_files;
    IconTile* m_tile = nullptr;
    OneLineLabel* m_titleLabel = nullptr;
    OneLineLabel* m_metaLabel = nullptr;
    IconButton* m_openButton = nullptr;
    IconButton* m_showButton = nullptr;
};

} // namespace quillora
