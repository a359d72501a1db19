# A test program of the project, the one way tests are registered:
#   tavu_add_test(name SOURCES ... [LIBS ...] [BOTH_STORES | SERVER_ONLY])
# A program of BOTH_STORES runs twice: on a database file, and as name_server on a
# throwaway PostgreSQL cluster that the tests pg_cluster_start and pg_cluster_stop make
# and remove around every test that needs it; one of SERVER_ONLY runs only as name_server.
function(tavu_add_test name)
  cmake_parse_arguments(T "BOTH_STORES;SERVER_ONLY" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE tavu_testsupport ${T_LIBS} Qt6::Test)
  if(NOT T_SERVER_ONLY)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
      TIMEOUT 300
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8")
  endif()
  if(T_BOTH_STORES OR T_SERVER_ONLY)
    tavu_add_server_test(${name}_server ${name})
  endif()
endfunction()

# Runs program (a test program's target, with any further arguments) against the test
# cluster.
function(tavu_add_server_test name program)
  tavu_add_test_cluster()
  add_test(NAME ${name} COMMAND ${program} ${ARGN})
  set_tests_properties(${name} PROPERTIES
    TIMEOUT 600
    FIXTURES_REQUIRED pg_cluster
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;TAVU_TEST_SERVER_FILE=${TAVU_TEST_CLUSTER}/address")
endfunction()

set(TAVU_TEST_CLUSTER ${CMAKE_BINARY_DIR}/pgcluster CACHE INTERNAL "")

function(tavu_add_test_cluster)
  get_property(done GLOBAL PROPERTY TAVU_TEST_CLUSTER_ADDED)
  if(done)
    return()
  endif()
  set_property(GLOBAL PROPERTY TAVU_TEST_CLUSTER_ADDED TRUE)
  add_test(NAME pg_cluster_start
    COMMAND sh -c "sh '${PROJECT_SOURCE_DIR}/scripts/pgcluster.sh' stop '${TAVU_TEST_CLUSTER}' && sh '${PROJECT_SOURCE_DIR}/scripts/pgcluster.sh' start '${TAVU_TEST_CLUSTER}' > '${TAVU_TEST_CLUSTER}.address' && mv '${TAVU_TEST_CLUSTER}.address' '${TAVU_TEST_CLUSTER}/address'")
  add_test(NAME pg_cluster_stop
    COMMAND sh ${PROJECT_SOURCE_DIR}/scripts/pgcluster.sh stop ${TAVU_TEST_CLUSTER})
  set_tests_properties(pg_cluster_start PROPERTIES FIXTURES_SETUP pg_cluster TIMEOUT 120)
  set_tests_properties(pg_cluster_stop PROPERTIES FIXTURES_CLEANUP pg_cluster TIMEOUT 120)
endfunction()
