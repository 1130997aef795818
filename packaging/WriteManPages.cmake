# Writes the manual pages of a program from its --help and --version with help2man, as
# OUTPUT_DIR/<program>.1.gz, and when COMMANDS is set one page more per command listed under
# "Subcommands:" in its help, and per command of a command: <program>-<command>.1.gz from
# "<program> <command> --help", <program>-<command>-<subcommand>.1.gz and so on.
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

# The pages of the commands listed in the help of "<program> <words>", and of theirs.
function(write_command_pages page words help)
  string(REGEX MATCH "\nSubcommands:\n.*" commands "${help}")
  string(REPLACE ";" "\\;" commands "${commands}")  # a summary's own semicolons stay
  string(REPLACE "\n" ";" lines "${commands}")
  foreach(line IN LISTS lines)
    if(line MATCHES "^  ([a-z][a-z-]*) +(.+)$")
      set(command ${CMAKE_MATCH_1})
      set(summary "${CMAKE_MATCH_2}")
      string(STRIP "${words} ${command}" command_words)
      write_page(${page}-${command} "${command_words} --help" "${summary}")
      separate_arguments(arguments UNIX_COMMAND "${command_words}")
      execute_process(COMMAND ${PROGRAM} ${arguments} --help OUTPUT_VARIABLE command_help
                      COMMAND_ERROR_IS_FATAL ANY)
      write_command_pages(${page}-${command} "${command_words}" "${command_help}")
    endif()
  endforeach()
endfunction()

execute_process(COMMAND ${PROGRAM} --help OUTPUT_VARIABLE help COMMAND_ERROR_IS_FATAL ANY)
# The program's summary is the first line of its help.
string(REGEX MATCH "^[^\n]+" summary "${help}")
write_page(${name} --help "${summary}")
if(COMMANDS)
  # Pages of commands that are gone are not installed.
  file(GLOB old_pages ${OUTPUT_DIR}/${name}-*.1.gz)
  if(old_pages)
    file(REMOVE ${old_pages})
  endif()
  write_command_pages(${name} "" "${help}")
endif()
