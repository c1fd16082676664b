enable_testing()
include(GoogleTest)

glob_sources(sources tests)
list(FILTER sources EXCLUDE REGEX "/tests/support/")
add_program(unit-tests ${sources})
target_link_libraries(unit-tests PRIVATE support GTest::gmock)
target_precompile_headers(unit-tests PRIVATE src/engine/Engine.h <gmock/gmock.h>)
gtest_discover_tests(unit-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                     PROPERTIES TIMEOUT 600)

add_test(NAME content-check COMMAND content-check)
add_test(NAME content-mistakes COMMAND bash tests/content-mistakes.sh $<TARGET_FILE:content-check> $<TARGET_FILE:playtest>
         WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
add_test(NAME content-blame COMMAND bash tests/content-blame.sh $<TARGET_FILE:content-check>
         WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
add_test(NAME audio-maker COMMAND bash tests/audio-maker.sh WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
add_test(NAME same-trace COMMAND sh tests/same-trace.sh $<TARGET_FILE:playtest> WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})

file(GLOB scenarios CONFIGURE_DEPENDS tests/scenarios/*.play)
foreach(scenario ${scenarios})
  cmake_path(GET scenario STEM name)
  add_test(NAME scenario.${name} COMMAND playtest ${scenario} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
  set_tests_properties(scenario.${name} PROPERTIES TIMEOUT 1200)
  # Hours of simulated play are too slow for the sanitizers.
  if(name MATCHES "-long$")
    set_tests_properties(scenario.${name} PROPERTIES LABELS long COST 1000)
  endif()
endforeach()

# Short forms of tools/soak.sh; its header gives the long ones.
foreach(soak "monkey 1 60" "kills 5 20" "saves ends" "disk" "aside 10" "levels 6 2")
  string(REGEX REPLACE " .*" "" name "${soak}")
  separate_arguments(arguments UNIX_COMMAND "${soak}")
  add_test(NAME soak.${name} COMMAND env PLAYTEST=$<TARGET_FILE:playtest> JOBS=3 tools/soak.sh ${arguments}
           WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
  set_tests_properties(soak.${name} PROPERTIES TIMEOUT 900 SKIP_RETURN_CODE 77)
endforeach()

# The shipped program and its package, which are made from the release build only.
if(CMAKE_BUILD_TYPE STREQUAL "Release")
  add_test(NAME options COMMAND bash tests/options.sh $<TARGET_FILE:tolvenmark> WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
  add_test(NAME manual COMMAND bash tests/manual.sh $<TARGET_FILE:tolvenmark> ${PROJECT_BINARY_DIR}/packaging/tolvenmark.6.gz
           WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
  add_test(NAME package COMMAND bash tests/package.sh ${PROJECT_BINARY_DIR} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
  set_tests_properties(package PROPERTIES TIMEOUT 600 SKIP_RETURN_CODE 77)
endif()

# A short form of tools/content-fuzz.sh, whose header gives the long one.
add_test(NAME content-fuzz COMMAND env CHECK=$<TARGET_FILE:content-check> PLAYTEST=$<TARGET_FILE:playtest> JOBS=3
                                   tools/content-fuzz.sh 30 WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
set_tests_properties(content-fuzz PROPERTIES TIMEOUT 900)
