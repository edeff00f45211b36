# The hive reader's fuzz target. The hive source is compiled into the target itself so that
# libFuzzer's coverage instrumentation reaches it.
add_fuzz_target(hive_fuzz
    SOURCES hive_fuzz.cpp ${PROJECT_SOURCE_DIR}/platform/reg_hive.cpp
    CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/corpus/hive)
target_include_directories(hive_fuzz PRIVATE ${PROJECT_SOURCE_DIR}/platform)
