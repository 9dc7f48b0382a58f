// The game server's check of what members write into their team's chat channel. The client is trusted with
// nothing it writes: only typed messages (kind 1) and pass gifts (kinds 6 and 8) may be written; the sender's
// name and avatar are taken from the account; the text is at most MaxTextUnits UTF-16 units and the content at
// most MaxContentBytes; a member writes at most MaxWrites times in WriteWindowSeconds; a gift names only its
// sender in `userNames`, and a member posts one gift per kind and pass deadline. The fields the server or the
// reader sets (removed, reported, the ids, the join request's user) are written fresh. A refused write
// answers 400 (or 429 for too many writes) and nothing is stored.
#pragma once
#include <cstddef>

namespace tilvane::backend {
class EmbeddedBackend;
}

namespace tilvane::server {

class TeamChatServerFunctions {
 public:
  static constexpr std::size_t MaxContentBytes = 4096;
  static constexpr int MaxTextUnits = 200;
  static constexpr int MaxWrites = 5;
  static constexpr int WriteWindowSeconds = 10;

  static void Install(backend::EmbeddedBackend& backend);
};

}  // namespace tilvane::server
