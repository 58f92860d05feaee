// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Translations.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace quillora::Translations {

using namespace Qt::StringLiterals;

namespace {

// Qt lays the interface out right to left when the installed translations translate this text to "RTL". Qt's own
// Arabic file says so too, but Quillora's must not depend on the system having it.
constexpr struct {
    const char* source;
    const char* comment;
} layoutDirection = QT_TRANSLATE_NOOP3("QGuiApplication", "QT_LAYOUT_DIRECTION",
    "Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in right-to-left languages (such "
    "as Hebrew and Arabic) to get proper widget layout.");

} // namespace

QStringList languages()
{
    return { u"de"_s, u"fr"_s, u"es"_s, u"pt_BR"_s, u"it"_s, u"ja"_s, u"ar"_s };
}

QString chooseLanguage(const QStringList& preferred)
{
    const QStringList available = languages();
    for (QString wanted : preferred) {
        wanted.replace(u'-', u'_');
        const QString language = wanted.section(u'_', 0, 0).toLower();
        if (language == u"en" || language == u"c")
            return u"en"_s;
        if (available.contains(wanted))
            return wanted;
        // Portuguese is translated for Brazil only; any Portuguese reader is better served by it than by English.
        const auto same = std::find_if(available.begin(), available.end(),
            [&language](const QString& each) { return each.section(u'_', 0, 0) == language; });
        if (same != available.end())
            return *same;
    }
    return u"en"_s;
}

QLocale formattingLocale(const QString& language, const QLocale& system)
{
    const QLocale chosen(language);
    if (system.language() == chosen.language())
        return system;
    // The C locale is not a language; it reads as plain English.
    if (chosen.language() == QLocale::English && system.language() == QLocale::C)
        return system;
    return chosen;
}

QString install(QCoreApplication& application, const QLocale& system)
{
    const QString language = chooseLanguage(system.uiLanguages());
    // English needs its own file too: it holds the plural forms of texts with a count.
    auto* own = new QTranslator(&application);
    if (own->load(u":/i18n/quillora_"_s + language + u".qm"_s))
        QCoreApplication::installTranslator(own);
    if (language != u"en") {
        auto* qt = new QTranslator(&application);
        if (qt->load(u"qtbase_"_s + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(qt);
    }
    QLocale::setDefault(formattingLocale(language, system));
    // Qt reads the direction from the translations when the language changes; set here, it holds from the first
    // window on.
    if (qobject_cast<QGuiApplication*>(&application) != nullptr) {
        const QString direction
            = QCoreApplication::translate("QGuiApplication", layoutDirection.source, layoutDirection.comment);
        QGuiApplication::setLayoutDirection(direction == u"RTL" ? Qt::RightToLeft : Qt::LeftToRight);
    }
    return language;
}

} // namespace quillora::Translations
