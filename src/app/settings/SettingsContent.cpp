// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsContent.h"

#include "CookiesFile.h"
#include "controls/IconButton.h"
#include "controls/ThemedLabel.h"
#include "controls/ToggleSwitch.h"
#include "controls/VerticalListDocument.h"
#include "model/AppModel.h"
#include "model/DownloaderHealth.h"
#include "model/FormatMenu.h"
#include "settings/SettingsGroup.h"
#include "settings/SettingsRow.h"
#include "theme/Theme.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSet>
#include <QStandardPaths>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace quillora {

namespace {

constexpr QMargins stackInsets { 28, 22, 28, 28 }; // left, top, right, bottom
constexpr int headerInset = 12; // headers start this much further in than the cards
constexpr int afterHeader = 8;
constexpr int afterCard = 26;
constexpr int controlSpacing = 8;
constexpr int concurrencyLimit = 8;

// A leading "~" stands for the home folder in the stored settings too (a hand-edited file may use it).
QString expandingHome(const QString& path)
{
    if (path == u"~") {
        return QDir::homePath();
    }
    if (path.startsWith(u"~/")) {
        return QDir::homePath() + path.mid(1);
    }
    return path;
}

QString appearanceTitle(Appearance appearance)
{
    switch (appearance) {
    case Appearance::system:
        return QCoreApplication::translate("SettingsContent", "System");
    case Appearance::light:
        return QCoreApplication::translate("SettingsContent", "Light");
    case Appearance::dark:
        return QCoreApplication::translate("SettingsContent", "Dark");
    }
    return rawValue(appearance);
}

void openFileDialog(QWidget* parent, QFileDialog::FileMode mode, const QString& message, const QString& current,
    const SettingsContent::Desktop::Chosen& chosen, const QStringList& nameFilters = {})
{
    auto* dialog = new QFileDialog(parent != nullptr ? parent->window() : nullptr, message);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setFileMode(mode);
    if (!nameFilters.isEmpty()) {
        dialog->setNameFilters(nameFilters);
    }
    dialog->setLabelText(QFileDialog::Accept, QCoreApplication::translate("SettingsContent", "Choose"));
    const QString start = expandingHome(current);
    if (mode == QFileDialog::Directory) {
        dialog->setOption(QFileDialog::ShowDirsOnly);
        if (!start.isEmpty()) {
            dialog->setDirectory(start);
        }
    } else if (QFileInfo(start).isDir()) {
        dialog->setDirectory(start);
    } else if (!start.isEmpty()) {
        dialog->setDirectory(QFileInfo(start).absolutePath());
        dialog->selectFile(start);
    }
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog, [chosen](const QString& path) { chosen(path); });
    dialog->open();
}

} // namespace

SettingsContent::Desktop SettingsContent::Desktop::system()
{
    Desktop desktop;
    desktop.chooseOutputDirectory = [](QWidget* parent, const QString& current, Chosen chosen) {
        openFileDialog(parent, QFileDialog::Directory,
            QCoreApplication::translate("SettingsContent", "Choose where downloads are saved."), current, chosen);
    };
    desktop.chooseTool = [](QWidget* parent, const QString& current, Chosen chosen) {
        openFileDialog(parent, QFileDialog::ExistingFile,
            QCoreApplication::translate("SettingsContent", "Choose the executable to use."), current, chosen);
    };
    desktop.chooseCookiesFile = [](QWidget* parent, const QString& current, Chosen chosen) {
        openFileDialog(parent, QFileDialog::ExistingFile,
            QCoreApplication::translate(
                "SettingsContent", "Choose a cookies file in the Netscape format (cookies.txt) that you exported."),
            current, chosen,
            { QCoreApplication::translate("SettingsContent", "Cookies files (*.txt)"),
                QCoreApplication::translate("SettingsContent", "All files (*)") });
    };
    desktop.openFolder = [](const QString& folder) { QDesktopServices::openUrl(QUrl::fromLocalFile(folder)); };
    desktop.browserFolders = BrowserProfiles::Folders::ofThisUser();
    return desktop;
}

SettingsContent::SettingsContent(AppModel& model, QWidget* parent)
    : SettingsContent(model, Desktop::system(), parent)
{ }

SettingsContent::SettingsContent(AppModel& model, Desktop desktop, QWidget* parent)
    : BrandBackdrop(parent)
    , m_model(model)
    , m_desktop(std::move(desktop))
{
    resize(contentSize);
    buildView();
    configurePickers();
    reload();
    // The history arrives after the window may already be open, and can be cleared from here or grow meanwhile.
    connect(
        &m_model, &AppModel::didChange, this, [this] { m_clearHistoryButton->setEnabled(!m_model.history().empty()); });
}

