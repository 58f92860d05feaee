// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AppSettings.h"
#include "Expected.h"
#include "FileSystem.h"
#include "JSONStore.h"

#include <QString>
#include <mutex>
#include <optional>

namespace quillora {

// The user's settings in settings.json. Loading never fails: a missing or undecodable file gives the
// default settings (which are not written until the first save). A cookie browser the file names that Quillora
// doesn't know, or whose cookies can't be read on this system, reads as no browser, the rest of the file as it is,
// and notice() says so.
class SettingsStore final {
public:
    static constexpr const char16_t* fileName = u"settings.json";

    // A store bound to settings.json in `folder` (tests pass a folder of their own).
    explicit SettingsStore(const QString& folder, FileSystem& files = FileSystem::real());
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    [[nodiscard]] AppSettings load();
    // A sentence for the user when the first load read part of the file differently from what it says (a cookie
    // browser that reads as none); nothing otherwise.
    [[nodiscard]] std::optional<QString> notice();
    // Errors are sentences naming the file; after one, load still returns the previous settings.
    [[nodiscard]] Expected<void, QString> save(const AppSettings& settings);

    [[nodiscard]] const QString& path() const { return m_store.path(); }

private:
    [[nodiscard]] AppSettings loadFile();

    JSONStore<AppSettings> m_store;
    FileSystem& m_files;
    std::mutex m_lock; // taken before the inner store's lock, never after it
    std::optional<AppSettings> m_cached;
    std::optional<QString> m_notice;
};

} // namespace quillora
