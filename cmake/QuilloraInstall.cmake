# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --install` puts on a Linux system besides the executable (installed by src/app), and the Debian
# package `cpack -G DEB` builds from it. Packaging builds use the `package` preset, whose prefix is /usr, so the
# data folder compiled into the program is the one the package fills.

# The desktop entry's file name must match QGuiApplication::desktopFileName(), so that desktops link the window
# to this entry and show its icon.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/quillora.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# Rendered from resources/quillora-logo.svg by scripts/render-logo; keep the two lists of sizes in step.
set(QUILLORA_ICON_SIZES 16 24 32 48 64 128 256 512)
foreach(size IN LISTS QUILLORA_ICON_SIZES)
    install(FILES ${PROJECT_SOURCE_DIR}/packaging/icons/hicolor/${size}x${size}/apps/quillora.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/resources/quillora-logo.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME quillora.svg)

# The logo is compiled in; this copy is the second place the application looks for it.
install(FILES ${PROJECT_SOURCE_DIR}/resources/quillora-logo.png DESTINATION ${CMAKE_INSTALL_DATADIR}/quillora)

# The helpers folder: ToolLocator looks for a shipped yt-dlp or ffmpeg in <executable's folder>/../libexec/quillora,
# whatever the distribution's libexec setting, so the path is fixed here. The Debian package ships none (the tools
# come from their own packages) and so has no such folder; a packager who bundles tools lists them here.
set(QUILLORA_HELPER_TOOLS "" CACHE STRING
    "Programs to ship in libexec/quillora, where Quillora finds them before the system's (a list of paths)")
if(QUILLORA_HELPER_TOOLS)
    install(PROGRAMS ${QUILLORA_HELPER_TOOLS} DESTINATION libexec/quillora)
endif()

# The manual page and, for the package, the Debian changelog are installed compressed with `gzip -9n` (no name, no
# time stamp), as Debian policy asks; the same sources give the same bytes.
find_program(QUILLORA_GZIP gzip REQUIRED)
function(quillora_gzipped source output)
    get_filename_component(name ${output} NAME_WLE)
    set(copy ${PROJECT_BINARY_DIR}/packaging/${name})
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
        COMMAND ${QUILLORA_GZIP} -9nf ${copy}
        DEPENDS ${source}
        COMMENT "Compressing ${name}"
        VERBATIM)
endfunction()
set(QUILLORA_MANUAL_PAGE ${PROJECT_BINARY_DIR}/packaging/quillora.1.gz)
set(QUILLORA_DEBIAN_CHANGELOG ${PROJECT_BINARY_DIR}/packaging/changelog.Debian.gz)
quillora_gzipped(${PROJECT_SOURCE_DIR}/packaging/quillora.1 ${QUILLORA_MANUAL_PAGE})
quillora_gzipped(${PROJECT_SOURCE_DIR}/packaging/changelog ${QUILLORA_DEBIAN_CHANGELOG})
add_custom_target(quillora_packaging_files ALL DEPENDS ${QUILLORA_MANUAL_PAGE} ${QUILLORA_DEBIAN_CHANGELOG})
install(FILES ${QUILLORA_MANUAL_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# Software centres read the component from here; it names the desktop entry as its launchable.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/io.github.quillora.Quillora.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The package's documentation folder is named after the package, not the project (CMAKE_INSTALL_DOCDIR would say
# "Quillora"). The package version carries a Debian revision (the build number), which makes the Debian changelog
# changelog.Debian.gz. Its latest entry must be this version, or apt shows the wrong changes for it.
set(QUILLORA_PACKAGE_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/quillora)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${QUILLORA_DEBIAN_CHANGELOG}
    DESTINATION ${QUILLORA_PACKAGE_DOCDIR})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/lintian-overrides
    DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME quillora)
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/changelog QUILLORA_CHANGELOG_HEAD LIMIT_COUNT 1)
string(REGEX MATCH "\\(([^)]*)\\)" QUILLORA_CHANGELOG_HEAD "${QUILLORA_CHANGELOG_HEAD}")
if(NOT CMAKE_MATCH_1 STREQUAL "${PROJECT_VERSION}-${QUILLORA_BUILD_NUMBER}")
    message(WARNING "packaging/changelog begins with version ${CMAKE_MATCH_1}, but the package is "
        "${PROJECT_VERSION}-${QUILLORA_BUILD_NUMBER}: add an entry for it at the top.")
endif()

# Stripping, which the package does, leaves the compiler's .comment and the .note section in the executable; nothing
# reads them, and Debian's own packages drop them too (dh_strip).
if(TARGET quillora)
    install(CODE "
        if(CMAKE_INSTALL_DO_STRIP)
            execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/quillora\" COMMAND_ERROR_IS_FATAL ANY)
        endif()")
endif()

# Builds configured before this default cached a placeholder address on localhost, which Debian tools reject.
if(QUILLORA_PACKAGE_MAINTAINER STREQUAL "Quillora developers <quillora@localhost>")
    unset(QUILLORA_PACKAGE_MAINTAINER CACHE)
endif()
set(QUILLORA_PACKAGE_MAINTAINER "Quillora developers <quillora@users.noreply.github.com>"
    CACHE STRING "Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillora)
set(CPACK_PACKAGE_VENDOR Quillora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${PROJECT_DESCRIPTION})
set(CPACK_PACKAGE_CONTACT ${QUILLORA_PACKAGE_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${QUILLORA_BUILD_NUMBER})
set(CPACK_DEBIAN_PACKAGE_SECTION video)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://github.com/quillora/quillora)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Quillora queues web links and downloads them with yt-dlp as best video,
a capped picture height or audio in one of six formats, shows live
progress, explains failures in plain language and keeps a history of
finished downloads.")
# The Qt libraries come from dpkg-shlibdeps; the platform plugins are only a recommendation of libqt6gui6, yet the
# window cannot open without them. yt-dlp and ffmpeg are run, not linked, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "yt-dlp, ffmpeg, qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-image-formats-plugins, qt6-translations-l10n")
include(CPack)
