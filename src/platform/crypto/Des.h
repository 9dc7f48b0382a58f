// DES in ECB mode with PKCS#7 padding, for the stored formats that were written with it.
//
// OpenSSL 3 keeps DES in its legacy provider. The provider is loaded once, on first use and thread-safely,
// into a library context of its own, so the rest of the process never sees the legacy algorithms. When it
// cannot be loaded every call fails with a message that says so.
#pragma once
#include <optional>
#include <string>

#include "platform/crypto/Bytes.h"

namespace tilvane::crypto {

class Des {
 public:
  static constexpr std::size_t KeySize = 8;
  static constexpr std::size_t BlockSize = 8;

  // Never throw: keys and data come from settings and stored files. Failure gives std::nullopt and, when
  // `error` is given, the reason (key size, data size, bad padding, legacy provider missing).
  static std::optional<Bytes> EncryptEcb(ByteView key, ByteView plain, std::string* error = nullptr);
  static std::optional<Bytes> DecryptEcb(ByteView key, ByteView cipher, std::string* error = nullptr);

  // Whether DES can be used here; `error` tells why not.
  static bool IsAvailable(std::string* error = nullptr);
};

}  // namespace tilvane::crypto
