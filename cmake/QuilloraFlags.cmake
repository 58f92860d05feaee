# Compiler and Qt flags shared by every target of our own (not by third-party code).
add_library(quillora_flags INTERFACE)
target_compile_options(quillora_flags INTERFACE -Wall -Wextra -Werror)
target_compile_definitions(quillora_flags INTERFACE
    QT_NO_CAST_FROM_ASCII
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
    QT_USE_QSTRINGBUILDER
    QT_NO_KEYWORDS)

# Sources are collected by folder. When a header with Q_OBJECT is added, an existing build folder re-globs but
# automoc may still consider itself up to date and never generate the new moc code (a "vtable" link error). A stamp
# that changes whenever the file list changes makes the target's autogen step run again.
function(quillora_autogen_follows_sources target)
    string(SHA1 sources_hash "${ARGN}")
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.stamp)
    file(CONFIGURE OUTPUT ${stamp} CONTENT "${sources_hash}\n")
    set_property(TARGET ${target} APPEND PROPERTY AUTOGEN_TARGET_DEPENDS ${stamp})
endfunction()
