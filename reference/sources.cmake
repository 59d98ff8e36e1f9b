list(APPEND CORE_SOURCES
  reference/AttackFile.cpp
  reference/MapDrawing.cpp
  reference/MapPlaces.cpp
)
list(APPEND UI_SOURCES
  reference/Faunalog_AttInfo.cpp
  reference/Faunalog_Legend.cpp
  reference/Faunalog_Map.cpp
  reference/Faunalog_TypesInfo.cpp
  reference/HotSpot.cpp
)
