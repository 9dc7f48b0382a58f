// The profile avatars and when they unlock.
#pragma once
#include <string>
#include <vector>

#include "platform/json/JsonRecord.h"

namespace tilvane::app {

struct Avatar {
  int avatarId = 0;
  std::string avatarImage;
  int minLevel = 0;
  int minTask = 0;
  bool shouldShowActivationPopup = false;
};

TILVANE_JSON_RECORD(Avatar) {
  f("avatarId", r.avatarId);
  f("avatarImage", r.avatarImage);
  f("minLevel", r.minLevel, json::Check::NonNegative);
  f("minTask", r.minTask, json::Check::NonNegative);
  f("shouldShowActivationPopup", r.shouldShowActivationPopup);
}

struct ProfileAvatarsConfig {
  int defaultAvatarIndex = 0;
  std::vector<Avatar> profileAvatars;

  const Avatar* GetAvatarWithId(int id) const {
    for (const Avatar& avatar : profileAvatars)
      if (avatar.avatarId == id) return &avatar;
    return nullptr;
  }

  // The lava quest draws opponents' avatars from all but the last, so at least two are needed.
  template <class Reader>
  friend void CheckRecord(Reader& reader, const ProfileAvatarsConfig& config) {
    if (config.profileAvatars.size() < 2) reader.FailAt("profileAvatars", "needs at least 2 avatars");
  }
};

TILVANE_JSON_RECORD(ProfileAvatarsConfig) {
  f("defaultAvatarIndex", r.defaultAvatarIndex, json::Check::NonNegative);
  f("profileAvatars", r.profileAvatars);
}

}  // namespace tilvane::app
