// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include "FormatSelection.h"
#include "LinkIntake.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

namespace quillora {

using namespace Qt::StringLiterals;

namespace {

// Turns the process's arguments into an outcome, the text to print and the request to hand on.
// parse() lets Qt's parser read the options, answers help and version, then checks the format, the
// folder and the links in that order. A mistake in the options ends it at once through failed(),
// whose result carries no request. Refused links are only gathered in the errors, and the outcome
// stays at start while something is left to add. All text is returned to the caller, none is
// printed here.
CommandLine failed(int exitCode, const QString& message, bool suggestHelp = false)
{
    CommandLine result;
    result.outcome = CommandLine::Outcome::exit;
    result.exitCode = exitCode;
    result.errors = u"quillora: "_s + message + u'\n';
    if (suggestHelp)
        result.errors
            += QCoreApplication::translate("CommandLine", "Run “quillora --help” to see the options.") + u'\n';
    return result;
}

// The usage line names the program by its own name, whatever path it was started by.
QString helpText(const QCommandLineParser& parser)
{
    QString text = parser.helpText();
    const qsizetype lineEnd = text.indexOf(u'\n');
    // Only Qt's first line is replaced; the rest is taken from its line break on, so the break
    // itself stays.
    return QCoreApplication::translate("CommandLine", "Usage: quillora [options] [links…]") + text.mid(lineEnd);
}

} // namespace

CommandLine CommandLine::parse(const QStringList& arguments, const QString& version, const QString& workingDirectory)
{
    QCommandLineParser parser;
    // Makes “-help” mean “--help” instead of the short options h, e, l and p run together.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QCoreApplication::translate("CommandLine",
        "Downloads video and audio from web links with yt-dlp.\n"
        "Links given here are added to the queue of the Quillora window; when Quillora "
        "is already running, they are handed to it."));
    const QCommandLineOption help(
        { u"h"_s, u"help"_s }, QCoreApplication::translate("CommandLine", "Show these options and exit."));
    const QCommandLineOption versionOption(
        { u"v"_s, u"version"_s }, QCoreApplication::translate("CommandLine", "Show the version and exit."));
    const QCommandLineOption format({ u"f"_s, u"format"_s },
        QCoreApplication::translate(
            "CommandLine", "Download the links as NAME: %1. Without it, the format last chosen in the window.")
            .arg(FormatSelection::names().join(u", "_s)),
        QCoreApplication::translate("CommandLine", "NAME"));
    const QCommandLineOption folder({ u"d"_s, u"folder"_s },
        QCoreApplication::translate("CommandLine", "Save the links' files in DIR instead of the download folder."),
        QCoreApplication::translate("CommandLine", "DIR"));
    const QCommandLineOption paste(
        u"paste"_s, QCoreApplication::translate("CommandLine", "Add the links on the clipboard."));
    parser.addOptions({ help, versionOption, format, folder, paste });
    parser.addPositionalArgument(u"links"_s,
        QCoreApplication::translate("CommandLine", "Web links (http or https) to download."),
        QCoreApplication::translate("CommandLine", "[links…]"));

    // parse() only reports a mistake, where process() would print it and end the program itself,
    // so the text can go back in the result.
    if (!parser.parse(arguments))
        return failed(usageError, parser.errorText(), true);

    CommandLine result;
    // Answered before any value is checked: “--help --format nonsense” still shows the help, and
    // help wins when the version is asked for too. An unknown option has already failed above.
    if (parser.isSet(help)) {
        result.outcome = Outcome::exit;
        result.output = helpText(parser);
        return result;
    }
    if (parser.isSet(versionOption)) {
        result.outcome = Outcome::exit;
        result.output = u"Quillora "_s + version + u'\n';
        return result;
    }

    const QStringList positional = parser.positionalArguments();
    result.request.paste = parser.isSet(paste);
    if ((parser.isSet(format) || parser.isSet(folder)) && positional.isEmpty() && !result.request.paste)
        return failed(usageError,
            QCoreApplication::translate("CommandLine", "--format and --folder apply to links; name at least one link."),
            true);

    if (parser.isSet(format)) {
        const QString name = parser.value(format);
        if (!FormatSelection::fromName(name)) {
            return failed(usageError,
                QCoreApplication::translate("CommandLine", "“%1” is not a format. Choose one of: %2.")
                    .arg(name, FormatSelection::names().join(u", "_s)));
        }
        // An accepted name is handed on in lower case, however it was typed.
        result.request.format = name.toLower();
    }
    if (parser.isSet(folder)) {
        const QString given = parser.value(folder);
        // An absolute folder ignores the working directory; “../b” given in /home/a becomes
        // /home/a/../b, which cleanPath below shortens to /home/b. An empty value would resolve to
        // the working directory itself, so it is refused separately.
        const QFileInfo info(QDir(workingDirectory), given);
        if (given.isEmpty() || !info.exists())
            return failed(
                usageError, QCoreApplication::translate("CommandLine", "The folder “%1” does not exist.").arg(given));
        if (!info.isDir())
            return failed(usageError, QCoreApplication::translate("CommandLine", "“%1” is not a folder.").arg(given));
        if (!info.isWritable())
            return failed(usageError,
                QCoreApplication::translate("CommandLine", "The folder “%1” cannot be written to.").arg(given));
        result.request.folder = QDir::cleanPath(info.absoluteFilePath());
    }

    // One argument can yield several pieces, and each is judged on its own.
    QStringList pieces;
    for (const QString& argument : positional)
        pieces.append(LinkIntake::split(argument));
    const LinkIntake intake = LinkIntake::check(pieces);
    for (const LinkIntake::Refusal& refusal : intake.refused)
        result.errors += u"quillora: "_s
            + QCoreApplication::translate("CommandLine", "“%1”: %2").arg(refusal.text, refusal.reason) + u'\n';
    result.request.links = intake.links;
    // Ends the run only if links were named, none was accepted and the clipboard isn't asked for.
    // Two refused links give two lines of reasons, then this summary, and exit code 1; with one
    // good link among them the run starts and the reasons are still returned.
    if (!positional.isEmpty() && intake.links.isEmpty() && !result.request.paste) {
        result.outcome = Outcome::exit;
        result.exitCode = nothingToDo;
        result.errors += u"quillora: "_s
            + QCoreApplication::translate("CommandLine", "None of the links can be downloaded; nothing was added.")
            + u'\n';
    }
    return result;
}

} // namespace quillora
