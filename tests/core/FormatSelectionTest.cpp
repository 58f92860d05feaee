// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormatSelection.h"

#include <functional>
#include <gtest/gtest.h>

using namespace quillora;

// Pins down FormatSelection as a value: its defaults, the exact texts of its enums, its equality
// and hash, and the lookup from a typed name. bestVideo() is the baseline of the tests here, and
// it must equal a default-constructed selection. The equality and name tests copy it and change
// fields one by one, so a changed default shows up in several tests at once.
TEST(FormatSelectionTest, BestVideoIsUncappedWithMetadataAndThumbnail)
{
    const FormatSelection best = FormatSelection::bestVideo();
    EXPECT_EQ(best.mode, FormatSelection::Mode::video);
    EXPECT_FALSE(best.maxVideoHeight.has_value());
    EXPECT_FALSE(best.audioFormat.has_value());
    EXPECT_TRUE(best.subtitleCodes.isEmpty());
    EXPECT_TRUE(best.convertSubtitlesToSrt);
    EXPECT_TRUE(best.embedMetadata);
    EXPECT_TRUE(best.embedThumbnail);
    EXPECT_FALSE(best.writeDescription);
    EXPECT_EQ(FormatSelection {}, best);
}

TEST(FormatSelectionTest, AudioFormatsInMenuOrderWithTheirDownloaderValues)
{
    struct Case {
        AudioFormat format;
        const char16_t* raw;
        std::optional<QString> ytdlp;
    };
    const Case cases[] = {
        { AudioFormat::mp3, u"mp3", QStringLiteral("mp3") },
        { AudioFormat::m4a, u"m4a", QStringLiteral("m4a") },
        { AudioFormat::flac, u"flac", QStringLiteral("flac") },
        { AudioFormat::opus, u"opus", QStringLiteral("opus") },
        { AudioFormat::wav, u"wav", QStringLiteral("wav") },
        { AudioFormat::aiff, u"aiff", QStringLiteral("aiff") },
        { AudioFormat::original, u"original", std::nullopt },
    };
    // The loop below uses one index for both lists, so the sizes must match first: the ASSERT
    // stops the test before a longer list could read past the table. A new format needs a row at
    // its own position.
    const auto all = allCases<AudioFormat>();
    ASSERT_EQ(all.size(), std::size(cases));
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(all[i], c.format);
        EXPECT_EQ(rawValue(c.format), QString::fromUtf16(c.raw));
        EXPECT_EQ(fromRawValue<AudioFormat>(QString::fromUtf16(c.raw)), c.format);
        // The original format has a raw value but no downloader value, so callers have to handle
        // the empty optional.
        EXPECT_EQ(ytdlpValue(c.format), c.ytdlp);
    }
    const auto modes = allCases<FormatSelection::Mode>();
    ASSERT_EQ(modes.size(), 2u);
    EXPECT_EQ(rawValue(modes[0]), u"video");
    EXPECT_EQ(rawValue(modes[1]), u"audio");
}

TEST(FormatSelectionTest, RawValuesMatchExactly)
{
    // Raw values are matched as they stand: no case folding, no trimming, and the empty text is no
    // value.
    for (const char16_t* text : { u"Video", u"VIDEO", u" video", u"" })
        EXPECT_FALSE(fromRawValue<FormatSelection::Mode>(QString::fromUtf16(text)))
            << QString::fromUtf16(text).toStdString();
    for (const char16_t* text : { u"MP3", u"ogg", u"aac" })
        EXPECT_FALSE(fromRawValue<AudioFormat>(QString::fromUtf16(text))) << QString::fromUtf16(text).toStdString();
}

TEST(FormatSelectionTest, EveryFieldTakesPartInEqualityAndHash)
{
    const FormatSelection base = FormatSelection::bestVideo();
    // Each row moves one field away from its value in bestVideo(). The audio format counts even
    // while the mode is still video, so equality does not depend on which fields the mode uses. A
    // new field needs a row here.
    const std::function<void(FormatSelection&)> changes[] = {
        [](FormatSelection& s) { s.mode = FormatSelection::Mode::audio; },
        [](FormatSelection& s) { s.maxVideoHeight = 1080; },
        [](FormatSelection& s) { s.audioFormat = AudioFormat::original; },
        [](FormatSelection& s) { s.subtitleCodes = { QStringLiteral("en") }; },
        [](FormatSelection& s) { s.convertSubtitlesToSrt = false; },
        [](FormatSelection& s) { s.embedMetadata = false; },
        [](FormatSelection& s) { s.embedThumbnail = false; },
        [](FormatSelection& s) { s.writeDescription = true; },
    };
    for (const auto& change : changes) {
        // A fresh copy for each change keeps the changes from adding up, so a difference comes
        // from that one field.
        FormatSelection changed = base;
        change(changed);
        EXPECT_NE(changed, base);
        // Unequal values may share a hash in general. Asking for a different one here catches a
        // field left out of qHash.
        EXPECT_NE(qHash(changed), qHash(base));
    }
    FormatSelection copy = base;
    EXPECT_EQ(copy, base);
    EXPECT_EQ(qHash(copy), qHash(base));
}

TEST(FormatSelectionTest, TheCommandLinesNamesPickTheMenusChoices)
{
    FormatSelection capped = FormatSelection::bestVideo();
    capped.maxVideoHeight = 1080;
    FormatSelection mp3 = FormatSelection::bestVideo();
    mp3.mode = FormatSelection::Mode::audio;
    mp3.audioFormat = AudioFormat::mp3;
    FormatSelection original = mp3;
    original.audioFormat = AudioFormat::original;
    // Names ignore case, as "MP3" shows, unlike raw values. The original format is reached through
    // "audio", not through its raw value. A height needs its "p" and must be an offered one, so
    // "1080" and "999p" both give nothing.
    const std::pair<QString, std::optional<FormatSelection>> cases[] = {
        { QStringLiteral("best"), FormatSelection::bestVideo() },
        { QStringLiteral("1080p"), capped },
        { QStringLiteral("MP3"), mp3 },
        { QStringLiteral("audio"), original },
        { QStringLiteral("original"), std::nullopt },
        { QStringLiteral("1080"), std::nullopt },
        { QStringLiteral("999p"), std::nullopt },
        { QString(), std::nullopt },
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(FormatSelection::fromName(name), expected) << name.toStdString();

    const QStringList names = FormatSelection::names();
    EXPECT_EQ(
        names.join(u','), QStringLiteral("best,2160p,1440p,1080p,720p,480p,360p,mp3,m4a,flac,opus,wav,aiff,audio"));
    // Each listed name must also resolve, so the list and the lookup cannot drift apart.
    for (const QString& name : names)
        EXPECT_TRUE(FormatSelection::fromName(name)) << name.toStdString();
}