QString SettingsContent::abbreviatingHome(const QString& path, const QString& home)
{
    QString root = home;
    while (root.size() > 1 && root.endsWith(u'/')) {
        root.chop(1);
    }
    // A home of "/" (or none) would turn every path into "~…"; such a home is never abbreviated.
    if (root.isEmpty() || root == u"/") {
        return path;
    }
    if (path == root) {
        return QStringLiteral("~");
    }
    if (path.startsWith(root) && path.at(root.size()) == u'/') {
        return u'~' + path.mid(root.size());
    }
    return path;
}

// Building ------------------------------------------------------------------------------------------------------

void SettingsContent::buildView()
{
    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setObjectName(QStringLiteral("settingsScrollArea"));
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    // Tab goes through the controls inside, which the area scrolls into view; the area itself is no stop.
    m_scrollArea->setFocusPolicy(Qt::NoFocus);
    m_scrollArea->setAutoFillBackground(false);
    m_scrollArea->viewport()->setAutoFillBackground(false);
    m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->addWidget(m_scrollArea);

    auto* stack = new QWidget;
    stack->setObjectName(QStringLiteral("settingsStack"));
    auto* column = new QVBoxLayout(stack);
    column->setContentsMargins(stackInsets);
    column->setSpacing(0);

    // Downloads.
    m_outputPathLabel = pathLabel(QStringLiteral("outputPathLabel"));
    auto* openFolder = new IconButton(
        QStringLiteral("folder"), QCoreApplication::translate("SettingsContent", "Open the download folder"));
    openFolder->setObjectName(QStringLiteral("openOutputFolderButton"));
    connect(openFolder, &QAbstractButton::clicked, this, &SettingsContent::openOutputFolder);
    auto* chooseFolder = smallButton(
        QCoreApplication::translate("SettingsContent", "Choose…"), QStringLiteral("chooseOutputFolderButton"));
    chooseFolder->setAccessibleName(QCoreApplication::translate("SettingsContent", "Choose the download folder"));
    connect(chooseFolder, &QAbstractButton::clicked, this, &SettingsContent::chooseOutputFolder);
    auto* saveTo = new QWidget;
    auto* saveToLayout = new QHBoxLayout(saveTo);
    saveToLayout->setContentsMargins(0, 0, 0, 0);
    saveToLayout->setSpacing(controlSpacing);
    saveToLayout->addWidget(m_outputPathLabel, 0, Qt::AlignVCenter);
    saveToLayout->addWidget(openFolder, 0, Qt::AlignVCenter);
    saveToLayout->addWidget(chooseFolder, 0, Qt::AlignVCenter);

    m_formatPopUp = new QComboBox;
    m_formatPopUp->setObjectName(QStringLiteral("formatPopUp"));
    m_concurrencyPopUp = new QComboBox;
    m_concurrencyPopUp->setObjectName(QStringLiteral("concurrencyPopUp"));
    m_organizeSwitch = new ToggleSwitch;
    m_organizeSwitch->setObjectName(QStringLiteral("organizeSwitch"));

    // Sign-in cookies.
    m_cookiesPopUp = new QComboBox;
    m_cookiesPopUp->setObjectName(QStringLiteral("cookiesPopUp"));

    // Behaviour.
    m_appearancePopUp = new QComboBox;
    m_appearancePopUp->setObjectName(QStringLiteral("appearancePopUp"));
    m_clipboardSwitch = new ToggleSwitch;
    m_clipboardSwitch->setObjectName(QStringLiteral("clipboardSwitch"));
    m_sleepSwitch = new ToggleSwitch;
    m_sleepSwitch->setObjectName(QStringLiteral("sleepSwitch"));
    for (ToggleSwitch* toggle : { m_organizeSwitch, m_clipboardSwitch, m_sleepSwitch }) {
        connect(toggle, &QAbstractButton::toggled, this, &SettingsContent::settingChanged);
    }

    // Downloader.
    m_ytDlpSourcePopUp = new QComboBox;
    m_ytDlpSourcePopUp->setObjectName(QStringLiteral("ytDlpSourcePopUp"));
    m_channelPopUp = new QComboBox;
    m_channelPopUp->setObjectName(QStringLiteral("channelPopUp"));
    m_checkNowButton
        = smallButton(QCoreApplication::translate("SettingsContent", "Check Now"), QStringLiteral("checkNowButton"));
    m_checkNowButton->setAccessibleName(QCoreApplication::translate("SettingsContent", "Check for a newer yt-dlp now"));
    connect(m_checkNowButton, &QAbstractButton::clicked, this,
        [this] { m_model.downloaderHealth().checkNow(m_model.settings()); });
    m_previousButton = smallButton(
        QCoreApplication::translate("SettingsContent", "Use the Previous Version"), QStringLiteral("previousButton"));
    connect(m_previousButton, &QAbstractButton::clicked, this,
        [this] { m_model.downloaderHealth().usePrevious(m_model.settings()); });
    auto* checkButtons = new QWidget;
    auto* checkLayout = new QHBoxLayout(checkButtons);
    checkLayout->setContentsMargins(0, 0, 0, 0);
    checkLayout->setSpacing(controlSpacing);
    checkLayout->addWidget(m_previousButton, 0, Qt::AlignVCenter);
    checkLayout->addWidget(m_checkNowButton, 0, Qt::AlignVCenter);
    connect(&m_model.downloaderHealth(), &DownloaderHealth::changed, this, &SettingsContent::showDownloaderHealth);
    m_ffmpegLabel = pathLabel(QStringLiteral("ffmpegLabel"));
    m_ffprobeLabel = pathLabel(QStringLiteral("ffprobeLabel"));

    // History.
    m_clearHistoryButton = smallButton(
        QCoreApplication::translate("SettingsContent", "Clear History…"), QStringLiteral("clearHistoryButton"));
    connect(m_clearHistoryButton, &QAbstractButton::clicked, this, &SettingsContent::clearHistory);

    for (QComboBox* popup :
        { m_formatPopUp, m_concurrencyPopUp, m_cookiesPopUp, m_appearancePopUp, m_ytDlpSourcePopUp, m_channelPopUp }) {
        popup->setFont(Theme::font(12));
        popup->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    }

    const QList<std::pair<QString, SettingsGroup*>> sections {
        { QCoreApplication::translate("SettingsContent", "Downloads"),
            group(QStringLiteral("groupDownloads"),
                {
                    new SettingsRow(QCoreApplication::translate("SettingsContent", "Save to"), {}, saveTo),
                    new SettingsRow(QCoreApplication::translate("SettingsContent", "Default format"),
                        QCoreApplication::translate("SettingsContent",
                            "Video downloads are merged into MP4. Audio keeps its original format unless you "
                            "choose one."),
                        m_formatPopUp),
                    new SettingsRow(QCoreApplication::translate("SettingsContent", "Simultaneous downloads"), {},
                        m_concurrencyPopUp),
                    new SettingsRow(QCoreApplication::translate("SettingsContent", "Organize into a folder per site"),
                        {}, m_organizeSwitch),
                }) },
        { QCoreApplication::translate("SettingsContent", "Sites that need you to sign in"),
            group(QStringLiteral("groupCookies"),
                {
                    new SettingsRow(QCoreApplication::translate("SettingsContent", "Use cookies from"),
                        QCoreApplication::translate("SettingsContent",
                            "Some sites only serve video to a signed-in visitor. Each time it downloads, yt-dlp reads "
                            "cookies from the browser you choose, or from a cookies file you exported from it "
                            "(cookies.txt); Quillora never stores them. Chrome-based browsers may ask you to unlock "
                            "your keyring (GNOME Keyring or KWallet)."),
                        m_cookiesPopUp),
                }) },
        { QCoreApplication::translate("SettingsContent", "Behavior"),
            group(QStringLiteral("groupBehavior"),
                {
                    new SettingsRow(QCoreApplication::translate("SettingsContent", "Appearance"),
                        QCoreApplication::translate(
                            "SettingsContent", "On System, Quillora is light or dark as your desktop prefers."),
                        m_appearancePopUp),
                    new SettingsRow(QCoreApplication::translate("SettingsContent", "Suggest links from the clipboard"),
                        QCoreApplication::translate("SettingsContent",
                            "Only while the app is open. Quillora never downloads from the clipboard on its own."),
                        m_clipboardSwitch),
                    new SettingsRow(
                        QCoreApplication::translate("SettingsContent", "Keep the computer awake while downloading"), {},
                        m_sleepSwitch),
                }) },
        { QCoreApplication::translate("SettingsContent", "Downloader"),
            group(QStringLiteral("groupTools"),
                {
                    m_ytDlpRow = new SettingsRow(QCoreApplication::translate("SettingsContent", "yt-dlp"),
                        QCoreApplication::translate("SettingsContent", "Fetches the media."), m_ytDlpSourcePopUp),
                    new SettingsRow(QCoreApplication::translate("SettingsContent", "Release channel"),
                        QCoreApplication::translate("SettingsContent",
                            "Nightly builds get fixes for sites the day they are made; yt-dlp recommends them to "
                            "regular users. For Quillora's own yt-dlp only."),
                        m_channelPopUp),
                    m_checkRow = new SettingsRow(QCoreApplication::translate("SettingsContent", "Updates"),
                        QCoreApplication::translate("SettingsContent", "Not checked yet."), checkButtons),
                    m_runtimeRow = new SettingsRow(QCoreApplication::translate("SettingsContent", "JavaScript runtime"),
                        QCoreApplication::translate("SettingsContent", "Looking…"), new QWidget),
                    m_ffmpegRow = new SettingsRow(QCoreApplication::translate("SettingsContent", "FFmpeg"),
                        QCoreApplication::translate("SettingsContent",
                            "Merges and converts streams. On Automatic, Quillora uses its built-in copy."),
                        toolControl(m_ffmpegLabel, &ToolPaths::ffmpeg, QStringLiteral("chooseFfmpegButton"),
                            QCoreApplication::translate("SettingsContent", "Choose FFmpeg"))),
                    new SettingsRow(QCoreApplication::translate("SettingsContent", "ffprobe"), {},
                        toolControl(m_ffprobeLabel, &ToolPaths::ffprobe, QStringLiteral("chooseFfprobeButton"),
                            QCoreApplication::translate("SettingsContent", "Choose ffprobe"))),
                }) },
        { QCoreApplication::translate("SettingsContent", "History"),
            group(QStringLiteral("groupHistory"),
                {
                    new SettingsRow(QCoreApplication::translate("SettingsContent", "Download history"),
                        QCoreApplication::translate(
                            "SettingsContent", "Clearing history doesn't delete any downloaded files."),
                        m_clearHistoryButton),
                }) },
    };
    for (qsizetype i = 0; i < sections.size(); ++i) {
        column->addWidget(sectionHeader(sections.at(i).first));
        column->addSpacing(afterHeader);
        column->addWidget(sections.at(i).second);
        if (i + 1 < sections.size()) {
            column->addSpacing(afterCard);
        }
    }
    setVerticalListContent(m_scrollArea, stack);
}

