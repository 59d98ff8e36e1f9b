# The main window: the creature list and the record on six pages.
# The sources of the room: its rules in plain C++, then what needs Qt.
set(main_PLAIN_SOURCES
  main/Fade.cpp
  main/Searches.cpp
  main/UserDataFolder.cpp
)
set(main_QT_SOURCES
  main/Background.cpp
  main/Comparison.cpp
  main/Credits.cpp
  main/DataLocation.cpp
  main/FaunalogControls.cpp
  main/Faunalog_Main.cpp
  main/MarkedEntryDelegate.cpp
  main/MarksAndNotes.cpp
  main/MonsterList.cpp
  main/PictureFile.cpp
  main/RecordDisplay.cpp
  main/Settings.cpp
  main/SheetFromWindow.cpp
)
