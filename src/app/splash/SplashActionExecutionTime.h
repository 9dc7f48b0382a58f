// The moments of the map splash at which start-up steps may run.
#pragma once

namespace tilvane::app {

enum class SplashActionExecutionTime { None = 0, BeforeScrollDown = 1, AfterScrollDown = 2, OnPlayButtonClicked = 3 };

}  // namespace tilvane::app
