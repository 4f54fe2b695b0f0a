# Writes the udev rule that lets the logged-in user open the hidraw nodes of
# every supported device, from the supported-device list.
#
#   cmake -DLIST=<hidListSupport.xml> -DOUT=<rules file> -P MakeUdevRule.cmake
if(NOT LIST OR NOT OUT)
  message(FATAL_ERROR "usage: cmake -DLIST=<hidListSupport.xml> -DOUT=<file> -P MakeUdevRule.cmake")
endif()
file(READ "${LIST}" xml)
string(REGEX MATCHALL "<item[^>]*>" items "${xml}")
set(rules "# Access for the logged-in user to the hidraw nodes of the devices the\n")
string(APPEND rules "# utility supports. Written at build time from hidListSupport.xml.\n")
set(count 0)
foreach(item ${items})
  string(REGEX MATCH "Vid=\"([^\"]*)\"" _ "${item}")
  set(vid "${CMAKE_MATCH_1}")
  string(REGEX MATCH "Pid=\"([^\"]*)\"" _ "${item}")
  set(pid "${CMAKE_MATCH_1}")
  string(REGEX MATCH "nucName=\"([^\"]*)\"" _ "${item}")
  set(name "${CMAKE_MATCH_1}")
  # Only plain four-digit identifiers may reach the rule.
  if(NOT vid MATCHES "^[0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f]$"
     OR NOT pid MATCHES "^[0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f][0-9A-Fa-f]$")
    message(FATAL_ERROR "MakeUdevRule: bad identifier in ${item}")
  endif()
  string(TOLOWER "${vid}" vid)
  string(TOLOWER "${pid}" pid)
  string(REGEX REPLACE "[^A-Za-z0-9 ._-]" "" name "${name}")
  string(APPEND rules "# ${name}\n")
  string(APPEND rules "SUBSYSTEM==\"hidraw\", ATTRS{idVendor}==\"${vid}\", ATTRS{idProduct}==\"${pid}\", TAG+=\"uaccess\"\n")
  math(EXPR count "${count} + 1")
endforeach()
if(count EQUAL 0)
  message(FATAL_ERROR "MakeUdevRule: no device in ${LIST}")
endif()
# Leave an unchanged file alone so its time stamp does not trigger reinstalls.
file(WRITE "${OUT}.tmp" "${rules}")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.tmp")
