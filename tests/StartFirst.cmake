# Read by ctest once the test programs' tests are known: gives the tests
# start-first.txt names a cost, the first the highest, so that a run
# without earlier timings starts them first (ctest passes over a name no
# test has).
file(STRINGS "${CMAKE_CURRENT_LIST_DIR}/start-first.txt" start_first REGEX "^[^#]")
list(LENGTH start_first cost)
foreach(name IN LISTS start_first)
  set_tests_properties("${name}" PROPERTIES COST ${cost})
  math(EXPR cost "${cost} - 1")
endforeach()
