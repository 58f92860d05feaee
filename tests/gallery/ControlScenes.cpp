// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the theme's controls and list building blocks in each of their states.
#include "GalleryPanel.h"
#include "GalleryScene.h"
#include "controls/Badge.h"
#include "controls/CapsuleProgress.h"
#include "controls/Card.h"
#include "controls/EmptyStatePanel.h"
#include "controls/GradientButton.h"
#include "controls/IconButton.h"
#include "controls/IconTile.h"
#include "controls/Keycap.h"
#include "controls/ThemedLabel.h"
#include "controls/ToggleSwitch.h"
#include "theme/SymbolIcon.h"

#include <QDir>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace quillora::gallery {

namespace {

// Builds the widgets that the gallery photographs for the theme's controls. A scene function
// creates a panel, fills it row by row with controls forced into a state, and returns it to the
// caller, who owns it. Badges and progress bars are drawn by static paint functions, so two small
// widgets here give them a surface and a fixed moment. The table at the end stores the builders
// during static initialisation; they run later, when a scene is rendered. Keyboard focus needs a
// window on screen, so a settle step sets it after the build. Literals go through s(), which reads
// them as UTF-8.
QString s(const char* text)
{
    return QString::fromUtf8(text);
}

// Reads the names from the compiled-in resource folder, so a new icon appears on the symbol sheet
// without a change here.
QStringList allSymbols()
{
    QStringList names = QDir(QStringLiteral(":/icons")).entryList({ QStringLiteral("*.svg") });
    // Cuts exactly the four characters of ".svg". The names contain dots themselves, so cutting at
    // the first dot would turn "arrow.down.svg" into "arrow" instead of "arrow.down".
    for (QString& name : names) {
        name.chop(4);
    }
    return names;
}

// Sets the states directly, because no mouse takes part in a picture. Hover and down are
// independent flags: the pressed specimens pass both, as a button under a pointer would have them.
GradientButton* gradientButton(const QString& title, const QString& symbol, bool hover, bool down, bool enabled)
{
    auto* button = new GradientButton(title, symbol);
    button->setHovering(hover);
    button->setDown(down);
    button->setEnabled(enabled);
    return button;
}

IconButton* iconButton(const QString& symbol, bool hover, bool down)
{
    auto* button = new IconButton(symbol, symbol);
    button->setHovering(hover);
    button->setDown(down);
    return button;
}

QWidget* buttonsScene()
{
    auto* panel = new GalleryPanel(s("Buttons and switches"));
    panel->addRow(s("Gradient button"),
        {
            { s("normal"), gradientButton(s("Download"), s("arrow.down"), false, false, true) },
            { s("hover"), gradientButton(s("Download"), s("arrow.down"), true, false, true) },
            { s("pressed"), gradientButton(s("Download"), s("arrow.down"), true, true, true) },
            { s("disabled"), gradientButton(s("Download"), s("arrow.down"), false, false, false) },
            { s("no symbol"), gradientButton(s("Download"), {}, false, false, true) },
        });
    QList<GalleryPanel::Specimen> normal;
    for (const char* symbol : { "gearshape", "folder", "play.fill", "stop.fill", "arrow.clockwise", "xmark" }) {
        normal.append({ s(symbol), iconButton(s(symbol), false, false) });
    }
    panel->addRow(s("Icon button"), normal);
    // These two are built ahead of the row because iconButton() has no parameter for a tint or for
    // the enabled state.
    auto* tinted = iconButton(s("stop.fill"), false, false);
    tinted->setTint(Theme::danger());
    auto* disabled = iconButton(s("folder"), false, false);
    disabled->setEnabled(false);
    panel->addRow(s("Icon button states"),
        {
            { s("normal"), iconButton(s("gearshape"), false, false) },
            { s("hover"), iconButton(s("gearshape"), true, false) },
            { s("pressed"), iconButton(s("gearshape"), true, true) },
            { s("danger tint"), tinted },
            { s("disabled"), disabled },
        });
    auto* on = new ToggleSwitch;
    on->setChecked(true);
    auto* offDisabled = new ToggleSwitch;
    offDisabled->setEnabled(false);
    auto* onDisabled = new ToggleSwitch;
    onDisabled->setChecked(true);
    onDisabled->setEnabled(false);
    auto* focused = new ToggleSwitch;
    // The name is how focusSwitch() finds this one among the switches of the panel; change both
    // together. Focus itself has to wait until the window is shown and active.
    focused->setObjectName(s("focused"));
    auto* pressed = new ToggleSwitch;
    pressed->setDown(true);
    panel->addRow(s("Toggle switch"),
        {
            { s("off"), new ToggleSwitch },
            { s("on"), on },
            { s("pressed"), pressed },
            { s("off, disabled"), offDisabled },
            { s("on, disabled"), onDisabled },
            { s("keyboard focus"), focused },
        });
    return panel;
}

// Runs as the scene's settle step, after the panel is on screen. The Tab reason marks the focus as
// coming from the keyboard, which is what the caption promises. Without a switch of that name it
// does nothing.
void focusSwitch(QWidget* root)
{
    if (auto* focused = root->findChild<ToggleSwitch*>(s("focused"))) {
        focused->setFocus(Qt::TabFocusReason);
    }
}

// The fixed size keeps the row's layout from stretching or shrinking an otherwise empty card.
Card* card(int width, int height)
{
    auto* view = new Card;
    view->setFixedSize(width, height);
    return view;
}

QWidget* cardsScene()
{
    auto* panel = new GalleryPanel(s("Cards and key caps"));
    auto* hoverable = card(150, 80);
    hoverable->setHoverFill(Theme::cardFillHover());
    auto* hovering = card(150, 80);
    // Same hover fill as the resting card before it, so the hovering flag is the one difference
    // between the two pictures.
    hovering->setHoverFill(Theme::cardFillHover());
    hovering->setHovering(true);
    auto* shadowed = card(220, 58);
    shadowed->setRadius(16);
    shadowed->setShowsShadow(true);
    auto* recessed = card(120, 30);
    recessed->setRadius(9);
    recessed->setFill(Theme::recessed());
    panel->addRow(s("Card"),
        {
            { s("plain"), card(150, 80) },
            { s("hoverable, resting"), hoverable },
            { s("hovering"), hovering },
            { s("radius 16, shadow"), shadowed },
            { s("recessed, radius 9"), recessed },
        });
    QList<GalleryPanel::Specimen> caps;
    for (const char* key : { "↩", "V", "Ctrl", "Shift", "Return", "Esc" }) {
        caps.append({ s(key), new Keycap(s(key)) });
    }
    panel->addRow(s("Key cap"), caps);
    return panel;
}

// A badge as the cards paint it, at a chosen moment of its pulse.
class BadgeSpecimen final : public QWidget {
public:
    // A negative pulseTime, the default, means a badge that doesn't pulse; otherwise it is the
    // time in the pulse to show.
    BadgeSpecimen(QString text, ThemeColor color, qint64 pulseTime = -1)
        : m_text(std::move(text))
        , m_color(std::move(color))
        , m_pulseTime(pulseTime)
    {
        // Measures m_text, not text, which has already been moved from. The widget is exactly as
        // large as the badge, since paintEvent() fills its whole rectangle.
        setFixedSize(int(Badge::width(m_text)), int(Badge::height));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // The colour is resolved at paint time against this widget, so the same specimen code
        // serves the light and the dark palette. A steady badge gets full opacity without asking
        // for a pulse value.
        Badge::paint(painter, QRectF(rect()), m_text, m_color.resolved(this),
            m_pulseTime < 0 ? 1.0 : Badge::dotOpacityAt(m_pulseTime));
    }

private:
    QString m_text;
    ThemeColor m_color;
    qint64 m_pulseTime;
};

// A progress bar as the cards paint it; without a fraction, at a moment of its sweep.
class CapsuleSpecimen final : public QWidget {
public:
    // An empty fraction selects the indeterminate sweep, which is different from 0.0, a known
    // progress of nothing. sweepAt runs from 0 to 1 along the path of the band's centre.
    CapsuleSpecimen(std::optional<qreal> fraction, int width, qreal sweepAt = 0.5)
        : m_fraction(fraction)
        , m_sweepAt(sweepAt)
    {
        setFixedSize(width, int(CapsuleProgress::height));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // The moment at which the eased sweep has the band's centre where it is asked for.
        const QRectF track(rect());
        qint64 time = 0;
        // The path starts 14% of the width before the track and ends 14% after it, 1.28 widths in
        // all. At width 200, sweepAt 0.15 gives -28 + 38.4 = 10.4, 0.5 gives 100 and 0.85 gives
        // 189.6.
        const qreal target = -0.14 * width() + m_sweepAt * 1.28 * width();
        // Searches for the time instead of inverting the easing curve: it steps by one millisecond
        // to the first moment at which the centre has reached the target. This relies on the
        // centre moving from left to right. The duration bounds the loop, so it ends even if the
        // target is not reached.
        while (time < CapsuleProgress::sweepDurationMs && CapsuleProgress::sweepCentreAt(track, time) < target)
            ++time;
        QPainter painter(this);
        CapsuleProgress::paint(painter, track, m_fraction, time, this);
    }

private:
    std::optional<qreal> m_fraction;
    qreal m_sweepAt;
};

// Pulsing here means frozen at time 0 of the pulse, which the scene captions as the bright dot; no
// timer runs.
QWidget* badge(const char* text, const ThemeColor& color, bool pulsing)
{
    return new BadgeSpecimen(s(text), color, pulsing ? 0 : -1);
}

QWidget* badgesScene()
{
    auto* panel = new GalleryPanel(s("Badges and progress"));
    panel->addRow(s("Badge"),
        {
            { s("success"), badge("Completed", Theme::success(), false) },
            { s("danger"), badge("Failed", Theme::danger(), false) },
            { s("warning"), badge("Interrupted", Theme::warning(), false) },
            { s("info"), badge("Merging", Theme::info(), false) },
            { s("neutral"), badge("Queued", Theme::neutral(), false) },
            { s("accent"), badge("Live", Theme::accent(), false) },
        });
    // Built directly, because badge() can show a pulse at time 0 but not half a period in.
    auto* dim = new BadgeSpecimen(s("Downloading"), Theme::success(), Badge::pulseHalfPeriodMs);
    panel->addRow(s("Pulsing badge"),
        {
            { s("dot bright"), badge("Downloading", Theme::success(), true) },
            { s("dot at its faintest"), dim },
        });
    QList<GalleryPanel::Specimen> bars;
    // The list type is spelled out because nested braces alone give the loop no type to deduce.
    // All four values are known fractions; the sweeps follow in a row of their own.
    for (const auto& [caption, fraction] : std::initializer_list<std::pair<const char*, std::optional<qreal>>> {
             { "0", 0.0 }, { "0.25", 0.25 }, { "0.5", 0.5 }, { "1", 1.0 } }) {
        bars.append({ s(caption), new CapsuleSpecimen(fraction, 140) });
    }
    panel->addRow(s("Capsule progress"), bars);
    QList<GalleryPanel::Specimen> sweeps;
    for (const auto& [caption, at] :
        std::initializer_list<std::pair<const char*, qreal>> {
            { "indeterminate, entering", 0.15 }, { "indeterminate, middle", 0.5 }, { "indeterminate, leaving", 0.85 } })
        sweeps.append({ s(caption), new CapsuleSpecimen(std::nullopt, 200, at) });
    panel->addRow(s("Capsule progress"), sweeps);
    return panel;
}

IconTile* tile(int size, const char* symbol, const ThemeColor& color, bool filled)
{
    auto* view = new IconTile(size);
    view->configure(s(symbol), color, filled);
    return view;
}

QWidget* tilesScene()
{
    auto* panel = new GalleryPanel(s("Icon tiles"));
    panel->addRow(s("Tinted, 38"),
        {
            { s("success"), tile(38, "checkmark", Theme::success(), false) },
            { s("danger"), tile(38, "exclamationmark", Theme::danger(), false) },
            { s("warning"), tile(38, "pause.fill", Theme::warning(), false) },
            { s("info"), tile(38, "sparkles", Theme::info(), false) },
            { s("neutral"), tile(38, "clock", Theme::neutral(), false) },
            { s("accent"), tile(38, "music.note", Theme::accent(), false) },
        });
    panel->addRow(s("Filled"),
        {
            { s("38, accent"), tile(38, "play.rectangle.fill", Theme::accent(), true) },
            { s("42, accent"), tile(42, "arrow.down", Theme::accent(), true) },
            { s("42, danger colour"), tile(42, "exclamationmark.triangle.fill", Theme::danger(), true) },
            { s("72, accent"), tile(72, "arrow.down", Theme::accent(), true) },
        });
    return panel;
}

// Every symbol at the sizes the controls draw it, in the label colour and the accent.
class SymbolSheet final : public QWidget {
public:
    // The names are loaded first, since the height depends on their number. Adding columns - 1
    // rounds the rows up: 9 names give (9 + 3) / 4 = 3 rows, so 3 * 70 + 40 = 250 pixels. The 40
    // is a margin of 20 on both sides, matching the origin in paintEvent().
    SymbolSheet()
    {
        m_names = allSymbols();
        setFixedSize(columns * cellWidth + 40, int((m_names.size() + columns - 1) / columns) * cellHeight + 40);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Window));
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setFont(Theme::font(10));
        for (int i = 0; i < m_names.size(); ++i) {
            // Fills row by row: with 4 columns, index 5 lands in column 1 of row 1, at (220, 90).
            const QPointF origin(20 + (i % columns) * cellWidth, 20 + (i / columns) * cellHeight);
            qreal x = origin.x();
            // The four sizes stand on a common bottom edge 32 below the origin, so the 13 pixel
            // one starts 19 down. With gaps of 8 they advance x by 112, which is where the accent
            // copy begins; it ends at 144, inside the 200 wide cell.
            for (const int side : { 13, 15, 20, 32 }) {
                SymbolIcon::paint(
                    painter, QRectF(x, origin.y() + 32 - side, side, side), m_names[i], Theme::label().resolved(this));
                x += side + 8;
            }
            SymbolIcon::paint(painter, QRectF(x, origin.y(), 32, 32), m_names[i], Theme::accent().resolved(this));
            painter.setPen(Theme::secondaryLabel().resolved(this));
            // The name starts 6 below the symbols and ends 54 down in the 70 high cell. The 10
            // taken off the width keep it apart from the next column.
            painter.drawText(QRectF(origin.x(), origin.y() + 38, cellWidth - 10, 16), Qt::AlignLeft, m_names[i]);
        }
    }

