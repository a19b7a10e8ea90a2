# scripts/run.sh on a machine that has nothing, with stand-ins for apt-get
# and cmake: only the window program's packages, its build alone, sample/.
add_test(NAME run_script_installs_only_the_window
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/run_script/run_script_test.sh ${PROJECT_SOURCE_DIR})
set_tests_properties(run_script_installs_only_the_window PROPERTIES TIMEOUT 60)
