# How everything here is compiled, and the two kinds of target that the product is made of.

include(GNUInstallDirs)

set(CMAKE_C_STANDARD 99)
set(CMAKE_C_EXTENSIONS OFF)
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
  set(CMAKE_BUILD_TYPE Release CACHE STRING "Build type" FORCE)
endif()

# Windows looks for a DLL beside the program that needs it.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

# QuorvaneLib finds the other two beside itself, wherever the three are put.
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)
set(CMAKE_INSTALL_RPATH $ORIGIN)

add_library(warnings INTERFACE)
target_compile_options(warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow $<$<BOOL:${VELKOR_WERROR}>:-Werror>)

if(VELKOR_SANITIZERS)
  add_compile_options(-fsanitize=${VELKOR_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${VELKOR_SANITIZERS})
endif()

# add_component(<name> STATIC|OBJECT SOURCES <file>... [USES <target>...])
#
# One folder of the product. USES names the folders whose headers it may include.
function(add_component name kind)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "SOURCES;USES")
  add_library(${name} ${kind} ${arg_SOURCES})
  set_target_properties(${name} PROPERTIES OUTPUT_NAME nolix_${name})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE warnings)
  target_compile_options(${name} PRIVATE
    -Wconversion -Wno-sign-conversion -Wcast-qual -Wvla
    -fno-exceptions -fno-rtti -ffunction-sections -fvisibility=hidden -fvisibility-inlines-hidden
    $<$<BOOL:${VELKOR_FUZZERS}>:-fsanitize=fuzzer-no-link>)
endfunction()

# add_deliverable(<name> <component> [IMPORTS <deliverable>...])
#
# The shared library made of an OBJECT component. Its public header is in the folder's include/, and
# <component>_header is the target for those who may see nothing else of it.
function(add_deliverable name component)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "IMPORTS")
  add_library(${component}_header INTERFACE)
  target_include_directories(${component}_header INTERFACE ${CMAKE_CURRENT_SOURCE_DIR}/include)
  target_link_libraries(${component} PUBLIC ${component}_header)
  string(TOUPPER ${component} macro)
  target_compile_definitions(${component} PRIVATE ${macro}_BUILDING)

  add_library(${name} SHARED)
  add_library(Velkor::${name} ALIAS ${name})
  target_include_directories(${name} INTERFACE $<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}/include>)
  target_link_libraries(${name} PRIVATE ${component} PUBLIC ${arg_IMPORTS})
  target_link_options(${name} PRIVATE LINKER:--gc-sections)
  if(WIN32)
    set_target_properties(${name} PROPERTIES PREFIX "")
    target_link_options(${name} PRIVATE -static)
  else()
    # The 128-bit division is a call into the compiler's own library.
    target_link_options(${name} PRIVATE -static-libgcc LINKER:--as-needed,-z,now,-z,relro,-Bsymbolic)
    target_link_options(${name} PRIVATE LINKER:--version-script=${PROJECT_SOURCE_DIR}/cmake/exports.map)
  endif()

  install(TARGETS ${name} EXPORT Velkor INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
  install(FILES include/${component}.h TYPE INCLUDE)
endfunction()
