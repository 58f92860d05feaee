// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Expected.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonArray>
#include <QString>
#include <QUrl>

#include <optional>

class QIODevice;

namespace quillora {

// What the tool updaters share about a release service: one blocking GET at a time, the latest-release description
// (a JSON object with "tag_name" and "assets", each asset a "name" and a "browser_download_url") and the rules an asset
// link must keep. Failures are complete sentences; texts that name the tool stay with the updater that knows it.
namespace ReleaseService {

struct Response {
    int status = 0;
    QByteArray body; // empty when the body went to a sink
};

using FetchResult = Expected<Response, QString>;

// One GET request, waited for on the calling thread, which must not be the GUI thread: a private event loop runs just
// until the reply has finished. Redirects are followed (release assets are served from another host; the checksum
// vouches for the content) but never onto a link that is not fetchable. With `sink` the body is streamed into it
// instead of being held in memory. Any HTTP status is a response; only a failed transfer is an error.
[[nodiscard]] FetchResult fetch(const QUrl& url, QIODevice* sink = nullptr);

// Whether a link may be fetched at all: https, or plain http to a loopback address (a test's or a mirror's server on
// this machine), where nothing can listen in.
[[nodiscard]] bool isFetchable(const QUrl& url);

// The refusal of a link that is not fetchable, as a sentence.
[[nodiscard]] QString insecureLinkText(const QUrl& url);

// Whether `host` is `domain` or one of its sub-domains ("objects.github.com" is in "github.com", "evilgithub.com" is
// not).
[[nodiscard]] bool isInDomain(const QString& host, const QString& domain);

// The link of the first asset named exactly `name`; absent when there is none or its link is not a valid URL.
[[nodiscard]] std::optional<QUrl> assetLink(const QJsonArray& assets, const QString& name);

// Whether the check whose marker file is `marker` ran less than `intervalSeconds` before `now`. A marker from the
// future cannot be trusted (it was stamped while the clock was wrong and would hold checks off until that date), so
// it counts as no marker.
[[nodiscard]] bool checkedWithin(const QString& marker, const QDateTime& now, qint64 intervalSeconds);

// An address given in the environment variable `name`, for mirrors and tests; absent when unset or empty.
[[nodiscard]] std::optional<QUrl> addressFromEnvironment(const char* name);

} // namespace ReleaseService

} // namespace quillora
