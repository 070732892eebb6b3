# Cross-compiles for WebAssembly (wasm32-wasi) with Debian's own packages: clang 14,
# lld (wasm-ld), wasi-libc, libc++/libc++abi for wasm32 and compiler-rt's builtins, and
# binaryen's wasm-opt, which clang runs itself after every optimised link (-Oz) and
# src/web runs once more on the web module with options of its own.
#
#   cmake -S . -B build-wasm -DCMAKE_TOOLCHAIN_FILE=cmake/wasm32-wasi.cmake
#
# Debian installs wasi-libc under /usr/{include,lib}/wasm32-wasi, where clang's wasm32
# driver looks by default, so no sysroot is set.

set(CMAKE_SYSTEM_NAME WASI)  # cmake/Platform/WASI.cmake
set(CMAKE_SYSTEM_VERSION 1)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
list(APPEND CMAKE_MODULE_PATH "${CMAKE_CURRENT_LIST_DIR}")

set(TORVIK_WASI_TRIPLE wasm32-wasi)
find_program(TORVIK_WASI_CLANG NAMES clang-14 clang REQUIRED)
find_program(TORVIK_WASI_CLANGXX NAMES clang++-14 clang++ REQUIRED)
set(CMAKE_C_COMPILER "${TORVIK_WASI_CLANG}")
set(CMAKE_CXX_COMPILER "${TORVIK_WASI_CLANGXX}")
set(CMAKE_C_COMPILER_TARGET ${TORVIK_WASI_TRIPLE})
set(CMAKE_CXX_COMPILER_TARGET ${TORVIK_WASI_TRIPLE})
find_program(CMAKE_AR NAMES llvm-ar-14 llvm-ar REQUIRED)
find_program(CMAKE_RANLIB NAMES llvm-ranlib-14 llvm-ranlib REQUIRED)
find_program(TORVIK_WASM_OPT NAMES wasm-opt REQUIRED)

# Nothing of the build machine's own libraries or headers may be found for the target.
set(CMAKE_FIND_ROOT_PATH /usr/lib/wasm32-wasi)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The module is downloaded: the smallest code clang makes, optimised across files at
# the link.
set(CMAKE_C_FLAGS_MINSIZEREL "-Oz -flto -DNDEBUG" CACHE STRING "Flags of the MinSizeRel build")
set(CMAKE_CXX_FLAGS_MINSIZEREL "-Oz -flto -DNDEBUG" CACHE STRING "Flags of the MinSizeRel build")
