// SPDX-License-Identifier: GPL-3.0-or-later
// The file names made from media titles. The input is the title; the suffix is the title's end from its first dot
// when that could be the end of a downloaded file's name ("Title.en.srt"), else ".mp4".
#include "FuzzCheck.h"

#include "MediaFileName.h"

using namespace quillora;
using fuzz::require;

namespace {

qsizetype utf8Size(const QString& text)
{
    return text.toUtf8().size();
}

bool isForbidden(QChar c)
{
    return c == u'/' || c == QChar(0) || c.category() == QChar::Other_Control;
}

void checkStem(const QString& title)
{
    const QString stem = MediaFileName::stemFor(title);
    require(
        std::none_of(stem.begin(), stem.end(), isForbidden), "a stem holds no slash and no control character", title);
    require(!stem.startsWith(u'.') && !stem.startsWith(u' ') && !stem.endsWith(u' ') && !stem.contains(u"  "),
        "a stem has no leading dot and no stray spaces", title);
    require(MediaFileName::stemFor(stem) == stem, "a stem is its own stem", title);
    const bool hasContent = std::any_of(title.begin(), title.end(),
        [](QChar c) { return c != u'.' && !c.isSpace() && c.category() != QChar::Other_Control; });
    require(stem.isEmpty() != hasContent, "a stem is empty only when the title holds nothing to name a file by", title);
}

// The names placed files get: the stem (or the fallback when the title leaves nothing) with the suffix, fitted.
void checkFitted(const QString& title, const QString& suffix)
{
    QString stem = MediaFileName::stemFor(title);
    if (stem.isEmpty())
        stem = QStringLiteral("download");
    const QString name = MediaFileName::fitted(stem, suffix);
    const QString all = title + u" + " + suffix + u"\n -> " + name;
    require(!name.isEmpty(), "a file name is never empty", all);
    require(utf8Size(name) <= MediaFileName::maximumNameBytes, "a file name fits the file system", all);
    require(std::none_of(name.begin(), name.end(), [](QChar c) { return c == u'/' || c == QChar(0); }),
        "a file name holds no slash and no NUL", all);
    require(name.isValidUtf16() || !QString(stem + suffix).isValidUtf16(), "shortening never cuts a character in half",
        all);
    if (utf8Size(suffix) < MediaFileName::maximumNameBytes)
        require(!name.startsWith(u'.'), "a file name never starts with a dot (a hidden file)", all);
    if (utf8Size(suffix) <= MediaFileName::maximumNameBytes) {
        require(name.endsWith(suffix), "a file name keeps its suffix", all);
        require(stem.startsWith(name.chopped(suffix.size())), "a file name starts with its stem, maybe shortened", all);
    }
    if (utf8Size(stem) + utf8Size(suffix) <= MediaFileName::maximumNameBytes)
        require(name == stem + suffix, "a name that fits is not shortened", all);
}

void check(const QString& title)
{
    checkStem(title);
    // A suffix comes from the name of a file the download wrote ("media.en.srt"), which the file system took: it has
    // no slash or NUL, and it fits maximumNameBytes together with "media".
    const qsizetype dot = title.indexOf(u'.');
    const QString suffix = dot >= 0 ? title.sliced(dot) : QString();
    const bool suffixFromTitle = dot >= 0 && !suffix.contains(u'/') && !suffix.contains(QChar(0))
        && utf8Size(u"media" + suffix) <= MediaFileName::maximumNameBytes;
    checkFitted(title, suffixFromTitle ? suffix : QStringLiteral(".mp4"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    check(fuzz::utf8Text(data, size));
    check(fuzz::utf16Units(data, size));
    return 0;
}
