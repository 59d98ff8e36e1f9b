target_sources(core_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/update/VersionRuleTest.cpp)
faunalog_window_test(version_check_test ${CMAKE_CURRENT_SOURCE_DIR}/update/VersionCheckTest.cpp)
