// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/AppTestFixture.h"
#include "support/RecordingFileActions.h"

#include "controls/ThemedLabel.h"
#include "mainwindow/ClipboardSuggestions.h"
#include "mainwindow/MainContent.h"

#include <QLineEdit>
#include <QTest>

using namespace quillora;
using namespace Qt::StringLiterals;

namespace {

// Tests the clipboard suggestions at two levels. The rule that picks links out of a text is called
// directly with a table of cases and a list of jobs. The behaviour in the window is tested on a
// MainContent whose clipboard reader is replaced by one that returns the fixture's text and counts
// its calls; there a test sets the text, activates the window and looks at the address field.
DownloadJob jobFor(const QString& url, JobState state)
{
    DownloadJob job = DownloadJob::create(url, FormatSelection::bestVideo());
    job.state = state;
    return job;
}

TEST(ClipboardSuggestionsRuleTest, OffersNewHttpLinksOnly)
{
    // One job for each state that matters: the first three are unfinished and block their links,
    // the last two are finished and do not.
    const std::vector<DownloadJob> jobs {
        jobFor(u"https://queued.test/1"_s, JobState::queued),
        jobFor(u"https://running.test/1"_s, JobState::downloading),
        jobFor(u"https://interrupted.test/1"_s, JobState::interrupted),
        jobFor(u"https://done.test/1"_s, JobState::completed),
        jobFor(u"https://failed.test/1"_s, JobState::failed),
    };
    struct Case {
        const char* what;
        QString clipboard;
        QStringList offered;
    };
    // Several cases put a good link next to rejected words, which shows that only the unsuitable
    // word is dropped and not the whole text. Offered links keep their spelling and order: HTTPS
    // in capitals is accepted and comes back in capitals.
    const Case cases[] = {
        { "one link", u"https://a.test/watch?v=1"_s, { u"https://a.test/watch?v=1"_s } },
        { "split at blanks, line breaks and commas, in order",
            u" https://a.test/1,http://b.test/2\r\n\thttps://c.test/3 "_s,
            { u"https://a.test/1"_s, u"http://b.test/2"_s, u"https://c.test/3"_s } },
        { "scheme in capitals", u"HTTPS://a.test/1"_s, { u"HTTPS://a.test/1"_s } },
        { "prose and other schemes are not links",
            u"see ftp://files.test/x or mailto:me@a.test and www.a.test/1 for https://a.test/1"_s,
            { u"https://a.test/1"_s } },
        { "the model's own check: a link must name a site", u"http:--exec=x https://a.test/1"_s,
            { u"https://a.test/1"_s } },
        { "a link copied twice is offered once", u"https://a.test/1 https://a.test/1"_s, { u"https://a.test/1"_s } },
        { "unfinished jobs are not offered again",
            u"https://queued.test/1 https://running.test/1 https://interrupted.test/1 https://a.test/1"_s,
            { u"https://a.test/1"_s } },
        { "finished ones may be downloaded again", u"https://done.test/1 https://failed.test/1"_s,
            { u"https://done.test/1"_s, u"https://failed.test/1"_s } },
        { "no links at all", u"just some words"_s, {} },
        { "empty clipboard", u""_s, {} },
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClipboardSuggestions::suggestableLinks(c.clipboard, jobs), c.offered) << c.what;
}

class ClipboardSuggestionsTest : public test::AppTestFixture {
protected:
    void TearDown() override
    {
        // The view was built on the fixture's model, so it has to go before the base class takes
        // its own things down.
        m_view.reset();
        AppTestFixture::TearDown();
    }

    // The main view on a model whose queue starts nothing, with the setting as given and a clipboard of the test's.
    void openView(bool suggest)
    {
        // Writes the base settings first; the switch is then added to what was loaded and saved
        // before the model is created, so the model starts with it.
        writeSettingsWithLimit(0);
        AppSettings settings = settingsStore().load();
        settings.clipboardSuggestions = suggest;
        ASSERT_TRUE(settingsStore().save(settings));
        createQueueAndModel();
        ASSERT_TRUE(waitForFirstRefresh());
        m_view = std::make_unique<MainContent>(model(), m_files);
        // Replaced before the view is first shown, so the activations in these tests read the
        // fixture's text and not the clipboard of the machine.
        m_view->clipboardSuggestions()->setReader([this] {
            ++reads;
            return clipboard;
        });
    }

