/*
 * Converts between bytes and Base64 text by regrouping 24 bits as three bytes or four 6-bit
 * symbols. Encode handles whole triples and then the one or two bytes left over. Decode works in
 * two passes: the first drops white space and rejects bad symbols and misplaced padding, so the
 * second can turn groups of four into bytes without further checks. Empty input gives an empty
 * result, not a failure.
 */
#include "platform/crypto/Base64.h"

namespace tilvane::crypto {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int Value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::optional<Bytes> Fail(std::string* error, std::string message) {
  if (error) *error = "Invalid Base64: " + std::move(message);
  return std::nullopt;
}

}  // namespace

std::string Base64::Encode(ByteView bytes) {
  // The text is sized once and written in place: a saved value of a few kilobytes is encoded on every write.
  std::string out((bytes.size() + 2) / 3 * 4, '=');
  char* write = out.data();
  const std::uint8_t* read = bytes.data();
  // The end of the last whole triple; the loop leaves read and write at the leftover bytes and
  // their group.
  const std::uint8_t* const end = read + bytes.size() / 3 * 3;
  for (; read != end; read += 3, write += 4) {
    const std::uint32_t v = (std::uint32_t{read[0]} << 16) | (std::uint32_t{read[1]} << 8) | read[2];
    write[0] = kAlphabet[(v >> 18) & 63];
    write[1] = kAlphabet[(v >> 12) & 63];
    write[2] = kAlphabet[(v >> 6) & 63];
    write[3] = kAlphabet[v & 63];
  }
  const std::size_t rest = bytes.size() % 3;
  if (rest > 0) {
    // The absent bytes count as zero bits. A lone 0x4D gives v = 0x4D0000, hence symbols 19 and
    // 16, and the text "TQ==" with the '=' signs left from the initial fill.
    const std::uint32_t v = (std::uint32_t{read[0]} << 16) | (rest == 2 ? std::uint32_t{read[1]} << 8 : 0u);
    write[0] = kAlphabet[(v >> 18) & 63];
    write[1] = kAlphabet[(v >> 12) & 63];
    if (rest == 2) write[2] = kAlphabet[(v >> 6) & 63];
  }
  return out;
}

std::optional<Bytes> Base64::Decode(std::string_view text, std::string* error) {
  // First pass: the significant characters, checked one by one so the message can name the offender.
  std::string symbols;
  symbols.reserve(text.size());
  std::size_t padding = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (IsSpace(c)) continue;
    if (c == '=') {
      ++padding;
    } else if (Value(c) < 0) {
      char code[8];
      // The cast keeps a byte of 0x80 or more from being sign-extended where char is signed, so
      // two hex digits are enough.
      std::snprintf(code, sizeof code, "0x%02X", static_cast<unsigned char>(c));
      return Fail(error, std::string("character ") + code + " at position " + std::to_string(i));
    } else if (padding > 0) {
      // This leaves '=' only at the end of symbols, which lets the second pass apply the padding
      // count to the last group alone.
      return Fail(error, "data after padding at position " + std::to_string(i));
    }
    symbols.push_back(c);
  }
  if (symbols.size() % 4 != 0)
    return Fail(error, "length " + std::to_string(symbols.size()) + " is not a multiple of 4");
  if (padding > 2) return Fail(error, "more than two padding characters");

  Bytes out;
  out.reserve(symbols.size() / 4 * 3);
  for (std::size_t i = 0; i < symbols.size(); i += 4) {
    const bool last = i + 4 == symbols.size();
    const std::size_t pads = last ? padding : 0;
    std::uint32_t v = 0;
    // Padding must be skipped here: Value gives -1 for '=', which would set every bit of v. "TQ=="
    // has two pads, so v becomes 0x4D0000 and only the byte 0x4D is stored.
    for (std::size_t k = 0; k < 4; ++k) v = (v << 6) | (k < 4 - pads ? Value(symbols[i + k]) : 0);
    out.push_back(static_cast<std::uint8_t>(v >> 16));
    if (pads < 2) out.push_back(static_cast<std::uint8_t>(v >> 8));
    if (pads < 1) out.push_back(static_cast<std::uint8_t>(v));
  }
  return out;
}

}  // namespace tilvane::crypto
