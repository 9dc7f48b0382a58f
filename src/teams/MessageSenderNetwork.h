// A team request of the map scene, bound under IMessageSender. Its behaviour arrives with its feature.
#pragma once
#include "teams/IMessageSender.h"

namespace tilvane::teams {

class MessageSenderNetwork final : public IMessageSender {};

}  // namespace tilvane::teams
