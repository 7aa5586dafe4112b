# Compiler settings shared by every target of the project.
#
# The single-precision results are part of the behaviour, so floating point is
# compiled exactly as written: no contraction of multiply and add, no fast-math.
add_compile_options(-ffp-contract=off -fno-fast-math)

if(BOOK_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  add_library(BookSanitizerDefaults OBJECT ${CMAKE_CURRENT_LIST_DIR}/SanitizerDefaults.cpp)
endif()

# The fuzz build gives libFuzzer its coverage of every library; the fuzz programs link libFuzzer.
if(BOOK_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link -fno-sanitize-coverage=trace-cmp)
endif()

# For every program: in the sanitizer build, a sanitizer report aborts it.
function(book_program target)
  if(TARGET BookSanitizerDefaults)
    target_link_libraries(${target} PRIVATE BookSanitizerDefaults)
  endif()
endfunction()

if(BOOK_SHIPPING)
  add_compile_definitions(ENGINE_SHIPPING=1)
endif()

# Warnings for the project's own targets (not for third-party code).
function(book_target_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
    -Wno-sign-conversion -Wnon-virtual-dtor -Woverloaded-virtual)
  if(BOOK_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
