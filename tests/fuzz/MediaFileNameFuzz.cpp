// SPDX-License-Identifier: GPL-3.0-or-later
// The file names made from media titles. The input is the title; the suffix is taken from the title's end when it
// holds a dot and is short enough, as a downloaded file's extension ("Title.en.srt"), else ".mp4".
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
    const qsizetype dot = title.indexOf(u'.');
    const bool suffixFromTitle = dot >= 0 && title.size() - dot <= 300 && !title.sliced(dot).contains(u'/')
        && !title.sliced(dot).contains(QChar(0));
    checkFitted(title, suffixFromTitle ? title.sliced(dot) : QStringLiteral(".mp4"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    check(fuzz::utf8Text(data, size));
    check(fuzz::utf16Units(data, size));
    return 0;
}
