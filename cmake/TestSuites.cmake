# One CTest test per GoogleTest suite: a failure then names its suite in
# CTest's summary, and the suites of all test programs run in parallel.
#
# The suites are read from the program itself (--gtest_list_tests) when CTest
# starts, and again only after the program was rebuilt. Before the suites, the
# fixture "test_setup" prepares the Firebird root of the build folder once (so
# that no two programs write it at the same time) and empties the folder in
# which the processes of one run share their template databases
# (TESSARO_TEST_SHARED, see tests/common/testsupport.h).

set(TESSARO_TEST_SHARED_DIR ${CMAKE_BINARY_DIR}/test-tmp/shared)
# The program is German under any locale: the suites run under a C locale
# (LANG=C.UTF-8), whose dates and numbers are not German, so a date or number
# that follows the system's language shows as a fault.
set(TESSARO_TEST_ENVIRONMENT
  "QT_QPA_PLATFORM=offscreen;TESSARO_TEST_TMP=${CMAKE_BINARY_DIR}/test-tmp;TESSARO_TEST_SHARED=${TESSARO_TEST_SHARED_DIR};LANG=C.UTF-8;LC_ALL=C.UTF-8")
set(TESSARO_TEST_TIMEOUT 900)
# Suites that add and remove users of the loopback test server: its user list
# is one for all, so they run one after the other.
set(TESSARO_SERVER_USER_SUITES GrantOnServer FBServerUsers ProgramLoginOnServer)
# The longest suites with their seconds on a loaded machine. CTest starts the
# costliest tests first, but knows the costs only from an earlier run in the
# same build folder: in a fresh clone these would otherwise start wherever
# their program comes and run on alone at the end.
set(TESSARO_LONG_SUITES posting_tests.Abbruch=240 app_tests.UpgradeKill=110 documents_tests.Auftrag=80
  articles_tests.ArtikelFenster=75 documents_tests.BestellungDruck=60 documents_tests.BestellungFrm=60
  db_tests.DbxTest=60 db_tests.BothLayers/QuerySlaveDB=60 printwindows_tests.Katalog/StandardBriefe=60
  db_tests.BothLayers/SchemaTest=60 addresses_tests.KontaktFenster=55 addresses_tests.AdressenFenster=55
  shop_tests.ImpAuftragUebernahme=50 mainwindow_tests.MainWindow=50 app_tests.DatumsBoxen=60)

# Suites that run once more in each of these zones, besides the zone ./test
# runs in (CI: Europe/Berlin): the date boxes east of UTC near the date line
# and west of it, where a day kept in the wrong zone moves to the day before
# or after.
set(TESSARO_ZONE_SUITES app_tests.DatumsBoxen=Pacific/Auckland app_tests.DatumsBoxen=America/Los_Angeles)

# tessaro_add_suites(<test program target>)
function(tessaro_add_suites target)
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake)
  file(GENERATE OUTPUT ${include_file} CONTENT
"set(TEST_PROGRAM [==[$<TARGET_FILE:${target}>]==])
set(TEST_PREFIX [==[${target}]==])
set(TEST_ENVIRONMENT [==[${TESSARO_TEST_ENVIRONMENT}]==])
set(TEST_TIMEOUT ${TESSARO_TEST_TIMEOUT})
set(TEST_FIXTURE test_setup)
set(TEST_SERVER_USER_SUITES [==[${TESSARO_SERVER_USER_SUITES}]==])
set(TEST_LONG_SUITES [==[${TESSARO_LONG_SUITES}]==])
set(TEST_ZONE_SUITES [==[${TESSARO_ZONE_SUITES}]==])
include([==[${CMAKE_SOURCE_DIR}/cmake/AddTestSuites.cmake]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()

# tessaro_test_setup(<test program target>): the fixture "test_setup"; it
# starts <target> once (it only lists its tests) to prepare the Firebird root.
function(tessaro_test_setup target)
  add_test(NAME firebird_root COMMAND ${target} --gtest_list_tests)
  add_test(NAME shared_test_files COMMAND ${CMAKE_COMMAND} -E rm -rf ${TESSARO_TEST_SHARED_DIR})
  set_tests_properties(firebird_root shared_test_files PROPERTIES
    FIXTURES_SETUP test_setup ENVIRONMENT "${TESSARO_TEST_ENVIRONMENT}")
endfunction()
