# The game's rules and the word-list reader must build and test without Qt,
# so that they stay plain C++ that a test can drive without a display.  Each
# such library makes one call: hang_pindle_require_qt_free(<target>).
#
# Qt's headers lie outside the compiler's search path: a target reaches them
# only through Qt's include folders, which a link to Qt brings.  So one check
# covers both, and fails the configuration: a Qt library anywhere along the
# target's links, or a Qt include folder of its own.  An include of a Qt
# header without them fails to compile, at its line.

# The first way `target` reaches Qt, as "a -> b -> Qt6::Core"; empty if none.
function(hang_pindle_find_qt_link target outVar)
  set(queue "${target}")
  set(seen "${target}")
  set(way_${target} "${target}")
  while(queue)
    list(POP_FRONT queue current)
    get_target_property(direct ${current} LINK_LIBRARIES)
    get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
    foreach(library IN LISTS direct interface)
      # $<LINK_ONLY:x> and the like: the name inside is what counts.
      string(REGEX REPLACE "^\\$<[A-Z_]+:(.*)>$" "\\1" library "${library}")
      if(library MATCHES "^Qt[0-9]*::|[Qq]t6")
        set(${outVar} "${way_${current}} -> ${library}" PARENT_SCOPE)
        return()
      endif()
      if(TARGET ${library} AND NOT library IN_LIST seen)
        list(APPEND seen ${library})
        list(APPEND queue ${library})
        set(way_${library} "${way_${current}} -> ${library}")
      endif()
    endforeach()
  endwhile()
  set(${outVar} "" PARENT_SCOPE)
endfunction()

function(hang_pindle_check_qt_free target)
  hang_pindle_find_qt_link(${target} way)
  if(way)
    message(FATAL_ERROR "${target} must stay free of Qt, but links it: ${way}")
  endif()
  get_target_property(qtFolders Qt6::Core INTERFACE_INCLUDE_DIRECTORIES)
  get_target_property(folders ${target} INCLUDE_DIRECTORIES)
  foreach(folder IN LISTS folders)
    foreach(qtFolder IN LISTS qtFolders)
      cmake_path(IS_PREFIX qtFolder "${folder}" NORMALIZE underQt)
      if(underQt)
        message(FATAL_ERROR "${target} must stay free of Qt, but searches Qt's headers: ${folder}")
      endif()
    endforeach()
  endforeach()
endfunction()

# Checked once the whole project is configured, so a link added later is caught too.
function(hang_pindle_require_qt_free target)
  # Deferred arguments are expanded when the call runs, so bake the name in now.
  cmake_language(EVAL CODE
    "cmake_language(DEFER DIRECTORY \"${CMAKE_SOURCE_DIR}\" CALL hang_pindle_check_qt_free \"${target}\")")
endfunction()
