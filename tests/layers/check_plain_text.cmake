# Fails when a widget's text or tool tip is set anywhere but through qt/plain_text.h, so
# that no text from outside (a link, a kept list, an import, typing) can be taken for
# markup. Run as: cmake -DQT_SRC=<the src/qt folder> -P check_plain_text.cmake
#
#   setText, setToolTip, setWindowTitle  only in plain_text.cpp (the clipboard's setText aside)
#   QMessageBox                          only in message_box.cpp, which sets Qt::PlainText
#   QToolTip::showText                   only with a widget's own tool tip or plainToolTip()
#   a QLabel made with its text, rich text or Markdown anywhere

cmake_minimum_required(VERSION 3.20)

if(NOT QT_SRC)
  message(FATAL_ERROR "give -DQT_SRC=<the src/qt folder>")
endif()

# Each rule in four fields: the code a line must not have, the code that excuses it and
# the one file that may have it ("" for none), and what the fault is called.
set(rules
  "[.>]setText\\(|^[ \t]*setText\\("  "clipboard"  ""  "setText outside plain_text.h"
  "setToolTip\\("  ""  ""  "setToolTip outside plain_text.h"
  "setWindowTitle\\("  ""  ""  "setWindowTitle outside plain_text.h"
  "QMessageBox"  "#include"  "message_box.cpp"  "a QMessageBox outside message_box.cpp"
  "QToolTip::showText\\("  "plainToolTip\\(|, toolTip\\(\\)"  ""  "a tool tip shown from a text of its own"
  "QLabel\\([^)]*,|QLabel\\(\"|QLabel\\(QString|QLabel\\(tr\\("  ""  ""  "a QLabel made with its text"
  "Qt::RichText|Qt::AutoText|Qt::MarkdownText|setHtml\\(|setMarkdown\\(|insertHtml\\("  ""  ""  "markup")
list(LENGTH rules field_count)
math(EXPR last_rule "${field_count} - 4")

get_filename_component(QT_SRC "${QT_SRC}" ABSOLUTE)
set(faults "")
file(GLOB sources RELATIVE ${QT_SRC} ${QT_SRC}/*.h ${QT_SRC}/*.cpp)
foreach(source IN LISTS sources)
  if(source STREQUAL "plain_text.cpp")
    continue()
  endif()
  file(STRINGS ${QT_SRC}/${source} lines)
  foreach(line IN LISTS lines)
    # Comments and string literals say nothing about what is called.
    string(REGEX REPLACE "\"([^\"\\\\]|\\\\.)*\"" "\"\"" code "${line}")
    string(REGEX REPLACE "//.*$" "" code "${code}")
    string(STRIP "${line}" shown)
    foreach(rule RANGE 0 ${last_rule} 4)
      list(SUBLIST rules ${rule} 4 fields)
      list(POP_FRONT fields forbidden excused allowed_in fault)
      if(code MATCHES "${forbidden}" AND NOT (excused AND code MATCHES "${excused}")
         AND NOT source STREQUAL allowed_in)
        string(APPEND faults "\n  ${source}: ${fault} (${shown})")
      endif()
    endforeach()
  endforeach()
endforeach()

if(EXISTS ${QT_SRC}/message_box.cpp)
  file(READ ${QT_SRC}/message_box.cpp box)
  if(NOT box MATCHES "setTextFormat\\(Qt::PlainText\\)")
    string(APPEND faults "\n  message_box.cpp: the message box's text is not set as plain text")
  endif()
endif()

if(faults)
  message(FATAL_ERROR "Texts set outside plain_text.h:${faults}")
endif()
list(LENGTH sources count)
message(STATUS "plain text rules hold in ${count} files")
