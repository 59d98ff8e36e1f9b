target_sources(core_tests PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/reference/AttackFileTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/reference/MapPlacesTest.cpp
)
faunalog_window_test(map_form_test ${CMAKE_CURRENT_SOURCE_DIR}/reference/MapFormTest.cpp)
faunalog_window_test(reference_forms_test
  ${CMAKE_CURRENT_SOURCE_DIR}/reference/ReferenceFormsTest.cpp)
faunalog_window_test(type_chart_form_test
  ${CMAKE_CURRENT_SOURCE_DIR}/reference/TypeChartFormTest.cpp)

# The map clicked over the sample data folder the build writes.
faunalog_window_test(sample_map_test ${CMAKE_CURRENT_SOURCE_DIR}/reference/SampleMapTest.cpp)
target_link_libraries(sample_map_test PRIVATE sample_data_core)
target_compile_definitions(sample_map_test PRIVATE
  SAMPLE_DATA_FOLDER="${CMAKE_BINARY_DIR}/DataFolder")
add_dependencies(sample_map_test sample_data)

# The map on a screen that scales windows up.
faunalog_window_test(map_scale_test ${CMAKE_CURRENT_SOURCE_DIR}/reference/MapScaleTest.cpp)
