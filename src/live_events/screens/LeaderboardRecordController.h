// One row of a live event's leaderboard, made by its factory and filled by Setup:
//  - the row's place is `rankIndex` when it is 1 or more, else the line's own Ranking;
//  - background, rank frame and score background take the owner look for the player's own row, the
//    first-place look for place 1 and the default look otherwise; only places outside 1 to 3 show a rank
//    frame, places 1 to 3 show their cup instead;
//  - the name and avatar are the player's own for the own row, else the line metadata's "nickname" and
//    "avatarUrl" (outside input: read defensively, shown as plain text, the address never fetched; the
//    avatar is drawn by id through IProfileAvatars); an empty name becomes the localized default name; the
//    name is cut to DesignConfigs.nameLength letters;
//  - the rank text is "-" below place 1, and for a row that is not a top-player row whose score is below 1;
//  - for places of 1 and more the present and the prize badges come from the row's LeaderboardRecordHelper
//    (a base helper, which answers "no prize", until the owner sets the event's own).
// Both present buttons call the action given to Setup with the row; OpenRewardBubble / ClosePresentBubble
// show and hide the prize bubble. Main thread only; the helper, when set, outlives the row.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "live_events/LeaderboardRecordHelper.h"
#include "live_events/framework/LeaderboardUserData.h"
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"
#include "ui/kit/ResourceItemController.h"

namespace tilvane::app {
struct DesignConfigs;
class StringDatabase;
}  // namespace tilvane::app
namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class Button;
class Image;
class Text;
}  // namespace tilvane::gui
namespace tilvane::social {
class IProfileAvatars;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}
namespace tilvane::ui {
class UIEventManager;
}

namespace tilvane::live_events {

class LeaderboardRecordController : public engine::Component, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<LeaderboardRecordController*> {};
  using PresentAction = std::function<void(LeaderboardRecordController&)>;

  // The string table and key of the name shown for a player without one.
  static constexpr const char* DefaultNameTable = "LiveEvents";
  static constexpr const char* DefaultNameKey = "leaderboard.defaultName";
  static constexpr const char* NoRankText = "-";

  // The three looks of a row part (sprite names).
  struct Look {
    std::string owner;
    std::string firstPlace;
    std::string normal;
  };
  struct Cup {
    int cupIndex = 0;  // the place it stands for, 1 to 3
    std::string sprite;
  };

  void Inject(di::Injector& in) override;

  void Setup(const LeaderboardUserData& userData, PresentAction onPresentBubbleButtonClick,
             const std::string& defaultNickname, int rankIndex, bool isTopPlayerRecord);
  // The prize answers for this row; null brings back the base helper.
  void SetHelper(const LeaderboardRecordHelper* helper) { _helper = helper ? helper : &_baseHelper; }
  const LeaderboardRecordHelper& Helper() const { return *_helper; }

  void OpenRewardBubble();
  void ClosePresentBubble();
  bool IsBubbleOpen() const;

  const LeaderboardUserData& UserData() const { return _userData; }
  int Rank() const { return _rank; }
  const std::string& ShownName() const { return _shownName; }
  const std::string& ShownAvatarUrl() const { return _shownAvatarUrl; }
  // The parts tutorials point at.
  engine::GameObject* GetNumberOfMedalsContainer() const { return medalsContainer; }
  engine::GameObject* GetRankingContainer() const { return rankingContainer; }

  // Set by the template; each may be missing.
  gui::Image* background = nullptr;
  gui::Image* rankFrame = nullptr;
  gui::Image* scoreBackground = nullptr;
  gui::Text* nameText = nullptr;
  gui::Text* rankText = nullptr;
  gui::Text* scoreText = nullptr;
  gui::Image* avatarImage = nullptr;
  gui::Image* cupImage = nullptr;
  gui::Image* presentImage = nullptr;
  gui::Image* presentWithSubtitleImage = nullptr;
  gui::Text* presentSubtitleText = nullptr;
  gui::Button* presentButton = nullptr;
  gui::Button* presentWithSubtitleButton = nullptr;
  engine::GameObject* prizeBadgeContainer = nullptr;
  engine::GameObject* lotteryBadge = nullptr;
  engine::GameObject* definiteBadge = nullptr;
  gui::Text* lotteryBadgeText = nullptr;
  gui::Text* definiteBadgeText = nullptr;
  engine::GameObject* presentBubble = nullptr;
  gui::Text* presentBubbleText = nullptr;
  engine::GameObject* presentBubbleItems = nullptr;
  engine::GameObject* medalsContainer = nullptr;
  engine::GameObject* rankingContainer = nullptr;
  Look backgroundLook;
  Look rankFrameLook;
  Look scoreBackgroundLook;
  std::vector<Cup> cups;

 protected:
  void Awake() override;

 private:
  std::string DefaultName() const;
  std::string PlayerName() const;
  std::string PlayerAvatarUrl() const;
  void ShowPresent();
  void ClearBubbleItems();

  app::DesignConfigs* _designConfigs = nullptr;
  app::StringDatabase* _strings = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  social::IProfileAvatars* _avatars = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  // Makes the bubble's reward item views; without it the bubble shows no items.
  ui::ResourceItemController::Factory* _itemFactory = nullptr;

  LeaderboardRecordHelper _baseHelper;
  const LeaderboardRecordHelper* _helper = &_baseHelper;
  LeaderboardUserData _userData;
  PresentAction _onPresentClick;
  int _rank = -1;
  std::string _shownName;
  std::string _shownAvatarUrl;
  std::vector<engine::GameObject*> _bubbleItems;
};

}  // namespace tilvane::live_events
