// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/DownloaderNotice.h"

#include "controls/ThemedLabel.h"
#include "model/DownloaderHealth.h"
#include "theme/Theme.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSettings>

using namespace Qt::StringLiterals;

namespace quillora {

namespace {

// The notices the user dismissed, by their text: the same notice never comes back, a new one does.
const QString dismissedKey = u"DownloaderNotice/dismissed"_s;

// Returned straight from the constructor call because a QSettings cannot be copied. The names are
// given here, so the store does not depend on what the application object was set up with, and
// both the dismiss button and update() reach the same list.
QSettings preferences()
{
    return QSettings(u"Quillora"_s, u"Quillora"_s);
}

} // namespace

DownloaderNotice::DownloaderNotice(DownloaderHealth& health, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(u"downloaderNotice"_s);
    setAccessibleName(QCoreApplication::translate("DownloaderNotice", "yt-dlp notice"));
    m_text = new ThemedLabel;
    m_text->setObjectName(u"downloaderNoticeText"_s);
    m_text->setFont(Theme::font(12));
    m_text->setWordWrap(true);
    m_settings = new QPushButton(QCoreApplication::translate("DownloaderNotice", "Open Settings"));
    m_settings->setObjectName(u"downloaderNoticeSettings"_s);
    m_dismiss = new QPushButton(QCoreApplication::translate("DownloaderNotice", "Dismiss"));
    m_dismiss->setObjectName(u"downloaderNoticeDismiss"_s);
    // Without this, a button placed in a dialog could become its default and be pressed by Enter.
    for (QPushButton* button : { m_settings, m_dismiss }) {
        button->setFont(Theme::font(12));
        button->setAutoDefault(false);
    }
    // Passing `this` installs the layout, so addWidget() makes the bar the parent, and thereby the
    // owner, of the label and both buttons. Only the label has a stretch factor, so it takes the
    // spare width.
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(14, 10, 10, 10);
    layout->setSpacing(10);
    layout->addWidget(m_text, 1);
    layout->addWidget(m_settings, 0, Qt::AlignVCenter);
    layout->addWidget(m_dismiss, 0, Qt::AlignVCenter);

    connect(m_settings, &QPushButton::clicked, this, &DownloaderNotice::settingsRequested);
    connect(m_dismiss, &QPushButton::clicked, this, [this] {
        QSettings settings = preferences();
        QStringList dismissed = settings.value(dismissedKey).toStringList();
        dismissed.append(m_shown);
        settings.setValue(dismissedKey, dismissed);
        hide();
    });
    // Using `this` as context ends the connection with the bar. The call that follows covers the
    // status already known, for which no signal would arrive.
    connect(&health, &DownloaderHealth::changed, this, [this, &health] { update(health.status()); });
    update(health.status());
}

// The first matching case wins: a failed fetch, then a fetch still to come, then an old copy. With
// its own copy missing, a failed check and a system version 2024.01.01, the failure text naming
// that version is returned and age is not looked at. `today` is a parameter so that the result
// does not hang on the clock.
std::optional<QString> DownloaderNotice::textFor(const DownloaderStatus& status, const QDate& today)
{
    using Origin = DownloaderStatus::Origin;
    if (status.ownMissing && status.lastCheckFailed) {
        if (status.origin == Origin::missing)
            return QCoreApplication::translate("DownloaderNotice",
                "Quillora couldn't fetch its own yt-dlp, and this computer has none, so nothing can be downloaded "
                "yet. %1")
                .arg(status.lastCheckText);
        // One arg() call fills both places, so a percent sign and digit inside the version or path
        // is not taken for the second placeholder. The path stands in when the version is unknown.
        return QCoreApplication::translate("DownloaderNotice",
            "Quillora couldn't fetch its own yt-dlp, so downloads use the one on this system (%1) until it can. %2")
            .arg(status.ytDlpVersion.value_or(status.ytDlpPath), status.lastCheckText);
    }
    // With no copy at all and no failed check there is nothing to name here, so that case falls
    // through to the age test.
    if (status.ownMissing && status.origin != Origin::missing)
        return QCoreApplication::translate("DownloaderNotice",
            "Quillora is fetching its own yt-dlp. Until it is ready, downloads use the one on this system (%1).")
            .arg(status.ytDlpVersion.value_or(status.ytDlpPath));
    if (!status.isStale(today))
        return std::nullopt;
    if (status.origin == Origin::own)
        return QCoreApplication::translate("DownloaderNotice",
            "Quillora's own yt-dlp (%1) couldn't be kept current and may no longer work with today's sites. %2")
            .arg(*status.ytDlpVersion, status.lastCheckText);
    return QCoreApplication::translate("DownloaderNotice",
        "The yt-dlp in use (%1) is more than 90 days old and may no longer work with today's sites. Choose "
        "Quillora's own, kept current, in Settings › Downloader.")
        .arg(*status.ytDlpVersion);
}

// Hiding the bar leaves the label alone, so this still gives the last notice shown; it is empty
// until there has been one.
QString DownloaderNotice::text() const
{
    return m_text->text();
}

// Hides QWidget::update() inside this class, so asking for a repaint here needs the QWidget::
// prefix.
void DownloaderNotice::update(const std::optional<DownloaderStatus>& status)
{
    const std::optional<QString> text = status ? textFor(*status, QDate::currentDate()) : std::nullopt;
    // Dismissals are matched on the whole finished text, so another version number or check
    // message counts as a new notice.
    if (!text || preferences().value(dismissedKey).toStringList().contains(*text)) {
        hide();
        return;
    }
    // Kept for the dismiss button, which must store exactly the string that is compared above.
    m_shown = *text;
    m_text->setText(*text);
    show();
}

void DownloaderNotice::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // Half a pixel in on each side keeps the one-pixel outline inside the widget: for a width of
    // 400 its centre runs from 0.5 to 399.5 and the stroke covers 0 to 400.
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    QColor fill = Theme::accent().resolved(this);
    fill.setAlphaF(Theme::isDark(this) ? 0.22 : 0.12);
    painter.fillPath(shape, fill);
    QColor edge = Theme::accent().resolved(this);
    edge.setAlphaF(0.45);
    painter.setPen(QPen(edge, 1));
    painter.drawPath(shape);
}

} // namespace quillora