QWidget* SettingsContent::sectionHeader(const QString& text)
{
    auto* header = new ThemedLabel(text.toUpper());
    header->setFont(Theme::font(11, QFont::DemiBold));
    header->setTextColor(Theme::secondaryLabel());
    header->setElideMode(Qt::ElideRight);
    header->setContentsMargins(headerInset, 0, 0, 0);
    return header;
}

ThemedLabel* SettingsContent::pathLabel(const QString& name)
{
    auto* label = new ThemedLabel;
    label->setObjectName(name);
    label->setFont(Theme::font(12));
    label->setTextColor(Theme::secondaryLabel());
    label->setElideMode(Qt::ElideMiddle);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMaximumWidth(pathLabelMaximumWidth);
    return label;
}

QPushButton* SettingsContent::smallButton(const QString& title, const QString& name)
{
    auto* button = new QPushButton(title);
    button->setObjectName(name);
    button->setFont(Theme::font(12));
    button->setAutoDefault(false);
    return button;
}

QWidget* SettingsContent::toolControl(
    ThemedLabel* label, std::optional<QString> ToolPaths::*tool, const QString& name, const QString& accessibleName)
{
    auto* choose = smallButton(QCoreApplication::translate("SettingsContent", "Choose…"), name);
    choose->setAccessibleName(accessibleName);
    connect(choose, &QAbstractButton::clicked, this, [this, tool] { browseTool(tool); });
    auto* control = new QWidget;
    auto* layout = new QHBoxLayout(control);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(controlSpacing);
    layout->addWidget(label, 0, Qt::AlignVCenter);
    layout->addWidget(choose, 0, Qt::AlignVCenter);
    return control;
}

