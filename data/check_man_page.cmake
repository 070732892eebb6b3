# Formats the manual page PAGE with groff's every warning on; any message fails.
# Run by ctest: cmake -DGROFF=... -DPAGE=... -P check_man_page.cmake

execute_process(COMMAND ${GROFF} -man -ww -z -Tutf8 ${PAGE} RESULT_VARIABLE result ERROR_VARIABLE messages)
if(NOT result EQUAL 0 OR NOT messages STREQUAL "")
  message(FATAL_ERROR "groff: ${result}\n${messages}")
endif()
