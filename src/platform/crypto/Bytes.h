// Raw bytes as the crypto routines take and give them.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tilvane::crypto {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

// The bytes of a text (UTF-8 text stays as it is).
inline ByteView AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}
inline Bytes ToBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }
inline std::string ToString(ByteView bytes) { return std::string(bytes.begin(), bytes.end()); }

// Lower-case hexadecimal, two digits per byte in byte order.
std::string ToHex(ByteView bytes);

}  // namespace tilvane::crypto
