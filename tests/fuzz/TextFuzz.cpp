// Text of any bytes through Persian shaping and the UTF-8 helpers.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/text/Fa.h"
#include "platform/text/Utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tilvane;
  // Built with an explicit size because the input may hold zero bytes and has no terminator.
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string visual = app::LogicalToVisual(text);
  (void)app::Fa::faConvertLine(text);
  (void)text::Utf8::Decode(text::Utf8::Encode(text::Utf8::Decode(visual)));
  (void)text::Utf8::Length(text);
  (void)text::Utf8::Substring(text, size % 7, size % 5);
  const std::string valid = text::Utf8::MakeValid(text);
  // A trap turns a wrong answer into a crash, which is what the fuzzer reports.
  if (!text::Utf8::IsValid(valid)) __builtin_trap();
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t before = pos;
    (void)text::Utf8::Next(text, pos);
    // Without this check, a step that stayed in place would loop here forever.
    if (pos <= before) __builtin_trap();  // every step moves on
  }
  return 0;
}
