// SPDX-License-Identifier: GPL-3.0-or-later
// The application as its owner builds it, on the real windows and model, in folders of its own: what the user reaches
// from the main window.
#include "controls/IconButton.h"
#include "controls/ThemedLabel.h"
#include "mainwindow/CardListView.h"
#include "mainwindow/MainContent.h"
#include "mainwindow/MainWindow.h"
#include "model/AppModel.h"
#include "settings/SettingsWindow.h"
#include "shell/AppDelegate.h"
#include "shell/AppOwner.h"
#include "theme/Theme.h"

#include <gmock/gmock.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace quillora;
using namespace Qt::StringLiterals;

namespace {

// The update check and the main window's saved frame read the user's folders, so they are replaced before anything
// starts.
class IsolatedApplication final : public ::testing::Environment {
public:
    void SetUp() override
    {
        const QByteArray home = QFile::encodeName(m_home.path());
        qputenv("HOME", home);
        qputenv("XDG_CONFIG_HOME", home + "/config");
        qputenv("XDG_STATE_HOME", home + "/state");
        qputenv("XDG_DATA_HOME", home + "/data");
        static int argc = 1;
        static char name[] = "quillora-standard-shell-test";
        static char* argv[] = { name, nullptr };
        m_app = std::make_unique<QApplication>(argc, argv);
    }
    void TearDown() override { m_app.reset(); }

private:
    QTemporaryDir m_home;
    std::unique_ptr<QApplication> m_app;
};

::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(new IsolatedApplication);

TEST(StandardShell, theSettingsButtonAndTheMenuOpenTheOneSettingsWindow)
{
    QTemporaryDir support;
    QByteArray line;
    AppOwner owner(support.path(), [&line](AppDelegate::Parts& parts) {
        parts.updateLineSink = [&line](const QByteArray& bytes) { line = bytes; };
    });
    AppDelegate& delegate = owner.delegate();
    owner.launch();

    auto* window = qobject_cast<MainWindow*>(delegate.mainWindow());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    EXPECT_EQ(window->menuBar()->actions().size(), 4);

    QTest::mouseClick(window->content()->settingsButton(), Qt::LeftButton);
    auto* settings = qobject_cast<SettingsWindow*>(delegate.settingsWindow());
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->isVisible());

    window->findChild<QAction*>(u"settingsAction"_s)->trigger();
    EXPECT_EQ(delegate.settingsWindow(), settings);
    const QWidgetList windows = QApplication::topLevelWidgets();
    EXPECT_EQ(std::count_if(windows.cbegin(), windows.cend(),
                  [](QWidget* w) { return qobject_cast<SettingsWindow*>(w) != nullptr; }),
        1);

    // With no copy of its own in these folders, the first check goes to fetch one (from a release service that is not
    // there in tests) and says why it could not.
    ASSERT_TRUE(delegate.updateCheck().wait());
    EXPECT_THAT(line.toStdString(), testing::StartsWith("yt-dlp update check: failed(\"Couldn't reach 127.0.0.1"));
}

// Choosing Dark or Light in the settings turns both windows at once, down to the drawn labels and rows; Theme's
// palette, standing in for the desktop's, goes with the windows.
TEST(StandardShell, theAppearanceChosenInTheSettingsTurnsEveryWindowAtOnce)
{
    QTemporaryDir support;
    const QPalette desktop = QApplication::palette();
    {
        AppOwner owner(
            support.path(), [](AppDelegate::Parts& parts) { parts.updateLineSink = [](const QByteArray&) {}; });
        AppDelegate& delegate = owner.delegate();
        owner.launch();
        auto* window = qobject_cast<MainWindow*>(delegate.mainWindow());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        delegate.showSettings();
        auto* settings = qobject_cast<SettingsWindow*>(delegate.settingsWindow());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(settings));
        QComboBox* popup = settings->content()->appearancePopUp();
        const ThemedLabel* path = settings->content()->outputPathLabel();

        // The desktop's own appearance, then the other one, which is still shown when the windows go.
        const bool desktopDark = Theme::isDark(window);
        for (const bool dark : { desktopDark, !desktopDark }) {
            const QString choice = dark ? u"Dark"_s : u"Light"_s;
            SCOPED_TRACE(choice.toStdString());
            const int index = popup->findText(choice);
            popup->setCurrentIndex(index);
            Q_EMIT popup->activated(index);
            EXPECT_EQ(owner.model().settings().appearance, dark ? Appearance::dark : Appearance::light);
            // Windows hear of a new application palette through a posted event.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::ApplicationPaletteChange);
            for (const QWidget* shown : { static_cast<QWidget*>(window->content()),
                     static_cast<QWidget*>(window->content()->findChild<CardListView*>()),
                     static_cast<QWidget*>(window->content()->urlField()), static_cast<QWidget*>(settings) })
                EXPECT_EQ(Theme::isDark(shown), dark) << shown->metaObject()->className();
            EXPECT_EQ(
                path->palette().color(QPalette::WindowText), Theme::secondaryLabel().resolved(QApplication::palette()));
        }
    }
    EXPECT_EQ(QApplication::palette(), desktop);
}

} // namespace
