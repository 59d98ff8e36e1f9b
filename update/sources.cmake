list(APPEND UI_SOURCES update/Faunalog_Module.cpp)
