// How often an event step was reached.
#pragma once

namespace tilvane::storage {

struct StepFrequency {
  int step = 0;
  int frequency = 0;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("step", self.step);
    field("frequency", self.frequency);
  }
};

}  // namespace tilvane::storage
