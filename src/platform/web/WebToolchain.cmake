# What emscripten needs to build the game: wasm tail calls (symmetric transfer between
# coroutines), exceptions that reach their callers, and fmt as headers only. The exceptions are
# WebAssembly's own, which every browser with tail calls has: a tenth smaller than exceptions
# thrown through JavaScript, whose every call that may throw goes out of the wasm and back.
set(BRIMVALE_NATIVE_BUILD ${CMAKE_SOURCE_DIR}/build CACHE PATH "The native build whose resources the site ships")
set(BRIMVALE_SITE_DIR ${CMAKE_BINARY_DIR}/site)
set(BRIMVALE_RESOURCES_DIR /resources)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${BRIMVALE_SITE_DIR})

# clang counts signedness changes under -Wconversion, which g++ (the native build) leaves out in C++.
add_compile_options(-mtail-call -fwasm-exceptions -Wno-deprecated-experimental-coroutine -Wno-sign-conversion)
add_link_options(-mtail-call -fwasm-exceptions)

# Small code everywhere but where the game's time goes: a layer whose BRIMVALE_FAST property is set
# compiles at -O3. This emscripten keeps -Os even when a later -O3 follows it, so the level is given
# here, once per file, and the build type adds none. The whole game is optimised again as one when it
# is linked: what no screen reaches goes (a sixteenth of the wasm) and the bots' calls into the
# ranking are inlined.
set(CMAKE_CXX_FLAGS_MINSIZEREL "-DNDEBUG")
add_compile_options(-flto $<IF:$<BOOL:$<TARGET_PROPERTY:BRIMVALE_FAST>>,-O3,-Os>)
add_link_options(-flto -Os)

# A copy of the system's fmt headers, so that /usr/include (the host's C library) stays off the path.
file(COPY /usr/include/fmt DESTINATION ${CMAKE_BINARY_DIR}/include)
add_library(fmt_header_only INTERFACE)
target_include_directories(fmt_header_only SYSTEM INTERFACE ${CMAKE_BINARY_DIR}/include)
target_compile_definitions(fmt_header_only INTERFACE FMT_HEADER_ONLY)
add_library(fmt::fmt ALIAS fmt_header_only)
