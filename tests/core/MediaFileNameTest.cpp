// SPDX-License-Identifier: GPL-3.0-or-later
#include "MediaFileName.h"

#include "TempHome.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextBoundaryFinder>

#include <gtest/gtest.h>

#include <ostream>

// Readable failure messages for Qt's texts.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

using namespace quillora;
using namespace quillora::test;
using namespace Qt::StringLiterals;

namespace {

// The limit on a name counts UTF-8 bytes, while QString::size() counts UTF-16 units: 日 is one unit
// but three bytes.
qsizetype utf8Size(const QString& text)
{
    return text.toUtf8().size();
}

// ---- stemFor ----

struct StemCase {
    // Printed by PrintTo when the case fails.
    const char* why;
    QString title;
    QString expected;
};

void PrintTo(const StemCase& c, std::ostream* os)
{
    *os << c.why;
}

class StemForTest : public testing::TestWithParam<StemCase> { };

TEST_P(StemForTest, MakesAFileNameStem)
{
    EXPECT_EQ(MediaFileName::stemFor(GetParam().title), GetParam().expected);
}

// Dots are removed only at the start: "../../evil" has its slashes replaced and loses the first
// two dots, which leaves "⧸..⧸evil". A title may end up empty; stemFor() then returns empty text,
// and finding another name is left to placeFiles. The literal with control characters is written
// in pieces because a hex escape takes in all the hex digits after it, so "\x1fc" would be a
// single character.
const StemCase stemCases[] = {
    { "a slash becomes a big solidus", u"AC/DC: Live / 1991"_s, u"AC⧸DC: Live ⧸ 1991"_s },
    { "tabs and line breaks become one space", u"one\ttwo\nthree\r\nfour"_s, u"one two three four"_s },
    { "NUL and other control characters become spaces",
        u"a\0b\x01\x1f"
        u"c\x7f"
        u"d"_s,
        u"a b c d"_s },
    { "runs of spaces collapse", u"wide    gap  \t  here"_s, u"wide gap here"_s },
    { "leading and trailing blanks go", u"  \n padded \t "_s, u"padded"_s },
    { "leading dots go", u"...hidden"_s, u"hidden"_s },
    { "a path climbing up cannot start with a dot", u"../../evil"_s, u"⧸..⧸evil"_s },
    { "dots mixed with blanks at the start go", u" . . .x"_s, u"x"_s },
    { "dots inside and at the end stay", u"v1.0 final."_s, u"v1.0 final."_s },
    { "Japanese is kept", u"日本語のタイトル「テスト」"_s, u"日本語のタイトル「テスト」"_s },
    { "Cyrillic is kept", u"Привет, мир"_s, u"Привет, мир"_s },
    { "accents are kept", u"Café déjà vu – Ñandú"_s, u"Café déjà vu – Ñandú"_s },
    { "emoji with modifiers, flags and joiners are kept", u"Party 🎉👍🏽🇯🇵👨‍👩‍👧"_s,
        u"Party 🎉👍🏽🇯🇵👨‍👩‍👧"_s },
    { "empty title", u""_s, u""_s },
    { "only dots", u"..."_s, u""_s },
    { "only dots and blanks", u" . \n . "_s, u""_s },
};

INSTANTIATE_TEST_SUITE_P(Titles, StemForTest, testing::ValuesIn(stemCases));

// ---- fitted ----

struct FitCase {
    const char* why;
    QString stem;
    QString suffix;
    QString expected;
};

void PrintTo(const FitCase& c, std::ostream* os)
{
    *os << c.why;
}

class FittedExactTest : public testing::TestWithParam<FitCase> { };

TEST_P(FittedExactTest, ShortensOnlyWhenNeeded)
{
    EXPECT_EQ(MediaFileName::fitted(GetParam().stem, GetParam().suffix), GetParam().expected);
}

// ".mp4" takes 4 of the 255 bytes and leaves 251 for the stem. With 250 letters and " bcd" the cut
// falls after the space, which is then dropped; with 250 letters and 日 the character would need
// 253 bytes, so it goes whole.
const FitCase exactFitCases[] = {
    { "a short name is left alone", u"Title"_s, u".mp4"_s, u"Title.mp4"_s },
    { "exactly 255 bytes is left alone", QString(251, u'a'), u".mp4"_s, QString(251, u'a') + u".mp4"_s },
    { "one byte over loses one character", QString(252, u'a'), u".mp4"_s, QString(251, u'a') + u".mp4"_s },
    { "a cut right after a space drops the space", QString(250, u'a') + u" bcd"_s, u".mp4"_s,
        QString(250, u'a') + u".mp4"_s },
    { "a three-byte character that would not fit goes whole", QString(250, u'a') + u"日本"_s, u".mp4"_s,
        QString(250, u'a') + u".mp4"_s },
};

INSTANTIATE_TEST_SUITE_P(Names, FittedExactTest, testing::ValuesIn(exactFitCases));

// Holds no expected name, since the place of the cut depends on the suffix and the test works it
// out from the stem.
struct LongStemCase {
    const char* why;
    QString stem;
};

void PrintTo(const LongStemCase& c, std::ostream* os)
{
    *os << c.why;
}

// The pieces are clusters of several UTF-16 units, which the QString constructor that repeats a
// single QChar cannot build.
QString repeated(const QString& piece, int times)
{
    QString text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

class FittedLongTest : public testing::TestWithParam<LongStemCase> { };

// Several suffix lengths move the cut, so a cut inside a character or a cluster would show for at least one.
TEST_P(FittedLongTest, CutsOnlyBetweenUserPerceivedCharacters)
{
    const QString& stem = GetParam().stem;
    // The stem alone is over the limit, so fitted() has to cut it for every suffix below.
    ASSERT_GT(utf8Size(stem), MediaFileName::maximumNameBytes);
    for (const QString& suffix : { u".mp4"_s, u".en.srt"_s, u".f137.webm"_s, u" (2).mp4"_s, u".m4a"_s, u".a"_s }) {
        SCOPED_TRACE(suffix.toStdString());
        const QString name = MediaFileName::fitted(stem, suffix);

        EXPECT_LE(utf8Size(name), MediaFileName::maximumNameBytes);
        // Fatal, because taking the suffix off below makes sense only if the name ends with it.
        ASSERT_TRUE(name.endsWith(suffix));
        const QByteArray bytes = name.toUtf8();
        // Half a surrogate pair has no UTF-8 form and would not come back the same.
        EXPECT_EQ(QString::fromUtf8(bytes), name);
        EXPECT_FALSE(QString::fromUtf8(bytes).contains(QChar::ReplacementCharacter));

        const QString kept = name.chopped(suffix.size());
        ASSERT_FALSE(kept.isEmpty());
        EXPECT_TRUE(stem.startsWith(kept));
        // The finder looks at the whole stem. In the kept text alone its end would count as a
        // boundary wherever the cut was made.
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, stem);
        finder.setPosition(kept.size());
        EXPECT_TRUE(finder.isAtBoundary()) << "cut at " << kept.size();

        // As much as fits is kept: the next character would not have.
        const qsizetype next = finder.toNextBoundary();
        // toNextBoundary() gives -1 when nothing follows, which must not reach left() below.
        ASSERT_GT(next, kept.size());
        EXPECT_GT(utf8Size(stem.left(next) + suffix), MediaFileName::maximumNameBytes);
    }
}

// A new stem has to be longer than the limit and hold no spaces: a space dropped at the cut would
// fail the check that as much as fits is kept. Example: ".mp4" leaves 251 bytes, 31 thumbs of 8
// bytes fill 248 of them, and one more would need 256.
const LongStemCase longStems[] = {
    { "330 characters of two and three bytes", repeated(u"é日"_s, 165) },
    { "three-byte characters only", QString(300, QChar(0x65E5)) },
    { "emoji with skin tones", repeated(u"👍🏽"_s, 60) },
    { "flags", repeated(u"🇯🇵🇩🇪🇫🇷"_s, 20) },
    { "joined family emoji", repeated(u"👨‍👩‍👧"_s, 30) },
    { "emoji mixed with text", repeated(u"a👍🏽é🇯🇵👨‍👩‍👧"_s, 20) },
    { "combining accents", repeated(u"e\u0301\u0323"_s, 150) },
};

INSTANTIATE_TEST_SUITE_P(Stems, FittedLongTest, testing::ValuesIn(longStems));

// A stem whose first user-perceived character is longer than any name (a letter under hundreds of combining marks, as
// in "Zalgo" titles) is cut inside that character, between code points: the name starts with the stem, never with the
// suffix's dot, which would make it a hidden file.
TEST(MediaFileNameTest, AFirstCharacterTooLongForANameIsCutBetweenCodePoints)
{
    // Each first cluster is longer than 255 bytes by itself. With ".mp4" there is room for 251
    // bytes, which the Z and 125 accents of two bytes fill exactly.
    const QString stems[] = {
        u"Z"_s + QString(300, QChar(0x0301)) + u" more"_s, u"👍🏽"_s + QString(200, QChar(0x0323)),
        u"👨"_s + repeated(u"\u200D👨"_s, 40), // joined emoji: four-byte code points in one cluster
    };
    for (const QString& stem : stems) {
        for (const QString& suffix : { u".mp4"_s, u".en.srt"_s, u" (2).mp4"_s }) {
            SCOPED_TRACE(stem.left(2).toStdString() + suffix.toStdString());
            const QString name = MediaFileName::fitted(stem, suffix);
            EXPECT_LE(utf8Size(name), MediaFileName::maximumNameBytes);
            ASSERT_TRUE(name.endsWith(suffix));
            const QString kept = name.chopped(suffix.size());
            ASSERT_FALSE(kept.isEmpty());
            EXPECT_TRUE(stem.startsWith(kept));
            // A high surrogate at the end would have lost its other half to the cut.
            EXPECT_FALSE(kept.back().isHighSurrogate()) << "cut inside a code point";
            // As much as fits is kept: the next code point would not have.
            const qsizetype next = kept.size() + (stem[kept.size()].isHighSurrogate() ? 2 : 1);
            // The step to the next code point is two units for a surrogate pair and one otherwise.
            EXPECT_GT(utf8Size(stem.left(next) + suffix), MediaFileName::maximumNameBytes);
        }
    }
}

// Qt's boundary finder can put a boundary between the two halves of a character outside the Basic Multilingual Plane
// (an emoji followed by a Devanagari vowel sign): the name must still fit and keep whole characters.
TEST(MediaFileNameTest, FittedNeverCutsACharacterInTwo)
{
    const QString stem = repeated(u"🎵\u0909"_s, 60);
    for (const QString& suffix : { u".mp4"_s, u".en.srt"_s, u".a"_s }) {
        SCOPED_TRACE(suffix.toStdString());
        const QString name = MediaFileName::fitted(stem, suffix);
        EXPECT_LE(utf8Size(name), MediaFileName::maximumNameBytes);
        // Emoji and letter take 4 and 3 bytes, so up to seven bytes may stay unused; losing more
        // than one such pair fails.
        EXPECT_GT(utf8Size(name), MediaFileName::maximumNameBytes - 8);
        // Fails if a surrogate stands without its partner.
        EXPECT_TRUE(name.isValidUtf16());
        EXPECT_TRUE(name.endsWith(suffix));
    }
}

// ---- isPartialData ----

TEST(MediaFileNameTest, TellsPartialDataFromFinishedFiles)
{
    // A marker has to be a whole part of the name between dots, so "temp" counts but "template"
    // and "temple" do not. A fragment's number may follow "part", and "partial" at the start of a
    // name means nothing.
    const struct {
        QString name;
        bool partial;
    } cases[] = {
        { u"media.mp4.part"_s, true },
        { u"media.f137.mp4.part"_s, true },
        { u"media.mp4.ytdl"_s, true },
        { u"media.f1.mp4.part-Frag3"_s, true },
        { u"media.temp.mp4"_s, true },
        { u"media.mp4.tmp"_s, true },
        { u"media.mp4"_s, false },
        { u"media.en.srt"_s, false },
        { u"media.info.json"_s, false },
        { u"partial.mp4"_s, false },
        { u"media.template.mp4"_s, false },
        { u"my.temple.mp4"_s, false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(MediaFileName::isPartialData(c.name), c.partial) << c.name.toStdString();
}

// ---- placeFiles ----

// A working folder as a finished run leaves it: the media, its subtitles and leftovers of partial data.
class PlaceFilesTest : public testing::Test {
protected:
    // Some tests call this again, because a successful placeFiles() moves the finished files out
    // of the working folder. It leaves the destination alone, so each test decides whether earlier
    // results stay there.
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        writeFile(work(u"media.mp4"_s), "video");
        writeFile(work(u"media.en.srt"_s), "subtitles");
        for (const QString& partial : leftovers)
            writeFile(work(partial), "partial");
    }

    // Without a name this is the folder itself.
    [[nodiscard]] QString work(const QString& name = {}) const
    {
        return name.isEmpty() ? m_root.filePath(u"work"_s) : m_root.filePath(u"work/"_s + name);
    }
    // Not created: placeFiles makes it.
    [[nodiscard]] QString destination(const QString& name = {}) const
    {
        return name.isEmpty() ? m_root.filePath(u"out/videos"_s) : m_root.filePath(u"out/videos/"_s + name);
    }

    // Kept in name order, since the tests compare it directly with the entries of the folder. The
    // last one does not share the stem "media", so being partial has to be told from the ending.
    const QStringList leftovers { u"media.f1.mp4.part"_s, u"media.mp4.ytdl"_s, u"x.part-Frag3"_s };
    // New for each test and removed with the fixture, along with the destination inside it.
    QTemporaryDir m_root;
};

TEST_F(PlaceFilesTest, MovesFinishedFilesUnderTheTitleAndLeavesPartialData)
{
    // Only the media file is reported in the last argument. The subtitles have to be found in the
    // working folder, and they follow the reported file in the result.
    const auto placed
        = MediaFileName::placeFiles(work(), u"AC/DC live"_s, u"fallback"_s, destination(), { work(u"media.mp4"_s) });

    // Fatal, because the lines below read the value, which is there only on success.
    ASSERT_TRUE(placed) << placed.error().message.toStdString();
    EXPECT_EQ(*placed, (QStringList { destination(u"AC⧸DC live.mp4"_s), destination(u"AC⧸DC live.en.srt"_s) }));
    EXPECT_EQ(folderEntries(destination()), (QStringList { u"AC⧸DC live.en.srt"_s, u"AC⧸DC live.mp4"_s }));
    EXPECT_EQ(readFile(destination(u"AC⧸DC live.mp4"_s)), QByteArray("video"));
    EXPECT_EQ(readFile(destination(u"AC⧸DC live.en.srt"_s)), QByteArray("subtitles"));
    EXPECT_EQ(folderEntries(work()), leftovers);
}

// Whichever name of the group is taken, the whole group moves on to the next free number; nothing is replaced.
TEST_F(PlaceFilesTest, NumbersTheWholeGroupWhenANameIsTaken)
{
    // The third case needs two steps: Title.mp4 is taken, so number 2 is tried; "Title (2).mp4"
    // would be free, but its subtitle name is not, so both files get number 3.
    const struct {
        const char* why;
        QStringList taken;
        QStringList expected; // in the order reported, then the rest
    } cases[] = {
        { "the media name is taken", { u"Title.mp4"_s }, { u"Title (2).mp4"_s, u"Title (2).en.srt"_s } },
        { "only the subtitle name is taken", { u"Title.en.srt"_s }, { u"Title (2).mp4"_s, u"Title (2).en.srt"_s } },
        { "the second number is partly taken too", { u"Title.mp4"_s, u"Title (2).en.srt"_s },
            { u"Title (3).mp4"_s, u"Title (3).en.srt"_s } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // The case before has emptied the working folder of finished files and filled the
        // destination, so the first is refilled and the second removed.
        SetUp();
        QDir(destination()).removeRecursively();
        for (const QString& name : c.taken)
            writeFile(destination(name), "earlier download");

        const auto placed
            = MediaFileName::placeFiles(work(), u"Title"_s, u"fallback"_s, destination(), { work(u"media.mp4"_s) });

        ASSERT_TRUE(placed) << placed.error().message.toStdString();
        QStringList expectedPaths;
        for (const QString& name : c.expected)
            expectedPaths << destination(name);
        EXPECT_EQ(*placed, expectedPaths);
        // The files that were there first must keep their contents, not just their names.
        for (const QString& name : c.taken)
            EXPECT_EQ(readFile(destination(name)), QByteArray("earlier download")) << name.toStdString();
        EXPECT_EQ(readFile(destination(c.expected.first())), QByteArray("video"));
        EXPECT_EQ(folderEntries(work()), leftovers);
    }
}

TEST_F(PlaceFilesTest, ReportedFilesComeFirstInReportOrder)
{
    // The subtitles are reported this time, so they come before the media file, which would
    // otherwise lead.
    const auto placed
        = MediaFileName::placeFiles(work(), u"Title"_s, u"fallback"_s, destination(), { work(u"media.en.srt"_s) });

    ASSERT_TRUE(placed) << placed.error().message.toStdString();
    EXPECT_EQ(*placed, (QStringList { destination(u"Title.en.srt"_s), destination(u"Title.mp4"_s) }));
}

// The same long title downloaded twice: the number goes after the shortened title and the names still fit.
TEST_F(PlaceFilesTest, NumberSurvivesShorteningOfALongTitle)
{
    // 300 characters of three bytes make 900 bytes, far more than a name can hold.
    const QString title(300, QChar(0x65E5));
    const auto first = MediaFileName::placeFiles(work(), title, u"fallback"_s, destination(), {});
    ASSERT_TRUE(first) << first.error().message.toStdString();
    // Refills the working folder only. The first download stays in the destination, which is what
    // forces the number.
    SetUp();
    const auto second = MediaFileName::placeFiles(work(), title, u"fallback"_s, destination(), {});
    ASSERT_TRUE(second) << second.error().message.toStdString();

    ASSERT_EQ(second->size(), 2);
    // " (2).mp4" takes 8 bytes and leaves 247, room for at most 82 characters of the title. If the
    // number were added before shortening, the cut would remove it and the name would clash again.
    EXPECT_TRUE(second->at(0).endsWith(u" (2).mp4"_s)) << second->at(0).toStdString();
    EXPECT_TRUE(second->at(1).endsWith(u" (2).en.srt"_s)) << second->at(1).toStdString();
    for (const QString& path : *first + *second)
        EXPECT_LE(utf8Size(QFileInfo(path).fileName()), MediaFileName::maximumNameBytes) << path.toStdString();
    // Two files from each run, so the second one replaced nothing.
    EXPECT_EQ(folderEntries(destination()).size(), 4);
}

TEST_F(PlaceFilesTest, TitleThatLeavesNothingUsesTheFallback)
{
    // stemFor() leaves nothing of these titles, and without a fallback the files would be named by
    // their suffix alone, which hides them.
    for (const QString& title : { u""_s, u"..."_s, u" \n "_s }) {
        SCOPED_TRACE(title.toStdString());
        SetUp();
        QDir(destination()).removeRecursively();

        // The dot in the fallback is part of the name: ".com" is not taken for an extension and
        // replaced.
        const auto placed = MediaFileName::placeFiles(work(), title, u"example.com"_s, destination(), {});

        ASSERT_TRUE(placed) << placed.error().message.toStdString();
        EXPECT_EQ(*placed, (QStringList { destination(u"example.com.mp4"_s), destination(u"example.com.en.srt"_s) }));
    }
}

TEST_F(PlaceFilesTest, UnwritableDestinationLeavesTheFilesInPlace)
{
    // A regular file stands where a parent folder is needed, so the destination cannot be created
    // whatever rights the user running the tests has.
    const QString blocker = m_root.filePath(u"not-a-folder"_s);
    writeFile(blocker, "a regular file");

    const auto placed = MediaFileName::placeFiles(
        work(), u"Title"_s, u"fallback"_s, blocker + u"/videos"_s, { work(u"media.mp4"_s) });

    ASSERT_FALSE(placed);
    EXPECT_FALSE(placed.error().message.isEmpty());
    // A failed call must lose nothing: both finished files are still in the working folder with
    // their contents, and the file in the way is unchanged.
    EXPECT_EQ(readFile(work(u"media.mp4"_s)), QByteArray("video"));
    EXPECT_EQ(readFile(work(u"media.en.srt"_s)), QByteArray("subtitles"));
    EXPECT_EQ(readFile(blocker), QByteArray("a regular file"));
}

} // namespace
