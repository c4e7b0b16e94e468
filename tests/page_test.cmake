# Runs one of the scene page's node tests (page/test/). Without node or the
# page's npm packages it fails saying what to install.
#
#   cmake -DNODE=... -DPAGE_DIR=... -DTEST_FILE=... -P page_test.cmake
if(NOT NODE OR NOT EXISTS "${NODE}")
  message(FATAL_ERROR "node is missing: install Debian's nodejs and npm (scripts/test.sh does)")
endif()
if(NOT EXISTS "${PAGE_DIR}/node_modules/three/package.json")
  message(FATAL_ERROR "${PAGE_DIR}/node_modules is missing: run `npm ci` in ${PAGE_DIR} (scripts/test.sh does)")
endif()
execute_process(COMMAND "${NODE}" --test --test-reporter=spec "${TEST_FILE}"
  WORKING_DIRECTORY "${PAGE_DIR}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${TEST_FILE} failed")
endif()
