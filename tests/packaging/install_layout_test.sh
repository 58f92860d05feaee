#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs a build into a temporary DESTDIR and builds its Debian package, then checks what a desktop, a software
# centre, a package manager and a distribution rely on: a valid desktop entry whose command and icon exist, the icon
# in every hicolor size at that size, an AppStream component linked to that entry, a manual page that renders cleanly
# and knows the options the program prints, a machine-readable copyright file and a Debian changelog for the
# package's version, no helpers folder unless tools are shipped, a package that holds the same files, depends on the
# tools it runs and the Qt libraries it links, passes lintian, and (for optimised builds) carries a hardened
# executable.
# Usage: install_layout_test.sh <build folder> <1 when the quillora executable is part of the build, else 0>
#        <build type> <project version>
set -euo pipefail

build="$1"
has_executable="$2"
build_type="$3"
version="$4"
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
skip() { echo "skipped: $*"; }
cache() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }

# The package's version: the project's, with the build number as its Debian revision.
package_version="$version-$(cache QUILLORA_BUILD_NUMBER)"

root="$work/root"
DESTDIR="$root" cmake --install "$build" --prefix /usr >"$work/install.log"

# --- Desktop entry -------------------------------------------------------------------------------------------------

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

# A key of the main group; the actions' groups that follow it have keys of the same names.
entry() { sed -n '/^\[Desktop Entry\]/,/^\[/'"s/^$1=//p" "$desktop"; }
[[ "$(entry Name)" == "Quillora" ]] || fail "Name is '$(entry Name)'"
[[ "$(entry Categories)" == "AudioVideo;Network;" ]] || fail "Categories is '$(entry Categories)'"
[[ "$(entry Type)" == "Application" ]] || fail "Type is '$(entry Type)'"

