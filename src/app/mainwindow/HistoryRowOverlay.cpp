// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/HistoryRowOverlay.h"

#include "controls/IconButton.h"
#include "mainwindow/CardListView.h"
#include "mainwindow/HistoryCardDelegate.h"

#include <QApplication>
#include <QLayout>

namespace quillora {

HistoryRowOverlay::HistoryRowOverlay(CardListView& list, QObject* parent)
    : RowOverlay(parent)
    , m_list(list)
{
    // As a child of the viewport the row of buttons shares the coordinates of the item rectangles
    // and can be placed from them directly.
    m_buttonRow = makeButtonRow(list.viewport());
    m_open = new IconButton(QStringLiteral("play.fill"), tr("Open"));
    m_open->setObjectName(QStringLiteral("openButton"));
    m_show = new IconButton(QStringLiteral("folder"), tr("Show in Folder"));
    m_show->setObjectName(QStringLiteral("showButton"));
    m_buttonRow->layout()->addWidget(m_open);
    m_buttonRow->layout()->addWidget(m_show);
    // m_row is read at the click, not when connecting, so the same two buttons serve whichever row
    // they were last presented on.
    connect(m_open, &IconButton::clicked, this, [this] { Q_EMIT openRequested(m_row); });
    connect(m_show, &IconButton::clicked, this, [this] { Q_EMIT showRequested(m_row); });
}

HistoryRowOverlay::~HistoryRowOverlay()
{
    // If the viewport was deleted first it took the buttons along; the QPointer is then null and
    // deleting it does nothing.
    delete m_buttonRow;
}

void HistoryRowOverlay::present(const QModelIndex& index, const QRect& itemRect)
{
    m_row = index.row();
    m_buttonRow->setGeometry(HistoryCardDelegate::layoutFor(itemRect).buttons.toAlignedRect());
    m_buttonRow->show();
}

void HistoryRowOverlay::dismiss()
{
    m_row = -1;
    // The focus goes back to the list before the buttons are hidden; hiding a focused widget would
    // let Qt pass the focus on to some other one.
    if (m_buttonRow && m_buttonRow->isAncestorOf(QApplication::focusWidget()))
        m_list.setFocus(Qt::OtherFocusReason);
    if (m_buttonRow)
        m_buttonRow->hide();
}

bool HistoryRowOverlay::owns(const QWidget* widget) const
{
    return widget != nullptr && m_buttonRow && (widget == m_buttonRow || m_buttonRow->isAncestorOf(widget));
}

} // namespace quillora
