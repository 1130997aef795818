#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace vantu {

// A result file that is missing or not as the system writes it.
class EResultFileError : public std::runtime_error {
public:
  explicit EResultFileError(const std::string& message) : std::runtime_error(message) {}
};

// The lines of a result file read back, without their line ends.
class TResultFileLines {
public:
  explicit TResultFileLines(const std::filesystem::path& File);
  // Lines of the file kept elsewhere (a checkpoint's copy); errors name Source.
  TResultFileLines(std::filesystem::path Source, std::vector<std::string> Lines)
      : file_(std::move(Source)), lines_(std::move(Lines)) {}

  const std::vector<std::string>& Lines() const { return lines_; }
  // Line I (0-based) split at blanks into numbers; throws EResultFileError naming the file and
  // line when a word is not a number.
  std::vector<double> Numbers(std::size_t I) const;
  // An error about line I (0-based) of this file.
  EResultFileError ErrorAt(std::size_t I, const std::string& message) const;
  EResultFileError Error(const std::string& message) const;

private:
  std::filesystem::path file_;
  std::vector<std::string> lines_;
};

// The one file of the folder named Prefix...txt ("MaxFitness_" finds MaxFitness_<stamp>.txt);
// throws EResultFileError when there is none or more than one.
std::filesystem::path FindResultFile(const std::filesystem::path& Folder,
                                     const std::string& Prefix);

// The words of a line between blanks.
std::vector<std::string> SplitWords(const std::string& Line);

// Whether the line holds nothing but blanks; result files close with such a line.
bool IsBlankLine(const std::string& Line);

}  // namespace vantu
