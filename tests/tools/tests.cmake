# The sample data rules, the data folder checker, and the data folder the build writes.
add_executable(sample_data_tests
  ${CMAKE_CURRENT_SOURCE_DIR}/tools/CreaturePictureTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/tools/SampleRulesTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/tools/DataFolderCheckTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/tools/SampleDataFolderTest.cpp)
target_link_libraries(sample_data_tests PRIVATE sample_data_qt test_support GTest::gtest_main)
target_compile_definitions(sample_data_tests PRIVATE
  SAMPLE_DATA_FOLDER="${CMAKE_BINARY_DIR}/DataFolder")
add_dependencies(sample_data_tests sample_data)
gtest_discover_tests(sample_data_tests DISCOVERY_TIMEOUT ${gtest_discovery_timeout})

add_test(NAME check_sample_data_folder
  COMMAND check_data_folder ${CMAKE_BINARY_DIR}/DataFolder)
