/*
 * Converts between Unix seconds, stored binary dates and DateTime, formats durations, builds
 * shuffled ranges and rearranges scene transforms. The helpers keep no state of their own.
 */
#include "app/services/Utils.h"

#include <cmath>

#include "app/services/CoroutineHandler.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace tilvane::app {

DateTime Utils::GetDateTimeFromUtc(std::int64_t seconds) {
  return DateTime::FromUnixSeconds(static_cast<double>(seconds), DateTimeKind::Local);
}

DateTime Utils::ConvertUtcTimestampToUniversalDateTime(std::int64_t seconds) {
  return DateTime::FromUnixSeconds(static_cast<double>(seconds), DateTimeKind::Utc);
}

std::string Utils::GetTimeFromUtc(int seconds) { return GetDateTimeFromUtc(seconds).ToString(); }

int Utils::GetUtcFromDateTime(const DateTime& date) {
  // Truncation goes towards zero: 10.9 becomes 10 and -1.5 becomes -1.
  const double seconds = std::trunc(date.ToUnixSeconds());
  // Dates outside the Unix range of an int are clamped instead of wrapping.
  return static_cast<int>(std::clamp(seconds, static_cast<double>(std::numeric_limits<int>::min()),
                                     static_cast<double>(std::numeric_limits<int>::max())));
}

// Compares both times as local ticks and drops the fraction: a start 90 minutes ago gives 1, one
// 30 minutes ahead gives 0.
int Utils::GetTotalHoursToNow(std::int64_t binaryStart) {
  const DateTime start = ToDateTime(binaryStart);
  const DateTime now = DateTime::Now();
  const double hours = static_cast<double>(now.Ticks - start.ToLocalTime().Ticks) /
                       static_cast<double>(DateTime::TicksPerSecond * 3600);
  return static_cast<int>(std::trunc(hours));
}

std::string Utils::GetInfiniteAmountText(int count) {
  // 120 gives "2h" and 90 gives "90m". The lower bound keeps 0, which also divides evenly, at
  // "0m".
  if (count >= 60 && count % 60 == 0) return std::to_string(count / 60) + "h";
  return std::to_string(count) + "m";
}

std::vector<int> Utils::GenerateRandomList(int x) {
  std::vector<int> list;
  if (x < 0) return list;
  list.reserve(static_cast<std::size_t>(x) + 1);
  for (int i = 0; i <= x; ++i) list.push_back(i);
  Shuffle(list);
  return list;
}

void Utils::ChangeItemParent(engine::Transform& child, engine::Transform& parent) {
  // Read before the move, since keeping the world placement under a new parent may change the
  // local scale.
  const engine::Vector3 scale = child.LocalScale();
  child.SetParent(&parent, true);
  child.SetLocalScale(scale);
}

void Utils::ClearAllChildren(engine::Transform& parent) {
  // A copy of the list, so the loop does not depend on the parent's own list while children are
  // destroyed.
  const std::vector<engine::Transform*> children = parent.Children();
  for (engine::Transform* child : children) engine::Destroy(child->gameObject());
}

void Utils::ResetLocalValues(engine::Transform& transform) {
  transform.SetLocalPosition(engine::Vector3{});
  transform.SetLocalRotation(0.0f);
  transform.SetLocalScale(engine::Vector3::One());
}

// `total` counts the gaps, not the boxes: from x 0 to 300 with total 3, indexes 0 to 3 land on 0,
// 100, 200 and 300. The height is taken from `start` alone.
engine::Vector2 Utils::GetRewardBoxPosition(int index, int total, engine::Vector3 start, engine::Vector3 end) {
  if (total == 0) return {start.x, start.y};  // one box: no spacing to divide
  return {start.x + (end.x - start.x) / static_cast<float>(total) * static_cast<float>(index), start.y};
}

// Defined here so that the header's templates can start routines with CoroutineHandler only
// forward-declared.
void Utils::StartRoutine(CoroutineHandler& handler, async::Task<> routine) {
  handler.FireCoroutine(std::move(routine));
}

}  // namespace tilvane::app
