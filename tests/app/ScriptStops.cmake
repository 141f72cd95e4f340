# The client with a script whose fourth line taps an object that does not exist: exit code 1,
# and the message names the script's line 4.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data)
file(WRITE ${WORK}/road.txt "# a comment, then a blank line\n\nwait 0.2\ntap ScreenRoot/KVTPanelManager/PanelLogin/btnNoSuchButton\nwait 1\n")
execute_process(COMMAND ${CLIENT} --assets ${ASSETS} --data-dir ${WORK}/data --seconds 30 --script ${WORK}/road.txt
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 1)
  message(FATAL_ERROR "exit code ${rc}, not 1:\n${out}\n${err}")
endif()
string(FIND "${err}" "road.txt:4: tap ScreenRoot/KVTPanelManager/PanelLogin/btnNoSuchButton: no object at" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the message does not name line 4:\n${err}")
endif()
