// The map's inbox. It merges three sources of letters: the remote letters of the backend's public storage
// (kept while the server's time lies strictly inside their window, on builds inside their version range),
// the sponsor's letters (while the sponsor's placement is active, by the device clock, and only once their
// pictures are downloaded) and the local letters of the letters configuration. A letter is offered while
// it is unclaimed and the player's level and last done task lie within its bounds; remote letters come
// first, then the sponsor's, then local ones. Claims are kept in the player data by letter id.
//
// The remote document is outside input: a document that is not the letters document leaves the previous
// list as it was, and a letter whose fields have the wrong kind, or whose window is empty, is skipped with a
// log naming the field while the others stay. Main thread only; answers of the remote source that come back
// after the map scene is gone are dropped.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/config/RemoteLettersConfig.h"
#include "meta/flow/LetterInfo.h"
#include "platform/core/Event.h"
#include "platform/di/Lifecycle.h"

namespace tilvane::app {
struct BuildConfigs;
struct LettersConfig;
struct LocalLetterConfig;
class StringDatabase;
}  // namespace tilvane::app
namespace tilvane::di {
class Injector;
}
namespace tilvane::economy {
class LetterSponsoringManager;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::meta {

class IRemoteLetterSource;

class LetterManager : public di::IInitializable {
 public:
  // The string table of the local letters' texts.
  static constexpr const char* StringTable = "Letters";

  LetterManager();
  ~LetterManager() override;
  void Inject(di::Injector& in);

  // Acts once: loads the claims, then checks for inbox updates. Every query below calls it first.
  void Initialize() override;
  // Counts again with the lists held, then reads the remote document and the server's time and filters
  // the remote letters again. Run after every task.
  void CheckForInboxUpdates();

  int GetLettersCount();
  bool HasLetter() { return GetLetter().has_value(); }
  // The first remote letter on offer, else the sponsor's, else the first local one.
  std::optional<LetterInfo> GetLetter();
  std::string GetDefaultImage() const;
  // False, changing nothing, when the letter was claimed already.
  bool Claim(int letterId);
  void ClearClaims();

  // The remote letters that passed the time and version filter, in the document's order.
  const std::vector<app::RemoteLetterConfig>& FilteredRemoteLetters() const { return _filteredRemoteLetters; }

  // Raised when the number of letters on offer changed.
  core::Event<> LetterCountUpdated;

  // The remote letters document read from outside text: none when the text is not such a document; letters
  // with a field of the wrong kind or startTime not before expireTime are left out, each logged.
  static std::optional<app::RemoteLettersConfig> ParseRemoteLetters(const std::string& text);

 private:
  // Visits the letters on offer in order until `accept` returns true; returns how many were visited.
  int VisitRemote(const std::function<bool(LetterInfo&)>& accept);
  int VisitLocal(const std::function<bool(LetterInfo&)>& accept);
  bool PassesConditions(const LetterInfo& letter) const;
  LetterInfo FromRemote(const app::RemoteLetterConfig& letter) const;
  std::string LocalText(const app::LocalizationEntry& entry) const;
  std::string LocaleCode() const;
  void FilterRemoteLetters(std::int64_t serverTime);
  void CheckForChanges();

  storage::PlayerPrefsManager* _prefs = nullptr;
  const app::LettersConfig* _lettersConfig = nullptr;
  const app::BuildConfigs* _buildConfigs = nullptr;
  app::StringDatabase* _stringDatabase = nullptr;
  economy::LetterSponsoringManager* _letterSponsoringManager = nullptr;
  IRemoteLetterSource* _remoteSource = nullptr;

  std::optional<std::set<int>> _claimedLetterIds;
  std::optional<app::RemoteLettersConfig> _remoteConfig;
  std::vector<app::RemoteLetterConfig> _filteredRemoteLetters;
  int _lastLetterCount = 0;
  // Shared with the remote source's callbacks, which it outlives: false once the manager is gone.
  std::shared_ptr<bool> _alive;
};

}  // namespace tilvane::meta
