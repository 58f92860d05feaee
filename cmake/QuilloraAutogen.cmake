# SPDX-License-Identifier: GPL-3.0-or-later
# With Ninja, CMake 3.25 reruns moc only for the headers it saw on its last run: a Q_OBJECT header that joins a
# target's source list later (a new file, or one merged in from another branch) never reaches moc, and the build fails
# at link time with a missing vtable. When the file list of `target` changes, the configure step that the edited list
# triggers drops the moc timestamp, so the next build runs moc over the whole target again.
function(quillora_refresh_moc_on_new_files target files)
    string(SHA1 digest "${files}")
    set(cache_name "QUILLORA_MOC_FILES_${target}")
    if(NOT "$CACHE{${cache_name}}" STREQUAL "${digest}")
        file(REMOVE "${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp")
    endif()
    set(${cache_name} "${digest}" CACHE INTERNAL "The files of ${target} that moc last saw")
endfunction()
