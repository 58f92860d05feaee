// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/QtApplicationEnvironment.h"
#include "support/QtPrinters.h"

#include "controls/LineLimitedLabel.h"

#include <QEnterEvent>
#include <QTest>

using namespace quillora;
using namespace Qt::StringLiterals;

// Checks a label that cuts its text down to a set number of lines: one test compares the fitted
// text, height and accessible name of a long text and then a short one, the other sends an enter
// event and watches the selection flag.
TEST(LineLimitedLabelTest, LongTextEndsWithAnEllipsisOnItsLastAllowedLine)
{
    LineLimitedLabel label(3);
    label.setFont(Theme::font(11));
    const QString sentence = u"The downloader could not read the page because the site asked for a sign-in. "_s;
    label.setFullText(sentence.repeated(6));
    label.resize(300, 200);
    label.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&label));

    const QString fitted = label.text();
    EXPECT_TRUE(fitted.endsWith(u'…')) << fitted.toStdString();
    // Without its last character, the ellipsis, the fitted text must be an unbroken start of the
    // full text.
    EXPECT_TRUE(sentence.repeated(6).startsWith(fitted.chopped(1)));
    EXPECT_LE(label.heightForWidth(300), 3 * label.fontMetrics().lineSpacing());
    EXPECT_EQ(label.accessibleName(), sentence.repeated(6)) << "assistive technology gets the whole text";

    label.setFullText(u"Short."_s);
    EXPECT_EQ(label.text(), u"Short."_s);
}

TEST(LineLimitedLabelTest, TextBecomesSelectableOnceThePointerIsOverIt)
{
    LineLimitedLabel label(3);
    label.setFullText(u"Video unavailable"_s);
    EXPECT_FALSE(label.textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
    // The event goes straight to the label, so the test needs neither a shown window nor a real
    // pointer.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(&label, &enter);
    EXPECT_TRUE(label.textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
}
