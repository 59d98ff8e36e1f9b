target_sources(core_tests PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/faults/DataFileFaultsTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/faults/RecordFaultsTest.cpp)
target_include_directories(core_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/faults)
