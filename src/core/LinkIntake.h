// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace quillora {

// The links in a piece of text, however it came: typed or pasted into the link field, dropped on the window, given on
// the command line or handed over by a second launch. Every way in splits and checks the same.
struct LinkIntake {
    struct Refusal {
        QString text; // as written
        QString reason; // a complete sentence that says why
        bool operator==(const Refusal&) const = default;
    };

    QStringList links; // usable links in their order, completed (LinkNormalizer::completed) but not rewritten
    std::vector<Refusal> refused;

    // Splits `text` at white space (line breaks of any kind included), commas and NUL characters and checks each
    // piece.
    [[nodiscard]] static LinkIntake read(const QString& text);
    // Checks pieces that are already split.
    [[nodiscard]] static LinkIntake check(const QStringList& pieces);

    // The usable links written out in full (with their http or https scheme) in free text such as a copied message,
    // in their order, each once. The words around them, and host names that only look like links, are passed over.
    [[nodiscard]] static QStringList linksIn(const QString& prose);

    // The pieces of `text` that may be links, unchecked.
    [[nodiscard]] static QStringList split(const QString& text);
    // Why `link` cannot be downloaded, or nothing when it can: it must be, once normalised, an http or https link
    // that names a host.
    [[nodiscard]] static std::optional<QString> problemWith(const QString& link);
};

} // namespace quillora
