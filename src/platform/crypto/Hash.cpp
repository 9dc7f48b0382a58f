#include "platform/crypto/Hash.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace tilvane::crypto {
namespace {

[[noreturn]] void Fail(const char* name) {
  // Only a broken OpenSSL set-up gets here; a wrong digest must never pass for a right one.
  throw std::runtime_error(std::string("OpenSSL could not compute ") + name + ": " +
                           ERR_error_string(ERR_get_error(), nullptr));
}

struct ContextFree {
  void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

// A digest fetched once for the process, and a context of each digest kept per thread: every saved value is
// checked with a digest, and looking the digest up and making a context afresh on each call cost as much as the
// digest of a short text itself. Each digest starts a new message in its context, so nothing of one carries over.
// One instantiation per digest, each with its own fetched digest and contexts.
template <int kDigest>
Bytes Digest(const char* fetchName, const char* name, ByteView data) {
  static EVP_MD* const md = EVP_MD_fetch(nullptr, fetchName, nullptr);
  thread_local std::unique_ptr<EVP_MD_CTX, ContextFree> context(EVP_MD_CTX_new());
  if (!md || !context) Fail(name);
  Bytes out(EVP_MAX_MD_SIZE);
  unsigned int size = 0;
  if (EVP_DigestInit_ex2(context.get(), md, nullptr) != 1 ||
      EVP_DigestUpdate(context.get(), data.data(), data.size()) != 1 ||
      EVP_DigestFinal_ex(context.get(), out.data(), &size) != 1)
    Fail(name);
  out.resize(size);
  return out;
}

}  // namespace

Bytes Hash::Md5(ByteView data) { return Digest<0>("MD5", "MD5", data); }
Bytes Hash::Sha256(ByteView data) { return Digest<1>("SHA2-256", "SHA-256", data); }

}  // namespace tilvane::crypto
