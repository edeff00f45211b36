# Installs the build tree BUILD_DIR into a fresh STAGE folder for the end-to-end tests, and
# checks that the program's pictures and sounds came with it.
# SPDX-FileCopyrightText: 2026 dudevar team
# SPDX-License-Identifier: GPL-3.0-or-later
file(REMOVE_RECURSE "${STAGE}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${STAGE}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install ${BUILD_DIR} failed")
endif()

set(missing)
foreach(file bin/dudevar bin/dudevar-progress bin/blank.bmp bin/blank@2x.bmp bin/correct.wav
             bin/applause.wav)
    if(NOT EXISTS "${STAGE}/${file}")
        list(APPEND missing ${file})
    endif()
endforeach()
foreach(character A B C D E F G H I J K L M N O P Q R S T U V W X Y Z 0 1 2 3 4 5 6 7 8 9)
    foreach(file bin/letters/${character}.bmp bin/letters/${character}@2x.bmp bin/${character}.wav)
        if(NOT EXISTS "${STAGE}/${file}")
            list(APPEND missing ${file})
        endif()
    endforeach()
endforeach()
foreach(letter a b c d e f g h i j k l m n o p q r s t u v w x y z)
    foreach(file bin/letters/${letter}s.bmp bin/letters/${letter}s@2x.bmp)
        if(NOT EXISTS "${STAGE}/${file}")
            list(APPEND missing ${file})
        endif()
    endforeach()
endforeach()
if(missing)
    message(FATAL_ERROR "the installed program lacks: ${missing}")
endif()
