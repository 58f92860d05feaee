// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace quillora;
using namespace Qt::StringLiterals;

namespace {

// Puts a program path in front, since the first argument is taken as the program's name and not as
// an option. The version is fixed so that its output can be compared exactly, and relative folders
// are looked up from workingDirectory.
CommandLine parse(const QStringList& arguments, const QString& workingDirectory = u"/"_s)
{
    return CommandLine::parse(QStringList { u"/usr/bin/quillora"_s } + arguments, u"1.2.3"_s, workingDirectory);
}

} // namespace

TEST(CommandLineTest, HelpAndVersionAreAnsweredAndEndTheRun)
{
    for (const QString& option : { u"--help"_s, u"-h"_s }) {
        // A good link stands beside the option on purpose: asking for help must still end the run
        // instead of starting a download.
        const CommandLine help = parse({ option, u"https://a.test/1"_s });
        EXPECT_EQ(help.outcome, CommandLine::Outcome::exit);
        EXPECT_EQ(help.exitCode, 0);
        EXPECT_TRUE(help.output.startsWith(u"Usage: quillora [options] [links…]\n"_s)) << help.output.toStdString();
        // Only samples of the help text are checked, so its wording can change as long as the
        // options, their placeholders and the format names stay in it.
        for (const QString& named :
            { u"--format <NAME>"_s, u"--folder <DIR>"_s, u"--paste"_s, u"--version"_s, u"1080p"_s, u"mp3"_s })
            EXPECT_TRUE(help.output.contains(named)) << named.toStdString();
        EXPECT_TRUE(help.errors.isEmpty());
    }
    for (const QString& option : { u"--version"_s, u"-v"_s }) {
        const CommandLine version = parse({ option });
        EXPECT_EQ(version.outcome, CommandLine::Outcome::exit);
        EXPECT_EQ(version.exitCode, 0);
        EXPECT_EQ(version.output, u"Quillora 1.2.3\n"_s);
    }
}

TEST(CommandLineTest, MistakesEndTheRunWithAReasonAndTheirExitStatus)
{
    // The folder holds a plain file named "file" and nothing named "missing", so the two --folder
    // cases below fail for different reasons: one path isn't a folder, the other doesn't exist.
    QTemporaryDir scratch;
    QFile plain(scratch.filePath(u"file"_s));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    // Each case has one kind of mistake. The wrong format and the wrong folders come with a good
    // link, because without one the complaint about missing links could apply too.
    struct Case {
        QStringList arguments;
        int exitCode;
        QString error;
    };
    const Case cases[] = {
        { { u"--frobnicate"_s }, CommandLine::usageError, u"quillora: Unknown option 'frobnicate'.\n"_s },
        { { u"--format"_s }, CommandLine::usageError, u"quillora: Missing value after '--format'.\n"_s },
        { { u"--format"_s, u"mp5"_s, u"https://a.test/1"_s }, CommandLine::usageError,
            u"quillora: “mp5” is not a format. Choose one of: best, 2160p, 1440p, 1080p, 720p, 480p, 360p, mp3, m4a, "
            "flac, opus, wav, aiff, audio.\n"_s },
        { { u"--folder"_s, u"missing"_s, u"https://a.test/1"_s }, CommandLine::usageError,
            u"quillora: The folder “missing” does not exist.\n"_s },
        { { u"--folder"_s, u"file"_s, u"https://a.test/1"_s }, CommandLine::usageError,
            u"quillora: “file” is not a folder.\n"_s },
        { { u"--format"_s, u"mp3"_s }, CommandLine::usageError,
            u"quillora: --format and --folder apply to links; name at least one link.\n"_s },
        { { u"ftp://a.test/x"_s, u"hello"_s }, CommandLine::nothingToDo,
            u"quillora: “ftp://a.test/x”: Only web links (http or https) can be downloaded.\n"
            "quillora: “hello”: This is not a web link.\n"
            "quillora: None of the links can be downloaded; nothing was added.\n"_s },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const CommandLine result = parse(c.arguments, scratch.path());
        // Bad links end the run only when none is left to add. In the last case both are refused,
        // so each gets its own line in the order given, then the summary, and the status is
        // nothingToDo, not usageError.
        EXPECT_EQ(result.outcome, CommandLine::Outcome::exit);
        EXPECT_EQ(result.exitCode, c.exitCode);
        // Only the start is compared, which leaves room for more text after the reason.
        EXPECT_TRUE(result.errors.startsWith(c.error)) << result.errors.toStdString();
        EXPECT_TRUE(result.output.isEmpty());
    }
}

TEST(CommandLineTest, LinksFormatAndFolderBecomeTheRequestAndBadLinksAreReported)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(QDir(scratch.path()).mkpath(u"talks/2026"_s));

    // A start without arguments is no mistake: the program opens with an empty request.
    const CommandLine nothing = parse({});
    EXPECT_EQ(nothing.outcome, CommandLine::Outcome::start);
    EXPECT_EQ(nothing.request, LaunchRequest {});

    // Covers several rules at once: the short option, a format in capitals, a folder with "." and
    // a trailing slash, two links joined by a comma, one without a scheme, and one that is
    // refused.
    const CommandLine given
        = parse({ u"-f"_s, u"MP3"_s, u"--folder"_s, u"talks/./2026/"_s, u"https://a.test/1,www.b.test/2"_s,
                    u"ftp://c.test/3"_s, u"https://d.test/4"_s },
            scratch.path());
    EXPECT_EQ(given.outcome, CommandLine::Outcome::start);
    EXPECT_EQ(
        given.request.links, QStringList({ u"https://a.test/1"_s, u"https://www.b.test/2"_s, u"https://d.test/4"_s }));
    // The request carries the lower-case name although "MP3" was typed, so code that reads it has
    // a single spelling to deal with.
    EXPECT_EQ(given.request.format, u"mp3"_s);
    EXPECT_EQ(given.request.folder, scratch.path() + u"/talks/2026"_s) << "made absolute where it was typed";
    EXPECT_FALSE(given.request.paste);
    // Compared in full, unlike the mistakes above: one refused link among good ones gives its own
    // line and no closing summary.
    EXPECT_EQ(given.errors, u"quillora: “ftp://c.test/3”: Only web links (http or https) can be downloaded.\n"_s);

    const CommandLine paste = parse({ u"--paste"_s });
    // Pasting needs no link on the command line, whereas --format without a link is a usage error.
    EXPECT_EQ(paste.outcome, CommandLine::Outcome::start);
    EXPECT_TRUE(paste.request.paste);
    EXPECT_TRUE(paste.request.links.isEmpty());
}
