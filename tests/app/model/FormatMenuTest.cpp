// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/FormatMenu.h"
#include "support/QtApplicationEnvironment.h"

#include <QComboBox>
#include <gtest/gtest.h>

using namespace quillora;
using namespace Qt::StringLiterals;

namespace {

// Checks the fixed list of format choices, how it fills a combo box, and how a selection is found
// in the box and read back from it. The helpers derive their selections from bestVideo, so the
// switches they don't set match those of the menu's items. The numbers in the tests are positions
// in that list: 0 is best video, 1 to 6 are the heights from 2160 down to 360, and 7 to 13 are the
// audio formats.
FormatSelection video(std::optional<int> height)
{
    FormatSelection selection = FormatSelection::bestVideo();
    selection.maxVideoHeight = height;
    return selection;
}

// No height is set, because an audio choice with one matches no item. Passing nullopt gives an
// audio selection without a format, which matches none either.
FormatSelection audio(std::optional<AudioFormat> format)
{
    FormatSelection selection = FormatSelection::bestVideo();
    selection.mode = FormatSelection::Mode::audio;
    selection.audioFormat = format;
    return selection;
}

} // namespace

TEST(FormatMenuTest, ListsBestVideoTheHeightsAndEveryAudioFormatInOrder)
{
    const QList<FormatMenu::Item> items = FormatMenu::items();
    QStringList titles;
    for (const FormatMenu::Item& item : items)
        titles.append(item.title);
    EXPECT_EQ(titles,
        QStringList({ u"Best video"_s, u"2160p"_s, u"1440p"_s, u"1080p"_s, u"720p"_s, u"480p"_s, u"360p"_s,
            u"Audio: MP3"_s, u"Audio: M4A"_s, u"Audio: FLAC"_s, u"Audio: Opus"_s, u"Audio: WAV"_s, u"Audio: AIFF"_s,
            u"Audio: Original"_s }));

    EXPECT_EQ(items.at(0).selection, FormatSelection::bestVideo());
    EXPECT_EQ(items.at(4).selection, video(720));
    EXPECT_EQ(items.at(7).selection, audio(AudioFormat::mp3));
    EXPECT_EQ(items.at(13).selection, audio(AudioFormat::original));
    // Whatever the item, the extras are the same: no subtitle languages, and description files off
    // while the other three switches are on.
    for (const FormatMenu::Item& item : items) {
        EXPECT_TRUE(item.selection.subtitleCodes.isEmpty());
        EXPECT_TRUE(item.selection.convertSubtitlesToSrt && item.selection.embedMetadata
            && item.selection.embedThumbnail && !item.selection.writeDescription)
            << item.title.toStdString();
    }
}

TEST(FormatMenuTest, SelectMatchesModeHeightAndAudioFormatOnly)
{
    QComboBox popup;
    FormatMenu::populate(&popup);
    ASSERT_EQ(popup.count(), 14);

    struct Case {
        const char* name;
        FormatSelection wanted;
        int expectedIndex; // -1: nothing matches, the current item stays
    };
    // Differs from the 1080p item only in subtitles and switches, so it must still be found at
    // index 3.
    FormatSelection withExtras = video(1080);
    withExtras.subtitleCodes = { u"en"_s, u"de"_s };
    withExtras.embedThumbnail = false;
    withExtras.writeDescription = true;
    FormatSelection audioWithHeight = audio(AudioFormat::flac);
    audioWithHeight.maxVideoHeight = 720; // a stray cap makes it a different choice
    const Case cases[] = {
        { "best video", FormatSelection::bestVideo(), 0 },
        { "720p", video(720), 4 },
        { "subtitles and switches are ignored", withExtras, 3 },
        { "opus", audio(AudioFormat::opus), 10 },
        { "original", audio(AudioFormat::original), 13 },
        { "900p is no item", video(900), -1 },
        { "audio without a format is no item", audio(std::nullopt), -1 },
        { "audio with a height is no item", audioWithHeight, -1 },
    };
    for (const Case& c : cases) {
        // Each case starts from 480p, which none of them expects. An index of 5 afterwards
        // therefore means that select left the box alone.
        popup.setCurrentIndex(5);
        const bool matched = FormatMenu::select(c.wanted, &popup);
        EXPECT_EQ(matched, c.expectedIndex >= 0) << c.name;
        EXPECT_EQ(popup.currentIndex(), c.expectedIndex >= 0 ? c.expectedIndex : 5) << c.name;
    }
}

TEST(FormatMenuTest, SelectionReadsTheCurrentItemOrFallsBackToBestVideo)
{
    QComboBox popup;
    EXPECT_EQ(FormatMenu::selection(&popup), FormatSelection::bestVideo()) << "no items at all";

    popup.addItem(u"Something else"_s);
    EXPECT_EQ(FormatMenu::selection(&popup), FormatSelection::bestVideo()) << "an item without a selection";

    // The box still holds the item added above, and populate has to replace it: if it stayed at
    // index 0, index 9 would be M4A instead of FLAC.
    FormatMenu::populate(&popup);
    popup.setCurrentIndex(9);
    EXPECT_EQ(FormatMenu::selection(&popup), audio(AudioFormat::flac));
    EXPECT_TRUE(FormatMenu::select(video(480), &popup));
    EXPECT_EQ(FormatMenu::selection(&popup), video(480));
}
