#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace vantu {

// SHA-256 over bytes fed in pieces; tells whether a file is still the one a run was made from.
class TSha256 {
public:
  TSha256();
  void Add(std::string_view bytes);
  // The digest as 64 lower-case hex digits; the object is spent afterwards.
  std::string HexDigest();

private:
  void Compress(const std::uint8_t* block);

  std::array<std::uint32_t, 8> state_;
  std::array<std::uint8_t, 64> block_{};
  std::size_t blockFill_ = 0;
  std::uint64_t totalBytes_ = 0;
};

std::string Sha256Hex(std::string_view bytes);
// Throws std::runtime_error naming the file when it cannot be read.
std::string FileSha256Hex(const std::filesystem::path& file);

}  // namespace vantu
