target_sources(core_tests PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/faults/DataFileFaultsTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/faults/DataFolderFilesFaultsTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/faults/RecordFaultsTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/faults/UserDataFolderFaultsTest.cpp)
target_include_directories(core_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/faults)
faunalog_window_test(data_file_window_faults_test
  ${CMAKE_CURRENT_SOURCE_DIR}/faults/DataFileWindowFaultsTest.cpp)
target_include_directories(data_file_window_faults_test PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/faults)
faunalog_window_test(settings_file_faults_test
  ${CMAKE_CURRENT_SOURCE_DIR}/faults/SettingsFileFaultsTest.cpp)
faunalog_window_test(media_faults_test ${CMAKE_CURRENT_SOURCE_DIR}/faults/MediaFaultsTest.cpp)
faunalog_window_test(attack_file_faults_test
  ${CMAKE_CURRENT_SOURCE_DIR}/faults/AttackFileFaultsTest.cpp)
faunalog_window_test(version_check_faults_test
  ${CMAKE_CURRENT_SOURCE_DIR}/faults/VersionCheckFaultsTest.cpp)
target_include_directories(version_check_faults_test PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/update)
faunalog_window_test(data_folder_pipes_test
  ${CMAKE_CURRENT_SOURCE_DIR}/faults/DataFolderPipesTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/support/UrlCatcher.h)
target_include_directories(data_folder_pipes_test PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/faults)
faunalog_window_test(save_file_faults_test
  ${CMAKE_CURRENT_SOURCE_DIR}/faults/SaveFileFaultsTest.cpp)
target_include_directories(save_file_faults_test PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/faults
  ${CMAKE_CURRENT_SOURCE_DIR}/update)
faunalog_window_test(program_end_faults_test
  ${CMAKE_CURRENT_SOURCE_DIR}/faults/ProgramEndFaultsTest.cpp)
target_include_directories(program_end_faults_test PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/update)
faunalog_window_test(first_start_faults_test
  ${CMAKE_CURRENT_SOURCE_DIR}/faults/FirstStartFaultsTest.cpp)
