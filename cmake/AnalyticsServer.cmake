# SPDX-License-Identifier: GPL-3.0-or-later
# The analytics server a build sends its reports to: https://host[:port], the port a real one.
# Reports about a child travel only encrypted, to a server whose certificate is checked, and the
# value is written into a C++ string literal: nothing else may break out of one. Included by
# src/constants; `cmake -DZZ_ANALYTICS_SERVER=... -P cmake/AnalyticsServer.cmake` checks a
# value alone.
function(zz_check_analytics_server server)
  if(server STREQUAL "")
    return()
  endif()
  if(NOT server MATCHES "^https://[A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?(:([0-9]+))?$")
    message(FATAL_ERROR "ZZ_ANALYTICS_SERVER must be https://host[:port], not '${server}'")
  endif()
  set(port "${CMAKE_MATCH_3}")
  string(LENGTH "${port}" digits)
  if(NOT port STREQUAL "" AND (digits GREATER 5 OR port LESS 1 OR port GREATER 65535))
    message(FATAL_ERROR "ZZ_ANALYTICS_SERVER's port must be 1 to 65535, not ${port} in '${server}'")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  zz_check_analytics_server("${ZZ_ANALYTICS_SERVER}")
endif()
