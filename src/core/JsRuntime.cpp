// SPDX-License-Identifier: GPL-3.0-or-later
#include "JsRuntime.h"

#include "ToolLocator.h"
#include "ToolProbe.h"
#include "YtDlpUpdater.h"

#include <QRegularExpression>

#include <array>

using namespace Qt::StringLiterals;

namespace quillora {

// Finds a JavaScript runtime on disk and turns it into options for yt-dlp. findInstalled walks a
// fixed table of programs through a list of directories, while findOwn tries just the deno in the
// folder it is given. Both hand an executable path to probe, which runs it, takes the version out
// of its output and drops it if isSupported finds it too old. The caller passes the result on to
// arguments, which also depends on the yt-dlp version.
QString JsRuntime::ytdlpName() const
{
    switch (kind) {
    case Kind::deno:
        return u"deno"_s;
    case Kind::node:
        return u"node"_s;
    case Kind::bun:
        return u"bun"_s;
    case Kind::quickjs:
        return u"quickjs"_s;
    }
    return {};
}

QString JsRuntime::displayName() const
{
    switch (kind) {
    case Kind::deno:
        return u"Deno"_s;
    case Kind::node:
        return u"Node.js"_s;
    case Kind::bun:
        return u"Bun"_s;
    case Kind::quickjs:
        return u"QuickJS"_s;
    }
    return {};
}

namespace JsRuntimes {

namespace {

struct Candidate {
    JsRuntime::Kind kind;
    QString program;
    QStringList arguments;
    bool anyExitStatus; // QuickJS has no version option; its help prints the version and exits with 1
    QRegularExpression version;
};

// The order is the order of preference in findInstalled, and findOwn relies on deno being the
// first entry. Each pattern's group 1 is what probe takes as the version.
const std::array<Candidate, 4>& candidates()
{
    static const std::array<Candidate, 4> list { {
        { JsRuntime::Kind::deno, u"deno"_s, { u"--version"_s }, false, QRegularExpression(u"^deno (\\S+)"_s) },
        { JsRuntime::Kind::node, u"node"_s, { u"--version"_s }, false, QRegularExpression(u"^v(\\S+)"_s) },
        { JsRuntime::Kind::bun, u"bun"_s, { u"--version"_s }, false, QRegularExpression(u"^(\\S+)"_s) },
        { JsRuntime::Kind::quickjs, u"qjs"_s, { u"--help"_s }, true,
            QRegularExpression(u"^(QuickJS(?:-ng)?\\s+version\\s+\\S+)"_s, QRegularExpression::MultilineOption) },
    } };
    return list;
}

std::optional<JsRuntime> probe(const Candidate& candidate, const QString& path)
{
    const std::optional<QString> text = ToolProbe::output(path, candidate.arguments, candidate.anyExitStatus);
    if (!text)
        return std::nullopt;
    const QRegularExpressionMatch match = candidate.version.match(text->trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    QString version = match.captured(1);
    if (candidate.kind == JsRuntime::Kind::quickjs)
        version = version.section(u' ', -1); // "QuickJS-ng version 0.10.1" → "0.10.1", kept apart below
    // Looks at the whole match again, since `version` is already cut down to the number. A
    // QuickJS-ng number such as 0.10.1 would fail the date-like minimum for QuickJS (0 < 2023), so
    // it skips that check.
    const bool ng = match.captured(1).startsWith(u"QuickJS-ng"_s);
    if (!(ng || isSupported(candidate.kind, version)))
        return std::nullopt;
    return JsRuntime { candidate.kind, path, version, false };
}

// The leading numeric pieces: "2024-01-13" gives 2024, 1, 13. It stops at the first piece that
// isn't a number, so "2.3.0-rc.1" gives 2, 3, 0 without the final 1.
QList<qint64> numbers(const QString& version)
{
    QList<qint64> result;
    static const QRegularExpression separators(u"[.\\-+]"_s);
    for (const QString& piece : version.split(separators, Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 value = piece.toLongLong(&ok);
        if (!ok)
            break;
        result.append(value);
    }
    return result;
}

// The first differing piece decides, and missing pieces count as 0: "22" meets 22.0.0, but "1.2"
// fails 1.2.11. A version without a leading number never passes.
bool atLeast(const QString& version, const QList<qint64>& minimum)
{
    const QList<qint64> have = numbers(version);
    if (have.isEmpty())
        return false;
    for (qsizetype i = 0; i < minimum.size(); ++i) {
        const qint64 value = i < have.size() ? have[i] : 0;
        if (value != minimum[i])
            return value > minimum[i];
    }
    return true;
}

} // namespace

bool isSupported(JsRuntime::Kind kind, const QString& version)
{
    QString plain = version;
    if (plain.startsWith(u'v'))
        plain.remove(0, 1);
    switch (kind) {
    case JsRuntime::Kind::deno:
        return atLeast(plain, { 2, 3, 0 });
    case JsRuntime::Kind::node:
        return atLeast(plain, { 22, 0, 0 });
    case JsRuntime::Kind::bun:
        return atLeast(plain, { 1, 2, 11 });
    case JsRuntime::Kind::quickjs:
        return atLeast(plain, { 2023, 12, 9 });
    }
    return false;
}

std::optional<JsRuntime> findInstalled(const std::optional<QStringList>& directories)
{
    QStringList searched = directories.value_or(
        ToolLocator::trustedDirectories() + qEnvironmentVariable("PATH").split(u':', Qt::SkipEmptyParts));
    // Keeps the first of equal entries, so the search order stands.
    searched.removeDuplicates();
    // Quillora's own deno is never "installed": it is only a stand-in for when there is nothing else.
    searched.removeAll(ToolLocator::managedDirectory());
    // Kind comes before directory: a usable deno in the last directory wins over a Node.js in the
    // first. A copy that probe rejects doesn't end the search.
    for (const Candidate& candidate : candidates()) {
        for (const QString& directory : searched) {
            const QString path = directory + u'/' + candidate.program;
            if (!ToolLocator::isExecutable(path))
                continue;
            if (std::optional<JsRuntime> runtime = probe(candidate, path))
                return runtime;
        }
    }
    return std::nullopt;
}

std::optional<JsRuntime> findOwn(const QString& managedDirectory)
{
    const QString path = managedDirectory + u"/deno"_s;
    if (!ToolLocator::isExecutable(path))
        return std::nullopt;
    std::optional<JsRuntime> runtime = probe(candidates()[0], path);
    if (runtime)
        runtime->own = true;
    return runtime;
}

QStringList arguments(const std::optional<JsRuntime>& runtime, const std::optional<QString>& ytDlpVersion)
{
    if (!runtime || !ytDlpVersion)
        return {};
    const QString first = firstSupportingVersion.toString();
    // Equality is tested on its own, so the first supporting version passes whatever isVersion
    // says of equal versions.
    if (*ytDlpVersion != first && !YtDlpUpdater::isVersion(*ytDlpVersion, first))
        return {};
    // Two separate arguments, the second being for example "quickjs:/usr/bin/qjs": yt-dlp's name
    // for the runtime, not the program's.
    return { u"--js-runtimes"_s, runtime->ytdlpName() + u':' + runtime->path };
}

} // namespace JsRuntimes

} // namespace quillora
