# The version check window.
# The sources of the room: its rules in plain C++, then what needs Qt.
set(update_PLAIN_SOURCES
  update/VersionRule.cpp
)
set(update_QT_SOURCES
  update/Faunalog_VerCheck.cpp
  update/FitStatus.cpp
  update/UpdateHost.cpp
)
