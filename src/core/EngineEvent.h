// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DownloadProgress.h"
#include "ExtractedInfo.h"

#include <QString>
#include <QStringList>
#include <variant>

namespace quillora {

// One thing a download run reports: new progress figures, a free-text status line, what the link is (a media item,
// or an entry of a list, and the list itself once listed), or its end, either finished with the files it produced
// or failed with a text that says why. A run reports at most one end.
struct EngineEvent {
    enum class Kind { progress, status, finished, failed, item, listed };

    struct Progress {
        DownloadProgress progress;
        bool operator==(const Progress&) const = default;
    };
    struct Status {
        QString text; // one non-empty line of the downloader's output, trimmed
        bool operator==(const Status&) const = default;
    };
    struct Finished {
        QStringList files; // absolute paths, in the order reported, each once; may be empty
        bool operator==(const Finished&) const = default;
    };
    struct Failed {
        QString message;
        // The downloader's warnings during the run, which the message leaves out (see DownloadEngine).
        QStringList warnings {};
        bool operator==(const Failed&) const = default;
    };

    struct Item {
        ExtractedItem item;
        bool operator==(const Item&) const = default;
    };
    struct Listed {
        ExtractedList list;
        bool operator==(const Listed&) const = default;
    };

    // The alternatives are in the order of Kind.
    std::variant<Progress, Status, Finished, Failed, Item, Listed> value;

    [[nodiscard]] static EngineEvent progress(DownloadProgress progress)
    {
        return { Progress { std::move(progress) } };
    }
    [[nodiscard]] static EngineEvent status(QString text) { return { Status { std::move(text) } }; }
    [[nodiscard]] static EngineEvent finished(QStringList files) { return { Finished { std::move(files) } }; }
    [[nodiscard]] static EngineEvent failed(QString message, QStringList warnings = {})
    {
        return { Failed { std::move(message), std::move(warnings) } };
    }
    [[nodiscard]] static EngineEvent item(ExtractedItem item) { return { Item { std::move(item) } }; }
    [[nodiscard]] static EngineEvent listed(ExtractedList list) { return { Listed { std::move(list) } }; }

    [[nodiscard]] Kind kind() const { return static_cast<Kind>(value.index()); }
    // True for `finished` and `failed`, after which a run reports nothing more.
    [[nodiscard]] bool isEnd() const { return kind() == Kind::finished || kind() == Kind::failed; }

    bool operator==(const EngineEvent&) const = default;
};

} // namespace quillora
