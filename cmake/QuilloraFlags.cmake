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

# Fortified, glibc declares calls like link() warn_unused_result, and GCC reports an ignored result even through a
# (void) cast. JobStore::writeReusingPrevious ignores the result of link() on purpose (the second name only keeps
# disk space for the next write), so its file reports that warning without failing the build. Once that call checks
# its result, this goes. Deferred to the end of the top directory, when the target exists.
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL
    set_property SOURCE ${PROJECT_SOURCE_DIR}/src/core/JobStore.cpp TARGET_DIRECTORY quillora_core
    APPEND PROPERTY COMPILE_OPTIONS $<${QUILLORA_OPTIMISED_BUILD}:-Wno-error=unused-result>)
