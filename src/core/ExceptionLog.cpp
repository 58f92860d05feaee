// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExceptionLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <execinfo.h>
#include <memory>
#include <typeinfo>

namespace quillora::ExceptionLog {

using namespace Qt::StringLiterals;

namespace {

QString demangled(const char* mangled)
{
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    return QString::fromUtf8(status == 0 && name ? name.get() : mangled);
}

} // namespace

QString recordText(const QDateTime& time, const Report& report)
{
    QString text = u"=== "_s + time.toUTC().toString(Qt::ISODate) + u' ' + report.name + u'\n';
    text += u"Reason: "_s + report.reason.value_or(u"(none)"_s) + u'\n';
    for (const QString& line : report.stack) {
        text += line + u'\n';
    }
    text += u'\n';
    return text;
}

QString logPath()
{
    // The XDG rules ignore a relative value, as if the variable were unset.
    QString stateHome = qEnvironmentVariable("XDG_STATE_HOME");
    if (stateHome.isEmpty() || QDir::isRelativePath(stateHome)) {
        stateHome = QDir::homePath() + u"/.local/state"_s;
    }
    return stateHome + u"/Quillora/exceptions.log"_s;
}

void record(const Report& report, const QString& path)
{
    const QByteArray bytes = recordText(QDateTime::currentDateTimeUtc(), report).toUtf8();
    // Standard error first: if the file cannot be written, the record has still been seen somewhere.
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);

    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        return;
    }
    file.write(bytes);
    file.close();
}

Report describe(const std::exception_ptr& exception)
{
    if (!exception) {
        return { u"std::terminate"_s, std::nullopt, {} };
    }
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        const QString what = QString::fromUtf8(error.what());
        return { demangled(typeid(error).name()), what.isEmpty() ? std::nullopt : std::optional(what), {} };
    } catch (...) {
        // Not a std::exception (a thrown int, a library's own type): its type is all there is to tell.
        const std::type_info* type = abi::__cxa_current_exception_type();
        return { type ? demangled(type->name()) : u"unknown exception"_s, std::nullopt, {} };
    }
}

QStringList currentStack()
{
    constexpr int maxFrames = 128;
    void* frames[maxFrames];
    const int count = backtrace(frames, maxFrames);
    const std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(frames, count), &std::free);
    QStringList lines;
    if (!symbols) {
        return lines;
    }
    // Frame 0 is this function, which nobody needs to see.
    for (int i = 1; i < count; ++i) {
        lines.append(QString::fromUtf8(symbols.get()[i]));
    }
    return lines;
}

bool crashOnExceptions()
{
    // Named explicitly so the answer does not depend on whether the application object has set its names yet.
    const QSettings settings(QSettings::NativeFormat, QSettings::UserScope, u"Quillora"_s, u"Quillora"_s);
    return settings.value(u"CrashOnExceptions"_s, crashOnExceptionsDefault).toBool();
}

void installTerminateHandler()
{
    std::set_terminate([] {
        // A failure while recording must not loop back into this handler.
        static std::atomic_flag entered = ATOMIC_FLAG_INIT;
        if (!entered.test_and_set()) {
            Report report = describe(std::current_exception());
            report.stack = currentStack();
            record(report);
        }
        std::abort();
    });
}

} // namespace quillora::ExceptionLog
