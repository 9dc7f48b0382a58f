// A team request of the map scene, bound under IMessageReceiver. Its behaviour arrives with its feature.
#pragma once
#include "platform/di/Interfaces.h"
#include "teams/IMessageReceiver.h"

namespace tilvane::teams {

class MessageReceiverNetwork final : public IMessageReceiver {
 public:
  using Interfaces = di::Interfaces<IMessageReceiver>;
};

}  // namespace tilvane::teams
