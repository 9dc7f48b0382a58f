/*
 * Decides which letters the inbox can offer and keeps track of the claimed ones.
 * CheckForInboxUpdates starts the chain: the document's text is parsed into _remoteConfig, the
 * server's time filters that into _filteredRemoteLetters, and CheckForChanges raises the event
 * when the count differs. Counting and picking share the two Visit methods, which build a
 * LetterInfo per letter, test it with PassesConditions and let a callback decide whether to go on.
 * Claims live both in memory and in the player data, and Initialize must load them before any
 * letter is tested.
 */
#include "meta/flow/LetterManager.h"

#include <stdexcept>
#include <utility>

#include "app/config/BuildConfigs.h"
#include "app/config/LettersConfig.h"
#include "app/services/LogHelper.h"
#include "app/text/StringDatabase.h"
#include "economy/shop/LetterSponsoringManager.h"
#include "meta/flow/IRemoteLetterSource.h"
#include "platform/core/Clock.h"
#include "platform/di/Injector.h"
#include "platform/json/JsonFields.h"
#include "server/SponsorConfig.h"
#include "storage/CoreGameData.h"
#include "storage/GameData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/TasksData.h"

namespace tilvane::meta {

namespace {

// One bad letter, as the field reader reports it; ParseRemoteLetters catches this type alone. For
// the field "reward" of the third letter the message starts "remote letters letters[2]: reward: ",
// and an empty field is left out with its colon.
class RemoteLetterError : public std::runtime_error {
 public:
  RemoteLetterError(const std::string& source, const std::string& field, const std::string& problem)
      : std::runtime_error(source + ": " + (field.empty() ? "" : field + ": ") + problem) {}
};

constexpr const char* RemoteSource = "remote letters";

}  // namespace

LetterManager::LetterManager() : _alive(std::make_shared<bool>(true)) {}

LetterManager::~LetterManager() { *_alive = false; }

void LetterManager::Inject(di::Injector& in) {
  in.Optional(_prefs)
      .Optional(_lettersConfig)
      .Optional(_buildConfigs)
      .Optional(_stringDatabase)
      .Optional(_letterSponsoringManager)
      .Optional(_remoteSource);
}

// The set is emplaced before the check for updates because CheckForInboxUpdates and
// GetLettersCount call Initialize again: with the set in place they return at the first line,
// otherwise the calls would never end.
void LetterManager::Initialize() {
  if (_claimedLetterIds) return;
  _claimedLetterIds.emplace();
  if (_prefs != nullptr && _prefs->GameData != nullptr)
    for (int id : _prefs->GameData->LetterClaimedIds()) _claimedLetterIds->insert(id);
  CheckForInboxUpdates();
}

// Fails at two levels: a bad root or 'letters' gives nullopt and the caller keeps what it holds,
// while a bad letter is only left out. An empty list is valid and gives a config with no letters,
// which does replace the held one.
std::optional<app::RemoteLettersConfig> LetterManager::ParseRemoteLetters(const std::string& text) {
  std::optional<json::Json> root = json::Parse(text);
  if (!root || !root->is_object()) {
    app::LogHelper::WriteWarning("Remote letters: the document is not a JSON object; the last letters are kept");
    return std::nullopt;
  }
  const auto letters = root->find("letters");
  if (letters == root->end() || !letters->is_array()) {
    app::LogHelper::WriteWarning("Remote letters: 'letters' is not a list; the last letters are kept");
    return std::nullopt;
  }
  app::RemoteLettersConfig config;
  for (std::size_t i = 0; i < letters->size(); ++i) {
    const std::string source = std::string(RemoteSource) + " letters[" + std::to_string(i) + "]";
    app::RemoteLetterConfig letter;
    try {
      json::FieldReader<RemoteLetterError>(source).ReadRoot((*letters)[i], letter);
    } catch (const RemoteLetterError& error) {
      app::LogHelper::WriteWarning(std::string("Skipped a letter: ") + error.what());
      continue;
    }
    if (letter.startTime >= letter.expireTime) {
      app::LogHelper::WriteWarning("Skipped a letter: " + source + ": startTime: not before expireTime");
      continue;
    }
    config.letters.push_back(std::move(letter));
  }
  return config;
}

void LetterManager::CheckForInboxUpdates() {
  Initialize();
  CheckForChanges();
  if (_remoteSource == nullptr || _lettersConfig == nullptr) return;
  std::weak_ptr<bool> alive = _alive;
  _remoteSource->ReadDocument(_lettersConfig->collection, _lettersConfig->key, [this, alive](std::string text) {
    if (alive.expired() || !*alive.lock()) return;
    // An empty or unusable text returns before the server's time is asked for, so both the held
    // document and the filtered list stay as they are.
    if (text.empty()) return;
    std::optional<app::RemoteLettersConfig> parsed = ParseRemoteLetters(text);
    if (!parsed) return;
    _remoteConfig = std::move(parsed);
    // The document is stored already, but its letters are offered only once the time arrives and
    // the filter runs. If no time comes, it waits in _remoteConfig beside the old filtered list.
    // The failure callback captures nothing, so it needs no check of _alive.
    _remoteSource->GetServerTime(
        [this, alive](std::int64_t serverTime) {
          if (alive.expired() || !*alive.lock()) return;
          FilterRemoteLetters(serverTime);
        },
        [] { app::LogHelper::WriteLog("Remote letters: no server time; the last filter is kept"); });
  });
}

// Rebuilds the list from the held document. With a window of 100 to 200, a letter is kept at 101
// and at 199 but not at 100 or 200. A missing build configuration counts as version 0.
void LetterManager::FilterRemoteLetters(std::int64_t serverTime) {
  _filteredRemoteLetters.clear();
  const int versionCode = _buildConfigs != nullptr ? _buildConfigs->versionCode : 0;
  if (_remoteConfig)
    for (const app::RemoteLetterConfig& letter : _remoteConfig->letters)
      if (letter.startTime < serverTime && serverTime < letter.expireTime && letter.IsForVersion(versionCode))
        _filteredRemoteLetters.push_back(letter);
  CheckForChanges();
}

void LetterManager::CheckForChanges() {
  const int count = GetLettersCount();
  if (count != _lastLetterCount) {
    // Stored before the event, so a listener that claims a letter and comes back here compares
    // against the new count. The count starts at 0: a first check that finds no letters raises
    // nothing.
    _lastLetterCount = count;
    LetterCountUpdated.Invoke();
  }
}

std::string LetterManager::LocaleCode() const {
  return _stringDatabase != nullptr ? std::string(_stringDatabase->SelectedLocaleCode()) : std::string();
}

std::string LetterManager::LocalText(const app::LocalizationEntry& entry) const {
  if (_stringDatabase != nullptr && !entry.tableEntryReference.IsEmpty())
    if (std::optional<std::string> text = _stringDatabase->GetLocalizedString(StringTable, entry.tableEntryReference))
      return *text;
  return entry.defaultValue;
}

// Bounds are inclusive: minLevel 5 and maxLevel 10 let in 5 and 10 but not 4 or 11. Without its
// storage, the level or the task counts as 0.
bool LetterManager::PassesConditions(const LetterInfo& letter) const {
  if (_claimedLetterIds && _claimedLetterIds->count(letter.id) > 0) return false;
  const int level = _prefs != nullptr && _prefs->CoreGameData != nullptr ? _prefs->CoreGameData->CurrentLevel() : 0;
  const int task = _prefs != nullptr && _prefs->TasksData != nullptr ? _prefs->TasksData->LastDoneTaskNumber() : 0;
  return level >= letter.minLevel && level <= letter.maxLevel && task >= letter.minTaskNumber && task <= letter.maxTaskNumber;
}

// Leaves maxLevel and maxTaskNumber at their default, the largest int, so these letters have no
// upper bound.
LetterInfo LetterManager::FromRemote(const app::RemoteLetterConfig& letter) const {
  LetterInfo info;
  info.id = letter.id;
  info.minLevel = letter.minLevel;
  info.minTaskNumber = letter.minTaskNumber;
  info.reward = letter.reward;
  info.linkUrl = letter.linkUrl;
  if (_lettersConfig != nullptr && letter.imageIndex >= 0 &&
      static_cast<std::size_t>(letter.imageIndex) < _lettersConfig->indexedImages.size())
    info.image = _lettersConfig->indexedImages[static_cast<std::size_t>(letter.imageIndex)];
  const std::string locale = LocaleCode();
  info.title = letter.GetTitle(locale);
  info.description = letter.GetDescription(locale);
  info.footer = letter.GetFooter(locale);
  return info;
}

// A letter is counted before `accept` sees it, so the one that ends the visit is included.
// `accept` gets a LetterInfo made for this visit and may move from it.
int LetterManager::VisitRemote(const std::function<bool(LetterInfo&)>& accept) {
  int visited = 0;
  for (const app::RemoteLetterConfig& letter : _filteredRemoteLetters) {
    LetterInfo info = FromRemote(letter);
    if (!PassesConditions(info)) continue;
    ++visited;
    if (accept(info)) return visited;
  }
  if (_letterSponsoringManager == nullptr || !_letterSponsoringManager->IsActive()) return visited;
  const std::shared_ptr<const server::SponsorConfig> sponsor = _letterSponsoringManager->GetSponsorConfig();
  if (!sponsor || !sponsor->letterSponsoringConfig) return visited;
  // The sponsor's letters run on the device's clock: the sponsor's own timing already does.
  const std::int64_t now = core::Clock::Current().UnixSeconds();
  const int versionCode = _buildConfigs != nullptr ? _buildConfigs->versionCode : 0;
  const auto& letters = sponsor->letterSponsoringConfig->sponsorLetters;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    const server::SponsorLetterConfig& letter = letters[i];
    if (!(letter.startTime < now && now < letter.expireTime) || !letter.IsForVersion(versionCode)) continue;
    LetterInfo info = FromRemote(letter);
    // Pictures are looked up by the letter's place in the sponsor's list, so letters skipped above
    // still count: when letter 0 is out of its window, letter 1 still asks for picture 1.
    const int index = static_cast<int>(i);
    if (!letter.imageOnLetterUrl.empty()) {
      // The popup prefers `image` to a downloaded picture, so an indexed name left here would hide
      // the sponsor's.
      info.image.clear();
      info.downloadedImage = _letterSponsoringManager->GetLetterPicture(index);
      if (!info.downloadedImage) continue;  // still downloading: offered once it is there
    }
    if (!letter.backgroundLetterImageUrl.empty()) {
      info.backgroundImage = _letterSponsoringManager->GetLetterBackground(index);
      if (!info.backgroundImage) continue;
    }
    info.hideSeeMoreButton = true;
    info.showLinkOnClaimButtonClick = true;
    info.sponsorMessage = letter.sponsorMessage;
    info.sponsorLetter = letter;
    if (!PassesConditions(info)) continue;
    ++visited;
    if (accept(info)) return visited;
  }
  return visited;
}

