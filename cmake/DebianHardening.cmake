# A build for play is hardened as Debian hardens its packages: the flags that
# dpkg-buildflags gives with every hardening feature on (fortified C library
# calls, the stack protector, format checks, read-only relocations bound as
# the program starts).  Position-independent executables are the default of
# Debian's compiler.  Only the hardening: the reproducibility flags would
# rename the source files in the tests' messages.
#
# Builds under the sanitizers or the fuzzer stay as they are: fortified calls
# would be checked twice, and hide faults from the sanitizers.
#
# Sets HANG_PINDLE_HARDENED to whether the build is hardened.
function(hang_pindle_harden_as_debian)
  set(HANG_PINDLE_HARDENED OFF PARENT_SCOPE)
  if(NOT CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo)$" OR HANG_PINDLE_SANITIZE OR HANG_PINDLE_FUZZER)
    return()
  endif()
  find_program(DPKG_BUILDFLAGS dpkg-buildflags)
  if(NOT DPKG_BUILDFLAGS)
    message(WARNING "dpkg-buildflags (Debian package dpkg-dev) not found: the program is built without "
      "Debian's hardening flags")
    return()
  endif()
  foreach(kind IN ITEMS CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env "DEB_BUILD_MAINT_OPTIONS=hardening=+all reproducible=-all"
        ${DPKG_BUILDFLAGS} --get ${kind}
      OUTPUT_VARIABLE ${kind}
      OUTPUT_STRIP_TRAILING_WHITESPACE
      COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
  # Before the build type's own flags, so that its optimisation level wins.
  set(CMAKE_CXX_FLAGS "${CMAKE_CXX_FLAGS} ${CPPFLAGS} ${CXXFLAGS}" PARENT_SCOPE)
  set(CMAKE_EXE_LINKER_FLAGS "${CMAKE_EXE_LINKER_FLAGS} ${LDFLAGS}" PARENT_SCOPE)
  set(CMAKE_SHARED_LINKER_FLAGS "${CMAKE_SHARED_LINKER_FLAGS} ${LDFLAGS}" PARENT_SCOPE)
  set(HANG_PINDLE_HARDENED ON PARENT_SCOPE)
endfunction()
