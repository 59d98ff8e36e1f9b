list(APPEND CORE_SOURCES
  collection/Checklist.cpp
  collection/ChecklistLayout.cpp
)
