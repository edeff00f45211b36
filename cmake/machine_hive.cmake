# The machine-wide settings hive: where an install puts it, and the install step that creates it.
# SPDX-FileCopyrightText: 2026 dudevar team
# SPDX-License-Identifier: GPL-3.0-or-later

include("${CMAKE_CURRENT_LIST_DIR}/install_folder.cmake")

# Sets result to the machine hive's path for an install prefix. The hive lies where GNUInstallDirs
# puts an install's configuration, in a folder of the program's own:
#   prefix /opt/<path>  ->  /etc/opt/<path>/system.reg   (so /opt/dudevar: /etc/opt/dudevar/...)
#   prefix /usr         ->  /etc/dudevar/system.reg
#   any other prefix    ->  <prefix>/etc/dudevar/system.reg
# The prefix is taken normalized, without trailing slashes. The program finds the hive by the same
# rule from its own prefix, the folder above its bin folder.
function(dudevar_machine_hive_path prefix result)
    cmake_path(SET prefix NORMALIZE "${prefix}/")
    if(prefix MATCHES "^/opt/.")
        set(folder "/etc${prefix}")
    elseif(prefix STREQUAL "/usr/")
        set(folder "/etc/dudevar/")
    else()
        set(folder "${prefix}etc/dudevar/")
    endif()
    set(${result} "${folder}system.reg" PARENT_SCOPE)
endfunction()

# Creates the machine hive holding the empty settings key, unless a hive is there already: an
# install or an upgrade never overwrites it. Runs at install time, for that install's prefix and
# DESTDIR, so any `cmake --install --prefix DIR` places it without configuring again.
function(dudevar_install_machine_hive)
    dudevar_machine_hive_path("${CMAKE_INSTALL_PREFIX}" hive)
    set(CMAKE_INSTALL_MANIFEST_FILES ${CMAKE_INSTALL_MANIFEST_FILES} "${hive}" PARENT_SCOPE)
    set(hive "$ENV{DESTDIR}${hive}")
    if(EXISTS "${hive}" OR IS_SYMLINK "${hive}")
        message(STATUS "Keeping existing: ${hive}")
        return()
    endif()
    message(STATUS "Installing: ${hive}")
    cmake_path(GET hive PARENT_PATH folder)
    dudevar_make_install_folder("${folder}")
    # Written beside it and renamed into place, so an interrupted install leaves no partial hive.
    set(empty_key "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\QUORVEX\\DUDEVAR]\r\n\r\n")
    file(WRITE "${hive}.new" "${empty_key}")
    file(CHMOD "${hive}.new" FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    file(RENAME "${hive}.new" "${hive}")
endfunction()

# In script mode, `cmake -DPREFIX=<prefix> -P cmake/machine_hive.cmake` prints the machine hive's
# path for that prefix (tools/create-settings-key.sh asks it so).
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE AND DEFINED PREFIX)
    dudevar_machine_hive_path("${PREFIX}" hive)
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${hive}")
endif()