SettingsGroup* SettingsContent::group(const QString& name, const QList<SettingsRow*>& rows)
{
    auto* card = new SettingsGroup(rows);
    card->setObjectName(name);
    return card;
}

void SettingsContent::configurePickers()
{
    for (int count = 1; count <= concurrencyLimit; ++count) {
        m_concurrencyPopUp->addItem(
            QCoreApplication::translate("SettingsContent", "%n at a time", nullptr, count), count);
    }
    connect(m_concurrencyPopUp, &QComboBox::activated, this, &SettingsContent::concurrencyChanged);

    FormatMenu::populate(m_formatPopUp);
    connect(m_formatPopUp, &QComboBox::activated, this, &SettingsContent::formatPicked);

    // Its last items depend on the setting: a chosen file shows as an item of its own.
    m_ytDlpSourcePopUp->addItem(QCoreApplication::translate("SettingsContent", "Quillora's Own (Kept Current)"),
        rawValue(DownloaderSource::managed));
    m_ytDlpSourcePopUp->addItem(
        QCoreApplication::translate("SettingsContent", "The One on This System"), rawValue(DownloaderSource::system));
    m_ytDlpSourcePopUp->insertSeparator(2);
    m_ytDlpSourcePopUp->addItem(QCoreApplication::translate("SettingsContent", "Choose a File…"), u"choose"_s);
    connect(m_ytDlpSourcePopUp, &QComboBox::activated, this, &SettingsContent::ytDlpSourceChanged);
    m_channelPopUp->addItem(QCoreApplication::translate("SettingsContent", "Stable"), rawValue(ReleaseChannel::stable));
    m_channelPopUp->addItem(
        QCoreApplication::translate("SettingsContent", "Nightly"), rawValue(ReleaseChannel::nightly));
    connect(m_channelPopUp, &QComboBox::activated, this, &SettingsContent::channelChanged);

    // Its items depend on the browsers found and on the setting: see showCookieSource.
    connect(m_cookiesPopUp, &QComboBox::activated, this, &SettingsContent::cookiesChanged);

    for (Appearance appearance : allCases<Appearance>()) {
        m_appearancePopUp->addItem(appearanceTitle(appearance), rawValue(appearance));
    }
    connect(m_appearancePopUp, &QComboBox::activated, this, &SettingsContent::appearanceChanged);
}

