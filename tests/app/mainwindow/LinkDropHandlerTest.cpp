// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/AppTestFixture.h"
#include "support/RecordingFileActions.h"

#include "mainwindow/LinkDropHandler.h"
#include "mainwindow/MainContent.h"
#include "model/FormatMenu.h"

#include <QComboBox>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>

using namespace quillora;
using namespace Qt::StringLiterals;

namespace {

// Callers hand the result on as a raw pointer or a reference. The temporary lives until the end of
// the full expression, so the data outlasts the call that reads it.
std::unique_ptr<QMimeData> uriList(const QList<QUrl>& urls)
{
    auto data = std::make_unique<QMimeData>();
    data->setUrls(urls);
    return data;
}

std::unique_ptr<QMimeData> plainText(const QString& text)
{
    auto data = std::make_unique<QMimeData>();
    data->setText(text);
    return data;
}

TEST(LinkDropHandlerRuleTest, DroppedTextIsTheUriListElseThePlainText)
{
    // Two links come back joined by one newline, and the query of the second, with its & and =, is
    // unchanged.
    EXPECT_EQ(LinkDropHandler::droppedText(
                  uriList({ QUrl(u"https://a.test/1"_s), QUrl(u"https://b.test/watch?v=2&t=3"_s) }).get()),
        u"https://a.test/1\nhttps://b.test/watch?v=2&t=3"_s);
    // Only the outer blanks go. The space between the links stays, so the result is still one text
    // that has to be split later.
    EXPECT_EQ(LinkDropHandler::droppedText(plainText(u"  https://a.test/1 https://b.test/2\n"_s).get()),
        u"https://a.test/1 https://b.test/2"_s);
    // A browser gives both; the list is exact where the text may be a page title.
    auto both = uriList({ QUrl(u"https://a.test/1"_s) });
    // Text is set beside the list, so the next check fails if the plain text ever wins over the
    // links.
    both->setText(u"A title"_s);
    EXPECT_EQ(LinkDropHandler::droppedText(both.get()), u"https://a.test/1"_s);
    // Blank text and data without any format both give the empty string, so a caller has one value
    // to test for.
    EXPECT_EQ(LinkDropHandler::droppedText(plainText(u"   "_s).get()), u""_s);
    EXPECT_EQ(LinkDropHandler::droppedText(std::make_unique<QMimeData>().get()), u""_s);
}

class LinkDropHandlerTest : public test::AppTestFixture {
protected:
    // The view is built on model(), so it has to go before the base fixture tears down.
    void TearDown() override
    {
        m_view.reset();
        AppTestFixture::TearDown();
    }

    // The limit is written before the queue and model are created. The function returns void
    // because the ASSERT macros need that.
    void openView()
    {
        writeSettingsWithLimit(0); // jobs stay queued
        createQueueAndModel();
        ASSERT_TRUE(waitForFirstRefresh());
        m_view = std::make_unique<MainContent>(model(), m_files);
        m_view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_view.get()));
    }

    // Drags `data` over the view's empty middle and drops it there; whether the view took the drop.
    bool drop(const QMimeData& data)
    {
        const QPoint where = m_view->rect().center();
        // The events are sent straight to the view, without a real drag. As in a real one, the
        // enter event comes first, and a view that does not accept it gets no drop.
        QDragEnterEvent enter(where, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_view.get(), &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent dropped(QPointF(where), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_view.get(), &dropped);
        return dropped.isAccepted();
    }

    // Keeps the model's order, so comparing the result also checks the order in which links were
    // added.
    QStringList jobUrls()
    {
        QStringList urls;
        for (const DownloadJob& job : model().jobs())
            urls.append(job.url);
        return urls;
    }

    MainContent& view() { return *m_view; }

private:
    // Declared before m_view, so it is built before the view that receives it and destroyed after
    // it.
    test::RecordingFileActions m_files;
    std::unique_ptr<MainContent> m_view;
};

TEST_F(LinkDropHandlerTest, DroppedLinksAreAddedAsIfPastedAndDownloadPressed)
{
    openView();
    QComboBox* formats = view().formatPopUp();
    // findText gives -1 when there is no such item, hence the check before the index is used.
    const int audio = formats->findText(u"Audio: MP3"_s);
    ASSERT_GE(audio, 0) << "the pop-up has an MP3 item";
    formats->setCurrentIndex(audio);
    const FormatSelection chosen = FormatMenu::selection(formats);
    view().urlField()->setText(u"https://typed.test/keep"_s);

    ASSERT_TRUE(drop(*uriList({ QUrl(u"https://a.test/1"_s), QUrl(u"https://b.test/2"_s) })));
    // Jobs reach the model some time after the drop, so the count is awaited before the links are
    // compared.
    ASSERT_TRUE(waitForModel([&] { return jobUrls().size() == 2; }));
    EXPECT_EQ(jobUrls(), (QStringList { u"https://a.test/1"_s, u"https://b.test/2"_s }));
    for (const DownloadJob& job : model().jobs())
        EXPECT_EQ(job.format, chosen);
    EXPECT_EQ(model().settings().defaultFormat, chosen) << "the format used becomes the default, as for Download";
    EXPECT_EQ(view().urlField()->text(), u"https://typed.test/keep"_s) << "what the user was typing stays";

    // Text dropped from anywhere; what is not an http or https link is skipped and said so.
    ASSERT_TRUE(drop(*plainText(u"https://c.test/3 ftp://d.test/4"_s)));
    // The count includes the first drop: two jobs from there and one from here. The ftp link adds
    // none and is the 1 skipped in the message.
    ASSERT_TRUE(waitForModel([&] { return jobUrls().size() == 3; }));
    EXPECT_EQ(jobUrls().last(), u"https://c.test/3"_s);
    EXPECT_EQ(model().statusMessage(), u"Adding 1 item. Skipped 1 unsupported or invalid link."_s);

    EXPECT_FALSE(drop(*plainText(u" "_s))) << "nothing to add: the drop is refused";
}

} // namespace
