// The HUD's inbox button. The HUD shows it while the inbox holds a letter; its tap and badge come with the
// inbox.
#pragma once
#include "platform/engine/Component.h"

namespace tilvane::meta {

class InboxButtonController final : public engine::Component {};

}  // namespace tilvane::meta