// Showing the model ---------------------------------------------------------------------------------------------

void SettingsContent::reload()
{
    const AppSettings& settings = m_model.settings();
    const QString home = QDir::homePath();

    m_outputPathLabel->setText(abbreviatingHome(settings.outputDirectory, home));
    m_outputPathLabel->setToolTip(settings.outputDirectory);

    const std::pair<ThemedLabel*, std::optional<QString>> tools[] {
        { m_ffmpegLabel, settings.tools.ffmpeg },
        { m_ffprobeLabel, settings.tools.ffprobe },
    };
    for (const auto& [label, path] : tools) {
        if (path && !path->isEmpty()) {
            label->setText(abbreviatingHome(*path, home));
            label->setToolTip(*path);
        } else {
            label->setText(QCoreApplication::translate("SettingsContent", "Automatic"));
            label->setToolTip({});
        }
    }
    m_browserProfiles = BrowserProfiles::find(m_desktop.browserFolders);
    updateUI();
}

void SettingsContent::updateUI()
{
    const AppSettings& settings = m_model.settings();

    for (const auto& [toggle, on] : { std::pair { m_organizeSwitch, settings.organizeBySite },
             std::pair { m_clipboardSwitch, settings.clipboardSuggestions },
             std::pair { m_sleepSwitch, settings.preventSleep } }) {
        // Showing the model is not a change by the user: nothing may be saved from here.
        const QSignalBlocker quiet(toggle);
        toggle->setChecked(on);
    }

    // A number the pop-up does not offer (from a hand-edited file) leaves it showing what it showed.
    const int concurrency = m_concurrencyPopUp->findData(settings.maxConcurrentDownloads);
    if (concurrency >= 0) {
        m_concurrencyPopUp->setCurrentIndex(concurrency);
    }

    FormatMenu::select(settings.defaultFormat, m_formatPopUp);
    showCookieSource(settings.cookieSource());
    m_appearancePopUp->setCurrentIndex(m_appearancePopUp->findData(rawValue(settings.appearance)));

    m_clearHistoryButton->setEnabled(!m_model.history().empty());

    // The chosen file, if any, has an item of its own just before "Choose a File…".
    const int fileItem = m_ytDlpSourcePopUp->findData(u"file"_s);
    if (fileItem >= 0) {
        m_ytDlpSourcePopUp->removeItem(fileItem);
    }
    const std::optional<QString>& file = settings.tools.ytDlp;
    if (file && !file->isEmpty()) {
        const int at = m_ytDlpSourcePopUp->findData(u"choose"_s);
        m_ytDlpSourcePopUp->insertItem(at, abbreviatingHome(*file, QDir::homePath()), u"file"_s);
        m_ytDlpSourcePopUp->setItemData(at, *file, Qt::ToolTipRole);
        m_ytDlpSourcePopUp->setCurrentIndex(at);
    } else {
        m_ytDlpSourcePopUp->setCurrentIndex(m_ytDlpSourcePopUp->findData(rawValue(settings.ytDlpSource)));
    }
    m_channelPopUp->setCurrentIndex(m_channelPopUp->findData(rawValue(settings.ytDlpChannel)));
    m_channelPopUp->setEnabled(settings.ytDlpSource == DownloaderSource::managed && !(file && !file->isEmpty()));
    showDownloaderHealth();
}

void SettingsContent::ytDlpSourceChanged(int index)
{
    const QString choice = m_ytDlpSourcePopUp->itemData(index).toString();
    if (choice == u"file"_s) {
        return;
    }
    if (choice == u"choose"_s) {
        // Until a file is picked the pop-up keeps showing the setting; a cancelled chooser changes nothing.
        updateUI();
        browseTool(&ToolPaths::ytDlp);
        return;
    }
    const std::optional<DownloaderSource> source = fromRawValue<DownloaderSource>(choice);
    if (!source) {
        return;
    }
    AppSettings settings = m_model.settings();
    settings.ytDlpSource = *source;
    settings.tools.ytDlp.reset();
    store(settings);
    // Quillora's own copy is fetched at once when it is not there yet.
    if (*source == DownloaderSource::managed) {
        m_model.downloaderHealth().checkNow(m_model.settings());
    } else {
        m_model.downloaderHealth().refresh(m_model.settings());
    }
}

void SettingsContent::channelChanged(int index)
{
    const std::optional<ReleaseChannel> channel
        = fromRawValue<ReleaseChannel>(m_channelPopUp->itemData(index).toString());
    if (!channel) {
        return;
    }
    AppSettings settings = m_model.settings();
    settings.ytDlpChannel = *channel;
    store(settings);
    // A change of channel installs that channel's latest release now.
    m_model.downloaderHealth().checkNow(m_model.settings());
}

