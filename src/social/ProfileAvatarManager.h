// Application-wide object of friends and referral: it draws players' avatars. An avatar is a built-in picture,
// named by its id ("0", "7", ...), or a picture at an address; a built-in one is the sprite "Avatar/<id>", drawn as
// the "Avatar" family until the id has art of its own.
// Pictures at an address arrive with the friends' screens: until then such a view keeps its picture.
#pragma once
#include <string>

#include "social/IProfileAvatars.h"
#include "platform/di/Interfaces.h"

namespace tilvane::app {
struct ProfileAvatarsConfig;
}
namespace tilvane::di {
class Injector;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}
namespace tilvane::teams {
struct ChatMessage;
}

namespace tilvane::social {

class IPassEventsActivity;

class ProfileAvatarManager : public social::IProfileAvatars {
 public:
  using Interfaces = di::Interfaces<social::IProfileAvatars>;

  static constexpr const char* BuiltInSpritePrefix = "Avatar/";

  void Inject(di::Injector& in);

  void SetupProfileAvatar(gui::Image& view, const std::string& avatarUrl) override;
  // The sprite of a built-in avatar; empty for an address or an empty text.
  static std::string BuiltInSprite(const std::string& avatarUrl);

  // The player's chosen avatar is kept as its id in decimal, optionally followed by "_" and a mark ("7_G").
  // The id of such a text; the configuration's defaultAvatarIndex for one that cannot be read.
  int GetAvatarId(const std::string& avatarUrl) const;
  // Whether the player's level and last done task reach the avatar's minimums; false for an unknown id.
  bool IsAvatarUnlocked(int avatarId) const;
  // Stores `avatarId` as the player's avatar, keeping the mark of the stored one.
  void SetPlayerAvatarId(int avatarId);

  // The avatar a chat message shows: the player's own for the player's messages, otherwise the message's
  // avatar, and the default avatar when it has none.
  std::string GetAvatarUrl(const teams::ChatMessage& chatMessage) const;

  // The golden frame of a bought pass ticket: the stored avatar becomes "<id>_G", and back to "<id>".
  static constexpr const char* GoldenMark = "G";
  void GildProfileAvatar();
  void UnGildProfileAvatar();
  // A text whose second "_"-separated part is exactly "G" shows the golden frame, but only while a pass event
  // runs (also for other players' texts: the frame follows the passes as this game sees them).
  bool IsGoldenAvatar(const std::string& avatarUrl) const;

 private:
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  const app::ProfileAvatarsConfig* _profileAvatarsConfig = nullptr;
  const IPassEventsActivity* _passEvents = nullptr;
};

}  // namespace tilvane::social
