// SPDX-License-Identifier: GPL-3.0-or-later
#include "ToolProbe.h"

#include "ProcessRunner.h"

#include <QDate>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <condition_variable>
#include <memory>
#include <mutex>

using namespace Qt::StringLiterals;

namespace quillora::ToolProbe {

namespace {

// Runs a program, waits for it, and turns what it prints into a version or an age. run starts the
// child and blocks until its exit is reported; output puts a cache in front of run, keyed by the
// command line and checked against the file's size and modification time; the version functions
// parse what output returns. The cache is shared between threads under cacheMutex, which is not
// held while a program runs.
struct Answer {
    qint64 size = -1;
    qint64 modified = 0;
    std::optional<QString> text;
};

std::mutex cacheMutex;
// Callers hold cacheMutex for as long as they use the returned reference or an iterator into it.
QHash<QString, Answer>& cache()
{
    static QHash<QString, Answer> answers;
    return answers;
}

} // namespace

Run run(const QString& program, const QStringList& arguments, std::chrono::milliseconds timeLimit)
{
    // The runner reports on threads of its own; this thread waits for the exit, which comes after the last line.
    struct State {
        std::mutex mutex;
        std::condition_variable exited;
        QStringList standardOutput;
        QStringList everything;
        std::optional<std::int32_t> status;
    };
    // Both handlers share ownership, so the state outlives this function if a runner thread is
    // still inside one of them.
    const auto state = std::make_shared<State>();
    const std::shared_ptr<ProcessRunner> runner = ProcessRunner::create(Command { program, arguments, timeLimit });
    runner->setOnOutput([state](const ProcessRunner::Output& output) {
        const std::lock_guard lock(state->mutex);
        state->everything.append(output.line);
        if (!output.isStderr)
            state->standardOutput.append(output.line);
    });
    runner->setOnExit([state](std::int32_t status) {
        const std::lock_guard lock(state->mutex);
        state->status = status;
        state->exited.notify_all();
    });
    Run result;
    // start() gives something true when it failed; the result then keeps its defaults, not started
    // and exit status -1.
    if (runner->start())
        return result;
    result.started = true;
    // The exit comes in every case: the runner stops a child that outlives its time limit.
    std::unique_lock lock(state->mutex);
    // The predicate is tested before sleeping, so an exit reported before this point is not
    // missed.
    state->exited.wait(lock, [&] { return state->status.has_value(); });
    result.timedOut = runner->timedOut();
    result.exitStatus = *state->status;
    result.standardOutput = state->standardOutput.join(u'\n');
    result.everything = state->everything.join(u'\n');
    return result;
}

std::optional<QString> output(
    const QString& program, const QStringList& arguments, bool anyExitStatus, std::chrono::milliseconds timeLimit)
{
    // Read before the run: if the file is replaced meanwhile, the answer carries the old stamp and
    // the next question runs the new file.
    const QFileInfo file(program);
    const qint64 size = file.size();
    const qint64 modified = file.lastModified().toMSecsSinceEpoch();
    const QString key = program + u'\x1f' + arguments.join(u'\x1f');
    {
        const std::lock_guard lock(cacheMutex);
        const auto found = cache().constFind(key);
        if (found != cache().constEnd() && found->size == size && found->modified == modified)
            return found->text;
    }
    const Run done = run(program, arguments, timeLimit);
    const bool answered = done.started && !done.timedOut && (done.exitStatus == 0 || anyExitStatus);
    // A failure is remembered too, as an absent text, until the file changes or forget() is
    // called.
    Answer answer { size, modified, answered ? std::optional(done.everything) : std::nullopt };
    const std::lock_guard lock(cacheMutex);
    cache().insert(key, answer);
    return answer.text;
}

std::optional<QString> ytDlpVersion(const QString& program)
{
    const std::optional<QString> text = output(program, { u"--version"_s });
    if (!text)
        return std::nullopt;
    // Only the last line counts, because the text includes standard error: a warning line followed
    // by "2025.11.12" gives "2025.11.12".
    const QString version = text->trimmed().section(u'\n', -1).trimmed();
    if (version.isEmpty())
        return std::nullopt;
    return version;
}

std::optional<QString> ffmpegVersion(const QString& program)
{
    const std::optional<QString> text = output(program, { u"-version"_s });
    if (!text)
        return std::nullopt;
    static const QRegularExpression pattern(u"^ffmpeg version (\\S+)"_s, QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = pattern.match(*text);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1);
}

std::optional<qint64> ageInDays(const QString& ytDlpVersion, const QDate& today)
{
    // A further part may follow the date: "2025.11.12.233000" matches, "2025.11.12rc" does not.
    static const QRegularExpression date(u"^(\\d{4})\\.(\\d{1,2})\\.(\\d{1,2})(?:\\.|$)"_s);
    const QRegularExpressionMatch match = date.match(ytDlpVersion);
    if (!match.hasMatch())
        return std::nullopt;
    const QDate released(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    if (!released.isValid())
        return std::nullopt;
    // A release dated after today, as with a clock that runs behind, counts as 0 days old.
    return std::max<qint64>(0, released.daysTo(today));
}

void forget()
{
    const std::lock_guard lock(cacheMutex);
    cache().clear();
}

} // namespace quillora::ToolProbe
