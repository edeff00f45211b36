# Install rules for the files that menus, software centres, man and the shell look for outside the
# program's folder.
#
# A plain `cmake --install` puts them under the prefix's share/. With DUDEVAR_SYSTEM_PLACES on, as
# the Debian package builds, they go under /usr/share instead, and each program gets a /usr/bin
# link, where they are found with no extra step while the programs stay in the prefix.
# SPDX-FileCopyrightText: 2026 dudevar team
# SPDX-License-Identifier: GPL-3.0-or-later
option(DUDEVAR_SYSTEM_PLACES
       "Install menu entries, icons, manual pages and metainfo under /usr, with /usr/bin links" OFF)
if(DUDEVAR_SYSTEM_PLACES)
    set(dudevar_share_dir /usr/share)
else()
    set(dudevar_share_dir ${CMAKE_INSTALL_DATADIR})
endif()

# Installs file as <share>/<subdir>/<file's name, or RENAME's>.
function(dudevar_install_shared_data file subdir)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "RENAME" "")
    set(rename)
    if(arg_RENAME)
        set(rename RENAME ${arg_RENAME})
    endif()
    install(FILES ${file} DESTINATION ${dudevar_share_dir}/${subdir} ${rename})
endfunction()

# Installs the menu entry program.desktop, made from template at install time: its Exec line,
# @DUDEVAR_EXECUTABLE@ in the template, names the installed program by its full path. Each install
# writes the entry straight to its place, so that installs into other prefixes share no file.
function(dudevar_install_desktop_entry program template)
    cmake_path(ABSOLUTE_PATH template BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
    set(share ${dudevar_share_dir})
    if(NOT IS_ABSOLUTE ${share})
        set(share "\${CMAKE_INSTALL_PREFIX}/${share}")  # the prefix of the install, not configure
    endif()
    install(CODE "
        set(DUDEVAR_EXECUTABLE \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${program}\")
        set(entry \"\$ENV{DESTDIR}${share}/applications/${program}.desktop\")
        message(STATUS \"Installing: \${entry}\")
        include(\"${CMAKE_CURRENT_FUNCTION_LIST_DIR}/install_folder.cmake\")
        dudevar_make_install_folder(\"\$ENV{DESTDIR}${share}/applications\")
        configure_file(\"${template}\" \"\${entry}\" @ONLY
                       FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
        list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"${share}/applications/${program}.desktop\")
    ")
endfunction()

# Links the installed program into /usr/bin when DUDEVAR_SYSTEM_PLACES is on, so that a shell
# finds it by name. The link is absolute, as links between top-level folders are.
function(dudevar_link_into_usr_bin program)
    if(NOT DUDEVAR_SYSTEM_PLACES)
        return()
    endif()
    install(CODE "
        set(target \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${program}\")
        set(link \"\$ENV{DESTDIR}/usr/bin/${program}\")
        message(STATUS \"Installing: \${link} -> \${target}\")
        include(\"${CMAKE_CURRENT_FUNCTION_LIST_DIR}/install_folder.cmake\")
        dudevar_make_install_folder(\"\$ENV{DESTDIR}/usr/bin\")
        file(CREATE_LINK \"\${target}\" \"\${link}\" SYMBOLIC)
        list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"/usr/bin/${program}\")
    ")
endfunction()
