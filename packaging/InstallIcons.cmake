# Run at install time of the "deb" component: renders the icon at each size
# with the snapshot tool, from the reference data beside the built programs.
foreach(size 256 128 64 48 32 16)
  set(folder "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/icons/hicolor/${size}x${size}/apps")
  file(MAKE_DIRECTORY "${folder}")
  message(STATUS "Rendering: ${folder}/pexora.png")
  execute_process(
    COMMAND "${PEXORA_SNAPSHOT}" --icon "${folder}/pexora.png" --size ${size}
    WORKING_DIRECTORY "${PEXORA_DATA_PARENT}"
    RESULT_VARIABLE status
    OUTPUT_QUIET
    ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "Rendering the ${size}x${size} icon failed (${status}): ${errors}")
  endif()
endforeach()
