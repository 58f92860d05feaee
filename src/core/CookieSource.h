// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CookieBrowser.h"

#include <QString>
#include <optional>

namespace quillora {

// Where the downloader takes a run's cookies from: a browser (one profile folder of it, or wherever the downloader
// looks for that browser by itself), or a cookies file in the Netscape format (cookies.txt) that the user exported.
// Exactly one of the two. Of a file only its path is held: its content is a secret that Quillora never keeps.
class CookieSource final {
public:
    // Not explicit: a browser alone is a cookie source, the one every earlier version knew.
    CookieSource(CookieBrowser browser, std::optional<QString> profileFolder = std::nullopt);
    [[nodiscard]] static CookieSource file(QString path);

    [[nodiscard]] const std::optional<CookieBrowser>& browser() const { return m_browser; }
    [[nodiscard]] const std::optional<QString>& profileFolder() const { return m_profileFolder; }
    [[nodiscard]] const std::optional<QString>& filePath() const { return m_filePath; }

    // The file's name without its folder ("cookies.txt"), as messages name the file; empty for a browser.
    [[nodiscard]] QString fileName() const;

    bool operator==(const CookieSource&) const = default;

private:
    CookieSource() = default;

    std::optional<CookieBrowser> m_browser;
    std::optional<QString> m_profileFolder;
    std::optional<QString> m_filePath;
};

} // namespace quillora
