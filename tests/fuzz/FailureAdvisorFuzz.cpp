// SPDX-License-Identifier: GPL-3.0-or-later
// The advice for any failure text a download run can end with. The first byte picks where the run read cookies from
// (a browser, one of its profiles, a cookies file, or nowhere); the rest is the failure text.
#include "FuzzCheck.h"

#include "FailureAdvisor.h"

using namespace quillora;
using fuzz::require;

namespace {

// The text with the case of its ASCII letters swapped; every other character kept.
QString asciiCaseSwapped(QString text)
{
    for (QChar& c : text) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
        else if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 32);
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const auto browsers = allCases<CookieBrowser>();
    const std::size_t count = browsers.size();
    std::optional<CookieSource> cookies;
    if (data[0] < count)
        cookies = CookieSource(browsers[data[0]]);
    else if (data[0] < 2 * count)
        cookies = CookieSource(browsers[data[0] - count], QStringLiteral("/home/me/snap/firefox/common/p"));
    else if (data[0] == 2 * count)
        cookies = CookieSource::file(QStringLiteral("/home/me/cookies.txt"));
    const QString text = fuzz::utf8Text(data + 1, size - 1);

    const FailureAdvisor::Diagnosis diagnosis = FailureAdvisor::diagnose(text, cookies);
    require(!diagnosis.message.isEmpty(), "every failure gets a sentence", text);
    require(cookies || diagnosis.kind != FailureAdvisor::Kind::cookiesUnreadable,
        "a run that read no cookies never failed at reading them", text);
    if (diagnosis.kind == FailureAdvisor::Kind::other)
        require(diagnosis.message == FailureAdvisor::cleaned(text), "an unknown failure shows its own summary", text);
    else
        require(diagnosis.message == FailureAdvisor::message(diagnosis.kind, cookies),
            "a known failure shows the sentence of its kind", text);
    require(FailureAdvisor::diagnose(asciiCaseSwapped(text), cookies).kind == diagnosis.kind,
        "the letter case of the failure text does not matter", text);

    // The summary: one line of the text (or the generic sentence), without the downloader's prefixes and causes.
    const QString summary = FailureAdvisor::cleaned(text);
    const QString generic = FailureAdvisor::cleaned(QString());
    require(!summary.isEmpty() && !summary.contains(u'\n'), "a summary is one line", text);
    require(summary == generic || text.contains(summary), "a summary is part of the text", text + u"\n -> " + summary);
    require(!summary.contains(u" (caused by"), "a summary leaves out the cause", text + u"\n -> " + summary);
    return 0;
}
