# The example's errors: each says what could not be done and why, and ends the example with 1.
# Run with -DEXAMPLE=<the example program> -DWORK=<a folder of its own>.

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/taken/bracket.xml)
file(WRITE ${WORK}/a_file "")

# One case: the folder handed to the example (none when empty), a variable to set for the run, the last line that
# the example must print on the standard error.
function(expect_error folder variable expected)
  if(variable)
    string(REPLACE "=" ";" pair "${variable}")
    list(GET pair 0 name)
    list(GET pair 1 value)
    set(ENV{${name}} "${value}")
  endif()
  execute_process(COMMAND ${EXAMPLE} ${folder} RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
  if(variable)
    unset(ENV{${name}})
  endif()
  string(REGEX REPLACE "\n$" "" errors "${errors}")
  string(REGEX REPLACE "^.*\n" "" last_line "${errors}")
  if(NOT result EQUAL 1 OR NOT last_line STREQUAL expected)
    message(SEND_ERROR "With the folder '${folder}' and '${variable}':\n  expected exit 1 and '${expected}'\n"
                       "  got exit ${result} and '${last_line}'")
  endif()
endfunction()

expect_error("" "" "Usage: bracket_example OUTPUT_FOLDER")
expect_error(${WORK}/a_file/out "" "Could not create the folder ${WORK}/a_file/out: Not a directory.")
expect_error(${WORK}/taken "" "Could not write ${WORK}/taken/bracket.xml: Is a directory.")
expect_error(${WORK}/out "ZEK_NOL_DOM_STREAM_DUMP=${WORK}/a_file/dump.xml"
             "Could not generate the light model and write it to \"${WORK}/a_file/dump.xml\", which ZEK_NOL_DOM_STREAM_DUMP names (the error log above says why): the call answered E_UNEXPECTED.")
