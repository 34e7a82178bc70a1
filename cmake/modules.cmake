# One static library per folder, one test executable per folder's tests/.
# bv_module(NAME DIR [DEPS ...] [TEST_DEPS ...]): library NAME from DIR/*.cpp, linked to DEPS;
# DIR/tests/*.cpp become the test executable test_NAME, registered with CTest and linked to
# NAME and TEST_DEPS (what a test's fixture builds on top of the folder, such as a whole scene).
function(bv_module name dir)
  cmake_parse_arguments(PARSE_ARGV 2 MOD "" "" "TEST_DEPS")
  set(deps ${MOD_UNPARSED_ARGUMENTS})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    if(BV_PCH)
      target_precompile_headers(${name} REUSE_FROM bv_pch)
    endif()
    target_link_libraries(${name} PUBLIC ${deps})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${deps})
  endif()
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/tests/*.cpp)
  if(tests AND BV_WITH_TESTS)
    add_executable(test_${name} ${tests})
    target_link_libraries(test_${name} PRIVATE ${name} ${MOD_TEST_DEPS} bv_testing
      GTest::gtest_main GTest::gmock)
    gtest_discover_tests(test_${name} DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "BV_SOURCE_DIR=${PROJECT_SOURCE_DIR};BV_BINARY_DIR=${PROJECT_BINARY_DIR}")
  endif()
endfunction()
