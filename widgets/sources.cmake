# Our own controls.
# The sources of the room: its rules in plain C++, then what needs Qt.
set(widgets_PLAIN_SOURCES
  widgets/TabRows.cpp
)
set(widgets_QT_SOURCES
  widgets/Accessibility.cpp
  widgets/ColourPanel.cpp
  widgets/DesktopConventions.cpp
  widgets/EnterKeyFilter.cpp
  widgets/FocusRing.cpp
  widgets/KeyConventions.cpp
  widgets/LinkLabel.cpp
  widgets/ListBox.cpp
  widgets/PageControl.cpp
  widgets/PictureBox.cpp
  widgets/RatingsChart.cpp
  widgets/StringGrid.cpp
)
