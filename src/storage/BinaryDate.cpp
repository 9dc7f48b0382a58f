#include "storage/BinaryDate.h"

#include <algorithm>

#include "app/services/Utils.h"

namespace tilvane::storage {

app::DateTime BinaryDate::ToDateTime(std::int64_t binary) {
  constexpr std::uint64_t kKindBits = 0xC000000000000000ull;
  constexpr std::uint64_t kLocalBit = 0x8000000000000000ull;
  constexpr std::int64_t kTicksCeiling = 0x4000000000000000ll;
  // Ticks the clock's instants can hold on either side of 1970 (nanoseconds in 64 bits), with a margin.
  constexpr std::int64_t kReach = 90'000'000'000'000'000;

  const auto bits = static_cast<std::uint64_t>(binary);
  // Only a local date looks up the zone; the others convert as they are.
  if ((bits & kLocalBit) == 0) return app::Utils::ToDateTime(binary);

  auto ticks = static_cast<std::int64_t>(bits & ~kKindBits);
  // As the conversion reads them: stored ticks just under the ceiling are an instant before year 1.
  if (ticks > kTicksCeiling - Day) ticks -= kTicksCeiling;
  const std::int64_t safe =
      std::clamp(ticks, app::DateTime::UnixEpochTicks - kReach, app::DateTime::UnixEpochTicks + kReach);
  if (safe == ticks) return app::Utils::ToDateTime(binary);
  return app::Utils::ToDateTime(static_cast<std::int64_t>(kLocalBit | static_cast<std::uint64_t>(safe)));
}

}  // namespace tilvane::storage
