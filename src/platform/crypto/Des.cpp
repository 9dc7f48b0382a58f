#include "platform/crypto/Des.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/provider.h>

#include <algorithm>
#include <array>
#include <memory>

namespace tilvane::crypto {
namespace {

// The oldest error OpenSSL queued on this thread, then an empty queue.
std::string TakeOpenSslError() {
  const unsigned long code = ERR_get_error();
  ERR_clear_error();
  if (code == 0) return "no detail from OpenSSL";
  char text[256];
  ERR_error_string_n(code, text, sizeof text);
  return text;
}

// Loaded once for the life of the process and never unloaded: the cipher is shared by every thread.
struct DesCipher {
  OSSL_LIB_CTX* context = nullptr;
  EVP_CIPHER* cipher = nullptr;
  std::string error;
};

DesCipher Failed(OSSL_LIB_CTX* context, std::string message) {
  // Freeing the context unloads whatever provider did load.
  OSSL_LIB_CTX_free(context);
  DesCipher result;
  result.error = "DES is unavailable: " + std::move(message);
  return result;
}

DesCipher Load() {
  OSSL_LIB_CTX* context = OSSL_LIB_CTX_new();
  if (!context) return Failed(nullptr, "OpenSSL could not create a library context (" + TakeOpenSslError() + ")");
  if (!OSSL_PROVIDER_load(context, "legacy"))
    return Failed(context, "OpenSSL's legacy provider could not be loaded (" + TakeOpenSslError() +
                               "); it ships as ossl-modules/legacy.so with OpenSSL 3, and OPENSSL_MODULES may "
                               "point elsewhere");
  if (!OSSL_PROVIDER_load(context, "default"))
    return Failed(context, "OpenSSL's default provider could not be loaded (" + TakeOpenSslError() + ")");
  EVP_CIPHER* cipher = EVP_CIPHER_fetch(context, "DES-ECB", nullptr);
  if (!cipher) return Failed(context, "OpenSSL has no DES-ECB in its legacy provider (" + TakeOpenSslError() + ")");
  DesCipher result;
  result.context = context;
  result.cipher = cipher;
  return result;
}

const DesCipher& Cipher() {
  static const DesCipher cipher = Load();
  return cipher;
}

std::optional<Bytes> Fail(std::string* error, std::string message) {
  if (error) *error = std::move(message);
  return std::nullopt;
}

struct ContextFree {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

// One cipher context per thread, kept from call to call with the key and direction it was last set up for: a saved
// value is enciphered on every write, mostly under the same key, and a context made and keyed afresh each time
// cost a quarter of the work. A call with another key or direction sets the kept context up again; a call that
// fails leaves it to be set up afresh.
struct KeptContext {
  std::unique_ptr<EVP_CIPHER_CTX, ContextFree> context;
  std::array<std::uint8_t, Des::KeySize> key{};
  int direction = -1;  // 1 enciphering, 0 deciphering, -1 not set up
};

std::optional<Bytes> Run(bool encrypt, ByteView key, ByteView input, std::string* error) {
  const DesCipher& des = Cipher();
  if (!des.cipher) return Fail(error, des.error);
  if (key.size() != Des::KeySize)
    return Fail(error, "DES key must be " + std::to_string(Des::KeySize) + " bytes, not " + std::to_string(key.size()));
  if (!encrypt && (input.empty() || input.size() % Des::BlockSize != 0))
    return Fail(error, "DES cipher text must be a whole number of 8-byte blocks, not " + std::to_string(input.size()) +
                           " bytes");

  thread_local KeptContext kept;
  if (!kept.context) {
    kept.context.reset(EVP_CIPHER_CTX_new());
    if (!kept.context) return Fail(error, "OpenSSL could not create a cipher context (" + TakeOpenSslError() + ")");
  }
  EVP_CIPHER_CTX* const context = kept.context.get();
  const int direction = encrypt ? 1 : 0;
  const bool keyed = kept.direction == direction && std::equal(key.begin(), key.end(), kept.key.begin());
  kept.direction = -1;
  // Padding is on by default: PKCS#7, a whole block of 8 when the input fills its last block. Set up again with
  // the key it holds, the context starts a new message with nothing buffered.
  const int started = keyed ? EVP_CipherInit_ex2(context, nullptr, nullptr, nullptr, direction, nullptr)
                            : EVP_CipherInit_ex2(context, des.cipher, key.data(), nullptr, direction, nullptr);
  if (started != 1) return Fail(error, "OpenSSL could not start DES (" + TakeOpenSslError() + ")");

  Bytes out(input.size() + Des::BlockSize);
  int written = 0, last = 0;
  if (EVP_CipherUpdate(context, out.data(), &written, input.data(), static_cast<int>(input.size())) != 1)
    return Fail(error, "OpenSSL failed in DES (" + TakeOpenSslError() + ")");
  if (EVP_CipherFinal_ex(context, out.data() + written, &last) != 1) {
    const std::string detail = TakeOpenSslError();
    if (!encrypt) return Fail(error, "DES decryption failed: bad padding (wrong key or damaged data)");
    return Fail(error, "OpenSSL failed to finish DES (" + detail + ")");
  }
  out.resize(static_cast<std::size_t>(written + last));
  std::copy(key.begin(), key.end(), kept.key.begin());
  kept.direction = direction;
  return out;
}

}  // namespace

std::optional<Bytes> Des::EncryptEcb(ByteView key, ByteView plain, std::string* error) {
  return Run(true, key, plain, error);
}

std::optional<Bytes> Des::DecryptEcb(ByteView key, ByteView cipher, std::string* error) {
  return Run(false, key, cipher, error);
}

bool Des::IsAvailable(std::string* error) {
  const DesCipher& des = Cipher();
  if (!des.cipher && error) *error = des.error;
  return des.cipher != nullptr;
}

}  // namespace tilvane::crypto
