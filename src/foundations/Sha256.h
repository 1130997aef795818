#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct evp_md_ctx_st;

namespace vantu {

// SHA-256 over bytes fed in pieces, by libcrypto; tells whether a file is still the one a run
// was made from.
class TSha256 {
public:
  TSha256();
  void Add(std::string_view bytes);
  // The digest as 64 lower-case hex digits; the object is spent afterwards.
  std::string HexDigest();

private:
  struct TContextFree {
    void operator()(evp_md_ctx_st* context) const;
  };
  std::unique_ptr<evp_md_ctx_st, TContextFree> context_;
};

std::string Sha256Hex(std::string_view bytes);
// Throws std::runtime_error naming the file when it cannot be read.
std::string FileSha256Hex(const std::filesystem::path& file);

}  // namespace vantu
