/*
 * Does nothing at startup; the empty body merely satisfies the initialisation interface.
 */
#include "level_scene/UIHelper.h"

namespace tilvane::level {

void UIHelper::Initialize() {}

}  // namespace tilvane::level
