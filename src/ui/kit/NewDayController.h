// Greets the player on a new day of the daily rewards; the action runs when it closes.
// Its behaviour arrives with its feature.
#pragma once
#include <functional>

#include "platform/di/IInjectable.h"
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/PopupController.h"

namespace tilvane::ui {

class NewDayController : public PopupController, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<NewDayController*, std::function<void()>, int> {};

  void Inject(di::Injector& in) override { in.Arg(_onClose).Arg(_day); }

  const std::function<void()>& OnClose() const { return _onClose; }
  int Day() const { return _day; }

  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override {}

 private:
  std::function<void()> _onClose;
  int _day = 0;
};

}  // namespace tilvane::ui
