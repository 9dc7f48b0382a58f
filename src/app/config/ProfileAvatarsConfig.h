// The profile avatars and when they unlock.
#pragma once
#include <cstddef>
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

  // The lava quest draws opponents' avatars from all but the last, so at least two are needed. A player's
  // stored choice names an avatar by its id, so ids are unique; the default is one of the avatars, and every
  // avatar has a picture.
  template <class Reader>
  friend void CheckRecord(Reader& reader, const ProfileAvatarsConfig& config) {
    if (config.profileAvatars.size() < 2) reader.FailAt("profileAvatars", "needs at least 2 avatars");
    if (config.defaultAvatarIndex >= static_cast<int>(config.profileAvatars.size()))
      reader.FailAt("defaultAvatarIndex", "is not one of the " + std::to_string(config.profileAvatars.size()) + " avatars");
    for (std::size_t i = 0; i < config.profileAvatars.size(); ++i) {
      const std::string field = "profileAvatars[" + std::to_string(i) + "]";
      if (config.profileAvatars[i].avatarImage.empty()) reader.FailAt(field + ".avatarImage", "no picture");
      for (std::size_t j = 0; j < i; ++j)
        if (config.profileAvatars[j].avatarId == config.profileAvatars[i].avatarId)
          reader.FailAt(field + ".avatarId", "the id of profileAvatars[" + std::to_string(j) + "] again");
    }
  }
};

TILVANE_JSON_RECORD(ProfileAvatarsConfig) {
  f("defaultAvatarIndex", r.defaultAvatarIndex, json::Check::NonNegative);
  f("profileAvatars", r.profileAvatars);
}

}  // namespace tilvane::app
