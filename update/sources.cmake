list(APPEND CORE_SOURCES update/VersionRule.cpp)
list(APPEND UI_SOURCES
  update/Faunalog_VerCheck.cpp
  update/FitStatus.cpp
  update/UpdateHost.cpp
)
