// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "mainwindow/JobCardDelegate.h"
#include "mainwindow/RowOverlay.h"

#include "controls/LineLimitedLabel.h"
#include <QList>

#include <QPointer>
#include <QUuid>

namespace quillora {

class CardListView;
class IconButton;

// The real buttons and the selectable error text of the one job card the pointer or the keyboard is on: buttons
// that light up under the pointer, take the keyboard focus, show their tooltips and are read by screen readers, and
// an error text the user can select and copy.
class JobRowOverlay final : public RowOverlay {
    Q_OBJECT

public:
    JobRowOverlay(CardListView& list, const JobCardDelegate& delegate, QObject* parent = nullptr);
    ~JobRowOverlay() override;

    void present(const QModelIndex& index, const QRect& itemRect) override;
    void dismiss() override;
    [[nodiscard]] bool owns(const QWidget* widget) const override;

    // The job (or the list's group, on a header row) the overlay stands on, or a null id.
    [[nodiscard]] QUuid jobId() const { return m_jobId; }
    [[nodiscard]] QList<IconButton*> buttons() const;
    [[nodiscard]] LineLimitedLabel* errorLabel() const { return m_error; }

Q_SIGNALS:
    void triggered(quillora::JobCardDelegate::Action action, const QUuid& id);

private:
    void rebuildButtons(const std::vector<JobCardDelegate::Button>& buttons);

    CardListView& m_list;
    const JobCardDelegate& m_delegate;
    QPointer<QWidget> m_buttonRow;
    QPointer<LineLimitedLabel> m_error;
    QUuid m_jobId;
    QString m_buttonsKey;
};

} // namespace quillora
