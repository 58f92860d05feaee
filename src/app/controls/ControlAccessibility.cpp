// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/ControlAccessibility.h"

#include "controls/ToggleSwitch.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace quillora::ControlAccessibility {

namespace {

class SwitchAccessible final : public QAccessibleWidget {
public:
    explicit SwitchAccessible(ToggleSwitch* toggle)
        : QAccessibleWidget(toggle, QAccessible::CheckBox)
    { }

    QAccessible::State state() const override
    {
        QAccessible::State result = QAccessibleWidget::state();
        result.checkable = true;
        result.checked = toggle()->isChecked();
        return result;
    }

    QStringList actionNames() const override
    {
        return QStringList { toggleAction() } + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& actionName) override
    {
        if (actionName == toggleAction() || actionName == pressAction()) {
            toggle()->click();
            return;
        }
        QAccessibleWidget::doAction(actionName);
    }

private:
    ToggleSwitch* toggle() const { return static_cast<ToggleSwitch*>(widget()); }
};

QAccessibleInterface* factory(const QString& className, QObject* object)
{
    if (className == QLatin1StringView(ToggleSwitch::staticMetaObject.className())) {
        return new SwitchAccessible(static_cast<ToggleSwitch*>(object));
    }
    return nullptr;
}

} // namespace

void install()
{
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    (void)installed;
}

} // namespace quillora::ControlAccessibility
