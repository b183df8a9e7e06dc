# Compiler settings and the functions that every folder's build file is written in.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Exported symbols give the frames of an error's stack text their names.
set(CMAKE_ENABLE_EXPORTS ON)

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off)
add_link_options(-fuse-ld=mold)

if(ZEPH_SANITIZE)
    add_compile_options(-fsanitize=${ZEPH_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${ZEPH_SANITIZE})
endif()

# Gives `target` the pkg-config modules that follow, for its own sources only.
function(zeph_use_packages target)
    foreach(package IN LISTS ARGN)
        string(MAKE_C_IDENTIFIER ${package} name)
        pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET ${package})
        target_link_libraries(${target} PRIVATE PkgConfig::${name})
    endforeach()
endfunction()

# Gives `target` only the headers of the pkg-config modules that follow, whose libraries its sources open themselves.
function(zeph_use_headers target)
    foreach(package IN LISTS ARGN)
        string(MAKE_C_IDENTIFIER ${package}_headers name)
        pkg_check_modules(${name} REQUIRED QUIET ${package})
        target_include_directories(${target} SYSTEM PRIVATE ${${name}_INCLUDE_DIRS})
    endforeach()
endfunction()

# Precompiles the standard headers, and the further headers given, for `target`.
function(zeph_precompile target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <atomic> <coroutine> <functional> <map> <memory> <mutex> <optional> <span>
        <string> <unordered_map> <variant> <vector> ${ARGN})
endfunction()

# The library `zeph_<name>`, made of every .cpp file below the current folder.
#   USES      the folders that it includes from
#   PACKAGES  the pkg-config modules that its .cpp files wrap
function(zeph_library name)
    cmake_parse_arguments(ARG "" "" "USES;PACKAGES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(TRANSFORM ARG_USES PREPEND zeph_)
    add_library(zeph_${name} STATIC ${sources})
    target_include_directories(zeph_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(zeph_${name} PUBLIC ${ARG_USES} Threads::Threads)
    zeph_use_packages(zeph_${name} ${ARG_PACKAGES})
    zeph_precompile(zeph_${name})
endfunction()

# The program `<name>_tests`, made of every .cpp file below the current folder. Each of its tests runs in a
# process of its own, under the name `<name>.Suite.Case`.
#   USES      the libraries that it includes from, without their `zeph_` prefix
#   PACKAGES  the pkg-config modules that the tests themselves call
#   NEEDS     targets that must be built before the tests run
function(zeph_tests name)
    cmake_parse_arguments(ARG "" "" "USES;PACKAGES;NEEDS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(TRANSFORM ARG_USES PREPEND zeph_)
    add_executable(${name}_tests ${sources})
    target_link_libraries(${name}_tests PRIVATE ${ARG_USES} zeph_test_support GTest::gmock_main)
    zeph_use_packages(${name}_tests ${ARG_PACKAGES})
    zeph_precompile(${name}_tests <gmock/gmock.h>)
    if(ARG_NEEDS)
        add_dependencies(${name}_tests ${ARG_NEEDS})
    endif()
    gtest_discover_tests(${name}_tests TEST_PREFIX ${name}. NO_PRETTY_VALUES
        DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 240)
endfunction()

# The program `<name>_bench`, made of every .cpp file below the current folder. Arguments as for zeph_tests.
function(zeph_benchmarks name)
    cmake_parse_arguments(ARG "" "" "USES;PACKAGES;NEEDS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(TRANSFORM ARG_USES PREPEND zeph_)
    add_executable(${name}_bench ${sources})
    target_link_libraries(${name}_bench PRIVATE zeph_bench_support ${ARG_USES} zeph_test_support)
    zeph_use_packages(${name}_bench ${ARG_PACKAGES})
    if(ARG_NEEDS)
        add_dependencies(${name}_bench ${ARG_NEEDS})
    endif()
endfunction()

# Adds every subfolder of the current folder that has a build file.
function(zeph_add_subfolders)
    file(GLOB buildFiles CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(buildFile IN LISTS buildFiles)
        cmake_path(GET buildFile PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()
