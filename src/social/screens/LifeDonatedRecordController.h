// One record of lives that team mates gave the player, with its accept button. The accept action takes the
// record and, once the lives are taken, calls back with the record as it is left: a record with lives left
// stays and shows them, an emptied one removes its row.
#pragma once
#include <functional>

#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"
#include "teams/state/TeamGeneralServerData.h"

namespace tilvane::gui {
class Button;
class Text;
}  // namespace tilvane::gui
namespace tilvane::ui {
class UIEventManager;
}

namespace tilvane::social {

class LifeDonatedRecordController final : public engine::Component, public di::IInjectable {
 public:
  using OnAccepted = std::function<void(const teams::DonatedLifeRecordData&)>;
  using AcceptAction = std::function<void(const teams::DonatedLifeRecordData&, OnAccepted)>;
  class Factory : public di::PlaceholderFactory<LifeDonatedRecordController*, AcceptAction, teams::DonatedLifeRecordData> {};

  gui::Text* countText = nullptr;
  gui::Text* donatorsText = nullptr;
  gui::Button* acceptButton = nullptr;

  void Inject(di::Injector& in) override;
  const teams::DonatedLifeRecordData& Record() const { return _record; }

 private:
  void Show();

  AcceptAction _accept;
  teams::DonatedLifeRecordData _record;
  ui::UIEventManager* _uiEventManager = nullptr;
};

}  // namespace tilvane::social
