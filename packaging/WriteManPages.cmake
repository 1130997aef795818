# Writes the manual pages of a program from its --help and --version with help2man, as
# OUTPUT_DIR/<program>.1.gz, and when COMMANDS is set one page more per command listed under
# "Subcommands:" in its help, <program>-<command>.1.gz from "<program> <command> --help".
#   cmake -DPROGRAM=.../vantu-cli -DHELP2MAN=... -DGZIP=... -DOUTPUT_DIR=... [-DCOMMANDS=ON]
#         -P WriteManPages.cmake
get_filename_component(name ${PROGRAM} NAME)
execute_process(COMMAND ${PROGRAM} --version OUTPUT_VARIABLE version_line
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
string(REGEX REPLACE "^[^ ]+ " "" version "${version_line}")
file(MAKE_DIRECTORY ${OUTPUT_DIR})

function(write_page page help_option summary)
  set(file ${OUTPUT_DIR}/${page}.1)
  execute_process(
    COMMAND ${HELP2MAN} --no-info "--help-option=${help_option}"
            "--version-string=${page} (vantu) ${version}" "--name=${summary}" --output=${file}
            ${PROGRAM}
    COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${GZIP} -9nf ${file} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

execute_process(COMMAND ${PROGRAM} --help OUTPUT_VARIABLE help COMMAND_ERROR_IS_FATAL ANY)
# The program's summary is the first line of its help.
string(REGEX MATCH "^[^\n]+" summary "${help}")
write_page(${name} --help "${summary}")

if(COMMANDS)
  string(REGEX MATCH "\nSubcommands:\n.*" commands "${help}")
  string(REPLACE "\n" ";" lines "${commands}")
  foreach(line IN LISTS lines)
    if(line MATCHES "^  ([a-z][a-z-]*) +(.+)$")
      write_page(${name}-${CMAKE_MATCH_1} "${CMAKE_MATCH_1} --help" "${CMAKE_MATCH_2}")
    endif()
  endforeach()
endif()
