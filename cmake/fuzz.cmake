# Fuzz targets. bv_fuzz_target(<name> SOURCES <files...> LIBS <libs...> CORPUS <dir>): an
# executable from SOURCES (which define LLVMFuzzerTestOneInput) linked to LIBS, with its seed
# inputs in CORPUS.
# - Ordinary build: it links engine/testing/fuzz_replay.cpp, which runs every file of the corpus
#   through the target once, and is a CTest test, so a crash once found stays fixed.
# - -DBV_FUZZ=ON with clang (its own build folder; `make fuzz`): everything is compiled for
#   coverage with address and undefined-behaviour sanitizers and the target links libFuzzer; the
#   CTest test replays the corpus with -runs=0.
# Every target is listed in <build>/fuzz_targets.txt (name, executable, corpus) for scripts/fuzz.
option(BV_FUZZ "Build the fuzz targets with libFuzzer and sanitizers (clang only)" OFF)
if(BV_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "BV_FUZZ needs clang: configure with CXX=clang++")
  endif()
  # Without the "function" check: clang 14 cannot emit it in coroutines (the engine's routines)
  # with coverage on ("Cannot represent a difference across sections").
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function
    -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined -fno-sanitize=function)
endif()

set(BV_FUZZ_LIST ${PROJECT_BINARY_DIR}/fuzz_targets.txt)
file(WRITE ${BV_FUZZ_LIST} "")
add_custom_target(fuzz_targets)

function(bv_fuzz_target name)
  cmake_parse_arguments(FUZZ "" "CORPUS" "SOURCES;LIBS" ${ARGN})
  if(NOT FUZZ_SOURCES OR NOT FUZZ_CORPUS)
    message(FATAL_ERROR "bv_fuzz_target(${name}): SOURCES and CORPUS are required")
  endif()
  add_executable(${name} ${FUZZ_SOURCES})
  target_link_libraries(${name} PRIVATE ${FUZZ_LIBS})
  if(BV_FUZZ)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    add_test(NAME fuzz_replay_${name} COMMAND ${name} -runs=0 ${FUZZ_CORPUS})
  else()
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/engine/testing/fuzz_replay.cpp)
    add_test(NAME fuzz_replay_${name} COMMAND ${name} ${FUZZ_CORPUS})
  endif()
  add_dependencies(fuzz_targets ${name})
  file(APPEND ${BV_FUZZ_LIST} "${name} ${CMAKE_CURRENT_BINARY_DIR}/${name} ${FUZZ_CORPUS}\n")
endfunction()
