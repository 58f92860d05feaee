// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/FormatMenu.h"

#include <QComboBox>
#include <QCoreApplication>

namespace quillora::FormatMenu {

namespace {

// Every item of the menu downloads with the same extras: subtitles off, metadata and thumbnail embedded.
FormatSelection menuSelection(FormatSelection::Mode mode, std::optional<int> height, std::optional<AudioFormat> audio)
{
    // Fields not set below keep what bestVideo() gives them.
    FormatSelection selection = FormatSelection::bestVideo();
    selection.mode = mode;
    selection.maxVideoHeight = height;
    selection.audioFormat = audio;
    selection.subtitleCodes = {};
    selection.convertSubtitlesToSrt = true;
    selection.embedMetadata = true;
    selection.embedThumbnail = true;
    selection.writeDescription = false;
    return selection;
}

// The other fields are the same in every menu item, so these three are enough to tell the items
// apart.
bool sameChoice(const FormatSelection& a, const FormatSelection& b)
{
    return a.mode == b.mode && a.maxVideoHeight == b.maxVideoHeight && a.audioFormat == b.audioFormat;
}

} // namespace

QString audioLabel(AudioFormat format)
{
    // There is no default case, so a compiler that checks enum switches can point out a format
    // added without a label.
    switch (format) {
    case AudioFormat::mp3:
        return QStringLiteral("MP3");
    case AudioFormat::m4a:
        return QStringLiteral("M4A");
    case AudioFormat::flac:
        return QStringLiteral("FLAC");
    case AudioFormat::opus:
        return QStringLiteral("Opus");
    case AudioFormat::wav:
        return QStringLiteral("WAV");
    case AudioFormat::aiff:
        return QStringLiteral("AIFF");
    case AudioFormat::original:
        // The one label that is a word and not a format's name, hence the one that is translated.
        return QCoreApplication::translate("FormatMenu", "Original");
    }
    return {};
}

QList<Item> items()
{
    QList<Item> result;
    // An empty height means no cap.
    result.append({ QCoreApplication::translate("FormatMenu", "Best video"),
        menuSelection(FormatSelection::Mode::video, {}, {}) });
    // A cap of 720 would read "720p".
    for (int height : videoHeights)
        result.append({ QString::number(height) + u'p', menuSelection(FormatSelection::Mode::video, height, {}) });
    // Goes through the enum itself, so a new audio format appears in the menu as soon as
    // allCases() lists it.
    for (AudioFormat format : allCases<AudioFormat>())
        result.append({ QCoreApplication::translate("FormatMenu", "Audio: %1").arg(audioLabel(format)),
            menuSelection(FormatSelection::Mode::audio, {}, format) });
    return result;
}

void populate(QComboBox* popup)
{
    // Clearing loses the current choice. A caller that wants to keep it has to read selection()
    // first and call select() afterwards.
    popup->clear();
    for (const Item& item : items())
        popup->addItem(item.title, QVariant::fromValue(item.selection));
}

bool select(const FormatSelection& selection, QComboBox* popup)
{
    for (int i = 0; i < popup->count(); ++i) {
        const QVariant data = popup->itemData(i);
        // Items without a FormatSelection, such as a separator, are passed over; the first match
        // wins.
        if (data.canConvert<FormatSelection>() && sameChoice(data.value<FormatSelection>(), selection)) {
            popup->setCurrentIndex(i);
            return true;
        }
    }
    return false;
}

FormatSelection selection(const QComboBox* popup)
{
    // What comes back is the item's own selection. After select() with a selection that has
    // subtitle codes, this returns the same mode, height and audio format but no codes, so a
    // caller must keep those itself.
    const QVariant data = popup->currentData();
    if (popup->currentIndex() < 0 || !data.canConvert<FormatSelection>())
        return FormatSelection::bestVideo();
    return data.value<FormatSelection>();
}

} // namespace quillora::FormatMenu