int LetterManager::VisitLocal(const std::function<bool(LetterInfo&)>& accept) {
  int visited = 0;
  if (_lettersConfig == nullptr) return visited;
  for (const app::LocalLetterConfig& letter : _lettersConfig->localLetters) {
    LetterInfo info;
    info.id = letter.id;
    info.minLevel = letter.minLevel;
    info.maxLevel = letter.maxLevel;
    info.minTaskNumber = letter.minTaskNumber;
    info.maxTaskNumber = letter.maxTaskNumber;
    // Tested before the texts are filled in, so nothing is localized for a letter that is not
    // offered.
    if (!PassesConditions(info)) continue;
    info.reward = letter.reward;
    info.linkUrl = letter.linkUrl;
    info.image = letter.image;
    info.title = LocalText(letter.title);
    info.description = LocalText(letter.description);
    info.footer = LocalText(letter.footer);
    ++visited;
    if (accept(info)) return visited;
  }
  return visited;
}

int LetterManager::GetLettersCount() {
  Initialize();
  // Refusing each letter makes both visits run to the end, so their results add up to the full
  // count.
  const auto none = [](LetterInfo&) { return false; };
  return VisitRemote(none) + VisitLocal(none);
}

std::optional<LetterInfo> LetterManager::GetLetter() {
  Initialize();
  std::optional<LetterInfo> found;
  const auto take = [&found](LetterInfo& letter) {
    found = std::move(letter);
    return true;
  };
  VisitRemote(take);
  if (!found) VisitLocal(take);
  return found;
}

std::string LetterManager::GetDefaultImage() const { return _lettersConfig != nullptr ? _lettersConfig->defaultImage : std::string(); }

bool LetterManager::Claim(int letterId) {
  Initialize();
  // The set decides: an id already in it returns before the player data is written or the letters
  // are counted again.
  if (!_claimedLetterIds->insert(letterId).second) return false;
  if (_prefs != nullptr && _prefs->GameData != nullptr) _prefs->GameData->AddLetterClaimedId(letterId);
  CheckForChanges();
  return true;
}

void LetterManager::ClearClaims() {
  Initialize();
  // Emptied rather than reset, so the claims still count as loaded and Initialize does not run its
  // work again.
  _claimedLetterIds->clear();
  if (_prefs != nullptr && _prefs->GameData != nullptr) _prefs->GameData->ClearLetterClaimedIds();
  CheckForChanges();
}

}  // namespace tilvane::meta
