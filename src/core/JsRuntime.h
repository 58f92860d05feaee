// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace quillora {

// A JavaScript runtime yt-dlp can use to answer the challenges some sites (above all the biggest video site) put in
// their players; without one, formats go missing or downloads fail.
struct JsRuntime {
    enum class Kind { deno, node, bun, quickjs };

    Kind kind = Kind::deno;
    QString path;
    QString version;
    bool own = false; // Quillora's own deno, fetched into the support folder

    // The name yt-dlp's "--js-runtimes" takes ("deno", "node", "bun", "quickjs").
    [[nodiscard]] QString ytdlpName() const;
    // The name people know it by ("Deno", "Node.js", "Bun", "QuickJS").
    [[nodiscard]] QString displayName() const;

    friend bool operator==(const JsRuntime&, const JsRuntime&) = default;
};

namespace JsRuntimes {

// The first yt-dlp that takes "--js-runtimes".
inline constexpr QStringView firstSupportingVersion = u"2025.11.12";

// The best runtime installed in `directories` (by default the trusted directories, then the application's PATH):
// deno, then Node.js, Bun and QuickJS, each only in a version recent yt-dlp accepts (deno 2.3, Node.js 22, Bun 1.2.11,
// QuickJS 2023-12-09 or any QuickJS-ng). Runs each candidate once to learn its version (remembered afterwards).
[[nodiscard]] std::optional<JsRuntime> findInstalled(const std::optional<QStringList>& directories = std::nullopt);

// Quillora's own deno in `managedDirectory`, when it is there and runs.
[[nodiscard]] std::optional<JsRuntime> findOwn(const QString& managedDirectory);

// Whether `version` is recent enough for the runtime of `kind` (a version as the runtime prints it: "2.5.6",
// "v22.1.0", "2024-01-13").
[[nodiscard]] bool isSupported(JsRuntime::Kind kind, const QString& version);

// What a download run adds to yt-dlp's command line for `runtime`: "--js-runtimes NAME:PATH" for a yt-dlp of
// `ytDlpVersion` that knows the option; nothing for an older or unknown one, whose command line stays as it was.
[[nodiscard]] QStringList arguments(
    const std::optional<JsRuntime>& runtime, const std::optional<QString>& ytDlpVersion);

} // namespace JsRuntimes

} // namespace quillora
