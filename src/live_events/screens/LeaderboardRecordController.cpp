/*
 * Fills one leaderboard row from a line of data and opens or closes its prize bubble. Setup
 * settles the place first, because the looks, the rank text and the present depend on it, then
 * picks the name and avatar and ends with ShowPresent, which asks the current helper about prizes.
 * The bubble asks the helper again when it opens, and its item views stay in _bubbleItems until
 * the next open or close destroys them. Injected services and template parts are tested for null
 * before use.
 */
#include "live_events/screens/LeaderboardRecordController.h"

#include <string_view>

#include "app/config/DesignConfigs.h"
#include "app/services/NameManager.h"
#include "app/text/StringDatabase.h"
#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"
#include "social/IProfileAvatars.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/SettingsData.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::live_events {

namespace {

// Ownership is tested before place, so the player's own row in place 1 takes the owner look, not
// the first-place one.
const std::string& PickLook(const LeaderboardRecordController::Look& look, bool isOwner, int rank) {
  if (isOwner) return look.owner;
  return rank == 1 ? look.firstPlace : look.normal;
}

void Show(engine::GameObject* go, bool visible) {
  if (go) go->SetActive(visible);
}

template <class Part>
void Show(Part* part, bool visible) {
  if (part) part->gameObject().SetActive(visible);
}

// The metadata a peer wrote with the record: a JSON object, or nothing usable.
struct PeerMetadata {
  std::string nickname;
  std::string avatarUrl;
};

// Text that does not parse, or that parses to something other than an object, such as a bare
// number, leaves both fields empty; Setup then falls back to the default name.
PeerMetadata ReadMetadata(const std::string& text) {
  PeerMetadata metadata;
  const auto parsed = json::Parse(text);
  if (!parsed || !parsed->is_object()) return metadata;
  metadata.nickname = json::GetString(*parsed, "nickname");
  metadata.avatarUrl = json::GetString(*parsed, "avatarUrl");
  return metadata;
}

}  // namespace

void LeaderboardRecordController::Inject(di::Injector& in) {
  in.Optional(_designConfigs)
      .Optional(_strings)
      .Optional(_playerPrefsManager)
      .Optional(_avatars)
      .Optional(_uiEventManager)
      .Optional(_itemFactory);
}

void LeaderboardRecordController::Awake() {
  auto bind = [this](gui::Button* target) {
    if (!target) return;
    // The action reads _onPresentClick at the moment of the click, so binding works before Setup
    // has run, and a later Setup replaces the action without binding again.
    auto action = [this] {
      if (_onPresentClick) _onPresentClick(*this);
    };
    if (_uiEventManager)
      _uiEventManager->SetButtonListener(target, std::move(action), true, 0.5f);
    else
      target->onClick.Add(std::move(action));
  };
  bind(presentButton);
  bind(presentWithSubtitleButton);
  Show(presentBubble, false);
}

void LeaderboardRecordController::Setup(const LeaderboardUserData& userData, PresentAction onPresentBubbleButtonClick,
                                        const std::string& defaultNickname, int rankIndex, bool isTopPlayerRecord) {
  (void)defaultNickname;  // the localized default name stands for a missing one
  _userData = userData;
  _onPresentClick = std::move(onPresentBubbleButtonClick);
  // A caller without an index of its own passes a value below 1: -1 with a Ranking of 4 gives
  // place 4, while 2 gives place 2 whatever Ranking says.
  _rank = rankIndex >= 1 ? rankIndex : userData.Ranking;
  const bool isOwner = userData.IsOwnerRecord;

  if (background) background->sprite = PickLook(backgroundLook, isOwner, _rank);
  if (scoreBackground) scoreBackground->sprite = PickLook(scoreBackgroundLook, isOwner, _rank);
  const bool isPodium = _rank >= 1 && _rank <= 3;
  if (rankFrame) {
    rankFrame->sprite = PickLook(rankFrameLook, isOwner, _rank);
    Show(rankFrame, !isPodium);
  }

  std::string name;
  if (isOwner) {
    name = PlayerName();
    _shownAvatarUrl = PlayerAvatarUrl();
  } else {
    PeerMetadata metadata = ReadMetadata(userData.Metadata);
    name = std::move(metadata.nickname);
    _shownAvatarUrl = std::move(metadata.avatarUrl);
  }
  // Runs after both branches, so an empty own name and an empty peer name get the same
  // replacement, and before the cut, so the default name is shortened too. The limit is 12 when no
  // design config was injected.
  if (name.empty()) name = DefaultName();
  _shownName = app::NameManager::Shorten(name, _designConfigs ? _designConfigs->nameLength : 12);
  // A name comes from a player: never read as markup.
  if (nameText) nameText->SetPlainText(_shownName);
  if (avatarImage && _avatars) _avatars->SetupProfileAvatar(*avatarImage, _shownAvatarUrl);

  // A top-player row needs only a place of 1 or more. For another row in place 5, an amount of 0
  // gives the no-rank text and an amount of 1 gives "5"; the score text shows the amount as
  // received either way.
  const bool noRank =
      _rank < 1 || (!isTopPlayerRecord && MedalBasedLeaderboardUserDataComparer::Amount(userData.MedalAmount) < 1);
  if (rankText) rankText->SetText(noRank ? std::string(NoRankText) : std::to_string(_rank));
  if (scoreText) scoreText->SetPlainText(userData.MedalAmount);

  if (cupImage) {
    const Cup* cup = nullptr;
    // The loop runs to the end, so of two entries with the same place the later one is used. A
    // place outside 1 to 3 leaves cup null.
    for (const Cup& entry : cups)
      if (isPodium && entry.cupIndex == _rank) cup = &entry;
    if (cup) cupImage->sprite = cup->sprite;
    Show(cupImage, cup != nullptr);
  }
  ShowPresent();
}

