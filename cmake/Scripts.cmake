# The functions that compile C# and build the data it reads.

find_program(ZEPH_CSHARP_COMPILER mcs REQUIRED)

# The assembly `output`, and the target `name` that builds it.
#   SOURCES     its .cs files
#   REFERENCES  the assemblies that it is compiled against
#   NEEDS       the targets that build those
#   OPTIONS     further options for the compiler
function(zeph_assembly name output)
    cmake_parse_arguments(ARG "" "" "SOURCES;REFERENCES;NEEDS;OPTIONS" ${ARGN})
    cmake_path(GET output PARENT_PATH folder)
    list(TRANSFORM ARG_REFERENCES PREPEND -r: OUTPUT_VARIABLE references)
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND ${ZEPH_CSHARP_COMPILER} -target:library -langversion:7.2 -optimize+ -warnaserror ${ARG_OPTIONS}
            ${references} -out:${output} ${ARG_SOURCES}
        DEPENDS ${ARG_SOURCES} ${ARG_REFERENCES} ${ARG_NEEDS}
        VERBATIM)
    add_custom_target(${name} ALL DEPENDS ${output})
endfunction()

# `folder`/Zeph.Api.dll, and the target `name` that builds it: the C# that the command after `folder` writes to the
# file appended to it, and the hand-written C# of every managed/ folder.
function(zeph_api name folder generator)
    set(generated ${CMAKE_CURRENT_BINARY_DIR}/${name}.cs)
    add_custom_command(OUTPUT ${generated} COMMAND ${generator} ${ARGN} ${generated} DEPENDS ${generator} VERBATIM)
    file(GLOB_RECURSE handWritten CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.cs)
    # A generated member may hide an inherited one (108, 114), and only the host writes some fields (649).
    zeph_assembly(${name} ${folder}/Zeph.Api.dll SOURCES ${generated} ${handWritten} OPTIONS -nowarn:108,114,649)
endfunction()

# The database `output`, encrypted with `key` and filled by the SQL file `script`, and the target `name` that builds it.
function(zeph_database name output key script)
    find_program(ZEPH_SQLCIPHER sqlcipher REQUIRED)
    cmake_path(GET output PARENT_PATH folder)
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND ${CMAKE_COMMAND} -E rm -f ${output}
        COMMAND ${ZEPH_SQLCIPHER} -bail ${output} ".output /dev/null" "PRAGMA key = '${key}'" ".read '${script}'"
        DEPENDS ${script}
        VERBATIM)
    add_custom_target(${name} ALL DEPENDS ${output})
endfunction()
