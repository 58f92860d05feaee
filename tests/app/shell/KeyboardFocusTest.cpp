// SPDX-License-Identifier: GPL-3.0-or-later
// Where the keyboard goes in both windows: Tab reaches every control a pointer can use, each stop shows itself with a
// focus indication that stands out from the same pixels unfocused (at least 3:1, in both appearances), and no stop
// is a control the user cannot see.
#include "controls/GradientButton.h"
#include "controls/IconButton.h"
#include "controls/PillTabs.h"
#include "mainwindow/CardListView.h"
#include "mainwindow/MainContent.h"
#include "mainwindow/MainWindow.h"
#include "settings/SettingsWindow.h"
#include "support/AppTestFixture.h"
#include "support/TestPalettes.h"
#include "theme/FocusRing.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QTest>

#include <algorithm>
#include <cmath>

using namespace quillora;
using namespace Qt::StringLiterals;

namespace {

double luminance(QRgb pixel)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(pixel)) + 0.7152 * channel(qGreen(pixel)) + 0.0722 * channel(qBlue(pixel));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QString describe(const QWidget* widget)
{
    QString name = widget->objectName();
    if (name.isEmpty())
        name = widget->accessibleName();
    return QString::fromLatin1(widget->metaObject()->className()) + u" “"_s + name + u"”"_s;
}

struct FocusLook {
    int changedPixels = 0; // by 3:1 or more
    double strongestChange = 1.0; // contrast between a pixel focused and the same pixel unfocused
    QRect changedArea; // where they are, in the window
};

// How the window's pixels change when `widget` gets the focus from the keyboard. A row's buttons exist only while
// the keyboard is in their list, so they are compared with the list holding the focus, next to them only.
FocusLook focusLook(QWidget& window, QWidget* widget)
{
    QRect area = window.rect();
    CardListView* list = nullptr;
    for (QWidget* above = widget->parentWidget(); above != nullptr && list == nullptr; above = above->parentWidget())
        list = qobject_cast<CardListView*>(above);
    if (list != nullptr) {
        list->setFocus(Qt::TabFocusReason);
        area = QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size()).adjusted(-4, -4, 4, 4);
    } else {
        widget->clearFocus();
    }
    QApplication::processEvents();
    const QImage unfocused = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    widget->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    const QImage focused = window.grab().toImage().convertToFormat(QImage::Format_RGB32);

    FocusLook look;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb a = focused.pixel(x, y);
            const QRgb b = unfocused.pixel(x, y);
            if (a == b)
                continue;
            const double ratio = contrast(a, b);
            look.strongestChange = std::max(look.strongestChange, ratio);
            if (ratio >= 3.0) {
                ++look.changedPixels;
                look.changedArea |= QRect(x, y, 1, 1);
            }
        }
    }
    return look;
}

} // namespace

class KeyboardFocusTest : public test::AppTestFixture {
protected:
    void SetUp() override
    {
        test::AppTestFixture::SetUp();
        FocusRingStyle::install(); // as the application does
    }

    void TearDown() override
    {
        QApplication::setPalette(QPalette());
        test::AppTestFixture::TearDown();
    }

    // Follows Tab through `window` from `first` until it comes round, checking every stop; returns the stops.
    QList<QWidget*> checkStops(QWidget& window, QWidget* first, const char* appearance)
    {
        QList<QWidget*> chain;
        // Arrive at the first stop with the keyboard, as the window then shows where the focus is.
        first->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(first, Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        EXPECT_EQ(QApplication::focusWidget(), first);
        for (int i = 0; i < 60; ++i) {
            QWidget* stop = QApplication::focusWidget();
            if (stop == nullptr || chain.contains(stop))
                break;
            chain.append(stop);
            SCOPED_TRACE(describe(stop).toStdString() + ", " + appearance);
            EXPECT_TRUE(stop->isVisibleTo(&window)) << "an invisible Tab stop";
            const QRect inWindow(stop->mapTo(&window, QPoint(0, 0)), stop->size());
            EXPECT_TRUE(window.rect().contains(inWindow.center())) << "a Tab stop out of sight";
            EXPECT_GE(stop->width() * stop->height(), 16) << "a Tab stop too small to see";
            const FocusLook look = focusLook(window, stop);
            // A ring or an outline all around (its length at least the control's perimeter), next to the control;
            // not a few pixels that happen to change, like a caret.
            EXPECT_GE(look.changedPixels, stop->width() + stop->height())
                << "focus barely visible: " << look.changedPixels << " pixels change by 3:1 or more (strongest "
                << look.strongestChange << ":1)";
            EXPECT_TRUE(look.changedArea.isEmpty() || look.changedArea.intersects(inWindow.adjusted(-16, -16, 16, 16)))
                << "the focus shows away from the control";
            QTest::keyClick(stop, Qt::Key_Tab);
        }
        return chain;
    }
};

TEST_F(KeyboardFocusTest, TabVisitsEveryControlAndEachShowsAClearFocusRingInBothAppearances)
{
    writeSettingsWithLimit(0);
    writeHistory(1);
    writeJobs({ DownloadJob::create(u"https://example.com/watch?v=1"_s, FormatSelection::bestVideo()) });
    createQueueAndModel();
    for (const bool dark : { false, true }) {
        const char* appearance = dark ? "dark" : "light";
        QApplication::setPalette(test::desktopPalette(dark));
        MainWindow window(model());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ASSERT_TRUE(waitForFirstRefresh());
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

        MainContent& content = *window.content();
        const QList<QWidget*> mainStops = checkStops(window, content.urlField(), appearance);
        const QList<QWidget*> mainControls { content.urlField(), content.formatPopUp(), content.downloadButton(),
            content.settingsButton() };
        for (QWidget* expected : mainControls)
            EXPECT_TRUE(mainStops.contains(expected)) << describe(expected).toStdString() << " is not reached by Tab";
        EXPECT_TRUE(std::any_of(mainStops.begin(), mainStops.end(), [&](QWidget* stop) {
            return content.tabs()->isAncestorOf(stop);
        })) << "the Queue and History tabs are not reached by Tab";

        SettingsWindow settings(model());
        settings.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&settings));
        QApplication::setActiveWindow(&settings);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&settings));
        QWidget* first = settings.findChild<QComboBox*>();
        ASSERT_NE(first, nullptr);
        const QList<QWidget*> settingsStops = checkStops(settings, first, appearance);
        const QList<QWidget*> controls = settings.findChildren<QWidget*>();
        for (QWidget* control : controls) {
            const bool operable
                = qobject_cast<QAbstractButton*>(control) != nullptr || qobject_cast<QComboBox*>(control) != nullptr;
            if (operable && control->isVisibleTo(&settings) && control->isEnabled()) {
                EXPECT_TRUE(settingsStops.contains(control))
                    << describe(control).toStdString() << " is not reached by Tab (" << appearance << ")";
            }
        }
    }
}
