# Finds libzint (the bar code library) as the imported target Zint::Zint, with
# Zint_VERSION. The library ships neither a CMake package nor a pkg-config
# file, and its header of these versions has no version macro: the version is
# the one the library itself reports (ZBarcode_Version), asked once and cached.
find_path(Zint_INCLUDE_DIR zint.h)
find_library(Zint_LIBRARY zint)
mark_as_advanced(Zint_INCLUDE_DIR Zint_LIBRARY)

if(Zint_INCLUDE_DIR AND Zint_LIBRARY AND NOT DEFINED Zint_VERSION_NUMBER)
  set(_zint_probe ${CMAKE_BINARY_DIR}/CMakeFiles/zint_version.cpp)
  file(WRITE ${_zint_probe}
       "#include <cstdio>\n#include <zint.h>\nint main() { std::printf(\"%d\", ZBarcode_Version()); }\n")
  try_run(_zint_ran _zint_compiled SOURCES ${_zint_probe}
          CMAKE_FLAGS "-DINCLUDE_DIRECTORIES=${Zint_INCLUDE_DIR}"
          LINK_LIBRARIES ${Zint_LIBRARY}
          RUN_OUTPUT_VARIABLE _zint_number)
  if(_zint_compiled AND _zint_ran EQUAL 0)
    set(Zint_VERSION_NUMBER ${_zint_number} CACHE INTERNAL "ZBarcode_Version() of the zint found")
  endif()
endif()
if(Zint_VERSION_NUMBER)
  # 21101 is 2.11.1
  string(REGEX REPLACE "^([0-9]+)([0-9][0-9])([0-9][0-9]).*$" "\\1.\\2.\\3" _zint_version "${Zint_VERSION_NUMBER}")
  string(REGEX REPLACE "\\.0([0-9])" ".\\1" Zint_VERSION "${_zint_version}")
endif()

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(Zint REQUIRED_VARS Zint_LIBRARY Zint_INCLUDE_DIR VERSION_VAR Zint_VERSION)

if(Zint_FOUND AND NOT TARGET Zint::Zint)
  add_library(Zint::Zint UNKNOWN IMPORTED)
  set_target_properties(Zint::Zint PROPERTIES IMPORTED_LOCATION ${Zint_LIBRARY}
                                              INTERFACE_INCLUDE_DIRECTORIES ${Zint_INCLUDE_DIR})
endif()
