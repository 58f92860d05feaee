#!/usr/bin/env bash
# Installs a build into a temporary DESTDIR and builds its Debian package, then checks what a desktop and a package
# manager rely on: a valid desktop entry whose command and icon exist, the icon in every hicolor size at that size,
# the helpers folder where ToolLocator looks for it, and a package that holds the same files and depends on the tools
# it runs and the Qt libraries it links.
# Usage: install_layout_test.sh <build folder> <1 when the quillora executable is part of the build, else 0>
set -euo pipefail

build="$1"
has_executable="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

root="$work/root"
DESTDIR="$root" cmake --install "$build" --prefix /usr >"$work/install.log"

desktop="$root/usr/share/applications/quillora.desktop"
if [[ ! -f "$desktop" ]]; then
    echo "FAIL: no desktop entry at usr/share/applications/quillora.desktop" >&2
    exit 1
fi
# Hints are advice (two main categories are intended: the application belongs to both menus); errors and
# warnings fail.
desktop-file-validate --no-hints "$desktop" >"$work/validate.log" 2>&1 || true
validation=$(cat "$work/validate.log")
[[ -z "$validation" ]] || fail "desktop-file-validate reports: $validation"

# The main group only: desktop actions have names and commands of their own.
entry() { sed -n "/^\[Desktop Entry\]/,/^\[/s/^$1=//p" "$desktop"; }
[[ "$(entry Name)" == "Quillora" ]] || fail "Name is '$(entry Name)'"
[[ "$(entry Categories)" == "AudioVideo;Network;" ]] || fail "Categories is '$(entry Categories)'"
[[ "$(entry Type)" == "Application" ]] || fail "Type is '$(entry Type)'"

command=$(entry Exec)
command="${command%% *}"
if ((has_executable)); then
    [[ -x "$root/usr/bin/$command" ]] || fail "Exec names '$command', which is not an executable in usr/bin"
fi

icon=$(entry Icon)
[[ -n "$icon" && "$icon" != */* ]] || fail "Icon must be a theme icon name, is '$icon'"
for size in 16 24 32 48 64 128 256 512; do
    picture="$root/usr/share/icons/hicolor/${size}x${size}/apps/$icon.png"
    if [[ ! -f "$picture" ]]; then
        fail "no ${size}x${size} icon"
        continue
    fi
    kind=$(file -b "$picture")
    [[ "$kind" == "PNG image data, $size x $size,"* ]] || fail "${size}x${size} icon is '$kind'"
done
[[ -s "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg" ]] || fail "no scalable icon"

# ToolLocator resolves the helpers folder as <folder of the executable>/../libexec/quillora.
[[ -d "$root/usr/libexec/quillora" ]] || fail "no helpers folder at usr/libexec/quillora"

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log" >&2
    fail "cpack -G DEB failed"
}
shopt -s nullglob
packages=("$work/package"/*.deb)
if ((${#packages[@]} != 1)); then
    fail "cpack made ${#packages[@]} .deb files"
else
    package="${packages[0]}"
    [[ "$(dpkg-deb -f "$package" Package)" == "quillora" ]] || fail "package name is '$(dpkg-deb -f "$package" Package)'"

    # Depends is a comma-separated list of "name (version)" items; compare names only.
    depends=$(dpkg-deb -f "$package" Depends | tr ',' '\n' | sed 's/^ *//; s/[ (].*//')
    needed=(yt-dlp ffmpeg qt6-qpa-plugins)
    if ((has_executable)); then
        needed+=(libqt6core6 libqt6widgets6)
    fi
    for name in "${needed[@]}"; do
        grep -qx -- "$name" <<<"$depends" || fail "package does not depend on $name (Depends: $(dpkg-deb -f "$package" Depends))"
    done

    # The package holds what the install put down, nothing more and nothing less.
    (cd "$root" && find . -mindepth 1 | sed 's|/$||' | sort) >"$work/installed.txt"
    dpkg-deb -c "$package" | awk '{print $6}' | sed 's|/$||' | grep -vx '\.' | sort >"$work/packaged.txt"
    diff "$work/installed.txt" "$work/packaged.txt" >"$work/contents.diff" ||
        fail "package contents differ from the install (< installed only, > packaged only):
$(cat "$work/contents.diff")"
fi

if ((failures > 0)); then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "Install layout and Debian package look right."
