add_custom_target(product)

# trel_ship(TARGET FILE_NAME): the target is one of the product's files, in bin/ under that name.
function(trel_ship target file_name)
    cmake_path(GET file_name STEM stem)
    cmake_path(GET file_name EXTENSION extension)
    set_target_properties(${target} PROPERTIES
        PREFIX "" OUTPUT_NAME ${stem} SUFFIX ${extension}
        RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin
        LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
    target_link_options(${target} PRIVATE -s)
    add_dependencies(product ${target})
endfunction()

# trel_test(NAME SOURCES ... [LIBRARIES ...] [DESKTOP]): a GoogleTest program. Each of its tests
# runs in a process of its own. DESKTOP tests need the screen, the focus, the clipboard or the sound
# device to themselves, and take turns.
function(trel_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg DESKTOP "" "SOURCES;LIBRARIES")
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} test_support)
    set(properties TIMEOUT 180)
    if(arg_DESKTOP)
        list(APPEND properties RESOURCE_LOCK desktop)
    endif()
    gtest_discover_tests(${name} TEST_PREFIX ${TREL_PRESET}/ NO_PRETTY_VALUES
        DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES ${properties})
endfunction()
