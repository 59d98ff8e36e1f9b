target_sources(core_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/print/SheetLayoutTest.cpp)
