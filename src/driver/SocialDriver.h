// The player's friends, the team invitations exchanged with them and the backend's notifications, for
// scripts that run several games on one server. Each command starts the game's own operation on its
// coroutines; it finishes frames later, and one that fails is listed under "failed".
//
//   {"cmd":"friends","op":"add","username":"<name>"}   ask the backend to add a friend by user name
//   {"cmd":"friends","op":"add","userId":"<id>"}       ... or by user id
//   {"cmd":"friends","op":"refresh"}                   read the friend list again (the one-minute cache aside)
//   {"cmd":"friends","op":"invite","to":"<id>"}        invite that friend to the player's team
//   {"cmd":"friends","op":"readInvitations"}           read the channels with every accepted friend
//   {"cmd":"friends","op":"reject","from":"<id>"}      reject the read invitation from that player
//   {"cmd":"notifications","op":"refresh"}             read the first page of notifications
//   {"cmd":"notifications","op":"clear","ids":[...]}   delete those notifications, then read again
//
//   "friends": {"username", "list":[{"userId","username","state"}] (null before the first read),
//               "invitations":[{"from","team"}], "done":[op...], "failed":[{"op","error"}]}
//   "notifications": {"cached":[{"id","code","senderId"}] (null before the first read),
//                     "done":[op...], "failed":[{"op","error"}]}
#pragma once
#include <functional>

namespace tilvane::app {
class GameRoot;
}

namespace tilvane::driver {

class ScriptDriver;

void AddSocialCommands(ScriptDriver& driver, std::function<app::GameRoot*()> root);

}  // namespace tilvane::driver