QString SettingsContent::ytDlpStatusText() const
{
    const std::optional<DownloaderStatus>& status = m_model.downloaderHealth().status();
    if (!status) {
        return QCoreApplication::translate("SettingsContent", "Looking…");
    }
    if (status->origin == DownloaderStatus::Origin::missing) {
        return QCoreApplication::translate(
            "SettingsContent", "No yt-dlp was found. Choose Quillora's own to have it fetched, or install yt-dlp.");
    }
    QStringList parts;
    parts << status->ytDlpVersion.value_or(QCoreApplication::translate("SettingsContent", "version unknown"));
    const qint64 days = status->ageInDays(QDate::currentDate()).value_or(-1);
    const int years = int(days / 365);
    const int months = int(days / 30);
    if (days >= 365) {
        parts << QCoreApplication::translate("SettingsContent", "%n year(s) old", nullptr, years);
    } else if (days >= 60) {
        parts << QCoreApplication::translate("SettingsContent", "%n month(s) old", nullptr, months);
    } else if (days >= 0) {
        parts << QCoreApplication::translate("SettingsContent", "%n day(s) old", nullptr, int(days));
    }
    const QString where = abbreviatingHome(status->ytDlpPath, QDir::homePath());
    switch (status->origin) {
    case DownloaderStatus::Origin::own:
        parts << QCoreApplication::translate("SettingsContent", "Quillora's own copy");
        break;
    case DownloaderStatus::Origin::system:
        parts << QCoreApplication::translate("SettingsContent", "installed on this system (%1)").arg(where);
        break;
    case DownloaderStatus::Origin::chosenFile:
        parts << QCoreApplication::translate("SettingsContent", "your file (%1)").arg(where);
        break;
    case DownloaderStatus::Origin::missing:
        break;
    }
    QString text = parts.join(u" · "_s);
    if (status->ownMissing && m_model.downloaderHealth().isBusy()) {
        text += u'\n'
            + QCoreApplication::translate(
                "SettingsContent", "Quillora is fetching its own copy; until it is ready, this one is used.");
    } else if (status->ownMissing) {
        text += u'\n'
            + QCoreApplication::translate("SettingsContent",
                "Quillora's own copy isn't there yet, so this one is used. Press Check Now to fetch it.");
    }
    return text;
}

QString SettingsContent::lastCheckText() const
{
    const DownloaderHealth& health = m_model.downloaderHealth();
    if (health.isBusy()) {
        return QCoreApplication::translate("SettingsContent", "Checking…");
    }
    if (!health.problem().isEmpty()) {
        return health.problem();
    }
    const std::optional<DownloaderStatus>& status = health.status();
    if (!status || !status->lastCheck) {
        return QCoreApplication::translate("SettingsContent", "Not checked yet.");
    }
    return QCoreApplication::translate("SettingsContent", "Last checked %1: %2")
        .arg(QLocale().toString(status->lastCheck->toLocalTime(), QLocale::ShortFormat), status->lastCheckText);
}

QString SettingsContent::runtimeText() const
{
    const std::optional<DownloaderStatus>& status = m_model.downloaderHealth().status();
    if (!status) {
        return QCoreApplication::translate("SettingsContent", "Looking…");
    }
    if (!status->jsRuntime) {
        return QCoreApplication::translate("SettingsContent",
            "None found. Some sites need one: Quillora fetches deno for its own yt-dlp; with another yt-dlp, "
            "install deno.");
    }
    const JsRuntime& runtime = *status->jsRuntime;
    const QString name = runtime.displayName() + u' ' + runtime.version;
    return runtime.own ? QCoreApplication::translate("SettingsContent", "%1, Quillora's own").arg(name)
                       : QCoreApplication::translate("SettingsContent", "%1 (%2)")
                             .arg(name, abbreviatingHome(runtime.path, QDir::homePath()));
}

void SettingsContent::showDownloaderHealth()
{
    const DownloaderHealth& health = m_model.downloaderHealth();
    const std::optional<DownloaderStatus>& status = health.status();
    m_ytDlpRow->detailLabel()->setText(ytDlpStatusText());
    m_checkRow->detailLabel()->setText(lastCheckText());
    m_runtimeRow->detailLabel()->setText(runtimeText());
    const bool own = m_model.settings().ytDlpSource == DownloaderSource::managed
        && !(m_model.settings().tools.ytDlp && !m_model.settings().tools.ytDlp->isEmpty());
    m_checkNowButton->setEnabled(own && !health.isBusy());
    m_previousButton->setEnabled(own && !health.isBusy() && status && status->previousVersion);
    m_previousButton->setToolTip(status && status->previousVersion
            ? QCoreApplication::translate("SettingsContent", "Go back to yt-dlp %1.").arg(*status->previousVersion)
            : QString());
    QString ffmpeg = QCoreApplication::translate(
        "SettingsContent", "Merges and converts streams. On Automatic, Quillora uses its built-in copy.");
    if (status && status->ffmpegVersion) {
        ffmpeg += u' ' + QCoreApplication::translate("SettingsContent", "Now: FFmpeg %1.").arg(*status->ffmpegVersion);
    } else if (status) {
        ffmpeg += u' ' + QCoreApplication::translate("SettingsContent", "FFmpeg was not found.");
    }
    m_ffmpegRow->detailLabel()->setText(ffmpeg);
}

