// Configuration of the progression events (cat event, hints of cash). Its fields arrive with those events.
#pragma once

namespace tilvane::app {

struct ProgressionEventsConfig {};

}  // namespace tilvane::app
