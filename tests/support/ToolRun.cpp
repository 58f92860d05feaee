// SPDX-License-Identifier: GPL-3.0-or-later
#include "ToolRun.h"

#include "ProcessRunner.h"

#include <QProcess>

#include <chrono>
#include <future>
#include <memory>
#include <mutex>

namespace quillora::test {

using namespace Qt::StringLiterals;

// Runs outside programs to their end and gathers the result in a ToolRun, which can be turned into
// text for messages. One route drives QProcess directly and reads both streams after the exit; the
// other goes through ProcessRunner and collects lines from callbacks while the caller waits on a
// future. In both, a failed launch returns early with `started` false and the reason in
// errorOutput.
std::string ToolRun::transcript() const
{
    QString text = u"exit code "_s + QString::number(exitCode) + (crashed ? u" (crashed)"_s : QString())
        + u"\n--- standard output ---\n"_s + outputLines.join(u'\n') + u"\n--- standard error ---\n"_s + errorOutput;
    return text.toStdString();
}

QProcessEnvironment childEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(u"TZ"_s);
    environment.insert(u"LC_ALL"_s, u"C.UTF-8"_s);
    return environment;
}

ToolRun runTool(const QString& program, const QStringList& arguments, int limitMs)
{
    ToolRun run;
    QProcess process;
    process.setProcessEnvironment(childEnvironment());
    // A program that reads its input gets end-of-file at once instead of waiting.
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(program, arguments);
    if (!process.waitForStarted()) {
        run.errorOutput = process.errorString();
        return run;
    }
    run.started = true;
    if (!process.waitForFinished(limitMs)) {
        process.kill();
        // Waits for the killed process to be gone, so the exit status and output read below are
        // final.
        process.waitForFinished();
    }
    run.crashed = process.exitStatus() != QProcess::NormalExit;
    run.exitCode = run.crashed ? -1 : process.exitCode();
    // Blank lines are dropped too: "a\n\nb\n" gives two entries, "a" and "b".
    run.outputLines = QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    run.errorOutput = QString::fromUtf8(process.readAllStandardError());
    return run;
}

ToolRun runCommand(const Command& command, int limitMs)
{
    struct Collected {
        std::mutex lock;
        QStringList output;
        QStringList errors;
        std::promise<int> exit;
    };
    // Shared with both callbacks, so it stays alive as long as the runner holds either of them.
    const auto collected = std::make_shared<Collected>();
    const std::shared_ptr<ProcessRunner> runner = ProcessRunner::create(command);
    runner->setOnOutput([collected](const ProcessRunner::Output& output) {
        // The calling thread blocks on the exit future, so lines arrive on another thread and the
        // lists need the lock.
        const std::lock_guard guard(collected->lock);
        (output.isStderr ? collected->errors : collected->output) << output.line;
    });
    // A promise takes one value: a second exit report would make set_value throw.
    runner->setOnExit([collected](std::int32_t status) { collected->exit.set_value(status); });

    ToolRun run;
    std::future<int> exit = collected->exit.get_future();
    if (const std::optional<ProcessRunner::LaunchError> error = runner->start()) {
        run.errorOutput = error->description;
        return run;
    }
    run.started = true;
    if (exit.wait_for(std::chrono::milliseconds(limitMs)) != std::future_status::ready) {
        runner->terminate();
        run.crashed = true;
    }
    // Waits without a limit, also after terminate(), so it relies on the exit callback being
    // called.
    run.exitCode = exit.get();
    // The runner reports the exit after the streams have ended and delivers nothing after it: the lines are complete.
    const std::lock_guard guard(collected->lock);
    run.outputLines = collected->output;
    run.errorOutput = collected->errors.join(u'\n');
    return run;
}

} // namespace quillora::test
