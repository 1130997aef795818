# Writes the source file that tells the program's version: VERSION, and the commit it is
# built from when the source is a git checkout (".dirty" when it holds changes not yet
# committed). The file is rewritten only when its text changes, so a build after a commit
# recompiles this one file.
#   cmake -DVERSION=0.9.0 -DSOURCE_DIR=... -DOUTPUT=.../ProgramVersion.cpp -P WriteVersion.cmake
set(version "${VERSION}")
find_program(GIT git)
if(GIT)
  execute_process(COMMAND ${GIT} -C ${SOURCE_DIR} rev-parse --short=12 HEAD
                  OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE no_commit ERROR_QUIET)
  if(NOT no_commit AND commit)
    execute_process(COMMAND ${GIT} -C ${SOURCE_DIR} diff-index --quiet HEAD --
                    RESULT_VARIABLE changed ERROR_QUIET)
    set(version "${version}+g${commit}")
    if(changed)
      set(version "${version}.dirty")
    endif()
  endif()
endif()

set(text "#include \"foundations/ProgramVersion.h\"

namespace vantu {

std::string_view ProgramVersion() { return \"${version}\"; }

}  // namespace vantu
")
if(EXISTS ${OUTPUT})
  file(READ ${OUTPUT} old_text)
endif()
if(NOT text STREQUAL old_text)
  file(WRITE ${OUTPUT} "${text}")
endif()
