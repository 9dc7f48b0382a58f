// Standard Base64 (RFC 4648 alphabet, with '=' padding).
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/crypto/Bytes.h"

namespace tilvane::crypto {

class Base64 {
 public:
  static std::string Encode(ByteView bytes);
  static std::string Encode(std::string_view text) { return Encode(AsBytes(text)); }

  // Decoding is for stored and received data, so it never throws: bad input gives std::nullopt and, when
  // `error` is given, a message saying what was wrong and where. ASCII white space (spaces, tabs, line
  // breaks) is skipped, as line-wrapped Base64 has it; any other character outside the alphabet, a length
  // that is not a multiple of four, or padding anywhere but at the end is rejected.
  static std::optional<Bytes> Decode(std::string_view text, std::string* error = nullptr);
};

}  // namespace tilvane::crypto