// Setup is the only caller, so a helper given to SetHelper afterwards changes the present and
// badges at the next Setup, while OpenRewardBubble uses it at once. Below place 1 the helper is
// not asked about the place.
void LeaderboardRecordController::ShowPresent() {
  const bool ranked = _rank >= 1;
  const std::string sprite = ranked ? _helper->GetRewardBoxSprite(_rank) : std::string();
  const bool withSubtitle = ranked && _helper->HasDefinitePrizeSubtitle(_rank);
  auto fill = [&](gui::Image* image, bool chosen) {
    if (!image) return;
    Show(image, ranked && chosen);
    image->sprite = sprite;
    // Without a sprite the present stays in place, drawn clear.
    image->color.a = sprite.empty() ? 0.0f : 1.0f;
  };
  fill(presentImage, !withSubtitle);
  fill(presentWithSubtitleImage, withSubtitle);
  if (presentSubtitleText) presentSubtitleText->SetText(withSubtitle ? _helper->GetDefinitePrizeSubtitle(_rank) : "");

  Show(prizeBadgeContainer, ranked && _helper->HasPrizeBadge());
  Show(lotteryBadge, ranked && _helper->HasLotteryPrize(_rank));
  Show(definiteBadge, ranked && _helper->HasDefinitePrize(_rank));
  if (lotteryBadgeText) lotteryBadgeText->SetText(_helper->lotteryPrizeString);
  if (definiteBadgeText) definiteBadgeText->SetText(_helper->definitePrizeString);
}

void LeaderboardRecordController::OpenRewardBubble() {
  if (_rank <= 0 || !presentBubble) return;
  // Opening a bubble that is already open would otherwise put a second set of items beside the
  // first.
  ClearBubbleItems();
  presentBubble->SetActive(true);
  const bool onlyDescription = _helper->IsRewardOnlyDescription(_rank);
  if (presentBubbleText) {
    Show(presentBubbleText, onlyDescription);
    presentBubbleText->SetText(onlyDescription ? _helper->GetRewardOnlyDescription(_rank) : "");
  }
  if (onlyDescription || !_itemFactory) return;
  engine::Transform* parent = presentBubbleItems ? &presentBubbleItems->transform() : &presentBubble->transform();
  for (const app::ShopItem& item : _helper->GetRewards(_rank)) {
    ui::ResourceItemController* view = _itemFactory->Create(item.ResourceType, item.Count, false);
    // A reward without a view is skipped and the rest are still shown.
    if (!view) continue;
    view->gameObject().transform().SetParent(parent, false);
    _bubbleItems.push_back(&view->gameObject());
  }
}

void LeaderboardRecordController::ClosePresentBubble() {
  Show(presentBubble, false);
  ClearBubbleItems();
}

bool LeaderboardRecordController::IsBubbleOpen() const { return presentBubble && presentBubble->ActiveSelf(); }

// The list is emptied together with the destruction, so a later open or close cannot destroy the
// same object twice.
void LeaderboardRecordController::ClearBubbleItems() {
  for (engine::GameObject* item : _bubbleItems) engine::Destroy(*item);
  _bubbleItems.clear();
}

// Gives an empty string without a string table or a matching entry; Setup has no further fallback
// after this one.
std::string LeaderboardRecordController::DefaultName() const {
  if (_strings)
    if (auto text = _strings->GetLocalizedString(DefaultNameTable, app::TableEntryReference{DefaultNameKey, 0}))
      return *text;
  return {};
}

std::string LeaderboardRecordController::PlayerName() const {
  return _playerPrefsManager && _playerPrefsManager->SettingsData ? _playerPrefsManager->SettingsData->PlayerName()
                                                                  : std::string();
}

std::string LeaderboardRecordController::PlayerAvatarUrl() const {
  return _playerPrefsManager && _playerPrefsManager->SettingsData ? _playerPrefsManager->SettingsData->AvatarUrl()
                                                                  : std::string();
}

}  // namespace tilvane::live_events
