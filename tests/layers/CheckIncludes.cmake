# Checks that includes point down: nothing under src/me/ or src/platform/
# includes a header of another top folder of src/, src/tables/ nothing but
# the platform and the engine, src/app/ nothing above the engine, src/ui/
# nothing above the app core (nor src/clans/ but for its screens on the
# menu shell, which choose the clan's cosmetics with the economy's
# selectors, and whose credentials stand on
# nothing of ours and whose server client on them alone), src/me/geometry/ includes nothing else of the engine, and
# src/me/setup/ nothing above the math.
# Run as: cmake -DSRC=<project>/src -P CheckIncludes.cmake
if(NOT SRC)
  message(FATAL_ERROR "CheckIncludes.cmake needs -DSRC=<the src folder>")
endif()

set(faults "")
# A folder under src/ and the include prefixes its files may use.
set(rules
  "me:me/,platform/"
  "platform:platform/"
  "tables:tables/,me/,platform/"
  "app:app/,me/,platform/"
  "ui:ui/,app/,me/,platform/"
  "clans/screens:clans/,economy/cosmetics/,ui/,app/,me/,platform/"
  "clans:clans/,app/,me/,platform/"
  "economy:economy/,ui/,app/,me/,platform/"
  "clans/credentials:clans/credentials/"
  "clans/nats:clans/nats/,clans/credentials/"
  "me/geometry:me/geometry/,platform/"
  "me/setup:me/setup/,me/geometry/,platform/")
foreach(rule ${rules})
  string(REPLACE ":" ";" parts "${rule}")
  list(GET parts 0 folder)
  list(GET parts 1 prefixes)
  string(REPLACE "," ";" allowed "${prefixes}")
  file(GLOB_RECURSE files "${SRC}/${folder}/*.h" "${SRC}/${folder}/*.cpp")
  # The clan screens stand on the menu shell; the rest of the clans do not.
  if(folder STREQUAL "clans")
    list(FILTER files EXCLUDE REGEX "/clans/screens/")
  endif()
  foreach(f ${files})
    file(STRINGS "${f}" lines REGEX "^#include \"")
    foreach(line ${lines})
      string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" inc "${line}")
      set(ok FALSE)
      foreach(prefix ${allowed})
        string(FIND "${inc}" "${prefix}" at)
        if(at EQUAL 0)
          set(ok TRUE)
        endif()
      endforeach()
      if(NOT ok)
        file(RELATIVE_PATH rel "${SRC}" "${f}")
        string(APPEND faults "\n  ${rel} includes ${inc}")
      endif()
    endforeach()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "includes that point the wrong way:${faults}")
endif()
message(STATUS "every include points down")
