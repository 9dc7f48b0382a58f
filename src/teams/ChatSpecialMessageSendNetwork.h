// An object of the team feature in the map scene. Its behaviour arrives with its feature.
#pragma once

namespace tilvane::teams {

class ChatSpecialMessageSendNetwork {};

}  // namespace tilvane::teams
