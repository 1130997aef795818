# For each pair of neighbouring layers, one header of the upper layer must compile from the
# upper layer's include folder and fail from the lower one's: the build then rejects any
# include that points up.
set(probe ${CMAKE_CURRENT_BINARY_DIR}/layer-probe.cpp)
set(lower)
foreach(layer IN LISTS LAYERS)
  if(lower)
    file(GLOB headers ${SOURCES}/${layer}/*.h)
    list(GET headers 0 header)
    get_filename_component(name ${header} NAME)
    file(WRITE ${probe} "#include \"${layer}/${name}\"\n")
    execute_process(COMMAND ${COMPILER} -std=c++20 -fsyntax-only -I${VIEWS}/${layer} ${probe}
                    RESULT_VARIABLE seen ERROR_VARIABLE seen_error)
    execute_process(COMMAND ${COMPILER} -std=c++20 -fsyntax-only -I${VIEWS}/${lower} ${probe}
                    RESULT_VARIABLE hidden ERROR_QUIET)
    if(NOT seen EQUAL 0)
      message(FATAL_ERROR "${layer}/${name} does not compile in its own layer:\n${seen_error}")
    endif()
    if(hidden EQUAL 0)
      message(FATAL_ERROR "${layer}/${name} can be included from the ${lower} layer")
    endif()
    message(STATUS "${lower} cannot include ${layer}/${name}")
  endif()
  set(lower ${layer})
endforeach()
