// Direct messages between players in the game's runs, for scripts that run several games on one server:
// the game sends through its own realtime socket and lists what that socket received.
//
//   {"cmd":"directChat","with":"<user id>"}                    join the direct channel with that player, so
//                                                              the socket receives its messages
//   {"cmd":"directMessage","to":"<user id>","content":{...}}   join that channel (once) and send `content`
//
//   "directMessages": {"joined":["<user id>"],                            the players of the joined channels
//                      "received":[{"channelId","senderId","content"}],   in the order they arrived
//                      "sent":[{"to","messageId"}],
//                      "failed":[{"to","error"}]}                          (null before the game has started)
//
// Sends run on the game's coroutines and finish frames later; a send that fails is listed under "failed".
// Messages arrive on the socket's thread and are kept under a lock until the state answer reads them.
#pragma once
#include <functional>
#include <memory>

namespace tilvane::app {
class GameRoot;
}

namespace tilvane::driver {

class ScriptDriver;

class DirectMessageDriver {
 public:
  DirectMessageDriver(ScriptDriver& driver, std::function<app::GameRoot*()> root);
  ~DirectMessageDriver();
  DirectMessageDriver(const DirectMessageDriver&) = delete;
  DirectMessageDriver& operator=(const DirectMessageDriver&) = delete;

  // Starts listening to the game's socket once the game has started; Detach before the game goes.
  void Attach(app::GameRoot& root);
  void Detach();

  // What the socket received and the sends did, shared with the socket's handler and the routines.
  struct Log;

 private:
  std::shared_ptr<Log> _log;
  std::function<app::GameRoot*()> _root;
};

}  // namespace tilvane::driver
