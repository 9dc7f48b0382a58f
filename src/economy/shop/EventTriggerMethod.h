// How the shop (or a feature's screen) was reached. The numbers are fixed: analytics report them.
#pragma once

namespace tilvane::economy {

enum class EventTriggerMethod { None = 0, Button = 1, OnDemand = 2 };

}  // namespace tilvane::economy
