/*
 * Registers one accessibility factory, which answers for the two row types and passes on other
 * objects.
 */
#include "mainwindow/ListRowAccessibility.h"

#include "mainwindow/HistoryRowView.h"
#include "mainwindow/JobRowView.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace quillora::ListRowAccessibility {

namespace {

QAccessibleInterface* rowFactory(const QString&, QObject* object)
{
    if (qobject_cast<JobRowView*>(object) != nullptr || qobject_cast<HistoryRowView*>(object) != nullptr) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Grouping);
    }
    // Null tells Qt to go on to other factories.
    return nullptr;
}

} // namespace

void install()
{
    // A local static is initialised once, so later calls skip the lambda.
    static const bool installed = [] {
        QAccessible::installFactory(rowFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace quillora::ListRowAccessibility
