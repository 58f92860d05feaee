// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/DownloaderHealth.h"

#include "LaunchUpdateCheck.h"

#include <QCoreApplication>

#include <mutex>
#include <thread>

namespace quillora {

// Lets a detached thread learn whether the object it reports to still exists.
struct DownloaderHealth::Alive {
    // Held while the owner pointer is read or cleared, so the two cannot overlap.
    std::mutex mutex;
    DownloaderHealth* owner = nullptr;
};

// Delegates with the real tools filled in, so the rest of the class goes through Work and works
// the same with a test's functions.
DownloaderHealth::DownloaderHealth(QObject* parent)
    : DownloaderHealth(
        Work {
            .inspect = [](const AppSettings& settings) { return DownloaderStatus::inspect(settings); },
            .checkNow =
                [](const AppSettings& settings) {
                    const YtDlpUpdater::Outcome outcome
                        = DownloaderStatus::check(settings, true, LaunchUpdateCheck::writeToStandardError);
                    // checkNow() throws the outcome away, so this line on standard error is where
                    // it is reported; the status shown afterwards comes from the inspect that
                    // follows.
                    LaunchUpdateCheck::writeToStandardError(
                        (QStringLiteral("yt-dlp update check: ") + LaunchUpdateCheck::line(outcome) + u'\n').toUtf8());
                    return outcome;
                },
            .usePrevious = []() -> std::optional<QString> {
                const auto result = YtDlpUpdater().usePrevious();
                // The meaning turns round here: success becomes nothing, and a failure becomes its
                // text.
                if (result)
                    return std::nullopt;
                return result.error();
            },
        },
        parent)
{ }

DownloaderHealth::DownloaderHealth(Work work, QObject* parent)
    : QObject(parent)
    , m_work(std::move(work))
    , m_alive(std::make_shared<Alive>())
{
    m_alive->owner = this;
}

DownloaderHealth::~DownloaderHealth()
{
    {
        // Calls already queued on the application outlive this object. Once the owner is null they
        // return without touching it.
        const std::lock_guard lock(m_alive->mutex);
        m_alive->owner = nullptr;
    }
    for (std::thread& lookUp : m_lookUps) {
        if (lookUp.joinable())
            lookUp.join();
    }
}

void DownloaderHealth::refresh(const AppSettings& settings)
{
    // Empty work makes this a plain look-up: the busy count and the last problem stay as they are,
    // and the thread is kept for the destructor to join.
    runThen({}, settings);
}

void DownloaderHealth::checkNow(const AppSettings& settings)
{
    runThen([check = m_work.checkNow, settings] { (void)check(settings); }, settings);
}

void DownloaderHealth::usePrevious(const AppSettings& settings)
{
    const auto alive = m_alive;
    // The work posts its problem before the look-up that follows posts the status. Both go to the
    // same thread in that order, so m_problem is set by the time changed() goes out.
    runThen(
        [use = m_work.usePrevious, alive] {
            const std::optional<QString> problem = use();
            if (!problem)
                return;
            if (!QCoreApplication::instance())
                return;
            QMetaObject::invokeMethod(QCoreApplication::instance(), [alive, text = *problem] {
                const std::lock_guard lock(alive->mutex);
                if (alive->owner)
                    alive->owner->m_problem = text;
            });
        },
        settings);
}

void DownloaderHealth::show(DownloaderStatus status)
{
    // Moving the generation on makes every look-up still under way out of date, so none of them
    // can replace this status later.
    ++m_generation;
    m_status = std::move(status);
    Q_EMIT changed();
}

void DownloaderHealth::runThen(std::function<void()> work, const AppSettings& settings)
{
    // Each request takes a number. If request 1 comes back after request 2 was made, 1 no longer
    // equals m_generation and its status is dropped, unless there is no status yet.
    const quint64 generation = ++m_generation;
    const bool busy = static_cast<bool>(work);
    if (busy) {
        ++m_busy;
        m_problem.clear();
        Q_EMIT changed();
    }
    // The thread gets copies of all it needs and never reads `this`, because a detached one may
    // still run after the object is gone.
    std::thread thread([work = std::move(work), inspect = m_work.inspect, settings, alive = m_alive, generation, busy] {
        if (work)
            work();
        DownloaderStatus status = inspect(settings);
        if (!QCoreApplication::instance())
            return;
        // The application is the context, not this object, so the call can be queued even when the
        // object has gone.
        QMetaObject::invokeMethod(QCoreApplication::instance(), [alive, status = std::move(status), generation, busy] {
            // The lock ends before changed() is emitted: a slot that deleted the object would run
            // the destructor, which takes the same mutex.
            DownloaderHealth* owner = nullptr;
            {
                const std::lock_guard lock(alive->mutex);
                owner = alive->owner;
            }
            // Only the GUI thread clears the owner, and this runs there: it cannot go while we use it.
            if (!owner)
                return;
            // Counted down even for an overtaken result, or isBusy() would stay true for good.
            if (busy)
                --owner->m_busy;
            if (generation == owner->m_generation || !owner->m_status)
                owner->m_status = status;
            Q_EMIT owner->changed();
        });
    });
    if (busy) {
        thread.detach();
        return;
    }
    std::erase_if(m_lookUps, [](std::thread& lookUp) { return !lookUp.joinable(); });
    m_lookUps.push_back(std::move(thread));
}

} // namespace quillora
