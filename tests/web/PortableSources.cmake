# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DSOURCES=src -P PortableSources.cmake
# The game also builds with the browser's standard library (libc++ 13), which has no std::ranges
# algorithms (nor floating-point from_chars or to_chars: core/NumberChars serves those): the
# sources keep to the classic <algorithm> calls. This catches a ranges algorithm on the desktop,
# before the browser build would.
cmake_policy(VERSION 3.25)
get_filename_component(SOURCES "${SOURCES}" ABSOLUTE)
file(GLOB_RECURSE files "${SOURCES}/*.cpp" "${SOURCES}/*.hpp")
set(found "")
foreach(file IN LISTS files)
  file(STRINGS "${file}" lines REGEX "std::ranges::[a-z_]+\\(")
  file(RELATIVE_PATH rel "${SOURCES}" "${file}")
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    string(APPEND found "  ${rel}: ${line}\n")
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "std::ranges algorithms, which the browser's standard library lacks "
                      "(use those of <algorithm>):\n${found}")
endif()
