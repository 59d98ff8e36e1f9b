target_sources(core_tests PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/reference/AttackFileTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/reference/MapPlacesTest.cpp
)
faunalog_window_test(map_form_test ${CMAKE_CURRENT_SOURCE_DIR}/reference/MapFormTest.cpp)
faunalog_window_test(reference_forms_test
  ${CMAKE_CURRENT_SOURCE_DIR}/reference/ReferenceFormsTest.cpp)