private:
    static constexpr int columns = 4;
    static constexpr int cellWidth = 200;
    static constexpr int cellHeight = 70;
    QStringList m_names;
};

// Shows the panel with or without its key hints. A hint pairs a list of keys with what they do, so
// Ctrl and V belong to one hint. The zero margins let the panel cover the whole backdrop.
QWidget* emptyStateScene(bool hints)
{
    auto* backdrop = new BrandBackdrop;
    backdrop->resize(640, 420);
    auto* layout = new QVBoxLayout(backdrop);
    layout->setContentsMargins(0, 0, 0, 0);
    if (hints) {
        layout->addWidget(new EmptyStatePanel(s("arrow.down"), s("Nothing in the queue"),
            s("Paste a video or stream link above and press Download. Several links at once work too."),
            { { { s("Ctrl"), s("V") }, s("Paste a link") }, { { s("↩") }, s("Download") } }));
    } else {
        layout->addWidget(new EmptyStatePanel(s("clock"), s("No downloads yet"),
            s("Finished downloads appear here. History stays on this computer and can be cleared in Settings."), {}));
    }
    return backdrop;
}

QWidget* backdropScene()
{
    auto* backdrop = new BrandBackdrop;
    backdrop->resize(860, 620);
    return backdrop;
}

// Initialising this constant performs the registration before main() starts. Just the functions
// are stored: creating a widget here would fail, as there is no QApplication yet. An empty third
// entry means that no settle step is needed.
const bool registered = registerScenes({
    { QStringLiteral("buttons"), buttonsScene, focusSwitch },
    { QStringLiteral("cards"), cardsScene, {} },
    { QStringLiteral("badges-progress"), badgesScene, {} },
    { QStringLiteral("tiles"), tilesScene, {} },
    { QStringLiteral("symbols"), [] { return static_cast<QWidget*>(new SymbolSheet); }, {} },
    { QStringLiteral("empty-state"), [] { return emptyStateScene(true); }, {} },
    { QStringLiteral("empty-state-no-hints"), [] { return emptyStateScene(false); }, {} },
    { QStringLiteral("backdrop"), backdropScene, {} },
});

} // namespace

} // namespace quillora::gallery
