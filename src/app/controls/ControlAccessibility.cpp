#include "controls/ControlAccessibility.h"

#include "controls/BadgeView.h"
#include "controls/CapsuleProgressView.h"
#include "controls/ToggleSwitch.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace quillora::ControlAccessibility {

namespace {

class ProgressAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit ProgressAccessible(CapsuleProgressView* view)
        : QAccessibleWidget(view, QAccessible::ProgressBar)
    { }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface) {
            return static_cast<QAccessibleValueInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QVariant currentValue() const override
    {
        const auto fraction = static_cast<CapsuleProgressView*>(widget())->fraction();
        return fraction ? QVariant(*fraction) : QVariant();
    }
    void setCurrentValue(const QVariant&) override { } // read-only: progress is reported, not chosen
    QVariant maximumValue() const override { return 1.0; }
    QVariant minimumValue() const override { return 0.0; }
    QVariant minimumStepSize() const override { return 0.0; }
};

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
    if (className == QLatin1StringView(CapsuleProgressView::staticMetaObject.className())) {
        return new ProgressAccessible(static_cast<CapsuleProgressView*>(object));
    }
    if (className == QLatin1StringView(ToggleSwitch::staticMetaObject.className())) {
        return new SwitchAccessible(static_cast<ToggleSwitch*>(object));
    }
    if (className == QLatin1StringView(BadgeView::staticMetaObject.className())) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::StaticText);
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
