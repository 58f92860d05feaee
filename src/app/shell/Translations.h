// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;

namespace quillora {

// The languages of the interface. Quillora's own texts come from the translations compiled in (:/i18n), Qt's own
// (the buttons of standard dialogs, the text field's menu) from Qt's translations on the system. The user's
// languages are taken in their order of preference (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG): the first that
// Quillora speaks wins, and English when none does. Numbers, sizes and dates follow the same choice, so a row never
// mixes two languages.
namespace Translations {

// The languages Quillora is translated into, as locale names ("pt_BR"); English, the source, is not among them.
[[nodiscard]] QStringList languages();

// The language the interface takes for a user with `preferred` languages ("de-AT", "pt-BR", …): one of languages(),
// or "en".
[[nodiscard]] QString chooseLanguage(const QStringList& preferred);

// The locale numbers and dates are written in for interface language `language` and the user's own `system` locale:
// the system's when it speaks that language (Austrian German keeps its own ways), else that language's own.
[[nodiscard]] QLocale formattingLocale(const QString& language, const QLocale& system);

// Installs the translators for the language chosen for `system`'s languages into `application` (which owns them),
// makes the formatting locale the default and returns the language.
QString install(QCoreApplication& application, const QLocale& system = QLocale::system());

} // namespace Translations

} // namespace quillora
