#include "cli/CommandErrors.h"

#include <exception>

namespace vantu {

int RunReportingErrors(std::ostream& err, const std::function<void()>& work) {
  try {
    work();
    return 0;
  } catch (const ECommandIncomplete& incomplete) {
    err << incomplete.what() << '\n';
    return IncompleteExitStatus;
  } catch (const std::exception& error) {
    err << error.what() << '\n';
    return 1;
  }
}

}  // namespace vantu
