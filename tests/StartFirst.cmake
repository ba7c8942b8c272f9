# Read by ctest once the test programs' tests are known: gives the tests
# start-first.txt names a cost, the first the highest, so that a run
# starts them first (ctest passes over a name no test has). A cost set
# here stands in place of the timings ctest keeps of earlier runs, which
# it reads as seconds: these costs lie above any test's time, so a run
# with timings starts them first too.
file(STRINGS "${CMAKE_CURRENT_LIST_DIR}/start-first.txt" start_first REGEX "^[^#]")
set(cost 100000)
foreach(name IN LISTS start_first)
  set_tests_properties("${name}" PROPERTIES COST ${cost})
  math(EXPR cost "${cost} - 1")
endforeach()
