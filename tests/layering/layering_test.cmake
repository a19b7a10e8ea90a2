# The layering refuses what runs up the order: run with cmake -P, given
# GALILEAN_SOURCE_DIR, SCRATCH (a folder it may empty) and CXX (the compiler).
# The fixture project configures and builds as it stands, and each planted
# fault fails where it should, with the message that names it.
set(fixture ${GALILEAN_SOURCE_DIR}/tests/layering/fixture)

# Configures (and when `build` is set builds) the fixture with one fault
# planted; sets `${result}_status` and `${result}_output`.
function(run_fixture probe build result)
  set(binary ${SCRATCH}/${probe})
  file(REMOVE_RECURSE ${binary})
  execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${fixture} -B ${binary} -DCMAKE_CXX_COMPILER=${CXX}
            -DGALILEAN_SOURCE_DIR=${GALILEAN_SOURCE_DIR} -DLAYERING_PROBE=${probe}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(status EQUAL 0 AND build)
    execute_process(COMMAND ${CMAKE_COMMAND} --build ${binary}
                    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  endif()
  set(${result}_status ${status} PARENT_SCOPE)
  set(${result}_output "${output}" PARENT_SCOPE)
endfunction()

# The fixture with `probe` planted must fail (or, for none, succeed) with
# `want` in its output.
function(expect_fixture probe build succeeds want)
  run_fixture(${probe} ${build} run)
  if(succeeds AND NOT run_status EQUAL 0)
    message(FATAL_ERROR "${probe}: the fixture does not build\n${run_output}")
  elseif(NOT succeeds AND run_status EQUAL 0)
    message(FATAL_ERROR "${probe}: the fault went through\n${run_output}")
  endif()
  string(FIND "${run_output}" "${want}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${probe}: no \"${want}\" in the output\n${run_output}")
  endif()
endfunction()

expect_fixture(none TRUE TRUE "galilean_high")
# The compiler names the header it cannot find: the lower layer's roots hold no high/.
expect_fixture(upward-include TRUE FALSE "high/high.h")
expect_fixture(upward-link FALSE FALSE "galilean_low (src/low) links galilean_high (src/high)")
expect_fixture(own-root FALSE FALSE "galilean_low (src/low) names the include folder")
expect_fixture(program-source FALSE FALSE "fixture_program compiles src/low/upward_include.cpp itself")

file(REMOVE_RECURSE ${SCRATCH})
message(STATUS "the layering refuses an upward include, an upward link, a library's own root in src/ "
               "and a program that compiles a layer's file itself")
