/*
 * Turns avatar texts into sprites, ids and golden-frame answers, and edits the player's stored
 * text. That text is an id with an optional mark after the first underscore, and the methods here
 * agree on that split. The player data, the avatar configuration and the pass events are optional,
 * so methods fall back to a default, answer false or do nothing when one they need is absent.
 */
#include "social/ProfileAvatarManager.h"

#include <algorithm>
#include <cctype>

#include "app/config/ProfileAvatarsConfig.h"
#include "platform/di/Injector.h"
#include "social/IPassEventsActivity.h"
#include "platform/gui/Image.h"
#include "storage/ChatMessage.h"
#include "storage/CoreGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/SettingsData.h"
#include "storage/TasksData.h"

namespace tilvane::social {

// A text of one to four digits counts as an id, so "7" gives "Avatar/7", while "12345" or an
// address gives an empty text and the view is left alone.
std::string ProfileAvatarManager::BuiltInSprite(const std::string& avatarUrl) {
  const bool isId = !avatarUrl.empty() && avatarUrl.size() <= 4 &&
                    std::all_of(avatarUrl.begin(), avatarUrl.end(), [](unsigned char c) { return std::isdigit(c); });
  return isId ? BuiltInSpritePrefix + avatarUrl : std::string();
}

void ProfileAvatarManager::SetupProfileAvatar(gui::Image& view, const std::string& avatarUrl) {
  std::string sprite = BuiltInSprite(avatarUrl);
  if (!sprite.empty()) view.sprite = std::move(sprite);
}

void ProfileAvatarManager::Inject(di::Injector& in) { in.Optional(_playerPrefsManager).Optional(_profileAvatarsConfig).Optional(_passEvents);
}

int ProfileAvatarManager::GetAvatarId(const std::string& avatarUrl) const {
  const int fallback = _profileAvatarsConfig ? _profileAvatarsConfig->defaultAvatarIndex : 0;
  // Without an underscore, find returns npos and substr keeps the whole text, so "7_G" and "7"
  // both give 7. The limit of six digits below keeps std::stoi within int range, so it cannot
  // throw.
  const std::string id = avatarUrl.substr(0, avatarUrl.find('_'));
  if (id.empty() || id.size() > 6 || !std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isdigit(c); }))
    return fallback;
  return std::stoi(id);
}

std::string ProfileAvatarManager::GetAvatarUrl(const teams::ChatMessage& chatMessage) const {
  if (chatMessage.isSelfMessage && _playerPrefsManager != nullptr && _playerPrefsManager->SettingsData != nullptr)
    return _playerPrefsManager->SettingsData->AvatarUrl();
  if (chatMessage.avatarUrl && !chatMessage.avatarUrl->empty()) return *chatMessage.avatarUrl;
  return std::to_string(_profileAvatarsConfig ? _profileAvatarsConfig->defaultAvatarIndex : 0);
}

bool ProfileAvatarManager::IsAvatarUnlocked(int avatarId) const {
  const app::Avatar* avatar = _profileAvatarsConfig ? _profileAvatarsConfig->GetAvatarWithId(avatarId) : nullptr;
  // Both minimums must hold: with minLevel 10 and minTask 0, level 9 is refused and level 10 is
  // enough.
  if (avatar == nullptr || _playerPrefsManager == nullptr) return false;
  // A minimum of 0 asks for nothing: a new player's last done task is below 0 before the first story task.
  return (avatar->minLevel <= 0 || _playerPrefsManager->CoreGameData->CurrentLevel() >= avatar->minLevel) &&
         (avatar->minTask <= 0 || _playerPrefsManager->TasksData->LastDoneTaskNumber() >= avatar->minTask);
}

void ProfileAvatarManager::SetPlayerAvatarId(int avatarId) {
  if (_playerPrefsManager == nullptr) return;
  const std::string& stored = _playerPrefsManager->SettingsData->AvatarUrl();
  const std::size_t mark = stored.find('_');
  // The kept tail includes its underscore: choosing 12 over a stored "7_G" gives "12_G", and over
  // "7" gives "12".
  _playerPrefsManager->SettingsData->SetAvatarUrl(std::to_string(avatarId) +
                                                  (mark == std::string::npos ? std::string() : stored.substr(mark)));
}

namespace {

std::string BareId(const std::string& avatarUrl) { return avatarUrl.substr(0, avatarUrl.find('_')); }

}  // namespace

void ProfileAvatarManager::GildProfileAvatar() {
  if (_playerPrefsManager == nullptr) return;
  auto& settings = *_playerPrefsManager->SettingsData;
  // Cutting back to the bare id first makes a second call harmless: "7_G" becomes "7_G" again, not
  // "7_G_G".
  settings.SetAvatarUrl(BareId(settings.AvatarUrl()) + "_" + GoldenMark);
}

void ProfileAvatarManager::UnGildProfileAvatar() {
  if (_playerPrefsManager == nullptr) return;
  auto& settings = *_playerPrefsManager->SettingsData;
  settings.SetAvatarUrl(BareId(settings.AvatarUrl()));
}

bool ProfileAvatarManager::IsGoldenAvatar(const std::string& avatarUrl) const {
  const std::size_t first = avatarUrl.find('_');
  if (avatarUrl.empty() || first == std::string::npos) return false;
  const std::size_t second = avatarUrl.find('_', first + 1);
  // Takes just the part between the first two underscores. For "7_G_x" they sit at 1 and 3, so the
  // part is one character, "G"; "7_Gx" yields "Gx" and is not golden.
  const std::string mark = avatarUrl.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
  return mark == GoldenMark && _passEvents != nullptr && _passEvents->IsAnyPassActive();
}

}  // namespace tilvane::social
