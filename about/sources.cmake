# The about box and the splash screen.
# The sources of the room: its rules in plain C++, then what needs Qt.
set(about_PLAIN_SOURCES)
set(about_QT_SOURCES
  about/AboutPictures.cpp
  about/Faunalog_About.cpp
  about/Faunalog_Splash.cpp
)
