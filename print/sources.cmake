# The print window and the printed data sheets.
# The sources of the room: its rules in plain C++, then what needs Qt.
set(print_PLAIN_SOURCES)
set(print_QT_SOURCES
  print/Faunalog_Print.cpp
  print/PrintJob.cpp
  print/PrintPdfCommand.cpp
)
