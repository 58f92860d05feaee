# SPDX-License-Identifier: GPL-3.0-or-later
# Compiler and Qt flags shared by every target of our own (not by third-party code).
add_library(quillora_flags INTERFACE)
target_compile_options(quillora_flags INTERFACE -Wall -Wextra -Werror)
target_compile_definitions(quillora_flags INTERFACE
    QT_NO_CAST_FROM_ASCII
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
    QT_USE_QSTRINGBUILDER
    QT_NO_KEYWORDS)

# Every executable is position independent, so the loader can place it anywhere (-fPIE and -pie; Qt asks for
# position-independent code anyway).
include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

# Optimised builds (the package and the dev build alike) are hardened the way Debian hardens its own packages:
# bounds-checked variants of the libc string and memory calls, stack canaries in functions with arrays or taken
# addresses, and a global offset table that turns read-only once the loader has resolved every symbol at start.
# Debug builds, the sanitizer build among them, go without: _FORTIFY_SOURCE needs optimisation to work at all.
set(QUILLORA_OPTIMISED_BUILD "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")
target_compile_definitions(quillora_flags INTERFACE $<${QUILLORA_OPTIMISED_BUILD}:_FORTIFY_SOURCE=2>)
target_compile_options(quillora_flags INTERFACE $<${QUILLORA_OPTIMISED_BUILD}:-fstack-protector-strong>)
target_link_options(quillora_flags INTERFACE $<${QUILLORA_OPTIMISED_BUILD}:LINKER:-z,relro,-z,now>)

