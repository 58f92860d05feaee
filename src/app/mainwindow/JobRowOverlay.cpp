// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/JobRowOverlay.h"

#include "controls/IconButton.h"
#include "controls/LineLimitedLabel.h"
#include "mainwindow/CardListView.h"
#include "mainwindow/GroupCard.h"
#include "model/JobListModel.h"

#include <QApplication>
#include <QLayout>

namespace quillora {

// Keeps one row of real buttons and one selectable text label on the list's viewport and moves
// them onto whichever row is presented. present() reads a group or a job from the index, remembers
// its id, rebuilds the buttons if they differ and places the widgets by the layout of the card
// beneath. A click emits triggered() with the remembered id, and dismiss() clears that id and
// hides both widgets.
JobRowOverlay::JobRowOverlay(CardListView& list, const JobCardDelegate& delegate, QObject* parent)
    : RowOverlay(parent)
    , m_list(list)
    , m_delegate(delegate)
{
    m_buttonRow = makeButtonRow(list.viewport());

    m_error = new LineLimitedLabel(JobCardDelegate::errorLines, list.viewport());
    m_error->setObjectName(QStringLiteral("errorLabel"));
    m_error->setFont(JobCardDelegate::errorFont());
    m_error->setTextColor(Theme::danger());
    m_error->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_error->setContentsMargins(0, 0, 0, 0);
    m_error->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_error->hide();
}

JobRowOverlay::~JobRowOverlay()
{
    // The QPointers turn null if the viewport has already destroyed its children, and deleting
    // null does nothing.
    delete m_buttonRow;
    delete m_error;
}

QList<IconButton*> JobRowOverlay::buttons() const
{
    return m_buttonRow ? m_buttonRow->findChildren<IconButton*>(Qt::FindDirectChildrenOnly) : QList<IconButton*>();
}

void JobRowOverlay::rebuildButtons(const std::vector<JobCardDelegate::Button>& buttons)
{
    QString key;
    for (const JobCardDelegate::Button& button : buttons)
        key += button.objectName + button.tooltip;
    // An unchanged key keeps the existing widgets, so a button's focus survives when the same row
    // is presented again.
    if (key == m_buttonsKey)
        return;
    m_buttonsKey = key;
    for (IconButton* button : this->buttons())
        delete button;
    for (const JobCardDelegate::Button& each : buttons) {
        auto* button = new IconButton(each.symbol, each.tooltip);
        button->setObjectName(each.objectName);
        connect(button, &IconButton::clicked, this, [this, action = each.action] {
            // The id is read when clicked: the same buttons serve whichever job the overlay stands on.
            Q_EMIT triggered(action, m_jobId);
        });
        // The button is created without a parent; adding it to the layout makes it a direct child
        // of the row, which is where buttons() looks.
        m_buttonRow->layout()->addWidget(button);
    }
}

void JobRowOverlay::present(const QModelIndex& index, const QRect& itemRect)
{
    if (const auto* group = index.data(JobListModel::GroupRole).value<const JobListModel::Group*>()) {
        // A list's header: its buttons act on all its items.
        m_jobId = group->group.id;
        rebuildButtons(GroupCard::buttonsFor(*group));
        m_buttonRow->setGeometry(GroupCard::layoutFor(itemRect, *group).buttons.toAlignedRect());
        m_buttonRow->show();
        m_error->hide();
        return;
    }
    const auto* job = index.data(JobListModel::JobRole).value<const DownloadJob*>();
    if (job == nullptr) {
        dismiss();
        return;
    }
    m_jobId = job->id;
    const JobCardDelegate::Layout layout = m_delegate.layoutFor(itemRect, *job);
    rebuildButtons(JobCardDelegate::buttonsFor(*job));
    // toAlignedRect() rounds outwards, so nothing is cut off: a span from 10.5 to 20.5 becomes 10
    // to 21.
    m_buttonRow->setGeometry(layout.buttons.toAlignedRect());
    m_buttonRow->show();

    if (JobCardDelegate::showsError(*job) || JobCardDelegate::showsNotice(*job)) {
        // Failure wins if both apply, and picks the colour and the tooltip.
        const bool failure = JobCardDelegate::showsError(*job);
        m_error->setTextColor(failure ? Theme::danger() : Theme::label());
        m_error->setFullText(JobCardDelegate::boxText(*job));
        // A notice sets an empty tooltip, which clears the one a failed job may have left on this
        // shared label.
        m_error->setToolTip(failure ? job->errorDetail.value_or(QString()) : QString());
        m_error->setGeometry(layout.errorText.toAlignedRect());
        m_error->show();
    } else {
        m_error->hide();
    }
}

void JobRowOverlay::dismiss()
{
    m_jobId = QUuid();
    // The keyboard's focus on one of the buttons goes back to the list rather than nowhere.
    if (m_buttonRow && m_buttonRow->isAncestorOf(QApplication::focusWidget()))
        m_list.setFocus(Qt::OtherFocusReason);
    if (m_buttonRow)
        m_buttonRow->hide();
    if (m_error)
        m_error->hide();
}

bool JobRowOverlay::owns(const QWidget* widget) const
{
    // Without the null check, a null widget would match a QPointer that has been cleared.
    // isAncestorOf() doesn't count the row itself, hence the separate comparison.
    return widget != nullptr
        && (widget == m_buttonRow || widget == m_error || (m_buttonRow && m_buttonRow->isAncestorOf(widget)));
}

} // namespace quillora