    // Brings the view's window to the front, as the user switching back to Quillora does.
    void activate()
    {
        // Another window has to be in front first. Activating one that is already active changes
        // nothing, so a second call to activate() would otherwise have no effect.
        m_other.show();
        m_other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_other));
        m_view->show();
        m_view->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_view.get()));
    }

    // The jobs the queue holds once everything asked of it so far is done.
    std::vector<DownloadJob> queuedJobs()
    {
        // The refresh is answered later, so the list is read only after the change has arrived.
        // Calling this after add() also makes sure that the new job is known to the model.
        model().refresh();
        EXPECT_TRUE(waitForChange());
        return model().jobs();
    }

    QLineEdit& field() { return *m_view->urlField(); }
    QString status() { return m_view->statusLabel()->text(); }

    QString clipboard;
    // Counts calls of the reader, which is how a test can tell that the clipboard was left alone.
    int reads = 0;

private:
    test::RecordingFileActions m_files;
    QWidget m_other;
    std::unique_ptr<MainContent> m_view;
};

TEST_F(ClipboardSuggestionsTest, WhenOffTheClipboardIsNeverRead)
{
    openView(false);
    clipboard = u"https://a.test/1"_s;
    activate();
    // A second round, so that both the first showing of the window and a later return to it are
    // covered.
    activate();
    EXPECT_EQ(reads, 0);
    EXPECT_TRUE(field().text().isEmpty());
}

TEST_F(ClipboardSuggestionsTest, ActivationFillsTheFieldWithNewLinksSelectedAndDownloadsNothing)
{
    openView(true);
    clipboard = u"Look: https://a.test/1, https://b.test/2"_s;
    activate();
    // At least one, because the number of reads per activation is not part of what is promised.
    EXPECT_GE(reads, 1);
    // "Look:" and the comma are gone, and the two links are joined by a blank.
    EXPECT_EQ(field().text(), u"https://a.test/1 https://b.test/2"_s);
    // With everything selected, the first key the user types replaces the suggestion.
    EXPECT_EQ(field().selectedText(), field().text());
    EXPECT_EQ(status(), u"Links from the clipboard: press Download to add them."_s);
    EXPECT_TRUE(queuedJobs().empty()) << "a suggestion is never downloaded by itself";

    // The same links are not offered again, even into an emptied field.
    field().clear();
    // The clipboard still holds the same text, so the field can stay empty only if the view
    // remembers what it has offered.
    activate();
    EXPECT_TRUE(field().text().isEmpty());

    // New links replace an untouched suggestion...
    clipboard = u"https://c.test/3"_s;
    activate();
    EXPECT_EQ(field().text(), u"https://c.test/3"_s);

    // ...but never what the user typed.
    field().setText(u"https://typed.test/"_s);
    // A link that has not been offered before, so what keeps it out is the text in the field and
    // not the memory of earlier offers.
    clipboard = u"https://d.test/4"_s;
    activate();
    EXPECT_EQ(field().text(), u"https://typed.test/"_s);
}

TEST_F(ClipboardSuggestionsTest, LinksThatAreAlreadyQueuedAreNotSuggested)
{
    openView(true);
    model().add({ u"https://a.test/1"_s }, FormatSelection::bestVideo());
    // Waits until the job is in the model's list, because the suggestions are checked against that
    // list. With the limit of 0 the job stays queued for the whole test.
    ASSERT_EQ(queuedJobs().size(), 1u);

    clipboard = u"https://a.test/1"_s;
    activate();
    EXPECT_TRUE(field().text().isEmpty());

    clipboard = u"https://a.test/1 https://b.test/2"_s;
    activate();
    // The links are judged one by one: the queued one is left out and the new one beside it is
    // still offered.
    EXPECT_EQ(field().text(), u"https://b.test/2"_s);
}

} // namespace
