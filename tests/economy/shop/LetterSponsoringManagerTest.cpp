// A sponsored letter's claim opens the sponsor's link only when it is an http or https address.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/shop/LetterSponsoringManager.h"
#include "platform/device/Application.h"
#include "server/SponsorConfig.h"

namespace tilvane::economy {
namespace {

// Each link goes through the bare check and through a real claim, so the button cannot come to
// accept an address that the check refuses.
TEST(LetterSponsoringManagerTest, OnlyHttpAndHttpsLinksWithAHostAreOpened) {
  struct Case {
    const char* link;
    bool opened;
  };
  // The accepted rows show that the scheme is matched in either case. The refused ones cover other
  // schemes, no scheme, an empty host with and without a path, and a space or line break after a
  // good host.
  const std::vector<Case> cases = {
      {"https://sponsor.example/offer?id=3", true},
      {"http://sponsor.example", true},
      {"HTTPS://Sponsor.example/", true},
      {"mailto:someone@sponsor.example", false},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"intent://scan/#Intent;scheme=zxing;end", false},
      {"sponsor.example", false},
      {"https://", false},
      {"https:///path", false},
      {"https://sponsor.example/a b", false},
      {"https://sponsor.example/\nx", false},
      {"", false},
  };
  // The opened links are kept statically, so those left by an earlier test would upset the exact
  // comparison below.
  device::Application::Reset();
  LetterSponsoringManager manager;
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    server::SponsorLetterConfig letter;
    letter.id = 7;
    letter.linkUrl = c.link;
    EXPECT_EQ(LetterSponsoringManager::IsOpenableLink(c.link), c.opened) << c.link;
    EXPECT_EQ(manager.OnClaimButtonClicked(letter), c.opened) << c.link;
    if (c.opened) expected.push_back(c.link);
  }
  EXPECT_EQ(device::Application::OpenedURLs(), expected);
  device::Application::Reset();
}

TEST(LetterSponsoringManagerTest, AnInactiveManagerHasNoPictures) {
  LetterSponsoringManager manager;
  EXPECT_EQ(manager.GetLetterPicture(0), nullptr);
  EXPECT_EQ(manager.GetLetterBackground(-1), nullptr);
}

}  // namespace
}  // namespace tilvane::economy