# The entry starts the program with the links it is given (%U), or with no arguments; its actions run the same
# program.
[[ "$(entry Exec)" =~ ^quillora(\ %U)?$ ]] || fail "Exec is '$(entry Exec)', not 'quillora %U'"
if ((has_executable)); then
    while read -r command; do
        [[ -x "$root/usr/bin/$command" ]] || fail "an Exec names '$command', which is not an executable in usr/bin"
    done < <(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop" | sort -u)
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

# --- Helpers folder ------------------------------------------------------------------------------------------------

# ToolLocator resolves the helpers folder as <folder of the executable>/../libexec/quillora. It is installed only
# with tools in it: an empty folder in a package is a packaging mistake.
helpers="$root/usr/libexec/quillora"
helper_tools=$(cache QUILLORA_HELPER_TOOLS)
if [[ -z "$helper_tools" ]]; then
    [[ ! -e "$helpers" ]] || fail "usr/libexec/quillora is installed although QUILLORA_HELPER_TOOLS is empty"
else
    IFS=';' read -ra tools <<<"$helper_tools"
    for tool in "${tools[@]}"; do
        [[ -x "$helpers/$(basename "$tool")" ]] || fail "helper $(basename "$tool") is not an executable in $helpers"
    done
fi

# --- Manual page ---------------------------------------------------------------------------------------------------

manual="$root/usr/share/man/man1/quillora.1.gz"
if [[ ! -f "$manual" ]]; then
    fail "no manual page at usr/share/man/man1/quillora.1.gz"
else
    zcat "$manual" >"$work/quillora.1" || fail "the manual page is not gzip data"
    # Warnings as man shows them to lintian (which runs the same command) and as groff reports every one.
    groff -man -Tutf8 -ww -z "$work/quillora.1" >"$work/groff.log" 2>&1 || true
    [[ ! -s "$work/groff.log" ]] || fail "groff reports on the manual page: $(cat "$work/groff.log")"
    if command -v man >/dev/null; then
        MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$work/quillora.1" 2>"$work/man.log" >/dev/null || true
        [[ ! -s "$work/man.log" ]] || fail "man --warnings reports on the manual page: $(cat "$work/man.log")"
    fi
    header=$(grep -m1 '^\.TH ' "$work/quillora.1")
    [[ "$header" == *"\"Quillora $version\""* ]] || fail "the manual page's header '$header' is not for Quillora $version"
fi

# The program's own --help and --version are the reference: every option it prints is in the manual page. Before
# the program takes options it starts its window instead; a display-less platform, scratch folders and a few seconds
# keep that harmless.
program="$build/src/app/quillora"
if ((has_executable)) && [[ -x "$program" ]]; then
    mkdir -m 700 "$work/run" "$work/xdg"
    in_sandbox() {
        HOME="$work/xdg" XDG_DATA_HOME="$work/xdg/data" XDG_CACHE_HOME="$work/xdg/cache" \
            XDG_CONFIG_HOME="$work/xdg/config" XDG_STATE_HOME="$work/xdg/state" XDG_RUNTIME_DIR="$work/run" \
            QT_QPA_PLATFORM=offscreen timeout -k 2 5 "$@" </dev/null
    }
    printed_version=$(in_sandbox "$program" --version 2>/dev/null) || true
    if [[ "$printed_version" != Quillora* ]]; then
        skip "the manual page against --help: the executable prints no version yet"
    else
        [[ "$printed_version" == "Quillora $version" ]] || fail "--version prints '$printed_version'"
        help=$(in_sandbox "$program" --help 2>&1) || fail "--help fails"
        # --help-all adds Qt's own options, which Qt documents.
        options=$(grep -o -- '--[a-z][a-z-]*' <<<"$help" | grep -vx -- '--help-all' | sort -u)
        [[ -n "$options" ]] || fail "--help lists no options: $help"
        for option in $options; do
            # The page's source writes each hyphen of an option as \-.
            grep -qF -- "${option//-/\\-}" "$work/quillora.1" ||
                fail "the manual page does not describe $option, which --help lists"
        done
    fi
fi

# --- AppStream component -------------------------------------------------------------------------------------------

metainfo="$root/usr/share/metainfo/io.github.quillora.Quillora.metainfo.xml"
if [[ ! -f "$metainfo" ]]; then
    fail "no AppStream component at usr/share/metainfo/io.github.quillora.Quillora.metainfo.xml"
else
    launchable=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$metainfo")
    [[ "$launchable" == "quillora.desktop" ]] || fail "the component's launchable is '$launchable'"
    binary=$(sed -n 's|.*<binary>\(.*\)</binary>.*|\1|p' "$metainfo")
    [[ "$binary" == "quillora" ]] || fail "the component provides the binary '$binary'"
    latest=$(grep -m1 -o '<release version="[^"]*"' "$metainfo" | cut -d'"' -f2)
    [[ "$latest" == "$version" ]] || fail "the component's latest release is '$latest', not $version"
    if command -v appstreamcli >/dev/null; then
        # The tree form also checks that the launchable desktop entry is installed beside the component. Pedantic
        # notes (the capital in the conventional reverse-DNS id) are fine; anything else fails.
        appstreamcli validate-tree --no-net --strict "$root" >"$work/appstream.log" 2>&1 ||
            fail "appstreamcli validate-tree reports: $(cat "$work/appstream.log")"
    else
        skip "appstreamcli validate-tree: appstreamcli is not installed (scripts/setup installs appstream)"
    fi
fi

# --- Copyright and changelog ---------------------------------------------------------------------------------------

docs="$root/usr/share/doc/quillora"
cmp -s "$source_dir/LICENSE" /usr/share/common-licenses/GPL-3 ||
    fail "LICENSE is not the GPL version 3 text of /usr/share/common-licenses/GPL-3, which the copyright file cites"
if [[ ! -f "$docs/copyright" ]]; then
    fail "no copyright file at usr/share/doc/quillora/copyright"
else
    # The machine-readable format (DEP-5): a header paragraph naming the format, Files paragraphs each with a
    # copyright and a licence, and the text or a standalone paragraph for every licence they name.
    python3 - "$docs/copyright" >"$work/copyright.log" 2>&1 <<'EOF' || fail "copyright file: $(cat "$work/copyright.log")"
import re, sys
paragraphs, fields, name = [], {}, None
for line in open(sys.argv[1], encoding="utf-8").read().splitlines() + [""]:
    if not line.strip():
        if fields:
            paragraphs.append(fields)
        fields, name = {}, None
    elif line[0] in " \t":
        if name is None:
            sys.exit(f"continuation line outside a field: {line!r}")
        fields[name] += "\n" + line.strip()
    else:
        match = re.fullmatch(r"([!-9;-~][!-9;-~]*):\s*(.*)", line)
        if not match:
            sys.exit(f"not a field: {line!r}")
        name = match.group(1).lower()
        fields[name] = match.group(2)
problems = []
header, rest = paragraphs[0], paragraphs[1:]
if header.get("format") != "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/":
    problems.append(f"the header's Format is {header.get('format')!r}")
files = [p for p in rest if "files" in p]
if not any(p["files"].split() == ["*"] for p in files):
    problems.append("no Files: * paragraph")
named = set()
for p in files:
    for field in ("copyright", "license"):
        if not p.get(field, "").strip():
            problems.append(f"Files: {p['files']} has no {field.title()}")
    short, _, text = p.get("license", "").partition("\n")
    if not text:
        named.add(short.strip())
standalone = {p["license"].partition("\n")[0].strip(): p["license"] for p in rest if "files" not in p and "license" in p}
for short in named:
    if short not in standalone:
        problems.append(f"no License paragraph for {short}")
if "GPL-3.0-or-later" not in named:
    problems.append("the program is not licensed GPL-3.0-or-later")
elif "/usr/share/common-licenses/GPL-3" not in standalone.get("GPL-3.0-or-later", ""):
    problems.append("the GPL-3.0-or-later paragraph does not point to /usr/share/common-licenses/GPL-3")
if problems:
    sys.exit("; ".join(problems))
EOF
fi

# The package version carries a Debian revision, so the Debian changelog is changelog.Debian.gz.
changelog="$docs/changelog.Debian.gz"
if [[ ! -f "$changelog" ]]; then
    fail "no Debian changelog at usr/share/doc/quillora/changelog.Debian.gz"
else
    # gzip -9n: no file name, no time stamp (bytes 3 to 7) and the maximum-compression mark (byte 8), so that the
    # same sources give the same package.
    read -ra head < <(od -An -tx1 -N9 "$changelog")
    [[ "${head[*]:0:3}" == "1f 8b 08" ]] || fail "changelog.Debian.gz is not gzip data"
    [[ "${head[*]:3:5}" == "00 00 00 00 00" && "${head[8]}" == "02" ]] ||
        fail "changelog.Debian.gz is not compressed with gzip -9n (header ${head[*]})"
    zcat "$changelog" >"$work/changelog" || fail "changelog.Debian.gz does not decompress"
    dpkg-parsechangelog -l "$work/changelog" >"$work/changelog.fields" 2>&1 ||
        fail "dpkg-parsechangelog cannot read the changelog: $(cat "$work/changelog.fields")"
    changelog_version=$(sed -n 's/^Version: //p' "$work/changelog.fields")
    [[ "$changelog_version" == "$package_version" ]] ||
        fail "the changelog's latest entry is '$changelog_version', the package is $package_version"
fi

# --- Debian package ------------------------------------------------------------------------------------------------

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
    field() { dpkg-deb -f "$package" "$1"; }
    [[ "$(field Package)" == "quillora" ]] || fail "package name is '$(field Package)'"
    [[ "$(field Version)" == "$package_version" ]] || fail "package version is '$(field Version)'"
    [[ "$(field Maintainer)" =~ ^[^\<]+\ \<[^@]+@[a-z0-9.-]+\.[a-z]+\>$ && "$(field Maintainer)" != *localhost* ]] ||
        fail "Maintainer '$(field Maintainer)' is not a name and a routable address"

    # Depends is a comma-separated list of "name (version)" items; compare names only.
    depends=$(field Depends | tr ',' '\n' | sed 's/^ *//; s/[ (].*//')
    needed=(yt-dlp ffmpeg qt6-qpa-plugins)
    if ((has_executable)); then
        needed+=(libqt6core6 libqt6widgets6)
    fi
    for name in "${needed[@]}"; do
        grep -qx -- "$name" <<<"$depends" || fail "package does not depend on $name (Depends: $(field Depends))"
    done

    # The package holds what the install put down, nothing more and nothing less.
    (cd "$root" && find . -mindepth 1 | sed 's|/$||' | sort) >"$work/installed.txt"
    dpkg-deb -c "$package" | awk '{print $6}' | sed 's|/$||' | grep -vx '\.' | sort >"$work/packaged.txt"
    diff "$work/installed.txt" "$work/packaged.txt" >"$work/contents.diff" ||
        fail "package contents differ from the install (< installed only, > packaged only):
$(cat "$work/contents.diff")"

    # The packaged executable, stripped as it ships: hardened like Debian's own packages in optimised builds.
    if ((has_executable)); then
        dpkg-deb -x "$package" "$work/unpacked"
        executable="$work/unpacked/usr/bin/quillora"
        if [[ "$build_type" == Debug || -z "$build_type" ]]; then
            skip "hardening of the executable: a '${build_type:-no type}' build is not hardened"
        else
            elf_header=$(readelf -hW "$executable")
            segments=$(readelf -lW "$executable")
            dynamic=$(readelf -dW "$executable")
            symbols=$(readelf --dyn-syms -W "$executable")
            sections=$(readelf -SW "$executable")
            grep -q 'Type: *DYN' <<<"$elf_header" || fail "the executable is not position independent"
            grep -Eq 'FLAGS_1\).*PIE' <<<"$dynamic" || fail "the executable is not linked with -pie"
            grep -q GNU_RELRO <<<"$segments" || fail "the executable has no RELRO segment (-z relro)"
            grep -Eq 'BIND_NOW|FLAGS_1\).*NOW' <<<"$dynamic" ||
                fail "the executable does not bind its symbols at start (-z now)"
            grep -q '__stack_chk_fail' <<<"$symbols" || fail "the executable has no stack protector"
            ! grep -q ' \.comment ' <<<"$sections" || fail "the packaged executable keeps its .comment section"
            # A fortified call shows in the binary (as a __*_chk function) only where the compiler knows the size of
            # the buffer; that every file of the program is compiled fortified shows in the compile commands.
            python3 - "$build/compile_commands.json" "$source_dir/src/" >"$work/fortify.log" 2>&1 <<'EOF' ||
import json, sys
commands = [c for c in json.load(open(sys.argv[1])) if c["file"].startswith(sys.argv[2])]
plain = [c["file"] for c in commands if "-D_FORTIFY_SOURCE=2" not in c.get("command", " ".join(c.get("arguments", [])))]
if not commands or plain:
    sys.exit(f"compiled without -D_FORTIFY_SOURCE=2: {plain or 'no sources found'}")
EOF
                fail "$(cat "$work/fortify.log")"
        fi
    fi

    if command -v lintian >/dev/null; then
        lintian --fail-on error,warning "$package" >"$work/lintian.log" 2>&1 ||
            fail "lintian reports errors or warnings:
$(grep -v 'running with root privileges' "$work/lintian.log")"
    else
        skip "lintian: it is not installed (scripts/setup installs it)"
    fi
fi

if ((failures > 0)); then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "Install layout and Debian package look right."
