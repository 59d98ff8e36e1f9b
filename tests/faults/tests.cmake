target_sources(core_tests PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/faults/DataFileFaultsTest.cpp)
target_include_directories(core_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/faults)
