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
// default settings (which are not written until the first save).
class SettingsStore final {
public:
    static constexpr const char16_t* fileName = u"settings.json";

    // A store bound to settings.json in `folder` (tests pass a folder of their own).
    explicit SettingsStore(const QString& folder, FileSystem& files = FileSystem::real());
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    [[nodiscard]] AppSettings load();
    // Errors are sentences naming the file; after one, load still returns the previous settings.
    [[nodiscard]] Expected<void, QString> save(const AppSettings& settings);

    [[nodiscard]] const QString& path() const { return m_store.path(); }

private:
    JSONStore<AppSettings> m_store;
    std::mutex m_lock; // taken before the inner store's lock, never after it
    std::optional<AppSettings> m_cached;
};

} // namespace quillora
