// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsGroup.h"

#include "settings/SettingsRow.h"
#include "theme/Theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace quillora {

namespace {

// A one-point line in the theme's hairline colour.
class Hairline final : public QWidget {
public:
    explicit Hairline(QWidget* parent = nullptr)
        : QWidget(parent)
    {
        // The fixed height is the line's thickness, since paintEvent fills the whole rectangle;
        // only the width follows the layout.
        setFixedHeight(1);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    // QWidget
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Theme::hairline().resolved(this));
    }
    void changeEvent(QEvent* event) override
    {
        // The colour is looked up in every paint and not stored, so a repaint is enough to follow
        // a palette change.
        if (event->type() == QEvent::PaletteChange) {
            update();
        }
        QWidget::changeEvent(event);
    }
};

} // namespace

SettingsGroup::SettingsGroup(const QList<SettingsRow*>& rows, QWidget* parent)
    : Card(parent)
    , m_rows(rows)
{
    setRadius(cornerRadius);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // A line goes before every row but the first: three rows give separator1 and separator2,
        // while one row or an empty list gives none.
        if (i > 0) {
            auto* line = new Hairline;
            line->setObjectName(QStringLiteral("separator%1").arg(i));
            // The column has no margins, so that rows span the card; the inset therefore needs a
            // layout of its own around the line. Adding that layout to the column also makes the
            // card the line's parent.
            auto* indent = new QHBoxLayout;
            indent->setContentsMargins(separatorInset, 0, 0, 0);
            indent->addWidget(line);
            column->addLayout(indent);
            m_separators.append(line);
        }
        column->addWidget(rows.at(i));
    }
}

} // namespace quillora
