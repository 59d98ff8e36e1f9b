# The program itself, run as a user would start it.
function(faunalog_program_test name source)
  faunalog_window_test(${name} ${CMAKE_CURRENT_SOURCE_DIR}/app/${source})
  target_compile_definitions(${name} PRIVATE PCFAUNALOG_PROGRAM="$<TARGET_FILE:pcfaunalog>")
  add_dependencies(${name} pcfaunalog)
endfunction()

faunalog_program_test(screenshot_command_test ScreenshotCommandTest.cpp)
faunalog_program_test(command_line_test CommandLineTest.cpp)
faunalog_program_test(collection_commands_test CollectionCommandsTest.cpp)
