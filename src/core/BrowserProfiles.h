// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CookieBrowser.h"

#include <QString>
#include <vector>

namespace quillora {

// The browser profiles on this computer whose cookies the downloader can read, found where today's installations keep
// them: the classic folders in the home, the XDG configuration folder, and the private homes of Flatpak and Snap
// packages (Firefox, Chromium, Google Chrome, Brave). The downloader itself looks only in the classic places, or
// not even there in older releases, so a profile is handed to it by its folder. Only a profile that holds a cookie
// database counts: a browser that was installed but never opened has nothing to offer.
namespace BrowserProfiles {

// How a browser came onto the computer. A Flatpak or Snap browser keeps its profiles inside the package's own home.
enum class Packaging { native, flatpak, snap };

struct Profile {
    CookieBrowser browser = CookieBrowser::firefox;
    Packaging packaging = Packaging::native;
    QString folder; // absolute; what the downloader is given after the browser's name
    QString name; // the profile's own name ("default-release", "Person 1"), or its folder's name
    // "Firefox (Flatpak)"; with the profile's name when that installation has several ("Firefox (Flatpak) · work").
    QString displayName;

    bool operator==(const Profile&) const = default;
};

// Where to look: the home folder and the XDG configuration folder (home/.config unless the user moved it).
struct Folders {
    QString home;
    QString config;

    // The current user's: QDir::homePath(), and $XDG_CONFIG_HOME when it is an absolute path.
    [[nodiscard]] static Folders ofThisUser();
};

// Every profile found: by browser in the settings' listing order, each browser's own installation before its Flatpak
// and Snap, and within an installation the profile it opens by default first.
[[nodiscard]] std::vector<Profile> find(const Folders& folders = Folders::ofThisUser());

// How to show a stored profile folder that find() no longer lists (its browser was removed, or the folder moved): the
// browser's name with its packaging, as find() would give it, and the folder's name.
[[nodiscard]] QString displayNameFor(
    CookieBrowser browser, const QString& folder, const Folders& folders = Folders::ofThisUser());

} // namespace BrowserProfiles

} // namespace quillora
