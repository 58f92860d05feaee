// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "mainwindow/RowOverlay.h"

#include <QPointer>

namespace quillora {

class CardListView;
class IconButton;

// The real Open and Show in Folder buttons of the one history card the pointer or the keyboard is on.
class HistoryRowOverlay final : public RowOverlay {
    Q_OBJECT

public:
    explicit HistoryRowOverlay(CardListView& list, QObject* parent = nullptr);
    ~HistoryRowOverlay() override;

    void present(const QModelIndex& index, const QRect& itemRect) override;
    void dismiss() override;
    [[nodiscard]] bool owns(const QWidget* widget) const override;

    [[nodiscard]] int row() const { return m_row; }
    [[nodiscard]] IconButton* openButton() const { return m_open; }
    [[nodiscard]] IconButton* showButton() const { return m_show; }

Q_SIGNALS:
    void openRequested(int row);
    void showRequested(int row);

private:
    CardListView& m_list;
    QPointer<QWidget> m_buttonRow;
    IconButton* m_open = nullptr;
    IconButton* m_show = nullptr;
    int m_row = -1;
};

} // namespace quillora
