// The scene-loading screen's winners display: entering a medal-race level once the last race's winners are
// known, it shows the three names, the last race's title and each prize's loading picture in place of a hint.
// It fills what the record has: a missing name leaves its text blank, a prize without a reward shows no
// picture. Without a medal-race source bound it never shows.
#pragma once
#include <string>

#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"

namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class Image;
class Text;
}  // namespace tilvane::gui

namespace tilvane::app {

class CoreMetaData;
class CoroutineHandler;
class IMedalRaceWinners;

class WinnersNamesLoadingController final : public engine::Component, public di::IInjectable {
 public:
  void Inject(di::Injector& in) override;

  // Set by the template.
  gui::Image* firstWinnerImage = nullptr;
  gui::Image* secondWinnerImage = nullptr;
  gui::Image* thirdWinnerImage = nullptr;
  gui::Text* firstWinnerText = nullptr;
  gui::Text* secondWinnerText = nullptr;
  gui::Text* thirdWinnerText = nullptr;
  gui::Text* medalRaceTitleText = nullptr;
  std::string loadingMedalRaceTitleLocalizedString = "{0}";  // one placeholder: the race's title
  engine::GameObject* winnersContainer = nullptr;

  bool IsShowingWinners() const { return _shouldShowWinners; }

 protected:
  void Awake() override;

 private:
  void FillWinners();
  void SetText(gui::Text* text, std::string value);
  void SetPrizeImage(gui::Image* image, const std::string& prizeId);

  IMedalRaceWinners* _medalRaceManager = nullptr;
  CoreMetaData* _coreMetaData = nullptr;
  CoroutineHandler* _coroutineHandler = nullptr;
  bool _shouldShowWinners = false;
};

}  // namespace tilvane::app
