// How one avatar of the profile is marked: the new-avatar badge, and the lock of an avatar not yet earned.
#pragma once

namespace tilvane::ui {

struct AvatarControlData {
  bool hasNotif = false;
  bool hasLock = false;
};

}  // namespace tilvane::ui
