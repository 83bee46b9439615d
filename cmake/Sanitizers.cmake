# AddressSanitizer and UndefinedBehaviorSanitizer for every target that links quilvo_warnings,
# stopping at the first report.
if(QUILVO_SANITIZE)
  target_compile_options(quilvo_warnings INTERFACE -fsanitize=address,undefined
                                                   -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(quilvo_warnings INTERFACE -fsanitize=address,undefined)
endif()
