#include "platform/crypto/Hash.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <stdexcept>

namespace tilvane::crypto {
namespace {

Bytes Digest(const EVP_MD* md, ByteView data, const char* name) {
  Bytes out(EVP_MAX_MD_SIZE);
  unsigned int size = 0;
  if (!md || EVP_Digest(data.data(), data.size(), out.data(), &size, md, nullptr) != 1) {
    // Only a broken OpenSSL set-up gets here; a wrong digest must never pass for a right one.
    throw std::runtime_error(std::string("OpenSSL could not compute ") + name + ": " +
                             ERR_error_string(ERR_get_error(), nullptr));
  }
  out.resize(size);
  return out;
}

}  // namespace

Bytes Hash::Md5(ByteView data) { return Digest(EVP_md5(), data, "MD5"); }
Bytes Hash::Sha256(ByteView data) { return Digest(EVP_sha256(), data, "SHA-256"); }

}  // namespace tilvane::crypto
