# Folder modes of an install, whatever the installer's umask: the folders it makes are 0755.
# SPDX-FileCopyrightText: 2026 dudevar team
# SPDX-License-Identifier: GPL-3.0-or-later

set(dudevar_folder_permissions OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
    WORLD_READ WORLD_EXECUTE)

# Makes folder and each missing folder above it, each 0755; folders already there keep their
# modes.
function(dudevar_make_install_folder folder)
    set(missing)
    set(path "${folder}")
    while(NOT EXISTS "${path}" AND NOT IS_SYMLINK "${path}")
        list(PREPEND missing "${path}")
        cmake_path(GET path PARENT_PATH parent)
        if(parent STREQUAL path)
            break()
        endif()
        set(path "${parent}")
    endwhile()
    foreach(path IN LISTS missing)
        file(MAKE_DIRECTORY "${path}")
        file(CHMOD "${path}" DIRECTORY_PERMISSIONS ${dudevar_folder_permissions})
    endforeach()
endfunction()

# CMake makes the folders above each installed file with mkdir, so the umask shapes their modes:
# under 000 any account could replace the program, under 077 no other could run it. At the end of
# an install this gives 0755 to every folder inside the install (the DESTDIR, or else the prefix)
# that holds nothing but what the install put there; folders shared with anything else keep their
# modes.
function(dudevar_settle_install_folders)
    if(DEFINED ENV{DESTDIR} AND NOT "$ENV{DESTDIR}" STREQUAL "")
        cmake_path(SET top NORMALIZE "$ENV{DESTDIR}/")
    else()
        cmake_path(SET top NORMALIZE "${CMAKE_INSTALL_PREFIX}/")
    endif()
    # The manifest names the files as they are after the install, without the DESTDIR.
    list(TRANSFORM CMAKE_INSTALL_MANIFEST_FILES PREPEND "$ENV{DESTDIR}" OUTPUT_VARIABLE ours)
    set(folders)
    foreach(file IN LISTS ours)
        cmake_path(GET file PARENT_PATH folder)
        string(FIND "${folder}/" "${top}" at)
        while(at EQUAL 0)
            list(APPEND folders "${folder}")
            cmake_path(GET folder PARENT_PATH folder)
            string(FIND "${folder}/" "${top}" at)
        endwhile()
    endforeach()
    list(REMOVE_DUPLICATES folders)
    # Deepest first, so that a folder is judged after everything in it.
    list(SORT folders ORDER DESCENDING)
    foreach(folder IN LISTS folders)
        file(GLOB entries LIST_DIRECTORIES true "${folder}/*" "${folder}/.*")
        set(foreign ${entries})
        list(REMOVE_ITEM foreign ${ours})
        if(NOT foreign)
            file(CHMOD "${folder}" DIRECTORY_PERMISSIONS ${dudevar_folder_permissions})
            list(APPEND ours "${folder}")
        endif()
    endforeach()
endfunction()
