/*
 * Shows the user name read once in Start and copies that same string on a tap. Start also arms a
 * frame countdown that LateUpdate uses to toggle the layout group. The copied notice is a chain of
 * tweens whose callbacks hold the widgets through Ref, because the widgets can be destroyed while
 * the tweens run.
 */
#include "ui/settings/NakamaIpController.h"

#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/gui/Button.h"
#include "platform/gui/HorizontalLayoutGroup.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetTweens.h"
#include "platform/services/Clipboard.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/UserData.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::ui {

void NakamaIpController::Inject(di::Injector& in) { in(_playerPrefsManager)(_uiEventManager); }

void NakamaIpController::Start() {
  _nakamaIp = _playerPrefsManager->UserData ? _playerPrefsManager->UserData->Username() : std::string();
  // A missing user data object and an empty name end the same way. The countdown stays at -1 on
  // this path, so LateUpdate does nothing while the object is going.
  if (_nakamaIp.empty()) {
    engine::Destroy(gameObject());
    return;
  }
  if (nakamaIpText != nullptr) nakamaIpText->SetPlainText(_nakamaIp);
  _uiEventManager->SetButtonListener(ipButton, [this] { CopyNakamaIp(); }, true, 0.5f);
  _layoutFramesLeft = 2;
}

// The layout is switched off after two frame ends and on again after five more, so the label's width
// follows the shown name.
void NakamaIpController::LateUpdate() {
  // With 2 set in Start, the first call leaves 1 and returns; the second reaches 0 and goes on.
  if (_layoutFramesLeft < 0 || --_layoutFramesLeft > 0) return;
  // _layoutOff still holds the old state here: false on the first pass, which disables the group,
  // and true on the second, which enables it again.
  if (horizontalLayoutGroup != nullptr) horizontalLayoutGroup->SetEnabled(_layoutOff);
  if (_layoutOff) {
    _layoutFramesLeft = -1;
  } else {
    _layoutOff = true;
    _layoutFramesLeft = 5;
  }
}

void NakamaIpController::CopyNakamaIp() {
  services::Clipboard::SetText(_nakamaIp);
  ShowTextCopiedAnimation();
}

void NakamaIpController::ShowTextCopiedAnimation() {
  if (textCopiedNotifier == nullptr) return;
  auto* rect = textCopiedNotifier->gameObject().GetComponent<gui::RectTransform>();
  textCopiedNotifier->gameObject().SetActive(true);
  textCopiedNotifier->color = engine::Color{1, 1, 1, 0};
  if (rect != nullptr) gui::DOAnchorPos(*rect, {rect->anchoredPosition.x, NoticeHeight}, NoticeInSeconds);
  engine::Ref<gui::Text> notice(textCopiedNotifier);
  engine::Ref<gui::Button> button(ipButton);
  gui::DOFade(*textCopiedNotifier, 1.0f, NoticeInSeconds).OnComplete([notice, button] {
    gui::Text* text = notice.Get();
    if (text == nullptr) return;
    gui::DOFade(*text, 0.0f, NoticeOutSeconds).SetDelay(NoticeHoldSeconds).OnComplete([notice, button] {
      gui::Text* faded = notice.Get();
      if (faded == nullptr) return;
      // Drops the notice 100 below where it ended, so the next one slides up again: from -110 to
      // -210, then back to -110.
      if (auto* moved = faded->gameObject().GetComponent<gui::RectTransform>())
        moved->anchoredPosition = {moved->anchoredPosition.x, moved->anchoredPosition.y - 100.0f};
      faded->gameObject().SetActive(false);
      if (gui::Button* shown = button.Get()) shown->gameObject().SetActive(true);
    });
  });
}

}  // namespace tilvane::ui
