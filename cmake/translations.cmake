# The translations: each translations/dudevar_<language>.ts compiled by lrelease into a catalogue
# that the programs embed under :/translations, and the menu entries and metainfo given their
# translated fields from the same files by tools/translations.py. A new .ts file is a new language:
# nothing here names one.
# SPDX-FileCopyrightText: 2026 dudevar team
# SPDX-License-Identifier: GPL-3.0-or-later
find_package(Qt6 REQUIRED COMPONENTS Core)
find_package(Python3 3.9 REQUIRED COMPONENTS Interpreter)
find_program(DUDEVAR_LRELEASE lrelease HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} REQUIRED)

file(GLOB DUDEVAR_TS_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/translations/dudevar_*.ts)
set(dudevar_catalogue_dir ${PROJECT_BINARY_DIR}/translations)
set(dudevar_catalogues)
foreach(ts ${DUDEVAR_TS_FILES})
    get_filename_component(name ${ts} NAME_WE)
    set(catalogue ${dudevar_catalogue_dir}/${name}.qm)
    add_custom_command(OUTPUT ${catalogue}
                       COMMAND ${DUDEVAR_LRELEASE} -silent ${ts} -qm ${catalogue}
                       DEPENDS ${ts})
    list(APPEND dudevar_catalogues ${catalogue})
endforeach()
add_custom_target(dudevar_catalogues DEPENDS ${dudevar_catalogues})

# Embeds every catalogue in target under :/translations. Stored as they are: small files, read at
# start without a decompressor.
function(dudevar_embed_translations target)
    add_dependencies(${target} dudevar_catalogues)
    qt_add_resources(${target} ${target}_translations PREFIX /translations
        BASE ${dudevar_catalogue_dir} OPTIONS --no-compress FILES ${dudevar_catalogues})
endfunction()

# Makes output, in the current build folder, from source with its translated fields added for
# every language: kind is "desktop" (a menu entry's template) or "metainfo".
function(dudevar_translate_file kind source output)
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
    set(tool ${PROJECT_SOURCE_DIR}/tools/translations.py)
    add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${output}
        COMMAND ${Python3_EXECUTABLE} -B ${tool} ${kind} ${source}
                ${CMAKE_CURRENT_BINARY_DIR}/${output} ${DUDEVAR_TS_FILES}
        DEPENDS ${tool} ${source} ${DUDEVAR_TS_FILES})
    string(MAKE_C_IDENTIFIER ${output} name)
    add_custom_target(translated_${name} ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/${output})
endfunction()
