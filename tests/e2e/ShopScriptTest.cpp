#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "GameProcess.h"
#include "LevelPlayer.h"
#include "support/TempDir.h"

namespace tilvane::testing {
namespace {

// A player buys a coin pack from the map's coin bar in the real game: the shop opens, the 1,200-coin card
// buys through the store sandbox and the embedded backend's receipt check, and the claimed goods reach the
// balance once. Then a cancelled purchase gives nothing.
TEST(ShopScriptTest, APlayerBuysACoinPackFromTheCoinBar) {
  TempDir data;
  Player player(data.Path().string());
  player.StateAfter(450);
  player.Click("SecondarySplash(Clone)/Buttons/PlayButton");
  Json state = player.StateAfter(120);
  ASSERT_EQ(state["map"]["state"], "Default") << state["map"];
  const int coins = state["balances"]["coins"];

  player.Click("MapHud/CoinBar");
  state = player.StateAfter(30);
  ASSERT_TRUE(state["shop"].is_object()) << state["shop"];
  EXPECT_EQ(state["shop"]["showing"], true);
  EXPECT_EQ(state["shop"]["openMethod"], 1) << "Button";
  EXPECT_EQ(state["shop"]["openSource"], 5) << "MetaShopIcon";
  const auto buy = ActivePathEndingIn(state, "Coin_coins_1200/BuyButton");
  ASSERT_TRUE(buy) << state["shop"];

  player.Click(*buy);
  state = player.StateAfter(120);
  const auto claim = ActivePathEndingIn(state, "ClaimButton");
  ASSERT_TRUE(claim) << "the purchase's goods are shown: " << state["shop"];
  EXPECT_EQ(state["balances"]["coins"], coins + 1200) << "given before they are shown";
  player.Click(*claim);
  state = player.StateAfter(90);
  EXPECT_EQ(state["balances"]["coins"], coins + 1200);
  EXPECT_EQ(state["shop"]["state"], 1) << "back on the shop's page";
  EXPECT_EQ(state["shop"]["unconsumed"], 0);

  player.Send({{"cmd", "store"}, {"outcome", "cancel"}});
  player.Click(*buy);
  state = player.StateAfter(120);
  EXPECT_EQ(state["balances"]["coins"], coins + 1200) << "a cancelled purchase gives nothing";
  EXPECT_FALSE(ActivePathEndingIn(state, "ClaimButton"));
  EXPECT_TRUE(player.Errors().empty()) << player.Errors().front();
}

}  // namespace
}  // namespace tilvane::testing
