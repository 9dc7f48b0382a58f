// The add-friend popup of the friends page: the code field, whose press closes the popup after redeeming.
#pragma once
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "ui/kit/PopupController.h"

namespace tilvane::social {

class AddFriendCodeController;

class AddFriendPopup final : public ui::PopupController, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<AddFriendPopup*> {};

  AddFriendCodeController* addFriendCodeController = nullptr;

  void Inject(di::Injector&) override {}
  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override {}

 protected:
  void Start() override;
};

}  // namespace tilvane::social
