list(APPEND CORE_SOURCES print/SheetLayout.cpp)
list(APPEND UI_SOURCES
  print/Faunalog_Print.cpp
  print/PrintJob.cpp
  print/PrintPdfCommand.cpp
)
