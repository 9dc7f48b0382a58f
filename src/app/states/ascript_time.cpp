/*
 * Reads the local time on every update and turns the hands to it, so no angle is carried from
 * frame to frame.
 */
#include "app/states/ascript_time.h"

#include <chrono>

#include "platform/core/Clock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace tilvane::app {

ascript_time_ns::LocalTime ascript_time_ns::Now() {
  using namespace std::chrono;
  const auto local = core::Clock::Current().LocalNow();
  // Taking away the day's midnight leaves the time since midnight, cut to whole seconds.
  const hh_mm_ss time(floor<seconds>(local - floor<days>(local)));
  return {static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
          static_cast<int>(time.seconds().count())};
}

void ascript_time_ns::SetHourAndMinute(const LocalTime& now) {
  if (HandMinute) HandMinute->transform().SetRotation(MinuteDegrees(now.minutes));
  // At 15:40 this gives -(30 * 3 + 20) = -110 degrees, and the minute hand -240.
  if (HandClock) HandClock->transform().SetRotation(HourDegrees(now.hours, now.minutes));
}

void ascript_time_ns::Update() { SetHourAndMinute(Now()); }

void ascript_time::Update() {
  // One reading serves all three hands, so they show the same moment.
  const LocalTime now = Now();
  if (HandSecond) HandSecond->transform().SetRotation(SecondDegrees(now.seconds));
  SetHourAndMinute(now);
}

}  // namespace tilvane::app
