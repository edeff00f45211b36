# The registry calls over the per-user hive file, added to the platform's system library.
target_sources(dudevar_platform_system PRIVATE
    ${CMAKE_CURRENT_SOURCE_DIR}/reg_hive.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/registry.cpp)
