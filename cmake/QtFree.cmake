# The game's rules and the word-list reader must build and test without Qt, so
# that they stay plain C++ that a test can drive without a display.  Qt headers
# live outside the compiler's default search path and only a Qt link brings
# them in; this check refuses such a link, and the qt_free_sources test
# (tests/CMakeLists.txt) refuses any include that names a Qt header by path.
function(hang_pindle_check_qt_free target)
  get_target_property(linked ${target} LINK_LIBRARIES)
  if(NOT linked)
    return()
  endif()
  foreach(library IN LISTS linked)
    if(library MATCHES "^Qt[0-9]*::" OR library MATCHES "[Qq]t6")
      message(FATAL_ERROR "${target} must stay free of Qt but links ${library}")
    endif()
  endforeach()
endfunction()

# Checked once the whole project is configured, so a link added later is caught too.
# Qt's code generators have nothing to do in such a target either.
function(hang_pindle_require_qt_free target)
  set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  # Deferred arguments are expanded when the call runs, so bake the name in now.
  cmake_language(EVAL CODE
    "cmake_language(DEFER DIRECTORY \"${CMAKE_SOURCE_DIR}\" CALL hang_pindle_check_qt_free \"${target}\")")
endfunction()
