target_sources(core_tests PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/collection/ChecklistTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/collection/ChecklistLayoutTest.cpp
)
faunalog_window_test(checklist_printing_test
  ${CMAKE_CURRENT_SOURCE_DIR}/collection/ChecklistPrintingTest.cpp)
faunalog_window_test(collection_form_test
  ${CMAKE_CURRENT_SOURCE_DIR}/collection/CollectionFormTest.cpp)
