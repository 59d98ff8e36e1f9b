# What the windows share: message boxes, the print surface, the network client, console lines.
# The sources of the room: its rules in plain C++, then what needs Qt.
set(common_PLAIN_SOURCES)
set(common_QT_SOURCES
  common/CheckedSaveFile.cpp
  common/ConsoleLines.cpp
  common/Faunalog_Module.cpp
  common/HttpClient.cpp
  common/MailLink.cpp
  common/MessageBoxes.cpp
  common/NewVerSave.cpp
  common/PdfInMemory.cpp
  common/PrinterSurface.cpp
  common/RecordLockWait.cpp
  common/Records.cpp
)
