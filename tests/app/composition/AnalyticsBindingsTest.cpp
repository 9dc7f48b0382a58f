// The analytics services the game binds for each family, with the edition's second attribution service.
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "GameRootFixture.h"
#include "analytics/IDesignEventEmitter.h"
#include "analytics/IResourceEventEmitter.h"
#include "analytics/ISponsoringEventEmitter.h"
#include "analytics/ITechnicalEventEmitter.h"
#include "analytics/ITutorialEventEmitter.h"
#include "analytics/ServiceEventSender.h"
#include "app/composition/GameRoot.h"

namespace tilvane::app {
namespace {

class AnalyticsBindingsTest : public GameRootFixture {
 protected:
  // The services bound for a contract, in binding order, by the name each sends under.
  template <class Contract>
  std::vector<std::string> Services() {
    std::vector<std::string> names;
    for (Contract* emitter : root.Container().ResolveAll<Contract>()) {
      const auto* sender = dynamic_cast<const analytics::ServiceEventSender*>(emitter);
      std::string name = sender ? sender->Service() : "?";
      if (!sender) {  // a service whose events are not recorded yet: named by its class
        const std::string type = typeid(*emitter).name();
        for (const char* service : {"GameAnalytics", "Adjust", "Firebase", "AppsFlyer"})
          if (type.find(service) != std::string::npos) name = service;
      }
      names.push_back(name);
    }
    return names;
  }
};

TEST_F(AnalyticsBindingsTest, EachFamilyHasItsServicesInBindingOrderWithTheEditionsLast) {
  using Names = std::vector<std::string>;
  EXPECT_EQ(Services<analytics::IDesignEventEmitter>(), (Names{"Adjust", "AppsFlyer"}));
  EXPECT_EQ(Services<analytics::ISponsoringEventEmitter>(), (Names{"Adjust"}));
  EXPECT_EQ(Services<analytics::IResourceEventEmitter>(), (Names{"Adjust", "GameAnalytics"}));
  EXPECT_EQ(Services<analytics::ITutorialEventEmitter>(), (Names{"Adjust", "GameAnalytics", "Firebase", "AppsFlyer"}));
  EXPECT_EQ(Services<analytics::ITechnicalEventEmitter>(), (Names{"Adjust", "Firebase", "AppsFlyer"}));
}

}  // namespace
}  // namespace tilvane::app
