#include "run/Results.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>

namespace vantu {

void TResultItem::AddLine(std::string line) {
  // Long replays add one line per simulation step: the list grows geometrically, so adding
  // stays linear in the number of lines.
  lines_.push_back(std::move(line));
}

void TResultList::SaveToFile(const std::filesystem::path& fileName) const {
  // Written aside and then renamed, so that a process ended while writing leaves the file
  // it had before rather than a part of the new one.
  std::filesystem::path part = fileName;
  part += ".part";
  {
    std::ofstream file(part, std::ios::binary | std::ios::trunc);
    if (!file) throw std::runtime_error("Cannot create file " + fileName.string());
    for (const TResultItem& item : items_) {
      for (const std::string& line : item.Lines()) file << line << "\r\n";
      file << " \r\n";
    }
    file.flush();
    if (!file) {
      std::error_code ignored;
      std::filesystem::remove(part, ignored);
      throw std::runtime_error("Cannot write file " + fileName.string());
    }
  }
  std::error_code error;
  std::filesystem::rename(part, fileName, error);
  if (error) {
    std::filesystem::remove(part, error);
    throw std::runtime_error("Cannot write file " + fileName.string());
  }
}

std::string FormatRunTimeStamp(const std::tm& localTime) {
  static constexpr std::array<const char*, 12> months = {
      "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const int month = localTime.tm_mon >= 0 && localTime.tm_mon < 12 ? localTime.tm_mon : 0;
  std::array<char, 64> text{};
  std::snprintf(text.data(), text.size(), "%04d_%s%02d__%02d_%02d_%02d",
                localTime.tm_year + 1900, months[static_cast<std::size_t>(month)],
                localTime.tm_mday, localTime.tm_hour, localTime.tm_min, localTime.tm_sec);
  return text.data();
}

std::string CurrentRunTimeStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm localTime{};
  localtime_r(&now, &localTime);
  return FormatRunTimeStamp(localTime);
}

void EnsureDirectory(const std::filesystem::path& directory) {
  std::error_code error;
  if (std::filesystem::is_directory(directory, error)) return;
  if (!std::filesystem::create_directory(directory, error) &&
      !std::filesystem::is_directory(directory)) {
    throw std::runtime_error("Cannot create directory " + directory.string() +
                             (error ? ": " + error.message() : std::string()));
  }
}

std::filesystem::path CreateFreshDirectory(const std::filesystem::path& directory) {
  // Far more runs than can start within one second of the same time stamp.
  constexpr int maximumSuffix = 10000;
  std::filesystem::path candidate = directory;
  for (int suffix = 2; suffix <= maximumSuffix + 1; ++suffix) {
    std::error_code error;
    if (std::filesystem::create_directory(candidate, error)) return candidate;
    if (error || !std::filesystem::exists(candidate)) {
      throw std::runtime_error("Cannot create directory " + candidate.string() +
                               (error ? ": " + error.message() : std::string()));
    }
    candidate = directory;
    candidate += "_" + std::to_string(suffix);
  }
  throw std::runtime_error("Cannot create directory " + directory.string() + ": " +
                           std::to_string(maximumSuffix) + " directories of that name exist");
}

}  // namespace vantu
