// Application-wide object of the shell.
// Its behaviour arrives with its feature.
#pragma once
#include "app/services/HotFixAction.h"

namespace tilvane::app {

class StarsAddHotFixAction : public HotFixAction {
};

}  // namespace tilvane::app
