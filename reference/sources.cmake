# The reference windows: the world map, attack information, the type chart, the evolution legend.
# The sources of the room: its rules in plain C++, then what needs Qt.
set(reference_PLAIN_SOURCES
  reference/AttackFile.cpp
  reference/MapDrawing.cpp
  reference/MapPlaces.cpp
)
set(reference_QT_SOURCES
  reference/Faunalog_AttInfo.cpp
  reference/Faunalog_Legend.cpp
  reference/Faunalog_Map.cpp
  reference/Faunalog_TypesInfo.cpp
  reference/HotSpot.cpp
)
