// Typed configuration records whose values come from the asset shipped with the build or from a document
// on the game backend, with a local cache between the two. The remote document is told apart from what the
// device already holds by the hash of its text, so the backend hashes exactly the text the game's own
// serializer writes for a record.
#pragma once
#include <string>
#include <string_view>

#include "platform/di/Lifecycle.h"

namespace tilvane::server {

class HybridConfigManager : public di::IInitializable {
 public:
  void Initialize() override;

  // SHA-256 of the text's UTF-8 bytes, as 64 lower-case hexadecimal digits.
  static std::string ToHash(std::string_view text);
};

}  // namespace tilvane::server
