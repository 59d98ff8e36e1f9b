list(APPEND UI_SOURCES
  common/CheckedSaveFile.cpp
  common/ConsoleLines.cpp
  common/Faunalog_Module.cpp
  common/HttpClient.cpp
  common/MailLink.cpp
  common/MessageBoxes.cpp
  common/NewVerSave.cpp
  common/PdfInMemory.cpp
  common/PrinterSurface.cpp
)
