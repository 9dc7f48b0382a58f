// Clock hands that follow the device's local time: the hour and minute hands. The hour hand moves one
// degree every two minutes.
#pragma once
#include "platform/engine/Component.h"

namespace tilvane::engine {
class GameObject;
}

namespace tilvane::app {

class ascript_time_ns : public engine::Component {
 public:
  engine::GameObject* HandClock = nullptr;
  engine::GameObject* HandMinute = nullptr;

  void Update() override;

  // Degrees about the depth axis for a local time of day.
  static float HourDegrees(int hours, int minutes) { return -static_cast<float>(30 * (hours % 12) + minutes / 2); }
  static float MinuteDegrees(int minutes) { return -6.0f * static_cast<float>(minutes); }
  static float SecondDegrees(int seconds) { return -6.0f * static_cast<float>(seconds); }

 protected:
  struct LocalTime {
    int hours;
    int minutes;
    int seconds;
  };
  static LocalTime Now();
  void SetHourAndMinute(const LocalTime& now);
};

}  // namespace tilvane::app
