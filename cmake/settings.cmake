# Compiler and linker settings that every target shares, and the recipe of the three libraries.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

include_directories(${PROJECT_SOURCE_DIR})
add_compile_options(-Wall -Wextra -Wpedantic -Werror -fno-semantic-interposition)
# Interfaces name the arguments that their default bodies ignore, twins share operation names, and plain data is
# written with designated initialisers.
add_compile_options(-Wno-unused-parameter -Wno-overloaded-virtual -Wno-missing-field-initializers)

if(ZEK_SANITIZE)
  # vptr and function compare type information by address, and each library has its own copy of the interfaces'.
  set(sanitizers -fsanitize=address,undefined -fno-sanitize=vptr,function -fno-sanitize-recover=all)
  add_compile_options(${sanitizers} -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
  add_link_options(${sanitizers})
else()
  add_link_options(LINKER:--no-undefined)
endif()

# A shared library made of every source below `folder`.
function(zek_add_library name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  add_library(${name} SHARED ${sources})
  # The dictionary points into a library for the life of the process, also after its host has closed it.
  target_link_options(${name} PRIVATE LINKER:-z,nodelete)
  string(TOUPPER ${folder} layer)
  target_compile_definitions(${name} PRIVATE ZEK_BUILDING_${layer} ZEK_MODULE_NAME="${name}")
endfunction()
