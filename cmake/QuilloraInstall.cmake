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
# whatever the distribution's libexec setting, so the path is fixed here. It is empty in the Debian package (the
# tools come from their own packages) but exists, so a packager can drop tools into it.
install(DIRECTORY DESTINATION libexec/quillora)

set(QUILLORA_PACKAGE_MAINTAINER "Quillora developers <quillora@localhost>"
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
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Quillora queues web links and downloads them with yt-dlp as best video,
a capped picture height or audio in one of six formats, shows live
progress, explains failures in plain language and keeps a history of
finished downloads.")
# The Qt libraries come from dpkg-shlibdeps; the platform plugins are only a recommendation of libqt6gui6, yet the
# window cannot open without them. yt-dlp and ffmpeg are run, not linked, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "yt-dlp, ffmpeg, qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-image-formats-plugins")
include(CPack)
