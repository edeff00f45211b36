# Install rules for the files that menus, man and the shell look for outside the program's folder.
#
# A plain `cmake --install` puts them under the prefix's share/ (component prefix_share). The
# Debian package, whose prefix is /opt/dudevar, takes component usr instead: the same files under
# /usr/share and a /usr/bin link per program, where they are found with no extra step. Component
# usr is left out of a plain install, and prefix_share out of the package (packaging/).

# Installs file as share/<subdir>/<file's name, or RENAME's>: under the prefix, and under /usr for
# the package.
function(dudevar_install_shared_data file subdir)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "RENAME" "")
    set(rename)
    if(arg_RENAME)
        set(rename RENAME ${arg_RENAME})
    endif()
    install(FILES ${file} DESTINATION ${CMAKE_INSTALL_DATADIR}/${subdir} ${rename}
            COMPONENT prefix_share)
    install(FILES ${file} DESTINATION /usr/share/${subdir} ${rename}
            COMPONENT usr EXCLUDE_FROM_ALL)
endfunction()

# Installs the menu entry program.desktop, made from template at install time: its Exec line,
# @DUDEVAR_EXECUTABLE@ in the template, names the installed program by its full path. Each install
# writes the entry straight to its place, so that installs into other prefixes share no file.
function(dudevar_install_desktop_entry program template)
    cmake_path(ABSOLUTE_PATH template BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
    set(write_entry "
        set(DUDEVAR_EXECUTABLE \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${program}\")
        set(entry \"\$ENV{DESTDIR}\${share}/applications/${program}.desktop\")
        message(STATUS \"Installing: \${entry}\")
        configure_file(\"${template}\" \"\${entry}\" @ONLY
                       FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    ")
    install(CODE "set(share \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}\") ${write_entry}"
            COMPONENT prefix_share)
    install(CODE "set(share /usr/share) ${write_entry}" COMPONENT usr EXCLUDE_FROM_ALL)
endfunction()

# Links the installed program into /usr/bin, for the package only, so that a shell finds it by
# name. The link is absolute, as links between top-level folders are.
function(dudevar_link_into_usr_bin program)
    install(CODE "
        set(target \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${program}\")
        set(link \"\$ENV{DESTDIR}/usr/bin/${program}\")
        message(STATUS \"Installing: \${link} -> \${target}\")
        file(MAKE_DIRECTORY \"\$ENV{DESTDIR}/usr/bin\")
        file(CREATE_LINK \"\${target}\" \"\${link}\" SYMBOLIC)
    " COMPONENT usr EXCLUDE_FROM_ALL)
endfunction()
