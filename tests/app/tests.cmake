# The program itself, run as a user would start it.
faunalog_window_test(screenshot_command_test ${CMAKE_CURRENT_SOURCE_DIR}/app/ScreenshotCommandTest.cpp)
target_compile_definitions(screenshot_command_test PRIVATE
  PCFAUNALOG_PROGRAM="$<TARGET_FILE:pcfaunalog>")
add_dependencies(screenshot_command_test pcfaunalog)
