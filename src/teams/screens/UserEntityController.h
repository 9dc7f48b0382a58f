// One member row of a team's details popup: avatar, name, level, rank (golden, blue and orange marks for the
// first three), the leader label and the team's badge. Names are player-written: shown as plain text.
#pragma once
#include <string>

#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"

namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class Image;
class Text;
}  // namespace tilvane::gui
namespace tilvane::social {
class IProfileAvatars;
}

namespace tilvane::teams {

class TeamBadgePopUpController;

struct TeamUserEntityModel {
  std::string Level;
  std::string Name;
  std::string AvatarUrl;
  bool IsAdmin = false;
  std::string AvatarBackground;
  std::string AvatarIcon;
};

class UserEntityController final : public engine::Component, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<UserEntityController*, TeamUserEntityModel, int> {};
  static void RegisterTemplate(std::string_view path);

  void Inject(di::Injector& in) override;

  // Set with the template.
  gui::Text* userNameText = nullptr;
  gui::Text* userLevelText = nullptr;
  gui::Text* userTypeText = nullptr;
  gui::Text* userRank = nullptr;
  engine::GameObject* goldenRank = nullptr;
  engine::GameObject* blueRank = nullptr;
  engine::GameObject* orangeRank = nullptr;
  engine::GameObject* normalRank = nullptr;
  gui::Image* avatarController = nullptr;
  TeamBadgePopUpController* teamBadgePopUpController = nullptr;

  const TeamUserEntityModel& Model() const { return _model; }
  int Rank() const { return _rank; }

  void Awake() override;

 private:
  TeamUserEntityModel _model;
  int _rank = 0;
  social::IProfileAvatars* _profileAvatars = nullptr;
};

}  // namespace tilvane::teams
