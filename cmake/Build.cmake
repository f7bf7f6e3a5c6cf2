# Build speed, size and checking builds: ccache when the machine has it, compressed debug
# information, and the sanitizer and fuzzing builds (`make sanitize`, `make fuzz`). Precompiled
# headers are left out: through one, GCC 12 reports libstdc++'s known -Warray-bounds and
# -Wstringop-overflow false positives, and the build is kept warning-free.

# Debug information stays in every build, compressed: the tests and benchmarks carry a copy each,
# and uncompressed a build takes 3 GB of disk instead of 1.4.
add_compile_options(-gz)
add_link_options(-gz)

find_program(PARVELLO_CCACHE ccache)
if(PARVELLO_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${PARVELLO_CCACHE})
endif()

option(PARVELLO_TSAN "Build with ThreadSanitizer" OFF)
if(PARVELLO_TSAN)
  add_compile_options(-fsanitize=thread)
  add_link_options(-fsanitize=thread)
endif()

option(PARVELLO_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(PARVELLO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

option(PARVELLO_FUZZ "Build the libFuzzer targets under fuzz/ (needs clang)" OFF)
if(PARVELLO_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "PARVELLO_FUZZ needs clang++ (CXX=clang++)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
