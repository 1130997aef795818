#include "run/SetupFile.h"

#include <fstream>
#include <stdexcept>

namespace vantu {

namespace {

constexpr const char* SetupFileName = "setup.txt";

std::string ReadLineWithoutEnd(std::istream& in) {
  std::string line;
  std::getline(in, line);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

// Relative to the base when both lie on one root; an empty name stays empty.
std::string RelativeName(const std::string& name, const std::filesystem::path& base) {
  if (name.empty()) return name;
  const std::filesystem::path absolute = std::filesystem::absolute(name);
  const std::filesystem::path absoluteBase = std::filesystem::absolute(base);
  if (absolute.root_name() != absoluteBase.root_name()) return absolute.string();
  return absolute.lexically_relative(absoluteBase).string();
}

}  // namespace

std::optional<TSetupFileNames> ReadSetupFile(const std::filesystem::path& directory) {
  const std::filesystem::path path = directory / SetupFileName;
  if (!std::filesystem::exists(path)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("Cannot open file " + path.string());
  TSetupFileNames names;
  names.ArenaFileName = ReadLineWithoutEnd(in);
  names.RobotFileName = ReadLineWithoutEnd(in);
  return names;
}

void WriteSetupFile(const std::filesystem::path& programDirectory, const TSetupFileNames& names) {
  const std::filesystem::path path = programDirectory / SetupFileName;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << RelativeName(names.ArenaFileName, programDirectory) << "\r\n"
      << RelativeName(names.RobotFileName, programDirectory) << "\r\n";
  out.flush();
  if (!out) throw std::runtime_error("Cannot write file " + path.string());
}

}  // namespace vantu
