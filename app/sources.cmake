# The start-up and the command line.
# The sources of the room: its rules in plain C++, then what needs Qt.
set(app_PLAIN_SOURCES)
set(app_QT_SOURCES
  app/ArgumentText.cpp
  app/CollectionCommands.cpp
  app/CommandLine.cpp
  app/PcFaunalog.cpp
  app/ProgramIcon.cpp
  app/ScreenshotCommand.cpp
)
