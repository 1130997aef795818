#include "foundations/Sha256.h"

#include <openssl/evp.h>

#include <array>
#include <fstream>
#include <stdexcept>

namespace vantu {

namespace {

void Require(int result) {
  if (result != 1) throw std::runtime_error("SHA-256 failed in libcrypto");
}

}  // namespace

void TSha256::TContextFree::operator()(evp_md_ctx_st* context) const { EVP_MD_CTX_free(context); }

TSha256::TSha256() : context_(EVP_MD_CTX_new()) {
  if (!context_) throw std::runtime_error("SHA-256 failed in libcrypto");
  Require(EVP_DigestInit_ex(context_.get(), EVP_sha256(), nullptr));
}

void TSha256::Add(std::string_view bytes) {
  Require(EVP_DigestUpdate(context_.get(), bytes.data(), bytes.size()));
}

std::string TSha256::HexDigest() {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  Require(EVP_DigestFinal_ex(context_.get(), digest.data(), &length));
  static constexpr char digits[] = "0123456789abcdef";
  std::string hex;
  for (unsigned int i = 0; i < length; ++i) {
    hex += digits[digest[i] >> 4];
    hex += digits[digest[i] & 0xf];
  }
  return hex;
}

std::string Sha256Hex(std::string_view bytes) {
  TSha256 sha;
  sha.Add(bytes);
  return sha.HexDigest();
}

std::string FileSha256Hex(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw std::runtime_error("Cannot read file " + file.string());
  TSha256 sha;
  std::array<char, 65536> buffer{};
  while (stream.read(buffer.data(), buffer.size()) || stream.gcount() > 0) {
    sha.Add(std::string_view(buffer.data(), static_cast<std::size_t>(stream.gcount())));
  }
  if (stream.bad()) throw std::runtime_error("Cannot read file " + file.string());
  return sha.HexDigest();
}

}  // namespace vantu
