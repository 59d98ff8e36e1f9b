# The installed program: installs into a temporary folder, runs the desktop validators
# (desktop-file-validate, appstreamcli) and starts the installed program for a new user.
faunalog_window_test(install_test ${CMAKE_CURRENT_SOURCE_DIR}/install/InstallTest.cpp)
target_compile_definitions(install_test PRIVATE
  CMAKE_COMMAND="${CMAKE_COMMAND}" BUILD_FOLDER="${CMAKE_BINARY_DIR}"
  PCFAUNALOG_APP_ID="${PCFAUNALOG_APP_ID}")
add_dependencies(install_test pcfaunalog desktop_files sample_data)
