# Every library comes from Debian packages (tools/install-deps.sh).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)
find_package(GIF REQUIRED)
find_package(Freetype REQUIRED)
find_package(Fontconfig REQUIRED)
find_package(SDL2 REQUIRED)
find_package(OpenAL REQUIRED)

pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(SNDFILE REQUIRED IMPORTED_TARGET sndfile)
pkg_check_modules(OPENMPT REQUIRED IMPORTED_TARGET libopenmpt)
pkg_check_modules(FFMPEG REQUIRED IMPORTED_TARGET libavformat libavcodec libswscale libswresample libavutil)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)

find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets Test)
find_library(QSCINTILLA_LIBRARY NAMES qscintilla2_qt6 REQUIRED)
find_path(QSCINTILLA_INCLUDE_DIR Qsci/qsciscintilla.h
  HINTS ${Qt6Widgets_INCLUDE_DIRS} /usr/include/x86_64-linux-gnu/qt6 REQUIRED)
add_library(qscintilla INTERFACE)
target_link_libraries(qscintilla INTERFACE ${QSCINTILLA_LIBRARY} Qt6::Widgets)
target_include_directories(qscintilla INTERFACE ${QSCINTILLA_INCLUDE_DIR})

if(QUENDREL_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()
if(QUENDREL_BENCH)
  find_package(benchmark REQUIRED)
endif()
