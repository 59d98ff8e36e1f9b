# The collection window: progress, what is still to catch, marks exported and imported, the checklist.
# The sources of the room: its rules in plain C++, then what needs Qt.
set(collection_PLAIN_SOURCES
  collection/Checklist.cpp
  collection/ChecklistLayout.cpp
)
set(collection_QT_SOURCES
  collection/ChecklistPrinting.cpp
  collection/Faunalog_Collection.cpp
  collection/ImportQuestion.cpp
  collection/StillToCatchModel.cpp
)
