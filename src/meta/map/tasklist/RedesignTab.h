// The task list's redesign tab: an album of the cards the player has collected by finishing tasks. A regular
// card shows a finished redesign and opens to a big picture; a fashion card advertises the fashion game with
// its remaining time and opens the game. And its inbox tab, the lives the player's team mates gave. Main
// thread only.
#pragma once
#include <string>

#include "app/config/RedesignTabContainer.h"
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"
#include "platform/rx/CompositeDisposable.h"

namespace tilvane::app {
struct BuildConfigs;
class StringDatabase;
}  // namespace tilvane::app
namespace tilvane::engine {
class Transform;
}
namespace tilvane::gui {
class Button;
class Image;
class ScrollRect;
class Text;
}  // namespace tilvane::gui
namespace tilvane::live_events {
class FashionGameManager;
}
namespace tilvane::social {
class InboxStateController;
}
namespace tilvane::ui {
class TimerController;
class UIEventManager;
}  // namespace tilvane::ui

namespace tilvane::meta {

class RedesignTabManager;

// What a fashion card asks of the map: play the fashion game's activation scenario when it is due, else go
// to the fashion game.
class IFashionCardActions {
 public:
  virtual ~IFashionCardActions() = default;
  virtual void OnFashionButtonClicked() = 0;
};

// The edition's text of a plain and a localized field of the task list's table.
std::string RedesignText(const app::BuildConfigs* build, const app::StringDatabase* strings, const std::string& plain,
                         const app::LocalizationEntry& localized);

// The opened picture of a card; closing fades it out and removes it.
class BigAlbumImageController final : public engine::Component {
 public:
  static constexpr float FadeSeconds = 0.5f;
  gui::Image* image = nullptr;
  gui::Button* closeButton = nullptr;

  void OnCloseClicked();

 protected:
  void Awake() override;

 private:
  bool _closing = false;
};

class RedesignCardController final : public engine::Component, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<RedesignCardController*, app::RedesignCardData> {};
  static constexpr const char* FashionId = "Fashion";

  gui::Text* headerText = nullptr;
  gui::Image* image = nullptr;
  gui::Button* openButton = nullptr;
  // The template of the big picture.
  std::string bigAlbumImage;

  void Inject(di::Injector& in) override;
  const app::RedesignCardData& CardData() const { return _cardData; }
  void OnOpenClicked();
  // The big picture opened last, while it lives.
  BigAlbumImageController* OpenedImage() const { return _opened.Get(); }

 protected:
  void Start() override;

 private:
  app::RedesignCardData _cardData;
  ui::UIEventManager* _uiEventManager = nullptr;
  const app::BuildConfigs* _buildConfigs = nullptr;
  const app::StringDatabase* _strings = nullptr;
  engine::Ref<BigAlbumImageController> _opened;
};

// Beside the card view on a fashion card: the game's remaining time, its body text and its own open button.
class RedesignFashionCardController final : public engine::Component, public di::IInjectable {
 public:
  ui::TimerController* timerController = nullptr;
  gui::Button* openButton = nullptr;
  gui::Text* bodyText = nullptr;

  void Inject(di::Injector& in) override;
  void OnOpenClicked();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  live_events::FashionGameManager* _fashionGameManager = nullptr;
  IFashionCardActions* _fashionGameMetaManager = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  const app::BuildConfigs* _buildConfigs = nullptr;
  const app::StringDatabase* _strings = nullptr;
  rx::CompositeDisposable _subscriptions;
};

class RedesignTabController final : public engine::Component, public di::IInjectable {
 public:
  static constexpr const char* UnknownCardMessage = "Card type not recognized!";

  engine::Transform* cardsContainer = nullptr;
  gui::ScrollRect* scrollRect = nullptr;
  engine::GameObject* emptyText = nullptr;

  void Inject(di::Injector& in) override;
  int CardCount() const { return _cards; }

 protected:
  void Start() override;

 private:
  RedesignTabManager* _redesignTabManager = nullptr;
  RedesignCardController::Factory* _redesignCardFactory = nullptr;
  RedesignCardController::Factory* _redesignFashionCardFactory = nullptr;
  int _cards = 0;
};

// The inbox tab: each time it is shown, its inbox view lists the team mates' gifts of lives as the team record
// now holds them (or its empty text) and the friends' hearts.
class InboxTabController final : public engine::Component {
 public:
  // Set by the template.
  social::InboxStateController* inboxState = nullptr;

 protected:
  void OnEnable() override;
};

}  // namespace tilvane::meta
