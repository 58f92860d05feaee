# Compiler and Qt flags shared by every target of our own (not by third-party code).
add_library(quillora_flags INTERFACE)
target_compile_options(quillora_flags INTERFACE -Wall -Wextra -Werror)
target_compile_definitions(quillora_flags INTERFACE
    QT_NO_CAST_FROM_ASCII
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
    QT_USE_QSTRINGBUILDER
    QT_NO_KEYWORDS)

