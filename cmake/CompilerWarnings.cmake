# The warnings every target of the project is built with: link quilvo_warnings.
add_library(quilvo_warnings INTERFACE)
target_compile_options(quilvo_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                                                 -Wno-sign-conversion)
if(QUILVO_WERROR)
  target_compile_options(quilvo_warnings INTERFACE -Werror)
endif()
