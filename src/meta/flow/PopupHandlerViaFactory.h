// Handlers whose popup is made by a factory from a template:
//
//   class LivesPopupHandler final : public PopupHandlerViaFactory<LivesPopupController, LivesPopupController::Factory> {...};
//   class XHandler : public PopupHandlerViaFactory<XController, XController::Factory, int> {
//     int GetFactoryParam() override;
//   };
//
// The handler follows the popup through an alive-checked handle and becomes idle when the popup's closing
// animation has finished (CloseCompleted). Closing a popup that is gone (never made, destroyed by someone
// else) makes the handler idle at once, so the queue never waits for a popup that is not there. A popup made
// without the shared popup life (no PopupUIController on its template) has no closing of its own: closing it
// destroys its object and the handler is idle at once, rather than leaving it on screen.
#pragma once
#include <utility>

#include "meta/flow/PopupHandler.h"
#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "ui/kit/PopupController.h"
#include "ui/kit/PopupUIController.h"

namespace tilvane::meta {

template <class PopupControllerT>
class PopupHandlerViaFactoryCommon : public PopupHandler {
 public:
  // The popup on screen or closing; null once it has closed or is gone.
  PopupControllerT* GetPopupController() const { return _controller.Get(); }

  void ClosePopup() override {
    PopupControllerT* controller = _controller.Get();
    ui::PopupUIController* popupUI = controller == nullptr || controller->gameObject().IsDestroying()
                                         ? nullptr
                                         : controller->GetPopupUIController();
    if (popupUI == nullptr) {
      if (controller != nullptr && !controller->gameObject().IsDestroying()) engine::Destroy(controller->gameObject());
      OnClose();
      return;
    }
    if (!popupUI->IsClosing()) popupUI->OnClose();
  }

  void OnClose() override {
    // Forgotten before the queue hears of it: the queue may show this handler again at once, and the
    // popup it makes then must not be forgotten in its place.
    _controller.Reset();
    PopupHandler::OnClose();
  }

 protected:
  void Track(PopupControllerT* controller) {
    _controller = controller;
    if (controller == nullptr) return;
    if (ui::PopupUIController* popupUI = controller->GetPopupUIController()) {
      engine::Ref<PopupControllerT> made(controller);
      popupUI->CloseCompleted.Add([this, made] {
        // A late completion of an earlier popup must not end the one on screen now.
        if (_controller.Get() == made.Get()) OnClose();
      });
    }
  }

 private:
  engine::Ref<PopupControllerT> _controller;
};

template <class PopupControllerT, class PopupControllerFactoryT, class... FactoryParamTs>
class PopupHandlerViaFactory;

template <class PopupControllerT, class PopupControllerFactoryT>
class PopupHandlerViaFactory<PopupControllerT, PopupControllerFactoryT>
    : public PopupHandlerViaFactoryCommon<PopupControllerT> {
 public:
  void Inject(di::Injector& in) { in(_popupFactory); }

  void CreatePopup() override { this->Track(GetPopupFactory()->Create()); }
  virtual PopupControllerFactoryT* GetPopupFactory() { return _popupFactory; }

 protected:
  PopupControllerFactoryT* _popupFactory = nullptr;
};

template <class PopupControllerT, class PopupControllerFactoryT, class FactoryParamT>
class PopupHandlerViaFactory<PopupControllerT, PopupControllerFactoryT, FactoryParamT>
    : public PopupHandlerViaFactoryCommon<PopupControllerT> {
 public:
  void Inject(di::Injector& in) { in(_popupFactory); }

  void CreatePopup() override {
    PopupControllerFactoryT* factory = GetPopupFactory();
    this->Track(factory->Create(GetFactoryParam()));
  }
  virtual PopupControllerFactoryT* GetPopupFactory() { return _popupFactory; }
  virtual FactoryParamT GetFactoryParam() = 0;

 protected:
  PopupControllerFactoryT* _popupFactory = nullptr;
};

template <class PopupControllerT, class PopupControllerFactoryT, class FactoryParam1T, class FactoryParam2T>
class PopupHandlerViaFactory<PopupControllerT, PopupControllerFactoryT, FactoryParam1T, FactoryParam2T>
    : public PopupHandlerViaFactoryCommon<PopupControllerT> {
 public:
  void Inject(di::Injector& in) { in(_popupFactory); }

  void CreatePopup() override {
    std::pair<FactoryParam1T, FactoryParam2T> params = GetFactoryParams();
    PopupControllerFactoryT* factory = GetPopupFactory();
    this->Track(factory->Create(std::move(params.first), std::move(params.second)));
  }
  virtual PopupControllerFactoryT* GetPopupFactory() { return _popupFactory; }
  virtual std::pair<FactoryParam1T, FactoryParam2T> GetFactoryParams() = 0;

 protected:
  PopupControllerFactoryT* _popupFactory = nullptr;
};

}  // namespace tilvane::meta
