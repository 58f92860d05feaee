// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/ControlAccessibility.h"

#include "controls/ToggleSwitch.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>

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

// Qt names a pop-up menu on Linux by the item it shows ("Best video"), leaving what it is for to a label beside it;
// a screen reader then announces values without saying what they choose. Here the name is the pop-up's own
// accessible name (or its label's text), and the shown item is its value.
class PopUpAccessible final : public QAccessibleWidget {
public:
    explicit PopUpAccessible(QComboBox* popUp)
        : QAccessibleWidget(popUp, QAccessible::ComboBox)
    { }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return popUp()->currentText();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State result = QAccessibleWidget::state();
        result.expandable = true;
        result.expanded = popUp()->view() != nullptr && popUp()->view()->isVisible();
        return result;
    }

    // The list the pop-up opens, so its items can be read and chosen.
    int childCount() const override { return popUp()->view() != nullptr ? 1 : 0; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 && popUp()->view() != nullptr ? QAccessible::queryAccessibleInterface(popUp()->view())
                                                        : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child != nullptr && popUp()->view() != nullptr && child->object() == popUp()->view() ? 0 : -1;
    }

    QStringList actionNames() const override { return { showMenuAction(), pressAction() }; }
    void doAction(const QString& actionName) override
    {
        if (actionName == showMenuAction() || actionName == pressAction())
            popUp()->showPopup();
    }

private:
    QComboBox* popUp() const { return static_cast<QComboBox*>(widget()); }
};

// The Queue and History pills: a list of page tabs, the shown one selected.
class PillTabAccessible final : public QAccessibleWidget {
public:
    explicit PillTabAccessible(QAbstractButton* tab)
        : QAccessibleWidget(tab, QAccessible::PageTab)
    { }

    QAccessible::State state() const override
    {
        QAccessible::State result = QAccessibleWidget::state();
        result.selectable = true;
        result.selected = widget()->property("selected").toBool();
        return result;
    }

    QStringList actionNames() const override { return { pressAction() }; }
    void doAction(const QString& actionName) override
    {
        if (actionName == pressAction())
            static_cast<QAbstractButton*>(widget())->click();
    }
};

QAccessibleInterface* factory(const QString& className, QObject* object)
{
    if (!object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1StringView(ToggleSwitch::staticMetaObject.className()))
        return new SwitchAccessible(static_cast<ToggleSwitch*>(object));
    if (className == u"QComboBox")
        return new PopUpAccessible(static_cast<QComboBox*>(object));
    if (className == u"quillora::PillTabs")
        return new QAccessibleWidget(widget, QAccessible::PageTabList);
    if (className.endsWith(u"PillTabButton"))
        return new PillTabAccessible(static_cast<QAbstractButton*>(object));
    // A window of its own, not a part of another one.
    if (className == u"quillora::SettingsWindow")
        return new QAccessibleWidget(widget, QAccessible::Window);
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
