// Hearts between friends: asking an accepted friend for a life, giving one (in answer or unasked) and
// claiming one received. Every step is a direct message in the two players' channel, so the channel itself
// holds which hearts wait, which requests are open and which hearts were claimed; each side removes only its
// own messages, once the other side's answer has made them useless.
//
// A reading of the channels with every accepted friend rebuilds the two caches; it runs at every connection
// of the realtime socket. One heart and one request per friend per universal calendar date. Application-wide,
// main thread only; every callback may be absent.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/core/Event.h"
#include "platform/di/Lifecycle.h"
#include "social/ChatMessageManager.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::economy {
class LifeManager;
}
namespace tilvane::server {
class ServerData;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::social {

class FriendManager;

class FriendHeartExchangeManager : public di::IInitializable, public di::IDisposable {
 public:
  using Pair = ApiChannelMessageAndDeserializedContent;
  using Callback = std::function<void()>;

  ~FriendHeartExchangeManager() override;
  void Inject(di::Injector& in);
  void Initialize() override;
  void Dispose() override;

  // Refreshes the friend list (no cache) and reads every accepted friend's channel. A call while a reading
  // runs starts none of its own: its onComplete runs when the running one ends. onComplete runs on every
  // path, also without a friend list and after a failure (logged).
  void CacheClaimableHeartsAndHeartRequests(Callback onComplete);
  // `correspondingHeartRequest`: the message id of the request this heart answers; empty for an unasked one.
  void TrySendHeartToFriend(std::string friendUserId, std::string correspondingHeartRequest,
                            Callback onAnotherHeartSentToday, Callback onHeartSent, Callback onFailure);
  void SendHeartRequestToFriend(std::string friendUserId, Callback onSent, Callback onAnotherHeartRequestSentToday,
                                Callback onFailure);
  // The claim is sent first and the life is added only once the giver's channel holds it, so a failed send
  // leaves the lives and the heart as they were.
  void TryClaimHeartWithMessageId(std::string channelMsgId, Callback onClaimableIsNull,
                                  Callback onCantClaimCuzOfFullLives, Callback onSuccess, Callback onFailure);

  const std::vector<Pair>& CachedClaimableHearts() const { return _cachedClaimableHearts; }
  const std::vector<Pair>& CachedHeartRequests() const { return _cachedHeartRequests; }
  bool IsReading() const { return _reading; }

  // After a reading that found claimable hearts, with their number.
  core::Event<int> OnClaimableHeartAvailable;
  // After each successful claim.
  core::Event<> OnHeartClaimed;

 private:
  async::Task<> ReadAll();
  async::Task<> ReadChannel(std::string friendUserId);
  async::Task<> Send(std::string friendUserId, DirectChatMessageContent content, bool isRequest, Callback onSent,
                     Callback onFailure);
  async::Task<> Claim(Pair heart, Callback onSuccess, Callback onFailure);

  server::ServerData* _serverData = nullptr;
  ChatMessageManager* _chatMessageManager = nullptr;
  FriendManager* _friendManager = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  economy::LifeManager* _lifeManager = nullptr;
  std::uint64_t _socketHandler = 0;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
  bool _reading = false;
  std::vector<Callback> _waitingForReading;
  std::vector<std::string> _claiming;
  std::vector<Pair> _cachedClaimableHearts;
  std::vector<Pair> _cachedHeartRequests;
};

}  // namespace tilvane::social
