list(APPEND CORE_SOURCES
  collection/Checklist.cpp
  collection/ChecklistLayout.cpp
)
list(APPEND UI_SOURCES
  collection/ChecklistPrinting.cpp
  collection/Faunalog_Collection.cpp
  collection/ImportQuestion.cpp
  collection/StillToCatchModel.cpp
)
