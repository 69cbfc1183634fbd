# How our targets are compiled, and how they get at JUCE.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

if(MSVC)
    set(MIREWOLD_WARNINGS /W4 /WX)
else()
    set(MIREWOLD_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Werror)
endif()

# GCC 12 sees an overlap in every "literal" + std::string that it inlines.
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    list(APPEND MIREWOLD_WARNINGS -Wno-restrict)
endif()

# For every target that holds only our own code.
add_library(mirewold_options INTERFACE)
target_include_directories(mirewold_options INTERFACE "${PROJECT_SOURCE_DIR}")
target_compile_options(mirewold_options INTERFACE ${MIREWOLD_WARNINGS})

# For every target that compiles JUCE's modules. Debian ships them without the bundled codecs.
find_package(ZLIB)
add_library(mirewold_juce_configuration INTERFACE)
target_include_directories(mirewold_juce_configuration INTERFACE "${PROJECT_SOURCE_DIR}")
target_include_directories(mirewold_juce_configuration SYSTEM INTERFACE "${JUCE_MODULES_DIR}")
target_link_libraries(mirewold_juce_configuration INTERFACE $<TARGET_NAME_IF_EXISTS:ZLIB::ZLIB>)
target_compile_definitions(mirewold_juce_configuration INTERFACE
    JUCE_DISPLAY_SPLASH_SCREEN=0
    JUCE_MODAL_LOOPS_PERMITTED=1
    JUCE_USE_CURL=0
    JUCE_USE_FLAC=0
    JUCE_USE_OGGVORBIS=0
    JUCE_VST3_CAN_REPLACE_VST2=0
    JUCE_WEB_BROWSER=0)

# For whatever builds on the plug-in's shared code: linking a JUCE module instead would compile it all over again.
add_library(mirewold_shared_code INTERFACE)
target_link_libraries(mirewold_shared_code INTERFACE MirewoldV2 mirewold_options)
target_compile_definitions(mirewold_shared_code INTERFACE $<TARGET_PROPERTY:MirewoldV2,COMPILE_DEFINITIONS>)

# Adds our sources to a target that also compiles JUCE's, so that only ours have warnings as errors.
function(mirewold_add_sources target)
    target_sources(${target} PRIVATE ${ARGN})
    set_source_files_properties(${ARGN} TARGET_DIRECTORY ${target} PROPERTIES COMPILE_OPTIONS "${MIREWOLD_WARNINGS}")
endfunction()
