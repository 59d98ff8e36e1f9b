list(APPEND CORE_SOURCES update/VersionRule.cpp)
list(APPEND UI_SOURCES
  update/Faunalog_VerCheck.cpp
  update/FitStatus.cpp
  update/HttpClient.cpp
  update/NewVerSave.cpp
  update/UpdateHost.cpp
)
