# Language level, warnings and Qt strictness shared by every target.
add_library(zicalc_common INTERFACE)
target_compile_features(zicalc_common INTERFACE cxx_std_20)
# Warnings are errors: the tree builds clean with all of these, and stays so.
target_compile_options(zicalc_common INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wold-style-cast
  -Wconversion -Wsign-conversion -Werror)
target_compile_definitions(zicalc_common INTERFACE
  QT_NO_CAST_FROM_ASCII
  QT_NO_CAST_TO_ASCII
  QT_NO_CONTEXTLESS_CONNECT
  QT_NO_URL_CAST_FROM_STRING
  QT_DISABLE_DEPRECATED_UP_TO=0x060400
  # Our messages carry their source file and line in every build type; the GUI tests fail on a
  # warning of ours and tell it from Qt's own by that.
  QT_MESSAGELOGCONTEXT)
set(CMAKE_CXX_EXTENSIONS OFF)

# Rebuilds across work trees go much faster through ccache when it is there; it is optional.
find_program(ZICALC_CCACHE ccache)
if(ZICALC_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${ZICALC_CCACHE})
endif()

# `make sanitize`: everything built with the address and undefined-behaviour sanitizers.
option(ZICALC_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(ZICALC_SANITIZE)
  set(zicalc_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_compile_options(zicalc_common INTERFACE ${zicalc_sanitizers})
  target_link_options(zicalc_common INTERFACE ${zicalc_sanitizers})
  target_compile_definitions(zicalc_common INTERFACE ZICALC_SANITIZED)
endif()
