#include "ToolRun.h"

#include <QProcess>

namespace quillora::test {

using namespace Qt::StringLiterals;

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
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(program, arguments);
    if (!process.waitForStarted()) {
        run.errorOutput = process.errorString();
        return run;
    }
    run.started = true;
    if (!process.waitForFinished(limitMs)) {
        process.kill();
        process.waitForFinished();
    }
    run.crashed = process.exitStatus() != QProcess::NormalExit;
    run.exitCode = run.crashed ? -1 : process.exitCode();
    run.outputLines = QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    run.errorOutput = QString::fromUtf8(process.readAllStandardError());
    return run;
}

} // namespace quillora::test
