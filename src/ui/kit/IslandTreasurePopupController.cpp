/*
 * Shows a count of remaining levels in a titled frame. The registered template builds the widgets
 * and stores them in the popup's fields; Start then wires the button to close the popup. The
 * number can be set before or after Start, which does not touch it.
 */
#include "ui/kit/IslandTreasurePopupController.h"

#include <string>

#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"
#include "ui/kit/TitledPopupFrame.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::ui {

void IslandTreasurePopupController::Inject(di::Injector& in) { in.Optional(_uiEventManager); }

void IslandTreasurePopupController::Start() {
  if (!_continueButton) return;
  if (_uiEventManager)
    _uiEventManager->SetButtonListener(_continueButton, [this] { ClosePopup(); }, true, 0.5f);
  else
    _continueButton->onClick.Add([this] { ClosePopup(); });
}

void IslandTreasurePopupController::SetRemainedLevels(int levels) {
  // A negative count is kept and shown as 0, so -2 reads back as 0 from RemainedLevels.
  _remainedLevels = levels < 0 ? 0 : levels;
  if (_remainedLevelsNumber) _remainedLevelsNumber->SetText(std::to_string(_remainedLevels));
}

void RegisterIslandTreasurePopup(const std::string& path) {
  if (path.empty() || engine::Resources::HasTemplate(path)) return;
  engine::Resources::RegisterTemplate(path, [](engine::GameObject& root) {
    using namespace gui::widgets;
    BuildTitledPopupFrame(root, "popup.islandTreasure", "Island Treasure");
    auto& popup = root.AddComponent<IslandTreasurePopupController>();
    // Found by name, so the frame must be built before this.
    engine::GameObject& panel = root.transform().Find("Panel")->gameObject();
    Label(panel, "Text", 38, {680, 120}, {0, 120}).SetText("Levels left until the chest opens:");
    // Stays without a number until SetRemainedLevels is called.
    popup._remainedLevelsNumber = &Label(panel, "RemainedLevels", 90, {300, 130}, {0, -20});
    popup._continueButton = &PressButton(panel, "ContinueButton", "button_green", {360, 120}, {0, -220});
    Label(popup._continueButton->gameObject(), "Label", 44, {320, 110}, {}, engine::Color::White()).SetText("Continue");
  });
}

}  // namespace tilvane::ui
