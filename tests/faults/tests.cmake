target_sources(core_tests PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/faults/DataFileFaultsTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/faults/DataFolderFilesFaultsTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/faults/RecordFaultsTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/faults/UserDataFolderFaultsTest.cpp)
faunalog_window_test(data_file_window_faults_test
  ${CMAKE_CURRENT_SOURCE_DIR}/faults/DataFileWindowFaultsTest.cpp)
faunalog_window_test(settings_file_faults_test
  ${CMAKE_CURRENT_SOURCE_DIR}/faults/SettingsFileFaultsTest.cpp)
faunalog_window_test(media_faults_test ${CMAKE_CURRENT_SOURCE_DIR}/faults/MediaFaultsTest.cpp)
faunalog_window_test(attack_file_faults_test
  ${CMAKE_CURRENT_SOURCE_DIR}/faults/AttackFileFaultsTest.cpp)
faunalog_window_test(version_check_faults_test
  ${CMAKE_CURRENT_SOURCE_DIR}/faults/VersionCheckFaultsTest.cpp)
faunalog_window_test(data_folder_pipes_test
  ${CMAKE_CURRENT_SOURCE_DIR}/faults/DataFolderPipesTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/support/UrlCatcher.h)
faunalog_window_test(save_file_faults_test
  ${CMAKE_CURRENT_SOURCE_DIR}/faults/SaveFileFaultsTest.cpp)
faunalog_window_test(program_end_faults_test
  ${CMAKE_CURRENT_SOURCE_DIR}/faults/ProgramEndFaultsTest.cpp)
faunalog_window_test(first_start_faults_test
  ${CMAKE_CURRENT_SOURCE_DIR}/faults/FirstStartFaultsTest.cpp)
