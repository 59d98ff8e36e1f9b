list(APPEND UI_SOURCES
  about/AboutPictures.cpp
  about/Faunalog_About.cpp
  about/Faunalog_Splash.cpp
)
