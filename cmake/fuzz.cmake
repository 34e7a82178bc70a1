# Fuzz targets: bv_fuzz_target(<name> SOURCES <files...> LIBS <libs...> CORPUS <dir>).
# Each target defines LLVMFuzzerTestOneInput. In the ordinary build it links the replay driver
# (engine/testing/fuzz_replay.cpp), which runs it over every file of the corpus, registered as the
# CTest test fuzz_<name>_corpus: the seeds and every crash found and added stay fixed. With
# -DBV_FUZZ=ON and clang the whole build is instrumented and each target links libFuzzer (with
# the address and undefined-behaviour sanitizers); `make fuzz` runs every target for a bounded
# time (FUZZ_SECONDS each) from a copy of its corpus.
option(BV_FUZZ "Build the fuzz targets with libFuzzer (clang only)" OFF)
# Without the "function" check: clang 14 cannot emit it in coroutines with coverage on
# ("Cannot represent a difference across sections").
set(BV_FUZZ_FLAGS -fsanitize=address,undefined -fno-sanitize=function -fno-sanitize-recover=all
  -fno-omit-frame-pointer)
if(BV_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "BV_FUZZ needs clang (cmake -DCMAKE_CXX_COMPILER=clang++)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link ${BV_FUZZ_FLAGS})
  add_link_options(${BV_FUZZ_FLAGS})
  set(FUZZ_SECONDS 60 CACHE STRING "seconds `make fuzz` runs each target")
  add_custom_target(fuzz)
else()
  add_library(bv_fuzz_replay STATIC ${PROJECT_SOURCE_DIR}/engine/testing/fuzz_replay.cpp)
  target_include_directories(bv_fuzz_replay PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(bv_fuzz_replay PRIVATE engine_platform)
endif()

function(bv_fuzz_target name)
  cmake_parse_arguments(FUZZ "" "CORPUS" "SOURCES;LIBS" ${ARGN})
  add_executable(fuzz_${name} ${FUZZ_SOURCES})
  target_include_directories(fuzz_${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(fuzz_${name} PRIVATE ${FUZZ_LIBS})
  if(BV_FUZZ)
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    set(work ${CMAKE_BINARY_DIR}/fuzz/${name})
    add_custom_target(fuzz_run_${name}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${work}/corpus ${work}/crashes
      COMMAND ${CMAKE_COMMAND} -E copy_directory ${FUZZ_CORPUS} ${work}/corpus
      COMMAND $<TARGET_FILE:fuzz_${name}> -max_total_time=${FUZZ_SECONDS} -print_final_stats=1
        -artifact_prefix=${work}/crashes/ ${work}/corpus
      DEPENDS fuzz_${name} USES_TERMINAL
      COMMENT "fuzz ${name} for ${FUZZ_SECONDS} s (crashes go to ${work}/crashes)")
    add_dependencies(fuzz fuzz_run_${name})
  else()
    target_link_libraries(fuzz_${name} PRIVATE bv_fuzz_replay)
    add_test(NAME fuzz_${name}_corpus COMMAND fuzz_${name} ${FUZZ_CORPUS})
  endif()
endfunction()
