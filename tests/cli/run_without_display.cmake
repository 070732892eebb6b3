# Runs PROGRAM with ARGUMENTS (separated by ",") and no display: DISPLAY,
# WAYLAND_DISPLAY and QT_QPA_PLATFORM unset. Checks the exit code against
# EXPECTED_CODE, standard output against the regular expression EXPECTED_STDOUT (and,
# when given, not against FORBIDDEN_STDOUT), standard error against EXPECTED_STDERR.

string(REPLACE "," ";" arguments "${ARGUMENTS}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
          ${PROGRAM} ${arguments}
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)

set(problems "")
if(NOT code STREQUAL EXPECTED_CODE)
  string(APPEND problems "exit code ${code}, expected ${EXPECTED_CODE}\n")
endif()
if(NOT out MATCHES "${EXPECTED_STDOUT}")
  string(APPEND problems "standard output does not match: ${EXPECTED_STDOUT}\n")
endif()
if(NOT "${FORBIDDEN_STDOUT}" STREQUAL "" AND out MATCHES "${FORBIDDEN_STDOUT}")
  string(APPEND problems "standard output matches what it must not: ${FORBIDDEN_STDOUT}\n")
endif()
if(NOT err MATCHES "${EXPECTED_STDERR}")
  string(APPEND problems "standard error does not match: ${EXPECTED_STDERR}\n")
endif()
if(problems)
  message(FATAL_ERROR "${PROGRAM} ${ARGUMENTS}\n${problems}--- standard output:\n${out}--- standard error:\n${err}")
endif()
