// SPDX-License-Identifier: GPL-3.0-or-later
#include "CookieSource.h"

#include <QFileInfo>

namespace quillora {

// Fills either the browser or the file path: file() starts from the private empty constructor, so
// its source has neither browser nor profile folder.
CookieSource::CookieSource(CookieBrowser browser, std::optional<QString> profileFolder)
    : m_browser(browser)
    , m_profileFolder(std::move(profileFolder))
{ }

CookieSource CookieSource::file(QString path)
{
    CookieSource source;
    source.m_filePath = std::move(path);
    return source;
}

QString CookieSource::fileName() const
{
    return m_filePath ? QFileInfo(*m_filePath).fileName() : QString();
}

} // namespace quillora
