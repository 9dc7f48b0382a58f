// The friends, inbox and referral views in a visit of the map scene under the real application-wide context,
// as the game makes them: popups from the scene's factories, pages inside the popups that carry them.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "meta/flow/MetaSceneVisit.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace tilvane::social::testing {

class SocialScreensTest : public meta::fixtures::MetaSceneVisit {
 protected:
  template <class T>
  T& App() {
    return root.RootContext().Container().Resolve<T>();
  }
  template <class T>
  T& Scene() {
    return scene->Container().Resolve<T>();
  }
  // The idle map, its start-up popups closed.
  void VisitIdleMap();
  // The content keys of the message popups shown since the last call, in the order shown.
  std::vector<std::string> TakeMessages();
  // How many error popups are open now.
  int OpenErrorPopups();

  std::vector<engine::Ref<engine::Component>> seenMessages;
};

}  // namespace tilvane::social::testing
