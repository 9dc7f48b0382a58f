// One member row of the my-team page: name, level, helps, rank mark, online mark, leader badge and avatar;
// the player's own row has the blue backgrounds. Only the team's leader gets a bubble (with the kick button)
// from a tap, and never on their own row; the next touch anywhere in the panel closes it. Names are
// player-written: shown as plain text.
#pragma once
#include <functional>
#include <string>

#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/Component.h"
#include "teams/network/TeamRecords.h"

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
namespace tilvane::ui {
class UIEventManager;
}

namespace tilvane::teams {

class TeamGeneralData;

struct MyTeamUserRowModel {
  std::string Level;
  std::string Name;
  std::string Avatar;
  std::string HelpsCount = "0";
  bool IsOnline = false;
  bool IsPlayerRow = false;
  bool IsLeader = false;
  std::function<void(const TeamMember&)> OnKickButtonClicked;
  TeamMember TeamMemberInfo;
};

class MyTeamUserRowController final : public engine::Component, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<MyTeamUserRowController*, MyTeamUserRowModel, int> {};
  static void RegisterTemplate(std::string_view path);

  void Inject(di::Injector& in) override;

  // Set with the template.
  gui::Text* helpsCountText = nullptr;
  gui::Text* userNameText = nullptr;
  gui::Text* userLevelText = nullptr;
  gui::Text* userRank = nullptr;
  engine::GameObject* statusGameObject = nullptr;
  engine::GameObject* goldenRank = nullptr;
  engine::GameObject* blueRank = nullptr;
  engine::GameObject* orangeRank = nullptr;
  engine::GameObject* normalRank = nullptr;
  engine::GameObject* youRank = nullptr;
  engine::GameObject* leaderBadgeObject = nullptr;
  engine::GameObject* buttonsContainerBubble = nullptr;
  gui::Button* button = nullptr;
  gui::Button* kickUserButton = nullptr;
  gui::Image* recordBackground = nullptr;
  gui::Image* levelBackground = nullptr;
  gui::Image* helpsCountBackGround = nullptr;
  std::string blueBackground = "panel_blue";
  std::string blueBackgroundBox = "box_blue";
  gui::Image* avatarController = nullptr;

  const MyTeamUserRowModel& Model() const { return _model; }
  int Rank() const { return _rank; }
  bool IsBubbleShown() const;

  void Awake() override;
  void OnDestroy() override;

 private:
  void Show();
  void OnRowClicked();
  void OnKickClicked();
  void HideBubble();

  MyTeamUserRowModel _model;
  int _rank = 0;
  ui::UIEventManager* _uiEventManager = nullptr;
  di::SignalBus* _signalBus = nullptr;
  TeamGeneralData* _teamGeneralData = nullptr;
  social::IProfileAvatars* _profileAvatars = nullptr;
  di::SignalSubscription _pointerDown;
  bool _subscribed = false;
};

// The rank marks of a member row: one of golden, blue and orange for ranks 1 to 3, else the you mark on the
// player's own row (when the row has one) and the normal mark on others.
enum class RankMark { Golden, Blue, Orange, You, Normal };
RankMark RankMarkOf(int rank, bool isPlayerRow, bool hasYouMark);

}  // namespace tilvane::teams
