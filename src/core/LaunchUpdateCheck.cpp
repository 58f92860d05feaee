// SPDX-License-Identifier: GPL-3.0-or-later
#include "LaunchUpdateCheck.h"

#include <QThread>

#include <cstdio>

namespace quillora {

using namespace Qt::StringLiterals;

namespace {

// The backslash is escaped along with the quote, so an escape added here can be told from a
// backslash in the text: a"b becomes "a\"b", and a\b becomes "a\\b".
QString quoted(const QString& text)
{
    QString result = u"\""_s;
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\\':
            result += u"\\\\"_s;
            break;
        case u'"':
            result += u"\\\""_s;
            break;
        case u'\n':
            result += u"\\n"_s;
            break;
        case u'\r':
            result += u"\\r"_s;
            break;
        case u'\t':
            result += u"\\t"_s;
            break;
        default:
            result += c;
        }
    }
    return result + u'"';
}

} // namespace

LaunchUpdateCheck::LaunchUpdateCheck() = default;

LaunchUpdateCheck::~LaunchUpdateCheck()
{
    if (m_thread && m_thread->isRunning()) {
        // Destroying a running QThread aborts the process; the thread object is left to the end of the process.
        (void)m_thread.release();
    }
}

// The callables are moved into the thread's function, which captures nothing of this object. That
// is what allows the destructor to let go of a running check: the thread can still finish, write
// its line and call `ended` after the owner is gone.
void LaunchUpdateCheck::start(Check check, Sink sink, std::function<void()> ended)
{
    Q_ASSERT(!m_thread);
    m_thread.reset(QThread::create([check = std::move(check), sink = std::move(sink), ended = std::move(ended)] {
        const QString text = u"yt-dlp update check: "_s + line(check()) + u'\n';
        // The sink runs on the new thread too, so one that touches shared state must do its own
        // locking.
        sink(text.toUtf8());
        // `ended` is empty by default, and calling an empty std::function would throw.
        if (ended)
            ended();
    }));
    // Set before start(), because QThread takes the system thread's name from the object name when
    // it starts.
    m_thread->setObjectName(u"com.quillora.update-check"_s);
    m_thread->start(QThread::LowPriority);
}

bool LaunchUpdateCheck::isRunning() const
{
    return m_thread && m_thread->isRunning();
}

// True at once when nothing was started. Otherwise it waits for the whole thread, so `ended` has
// returned as well.
bool LaunchUpdateCheck::wait(QDeadlineTimer deadline)
{
    return !m_thread || m_thread->wait(deadline);
}

QString LaunchUpdateCheck::line(const YtDlpUpdater::Outcome& outcome)
{
    using Kind = YtDlpUpdater::Outcome::Kind;
    // There is no default case, so a compiler can warn when a new kind lacks its line. Each case
    // reads only the fields that belong to it; the version of a fresh install comes from `to`, not
    // from `version`.
    switch (outcome.kind) {
    case Kind::upToDate:
        return u"upToDate(version: "_s + quoted(outcome.version) + u')';
    case Kind::updated:
        return u"updated(from: "_s + quoted(outcome.from) + u", to: "_s + quoted(outcome.to) + u')';
    case Kind::failed:
        return u"failed("_s + quoted(outcome.message) + u')';
    case Kind::notDue:
        return u"notDue"_s;
    case Kind::notApplicable:
        return u"notApplicable"_s;
    case Kind::installed:
        return u"installed(version: "_s + quoted(outcome.to) + u')';
    }
    Q_UNREACHABLE();
    return {};
}

void LaunchUpdateCheck::writeToStandardError(const QByteArray& bytes)
{
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    // Flushed at once so that the line does not sit in a buffer if the process ends soon
    // afterwards.
    std::fflush(stderr);
}

} // namespace quillora
