# Run by CTest when it starts (see TestSuites.cmake): adds one test
# "<TEST_PREFIX>.<suite>" for every suite of TEST_PROGRAM.

if(NOT EXISTS "${TEST_PROGRAM}")
  add_test("${TEST_PREFIX}.NOT_BUILT" "${TEST_PREFIX}.NOT_BUILT")
  return()
endif()

set(suite_file "${TEST_PROGRAM}.suites")
if(NOT EXISTS "${suite_file}" OR "${TEST_PROGRAM}" IS_NEWER_THAN "${suite_file}")
  execute_process(COMMAND "${TEST_PROGRAM}" --gtest_list_tests
    OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    # A test that fails and shows why the program could not list its tests.
    add_test("${TEST_PREFIX}.LIST_TESTS" "${TEST_PROGRAM}" --gtest_list_tests)
    return()
  endif()
  # Suite lines start in the first column and end with a dot, typed and
  # parameterised ones followed by a comment: "Prefix/Suite.  # TypeParam".
  string(REGEX MATCHALL "(^|\n)[^ \n#][^ \n]*\\." suite_lines "${listing}")
  set(suites "")
  foreach(line IN LISTS suite_lines)
    string(REGEX REPLACE "^\n?(.*)\\.$" "\\1" suite "${line}")
    list(APPEND suites "${suite}")
  endforeach()
  list(JOIN suites "\n" content)
  file(WRITE "${suite_file}" "${content}\n")
endif()

file(STRINGS "${suite_file}" suites)
foreach(suite IN LISTS suites)
  set(name "${TEST_PREFIX}.${suite}")
  add_test("${name}" "${TEST_PROGRAM}" "--gtest_filter=${suite}.*" --gtest_brief=1)
  set_tests_properties("${name}" PROPERTIES
    ENVIRONMENT "${TEST_ENVIRONMENT}" TIMEOUT "${TEST_TIMEOUT}" FIXTURES_REQUIRED "${TEST_FIXTURE}")
  # (CTest reads this file without the project's policies: no IN_LIST.)
  list(FIND TEST_SERVER_USER_SUITES "${suite}" locked)
  if(locked GREATER -1)
    set_tests_properties("${name}" PROPERTIES RESOURCE_LOCK test_server_users)
  endif()
  set(cost 0)
  foreach(long IN LISTS TEST_LONG_SUITES)
    if(long MATCHES "^(.*)=([0-9]+)$" AND CMAKE_MATCH_1 STREQUAL name)
      set(cost "${CMAKE_MATCH_2}")
      set_tests_properties("${name}" PROPERTIES COST "${cost}")
    endif()
  endforeach()
  # The same suite once more in each zone named for it: "<name>@<zone>".
  foreach(zoned IN LISTS TEST_ZONE_SUITES)
    if(zoned MATCHES "^(.*)=(.+)$" AND CMAKE_MATCH_1 STREQUAL name)
      set(zone "${CMAKE_MATCH_2}")
      add_test("${name}@${zone}" "${TEST_PROGRAM}" "--gtest_filter=${suite}.*" --gtest_brief=1)
      set_tests_properties("${name}@${zone}" PROPERTIES
        ENVIRONMENT "${TEST_ENVIRONMENT};TZ=${zone}" TIMEOUT "${TEST_TIMEOUT}" FIXTURES_REQUIRED "${TEST_FIXTURE}"
        COST "${cost}")
    endif()
  endforeach()
endforeach()
