// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds in the two windows, read through the same accessibility interfaces that AT-SPI serves:
// every control named for what it is, with its value apart; the Queue and History pills a list of page tabs with the
// shown one selected; each window a window; each row its title, state and progress.
#include "controls/PillTabs.h"
#include "mainwindow/MainContent.h"
#include "mainwindow/MainWindow.h"
#include "settings/SettingsWindow.h"
#include "support/AppTestFixture.h"

#include <QAccessible>
#include <QComboBox>
#include <QTest>

#include <functional>

using namespace quillora;
using namespace Qt::StringLiterals;

namespace {

void walk(QAccessibleInterface* node, const std::function<void(QAccessibleInterface*)>& visit, int depth = 0)
{
    if (node == nullptr || depth > 40)
        return;
    visit(node);
    for (int i = 0; i < node->childCount(); ++i)
        walk(node->child(i), visit, depth + 1);
}

// Roles a user operates; each must say what it is.
bool isControl(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::PageTab:
    case QAccessible::SpinBox:
    case QAccessible::ProgressBar:
    case QAccessible::Slider:
        return true;
    default:
        return false;
    }
}

struct Control {
    QAccessible::Role role;
    QString name;
    QString value;
    bool selected;
    QStringList actions;
};

std::vector<Control> controlsOf(QWidget& window)
{
    std::vector<Control> controls;
    walk(QAccessible::queryAccessibleInterface(&window), [&](QAccessibleInterface* node) {
        const QWidget* widget = qobject_cast<QWidget*>(node->object());
        if (!isControl(node->role()) || node->state().invisible || (widget != nullptr && !widget->isVisibleTo(&window)))
            return;
        const QStringList actions
            = node->actionInterface() != nullptr ? node->actionInterface()->actionNames() : QStringList();
        controls.push_back({ node->role(), node->text(QAccessible::Name), node->text(QAccessible::Value),
            bool(node->state().selected), actions });
    });
    return controls;
}

std::string describe(const Control& control)
{
    const QString text
        = QString::number(int(control.role), 16) + u" “"_s + control.name + u"” = “"_s + control.value + u"”"_s;
    return text.toStdString();
}

} // namespace

class AccessibilityTreeTest : public test::AppTestFixture { };

TEST_F(AccessibilityTreeTest, EveryControlOfBothWindowsSaysWhatItIsAndApartFromItsValue)
{
    writeSettingsWithLimit(0);
    DownloadJob downloading = DownloadJob::create(u"https://example.com/watch?v=1"_s, FormatSelection::bestVideo());
    downloading.state = JobState::downloading;
    downloading.metadata = MediaMetadata {};
    downloading.metadata->title = u"Documentary: The Deep Sea"_s;
    downloading.progress.downloadedBytes = 42'100'000;
    downloading.progress.totalBytes = 118'000'000;
    writeJobs({ downloading });
    createQueueAndModel();
    MainWindow window(model());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(waitForFirstRefresh());
    SettingsWindow settings(model());
    settings.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&settings));

    QAccessibleInterface* main = QAccessible::queryAccessibleInterface(&window);
    EXPECT_EQ(main->role(), QAccessible::Window);
    EXPECT_EQ(main->text(QAccessible::Name), u"Quillora"_s);
    QAccessibleInterface* settingsNode = QAccessible::queryAccessibleInterface(&settings);
    EXPECT_EQ(settingsNode->role(), QAccessible::Window) << "not an anonymous client area";
    EXPECT_EQ(settingsNode->text(QAccessible::Name), u"Settings"_s);

    for (QWidget* each : { static_cast<QWidget*>(&window), static_cast<QWidget*>(&settings) }) {
        const std::vector<Control> controls = controlsOf(*each);
        EXPECT_GE(controls.size(), 5u);
        for (const Control& control : controls) {
            SCOPED_TRACE(describe(control));
            EXPECT_FALSE(control.name.trimmed().isEmpty()) << "a control without a name";
            if (control.role == QAccessible::ComboBox) {
                EXPECT_NE(control.name, control.value) << "a pop-up named by its value";
                EXPECT_FALSE(control.value.isEmpty());
            }
            if (control.role == QAccessible::ProgressBar) {
                EXPECT_FALSE(control.actions.contains(QAccessibleActionInterface::increaseAction()));
            }
        }
    }

    // The pills: a tab list whose shown tab is selected, following the choice.
    QAccessibleInterface* tabs = QAccessible::queryAccessibleInterface(window.content()->tabs());
    ASSERT_EQ(tabs->role(), QAccessible::PageTabList);
    std::vector<QAccessibleInterface*> pills;
    for (int i = 0; i < tabs->childCount(); ++i) {
        if (tabs->child(i)->role() == QAccessible::PageTab)
            pills.push_back(tabs->child(i));
    }
    ASSERT_EQ(pills.size(), 2u);
    const auto selectedTabs = [&] {
        QStringList names;
        for (QAccessibleInterface* pill : pills) {
            if (pill->state().selected)
                names.append(pill->text(QAccessible::Name));
        }
        return names;
    };
    EXPECT_EQ(selectedTabs(), QStringList { u"Queue, 1"_s });
    pills[1]->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(selectedTabs(), QStringList { u"History"_s });
    EXPECT_FALSE(window.content()->showingQueue());
    pills[0]->actionInterface()->doAction(QAccessibleActionInterface::pressAction());

    // A pop-up reads its name and, apart, the item it shows.
    QAccessibleInterface* format = QAccessible::queryAccessibleInterface(window.content()->formatPopUp());
    EXPECT_EQ(format->text(QAccessible::Value), window.content()->formatPopUp()->currentText());
    EXPECT_TRUE(format->actionInterface()->actionNames().contains(QAccessibleActionInterface::showMenuAction()));

    // A downloading row: its title, its state and how far it is. (Saved as downloading, the job came back
    // interrupted; the queue's next word on it is played here.)
    model().applyChange({ { downloading }, {}, {} });
    QString row;
    walk(main, [&](QAccessibleInterface* node) {
        if (node->role() == QAccessible::ListItem && node->text(QAccessible::Name).startsWith(u"Documentary"_s))
            row = node->text(QAccessible::Name);
    });
    EXPECT_EQ(row, u"Documentary: The Deep Sea, Downloading, 42.1 MB of 118.0 MB"_s);
}
