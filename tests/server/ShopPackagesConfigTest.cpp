// A shop catalogue that no purchase could use is refused whole, naming the field; the container keeps the
// catalogue it had.
#include <gtest/gtest.h>

#include <string>

#include "server/GeneralConfigContainer.h"
#include "server/ShopPackagesConfigContainer.h"

namespace tilvane::server {
namespace {

// Splices both arguments in as raw JSON arrays: coinPackages lands under
// cohortPackages[0].cohorts[0] and bundlePackages under cohortPackages[1].cohorts[0], which are
// the paths the tests expect in errors. The default leaves the second group empty.
std::string Catalogue(const std::string& coinPackages, const std::string& bundlePackages = "[]") {
  return R"({"cohortPackages":[{"type":2,"cohorts":[{"cohort":"A","useInDefaultCohort":true,"packages":)" + coinPackages +
         R"(}]},{"type":1,"cohorts":[{"cohort":"A","packages":)" + bundlePackages + R"(}]}]})";
}
// The extra text goes in just before the closing brace, so it must begin with a comma. The
// negative price case appends a second Price after the 100 and depends on the later one being
// read.
std::string Pack(const std::string& id, const std::string& extra = "") {
  return R"({"SKU":"sku_)" + id + R"(","UniqueId":")" + id + R"(","Price":100,"Items":[{"ResourceType":1,"Count":500}])" +
         extra + "}";
}

TEST(ShopPackagesConfigTest, ACatalogueNoPurchaseCouldUseIsRefusedNamingTheField) {
  struct Case {
    const char* name;
    std::string document;
    const char* field;  // the path the error names
  };
  // A repeated id is reported at its later occurrence: packages[1] within a group,
  // cohortPackages[1] across groups. The price and resource type cases check the bare field name.
  const Case cases[] = {
      {"a repeated UniqueId", Catalogue("[" + Pack("a") + "," + Pack("a") + "]"), "cohortPackages[0].cohorts[0].packages[1].UniqueId"},
      {"an empty UniqueId", Catalogue("[" + Pack("") + "]"), "cohortPackages[0].cohorts[0].packages[0].UniqueId"},
      {"a UniqueId of two groups", Catalogue("[" + Pack("a") + "]", "[" + Pack("a") + "]"), "cohortPackages[1].cohorts[0].packages[0].UniqueId"},
      {"a negative price", Catalogue("[" + Pack("a", R"(,"Price":-1)") + "]"), "Price"},
      {"an unknown resource type", Catalogue(R"([{"SKU":"s","UniqueId":"a","Items":[{"ResourceType":18,"Count":1}]}])"), "ResourceType"},
      {"a store pack without SKU", Catalogue(R"([{"UniqueId":"a","Price":100}])"), "cohortPackages[0].cohorts[0].packages[0].SKU"},
  };
  for (const Case& c : cases) {
    try {
      (void)ReadConfigRecord<ShopPackagesConfig>(c.document, "ShopPackages");
      // Reached when nothing was thrown; without it an accepted catalogue would pass unnoticed.
      ADD_FAILURE() << c.name << ": accepted";
    } catch (const ConfigDocumentError& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find("ShopPackages"), std::string::npos) << c.name << ": " << what;
      EXPECT_NE(what.find(c.field), std::string::npos) << c.name << ": " << what;
    }
  }
}

TEST(ShopPackagesConfigTest, TheContainerKeepsItsCatalogueOverABadOne) {
  ShopPackagesConfigContainer shop;
  ASSERT_TRUE(shop.FromJson(Catalogue("[" + Pack("a") + "," + Pack("b") + "]")));
  EXPECT_FALSE(shop.FromJson(Catalogue("[" + Pack("c") + "," + Pack("c") + "]")));
  // Had the refused catalogue replaced the first one, this would read c.
  EXPECT_EQ(shop.Record()->cohortPackages.at(0).cohorts.at(0).packages.at(1).UniqueId, "b");
  // Id a is also in the catalogue being replaced, so uniqueness is judged within the new document
  // alone.
  EXPECT_TRUE(shop.FromJson(Catalogue("[" + Pack("a") + "]", "[" + Pack("b") + "]"))) << "the same row twice is fine across groups with other ids";
}

}  // namespace
}  // namespace tilvane::server
