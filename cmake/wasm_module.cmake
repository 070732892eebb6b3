# Builds the web module torvik.wasm from this same source tree for wasm32-wasi, in the
# build directory wasm/ inside this one (its own configuration, the cross toolchain of
# cmake/wasm32-wasi.cmake), and tests it under node (tests/wasm).

include(ExternalProject)
set(TORVIK_WASM_BUILD_DIR ${CMAKE_BINARY_DIR}/wasm)
set(TORVIK_WASM_MODULE ${TORVIK_WASM_BUILD_DIR}/src/web/torvik.wasm)
# What a start-up does not run, which the page loads once it is ready (src/web/CMakeLists.txt).
set(TORVIK_WASM_MORE ${TORVIK_WASM_BUILD_DIR}/src/web/torvik-more.wasm)
ExternalProject_Add(torvik_wasm
  SOURCE_DIR ${PROJECT_SOURCE_DIR}
  BINARY_DIR ${TORVIK_WASM_BUILD_DIR}
  CMAKE_ARGS -DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/cmake/wasm32-wasi.cmake -DCMAKE_BUILD_TYPE=MinSizeRel
  BUILD_ALWAYS ON
  INSTALL_COMMAND ""
  BUILD_BYPRODUCTS ${TORVIK_WASM_MODULE} ${TORVIK_WASM_MORE} ${TORVIK_WASM_BUILD_DIR}/tests/wasm/number_text_samples.wasm
                   ${TORVIK_WASM_BUILD_DIR}/tests/wasm/heap_test.wasm)

if(TORVIK_BUILD_TESTS)
  add_subdirectory(tests/wasm)
endif()
