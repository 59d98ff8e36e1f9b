faunalog_window_test(print_form_test ${CMAKE_CURRENT_SOURCE_DIR}/print/PrintFormTest.cpp)
