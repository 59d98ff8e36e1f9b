faunalog_window_test(about_splash_test ${CMAKE_CURRENT_SOURCE_DIR}/about/AboutSplashTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/support/UrlCatcher.h)
