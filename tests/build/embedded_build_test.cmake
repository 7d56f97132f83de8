# Kalvedo inside another project, as a maintainer embeds it: a scratch
# project adds the source tree with add_subdirectory() and configures with
# nothing but Kalvedo's defaults. With -DBUILD=ON it then builds the program
# and a program of its own that uses the core's conversions and the windows'
# headers, and runs the latter: every library of the program, built a second
# time, so `make embedded-test` does that part, outside `make test`.
# Usage: cmake -DSOURCE=... -DSCRATCH=... -DCOMPILER=... [-DLAUNCHER=...] [-DBUILD=ON]
#              [-DJOBS=2] -P embedded_build_test.cmake

file(REMOVE_RECURSE ${SCRATCH})
file(WRITE ${SCRATCH}/src/CMakeLists.txt [=[
cmake_minimum_required(VERSION 3.25)
project(School LANGUAGES CXX)
include(CTest) # the project's own tests: Kalvedo's stay out
add_subdirectory(${KALVEDO_SOURCE} kalvedo)
add_executable(school main.cpp)
target_link_libraries(school PRIVATE kalvedo_ui)
]=])
file(WRITE ${SCRATCH}/src/main.cpp [=[
#include "core/decimal_text.h"
#include "ui/explorer/startup.h"

int main()
{
    const kalvedo::TextToRealResult read = kalvedo::TextToReal("2.35");
    return read.status == 0 && kalvedo::RealToText(read.value, 3, 1) == "2.4" ? 0 : 1;
}
]=])

function(run what)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${SCRATCH} RESULT_VARIABLE result
                  OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${what} failed (${result}):\n${output}")
  endif()
endfunction()

set(configure ${CMAKE_COMMAND} -S src -B build -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=${COMPILER}
              -DKALVEDO_SOURCE=${SOURCE})
if(LAUNCHER)
  list(APPEND configure -DCMAKE_CXX_COMPILER_LAUNCHER=${LAUNCHER})
endif()
run("configuring the embedding project" ${configure})
if(EXISTS ${SCRATCH}/build/kalvedo/tests OR EXISTS ${SCRATCH}/build/kalvedo/bench)
  message(FATAL_ERROR "embedded, Kalvedo configured its tests or benchmarks without being asked")
endif()
if(NOT BUILD)
  message(STATUS "embedded build: configured with Kalvedo's defaults")
  return()
endif()
if(NOT JOBS)
  set(JOBS 2)
endif()
run("building the program and the embedding project's own" ${CMAKE_COMMAND} --build build --target kalvedo school -j ${JOBS})
run("the embedding project's program" ${SCRATCH}/build/school)
message(STATUS "embedded build: program and the project's own program built")
