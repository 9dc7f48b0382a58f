/*
 * Reads the account when a connection exists, compares its metadata with the local stars, level
 * and name, and sends a new record when they differ. Initialize leads to Setup at once or through
 * OnConnect; the reply goes through SetCurrentUserAccount, which must fill _currentMetadata before
 * OnUserInfoReceived compares against it. A push runs as a detached task whose errors end in
 * SendInBackground. Callbacks that can outlive the manager hold a share of the _alive flag, which
 * the destructor clears.
 */
#include "server/ProfileManager.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "app/config/DesignConfigs.h"
#include "app/services/LogHelper.h"
#include "app/services/NameManager.h"
#include "app/services/NetworkHelper.h"
#include "platform/backend/IClient.h"
#include "platform/di/Injector.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"
#include "server/ConfigsManager.h"
#include "server/ServerData.h"
#include "storage/CoreGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ResourcesData.h"
#include "storage/SettingsData.h"

namespace tilvane::server {
namespace {

json::Json TextOrNull(const std::optional<std::string>& text) { return text ? json::Json(*text) : json::Json(nullptr); }

std::optional<std::string> OptionalText(const json::Json& object, const char* key) {
  const json::Json* value = json::Find(object, key);
  // The type is tested before the value is taken, so a number under "avatar" counts as missing.
  if (value == nullptr || !value->is_string()) return std::nullopt;
  return value->get<std::string>();
}

bool IsBlank(const std::string& text) {
  // Empty text counts as blank too. The unsigned char parameter matters: std::isspace is undefined
  // for negative values, which plain char can give for non-ASCII bytes.
  return std::ranges::all_of(text, [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

std::optional<UserAccountMatedata> UserAccountMatedata::Parse(const std::string& text) {
  const auto parsed = json::Parse(text);
  if (!parsed || !parsed->is_object()) return std::nullopt;
  UserAccountMatedata meta;
  meta.displayName = OptionalText(*parsed, "displayName");
  meta.avatar = OptionalText(*parsed, "avatar");
  meta.maxLevel = json::GetInt(*parsed, "maxLevel");
  meta.stars = json::GetInt(*parsed, "stars");
  meta.donatedResources = json::GetInt(*parsed, "donatedResources");
  meta.teammateHelps = json::GetInt(*parsed, "teammateHelps");
  meta.lastUpdatedFileTimeUtc = json::GetInt64(*parsed, "lastUpdatedFileTimeUtc");
  return meta;
}

ProfileManager::~ProfileManager() { *_alive = false; }

void ProfileManager::Inject(di::Injector& in) {
  in(_serverData)(_playerPrefsManager)(_networkHelper);
  in.Optional(_configsManager);
}

void ProfileManager::Initialize() {
  if (_serverData->IsConnected()) {
    Setup();
    return;
  }
  // The event may fire after the manager is gone, so the handler tests its own copy of the flag
  // before touching `this`.
  _serverData->OnConnect.Add([this, alive = _alive] {
    if (*alive) Setup();
  });
}

void ProfileManager::Setup() {
  // Returning before the flag is set lets a later call still do the read. Once set, further
  // connections do not repeat it, even if the request fails.
  if (_setupDone || !_serverData->Client || !_serverData->Session) return;
  _setupDone = true;
  _networkHelper->RunTask(_serverData->Client->GetAccountAsync(*_serverData->Session),
                          std::function<void(backend::Account)>([this, alive = _alive](backend::Account account) {
                            if (*alive) OnUserInfoReceived(std::move(account));
                          }));
}

void ProfileManager::SetCurrentUserAccount(std::optional<backend::Account> account) {
  _currentUserAccount = std::move(account);
  if (!_currentUserAccount) return;
  // Metadata that is no JSON object becomes a default record with no name, 0 stars and level 0, so
  // a player at level 12 then differs and gets a push. Without an account, the metadata read
  // earlier stays.
  _currentMetadata = UserAccountMatedata::Parse(_currentUserAccount->User.Metadata).value_or(UserAccountMatedata{});
}

void ProfileManager::OnUserInfoReceived(backend::Account userInfo) {
  SetCurrentUserAccount(std::move(userInfo));
  // Dereferenced without a test because SetCurrentUserAccount fills the metadata whenever it is
  // given an account. Any difference counts, not just a higher local value: 120 stars here against
  // 150 in the account also pushes.
  const bool starsDiffer = _currentMetadata->stars != _playerPrefsManager->ResourcesData->Stars();
  const bool levelDiffers = _currentMetadata->maxLevel != _playerPrefsManager->CoreGameData->CurrentLevel();
  if (starsDiffer || levelDiffers || ShouldUpdateDisplayName()) {
    SendInBackground();
  }
}

bool ProfileManager::ShouldUpdateDisplayName() const {
  const std::string name = PlayerName();
  if (IsBlank(name) || !_currentMetadata) return false;
  // An account without a name compares unequal to every string, so the first name is sent as well.
  return _currentMetadata->displayName != name;
}

// The comparisons and the default record both use this shortened form. Comparing the full name
// with a stored short one would find a difference at every start. Without a ConfigsManager the
// limit is the default of DesignConfigs.
std::string ProfileManager::PlayerName() const {
  const int nameLength =
      _configsManager ? _configsManager->GetConfigOfType<app::DesignConfigs>().nameLength : app::DesignConfigs().nameLength;
  return app::NameManager::Shorten(_playerPrefsManager->SettingsData->PlayerName(), nameLength);
}

std::int64_t ProfileManager::ToFileTimeUtc(core::TimePoint time) {
  constexpr std::int64_t kTicksFrom1601To1970 = 116444736000000000;
  // Whole 100-nanosecond ticks since the clock's epoch; anything finer is cut off. One second
  // after the epoch is 10,000,000 ticks and gives 116444736010000000.
  const auto ticks = std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(
      time.time_since_epoch());
  return kTicksFrom1601To1970 + ticks.count();
}

async::Task<> ProfileManager::UpdateMetadata(std::optional<UserAccountMatedata> newMeta) {
  UserAccountMatedata meta;
  if (newMeta) {
    meta = std::move(*newMeta);
  } else {
    // Fields not set here go out with their defaults: a null avatar, and 0 for donatedResources
    // and teammateHelps.
    meta.displayName = PlayerName();
    meta.stars = _playerPrefsManager->ResourcesData->Stars();
    meta.maxLevel = _playerPrefsManager->CoreGameData->CurrentLevel();
    meta.lastUpdatedFileTimeUtc = ToFileTimeUtc(core::Clock::Current().UtcNow());
  }
  std::optional<std::string> userId, avatarUrl;
  if (_serverData->Session) userId = _serverData->Session->UserId;
  if (_currentUserAccount) avatarUrl = _currentUserAccount->User.AvatarUrl;
  const json::Json payload = {
      {"user_id", TextOrNull(userId)},
      {"avatar_url", TextOrNull(avatarUrl)},
      {"metadata",
       {{"displayName", TextOrNull(meta.displayName)},
        {"avatar", TextOrNull(meta.avatar)},
        {"maxLevel", meta.maxLevel},
        {"stars", meta.stars},
        {"donatedResources", meta.donatedResources},
        {"teammateHelps", meta.teammateHelps},
        {"lastUpdatedFileTimeUtc", meta.lastUpdatedFileTimeUtc}}},
  };
  // Thrown inside the coroutine, so it reaches whoever awaits the task; for background pushes that
  // is the catch in SendInBackground.
  if (!_serverData->Client || !_serverData->Session) throw std::runtime_error("[ProfileManager]: not connected");
  const backend::RpcResult reply =
      co_await _serverData->Client->RpcAsync(*_serverData->Session, UpdateMetadataRpcId, json::Dump(payload));
  app::LogHelper::WriteLog("[ProfileManager]: metadata updated: " + reply.Payload);
}

void ProfileManager::TryUpdateDisplayName() {
  // Before the account has been read there is nothing to compare with, so nothing is sent;
  // OnUserInfoReceived checks the name when the account arrives.
  if (!_currentMetadata || _currentMetadata->displayName == PlayerName()) return;
  SendInBackground();
}

void ProfileManager::SendInBackground() {
  // The lambda takes parameters instead of captures because parameters are copied into the
  // coroutine frame, while captures would die with the temporary lambda at the end of this
  // statement. The shared flag stays readable after the manager is destroyed.
  [](ProfileManager* self, std::shared_ptr<bool> alive) -> async::Task<> {
    try {
      co_await self->UpdateMetadata(std::nullopt);
    } catch (const std::exception& e) {
      if (*alive) app::LogHelper::WriteError(std::string("[ProfileManager]: metadata not sent: ") + e.what());
    }
  }(this, _alive)
                                           .Forget();
}

}  // namespace tilvane::server