// None; the browser profiles found, by name; the browsers the downloader can read that have no profile found, as
// plain entries (it then looks for them itself); the cookies file in use; and the entry that asks for a file. A
// setting that none of these shows (a profile no longer found, a browser that can't be read here, a plain browser
// whose profiles are listed) gets an item of its own while it is the setting, so the pop-up always tells the truth.
// The items are only replaced when they change, never under the user's pointer for nothing.
void SettingsContent::showCookieSource(const std::optional<CookieSource>& source)
{
    const QString home = QDir::homePath();
    const CookieItem separator { {}, {}, {}, CookieItem::separator };
    QList<CookieItem> items { { QCoreApplication::translate("SettingsContent", "None") }, separator };
    QSet<CookieBrowser> found;
    for (const BrowserProfiles::Profile& profile : m_browserProfiles) {
        found.insert(profile.browser);
        items.append({ profile.displayName, CookieSource(profile.browser, profile.folder),
            abbreviatingHome(profile.folder, home) });
    }
    for (CookieBrowser browser : allCases<CookieBrowser>()) {
        if (readableOnThisSystem(browser) && !found.contains(browser)) {
            items.append({ displayName(browser), CookieSource(browser) });
        }
    }
    const auto listed = [&items, &source] {
        return std::any_of(items.cbegin(), items.cend(), [&](const CookieItem& item) { return item.source == source; });
    };
    if (source && source->browser() && !listed()) {
        const CookieBrowser browser = *source->browser();
        const std::optional<QString>& folder = source->profileFolder();
        if (folder) {
            items.append({ BrowserProfiles::displayNameFor(browser, *folder, m_desktop.browserFolders), source,
                abbreviatingHome(*folder, home) });
        } else if (found.contains(browser)) {
            items.append({ QCoreApplication::translate(
                               "SettingsContent", "%1 · last used profile", "a browser, when yt-dlp picks the profile")
                               .arg(displayName(browser)),
                source });
        } else {
            items.append({ displayName(browser), source });
        }
    }
    items.append(separator);
    if (source && source->filePath()) {
        // The file by its name, never by what it holds; where it is shows on hover.
        items.append({ source->fileName(), source, abbreviatingHome(*source->filePath(), home) });
    }
    items.append({ QCoreApplication::translate("SettingsContent", "A cookies file…"), {}, {}, CookieItem::chooseFile });

    if (items != m_cookieItems) {
        m_cookieItems = items;
        m_cookiesPopUp->clear();
        for (const CookieItem& item : items) {
            if (item.kind == CookieItem::separator) {
                m_cookiesPopUp->insertSeparator(m_cookiesPopUp->count());
                continue;
            }
            m_cookiesPopUp->addItem(item.title);
            m_cookiesPopUp->setItemData(m_cookiesPopUp->count() - 1, item.toolTip, Qt::ToolTipRole);
        }
    }
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items.at(i).kind == CookieItem::entry && items.at(i).source == source) {
            m_cookiesPopUp->setCurrentIndex(int(i));
            return;
        }
    }
}

const SettingsContent::CookieItem* SettingsContent::cookieItemAt(int index) const
{
    return index >= 0 && index < m_cookieItems.size() ? &m_cookieItems.at(index) : nullptr;
}

// Changes -------------------------------------------------------------------------------------------------------

void SettingsContent::store(const AppSettings& settings)
{
    m_model.saveSettings(settings);
    // From the model, not from `settings`: when saving failed, the model still holds the old values and the
    // control the user just changed springs back.
    updateUI();
}

void SettingsContent::settingChanged()
{
    AppSettings settings = m_model.settings();
    settings.organizeBySite = m_organizeSwitch->isChecked();
    settings.clipboardSuggestions = m_clipboardSwitch->isChecked();
    settings.preventSleep = m_sleepSwitch->isChecked();
    store(settings);
}

void SettingsContent::concurrencyChanged(int index)
{
    const QVariant tag = m_concurrencyPopUp->itemData(index);
    if (!tag.isValid()) {
        return;
    }
    AppSettings settings = m_model.settings();
    settings.maxConcurrentDownloads = tag.toInt();
    store(settings);
}

void SettingsContent::formatPicked(int index)
{
    const QVariant data = m_formatPopUp->itemData(index);
    if (!data.canConvert<FormatSelection>()) {
        return;
    }
    AppSettings settings = m_model.settings();
    settings.defaultFormat = data.value<FormatSelection>();
    store(settings);
}

