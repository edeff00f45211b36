# The report reader's fuzz target. The reader's source is compiled into the target itself so that
# libFuzzer's coverage instrumentation reaches it.
add_fuzz_target(report_reader_fuzz
    SOURCES report_reader_fuzz.cpp ${PROJECT_SOURCE_DIR}/core/report_reader.cpp
    CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/corpus/report_reader)
target_include_directories(report_reader_fuzz PRIVATE ${PROJECT_SOURCE_DIR}/core)
