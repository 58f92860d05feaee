// SPDX-License-Identifier: GPL-3.0-or-later
// What the updater reads from the release service: release versions and the published checksum list. The input holds
// five fields cut at NUL bytes: three versions, an asset name and the text of a checksum list.
#include "FuzzCheck.h"

#include "YtDlpUpdater.h"

using namespace quillora;
using fuzz::require;

namespace {

bool newer(const QString& candidate, const QString& installed)
{
    return YtDlpUpdater::isVersion(candidate, installed);
}

// The comparison orders versions strictly, so that an update never goes round in circles.
void checkVersions(const QString& a, const QString& b, const QString& c)
{
    const QString all = a + u" | " + b + u" | " + c;
    require(!newer(a, a), "no version is newer than itself", all);
    require(!(newer(a, b) && newer(b, a)), "of two versions at most one is the newer", all);
    require(!(newer(a, b) && newer(b, c)) || newer(a, c), "newer than a newer version is newer still", all);
    const bool sameAB = !newer(a, b) && !newer(b, a);
    const bool sameBC = !newer(b, c) && !newer(c, b);
    require(
        !(sameAB && sameBC) || (!newer(a, c) && !newer(c, a)), "versions that compare the same are one version", all);
    // A trailing ".0" names the same release.
    require(
        newer(a + u".0", b) == newer(a, b) && newer(a, b + u".0") == newer(a, b), "a trailing .0 changes nothing", all);
}

bool isLineBreak(QChar c)
{
    return c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r' || c == QChar(0x85) || c == QChar(0x2028)
        || c == QChar(0x2029);
}

void checkChecksums(const QString& name, const QString& sums)
{
    const std::optional<QString> digest = YtDlpUpdater::expectedHash(name, sums);
    if (digest) {
        require(!digest->isEmpty() && *digest == digest->toLower(), "a digest is lower case", sums);
        require(!digest->contains(u' ') && std::none_of(digest->begin(), digest->end(), isLineBreak),
            "a digest is one word", sums);
    }
    if (name.isEmpty() || name.contains(u' ') || std::any_of(name.begin(), name.end(), isLineBreak))
        return;
    // A well-formed line for the asset after anything else: found, unless an earlier line already gave a digest.
    const QString published = QStringLiteral("9F2A4C1D2B3E4F5A6B7C8D9E0F1A2B3C4D5E6F7A8B9C0D1E2F3A4B5C6D7E8F90");
    for (const QString& line : { QString(published + u"  " + name), QString(published + u" *" + name) }) {
        const std::optional<QString> found = YtDlpUpdater::expectedHash(name, sums + u'\n' + line + u'\n');
        require(found == (digest ? *digest : published.toLower()), "the asset's line gives its digest",
            sums + u"\n" + line);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<QString> field = fuzz::fields(data, size, 5);
    checkVersions(field[0], field[1], field[2]);
    checkChecksums(field[3], field[4]);
    return 0;
}