void SettingsContent::cookiesChanged(int index)
{
    const CookieItem* item = cookieItemAt(index);
    if (item == nullptr || item->kind == CookieItem::separator) {
        return;
    }
    if (item->kind == CookieItem::chooseFile) {
        // Until a file is chosen and found good, the pop-up shows what is in effect.
        updateUI();
        chooseCookiesFile();
        return;
    }
    AppSettings settings = m_model.settings();
    settings.setCookieSource(item->source);
    store(settings);
}

void SettingsContent::chooseCookiesFile()
{
    // Where the file chosen last is, or where browsers save what their extensions export.
    const std::optional<QString> current = m_model.settings().cookiesFile;
    const QString start = current && !current->isEmpty()
        ? *current
        : QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    m_desktop.chooseCookiesFile(this, start, [this](const QString& path) {
        if (const std::optional<QString> problem = CookiesFile::problemWith(path)) {
            refuseCookiesFile(*problem);
            return;
        }
        AppSettings settings = m_model.settings();
        settings.setCookieSource(CookieSource::file(path));
        store(settings);
    });
}

void SettingsContent::refuseCookiesFile(const QString& problem)
{
    if (m_refusal) {
        m_refusal->close();
    }
    auto* box = new QMessageBox(window());
    box->setObjectName(QStringLiteral("cookiesFileRefusal"));
    box->setIcon(QMessageBox::Warning);
    box->setText(QCoreApplication::translate("SettingsContent", "Quillora can't use this file for cookies."));
    box->setInformativeText(problem);
    // The reason reads in a few lines, not wrapped to the width of the one button ("yt-" / "dlp").
    if (auto* reason = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"))) {
        reason->setMinimumWidth(reason->fontMetrics().averageCharWidth() * 46);
    }
    box->setStandardButtons(QMessageBox::Ok);
    box->setWindowModality(Qt::WindowModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    m_refusal = box;
    box->open();
}

void SettingsContent::appearanceChanged(int index)
{
    const std::optional<Appearance> appearance
        = fromRawValue<Appearance>(m_appearancePopUp->itemData(index).toString());
    if (!appearance) {
        return;
    }
    AppSettings settings = m_model.settings();
    settings.appearance = *appearance;
    store(settings);
}

void SettingsContent::chooseOutputFolder()
{
    m_desktop.chooseOutputDirectory(this, m_model.settings().outputDirectory, [this](const QString& path) {
        AppSettings settings = m_model.settings();
        settings.outputDirectory = path;
        m_model.saveSettings(settings);
        reload();
    });
}

void SettingsContent::openOutputFolder()
{
    const QString folder = m_model.settings().outputDirectory;
    if (!folder.isEmpty()) {
        m_desktop.openFolder(expandingHome(folder));
    }
}

void SettingsContent::browseTool(std::optional<QString> ToolPaths::*tool)
{
    m_desktop.chooseTool(this, (m_model.settings().tools.*tool).value_or(QString()), [this, tool](const QString& path) {
        AppSettings settings = m_model.settings();
        settings.tools.*tool = path.isEmpty() ? std::nullopt : std::optional<QString>(path);
        m_model.saveSettings(settings);
        reload();
    });
}

void SettingsContent::clearHistory()
{
    if (!window()->isVisible() || m_confirmation) {
        return;
    }
    auto* box = new QMessageBox(window());
    box->setObjectName(QStringLiteral("clearHistoryConfirmation"));
    box->setIcon(QMessageBox::Warning);
    box->setText(QCoreApplication::translate("SettingsContent", "Clear download history?"));
    box->setInformativeText(QCoreApplication::translate(
        "SettingsContent", "This removes the list of finished downloads. Your downloaded files are not deleted."));
    QPushButton* clear
        = box->addButton(QCoreApplication::translate("SettingsContent", "Clear History"), QMessageBox::AcceptRole);
    clear->setObjectName(QStringLiteral("confirmClearHistoryButton"));
    QPushButton* cancel
        = box->addButton(QCoreApplication::translate("SettingsContent", "Cancel"), QMessageBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancelClearHistoryButton"));
    box->setDefaultButton(clear);
    box->setEscapeButton(cancel);
    box->setWindowModality(Qt::WindowModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    connect(box, &QMessageBox::finished, this, [this, box, clear] {
        if (box->clickedButton() == clear) {
            m_model.clearHistory();
            updateUI();
        }
    });
    m_confirmation = box;
    box->open();
}

// QWidget -------------------------------------------------------------------------------------------------------

void SettingsContent::showEvent(QShowEvent* event)
{
    BrandBackdrop::showEvent(event);
    // Settings may have changed elsewhere (the main window's format pop-up, a refresh) while the window was hidden.
    reload();
    m_model.downloaderHealth().refresh(m_model.settings());
    // No control starts focused: the window opens to be read, not typed into.
    setFocus(Qt::OtherFocusReason);
}

} // namespace quillora
