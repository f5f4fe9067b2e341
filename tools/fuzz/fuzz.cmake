# Fuzzers for the save reader and the content reader; built only with -DQD_FUZZ=ON and clang, in a
# build folder of their own (tools/fuzz/run makes build/fuzz). See docs/fuzzing.md.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "QD_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
endif()
set(QD_FUZZ_FLAGS -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -g)

add_executable(quiverdale-fuzz-save tools/fuzz/FuzzSaveReader.cpp
    src/platform/save/SaveFileFormat.cpp src/platform/save/SaveValue.cpp)
target_include_directories(quiverdale-fuzz-save PRIVATE src)
target_compile_definitions(quiverdale-fuzz-save PRIVATE GLM_FORCE_SILENT_WARNINGS)
target_link_libraries(quiverdale-fuzz-save PRIVATE glm::glm fmt::fmt)

add_executable(quiverdale-fuzz-content tools/fuzz/FuzzContentLoader.cpp src/platform/scene/DataNode.cpp
    src/platform/scene/PreparedFiles.cpp)
target_include_directories(quiverdale-fuzz-content PRIVATE src)
target_link_libraries(quiverdale-fuzz-content PRIVATE yaml-cpp)

foreach(fuzzer quiverdale-fuzz-save quiverdale-fuzz-content)
    target_compile_options(${fuzzer} PRIVATE ${QD_FUZZ_FLAGS})
    target_link_options(${fuzzer} PRIVATE ${QD_FUZZ_FLAGS})
endforeach()
