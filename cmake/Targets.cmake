# One set of flags for everything, so that all targets can share a precompiled header.
add_compile_options(-fPIC -Wall -Wextra -Werror -Wno-missing-field-initializers
                    $<$<CXX_COMPILER_ID:GNU>:-fno-semantic-interposition>)
add_compile_definitions(QT_CORE_LIB QT_GUI_LIB QT_WIDGETS_LIB QT_SVG_LIB QT_PRINTSUPPORT_LIB)
link_libraries(Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Svg Qt6::PrintSupport ${CMAKE_DL_LIBS})

if(SOLVANTO_STRICT_LINKING)
    add_link_options(LINKER:--no-undefined)
endif()

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Empty.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/Empty.cpp)
target_precompile_headers(precompiled PRIVATE ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h)

# Gives the target every source file below the folders.
function(solvanto_sources target)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    target_sources(${target} PRIVATE ${sources} ${PROJECT_BINARY_DIR}/Empty.cpp)
    set_target_properties(${target} PROPERTIES DEFINE_SYMBOL "")
    target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# Compiles the icons below resources/ into the target, as ":/<prefix>/...".
function(solvanto_icons target prefix)
    file(GLOB_RECURSE icons CONFIGURE_DEPENDS resources/*.svg)
    if(icons)
        qt_add_resources(${target} ${prefix}_icons PREFIX /${prefix} BASE resources FILES ${icons})
    endif()
endfunction()
