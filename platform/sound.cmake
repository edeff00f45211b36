# The sound service on SDL2 audio.
find_package(SDL2 REQUIRED)
add_library(dudevar_platform_sound STATIC ${CMAKE_CURRENT_LIST_DIR}/sound.cpp)
target_link_libraries(dudevar_platform_sound
    PUBLIC dudevar_platform_system
    PRIVATE SDL2::SDL2 ${CMAKE_DL_LIBS})
