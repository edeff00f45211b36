# The dialog framework on Qt Widgets, and the entry point that runs the application object.
find_package(Qt6 REQUIRED COMPONENTS Widgets)

add_library(dudevar_platform_window STATIC
    ${CMAKE_CURRENT_SOURCE_DIR}/resource_script.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/framework.cpp)
target_include_directories(dudevar_platform_window PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(dudevar_platform_window PUBLIC dudevar_platform_system PRIVATE Qt6::Widgets)

add_library(dudevar_platform_main OBJECT ${CMAKE_CURRENT_SOURCE_DIR}/app_main.cpp)
target_link_libraries(dudevar_platform_main PRIVATE dudevar_platform_window)
