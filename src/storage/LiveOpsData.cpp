/*
 * Instantiates the DatabaseModel members for the live-ops record and appends purchased chain offer
 * cards to it.
 */
#include "storage/LiveOpsData.h"

#include "storage/DatabaseModelImpl.h"

namespace tilvane::storage {

template class DatabaseModel<LiveOpsDataModel>;

void LiveOpsData::AddPurchasedChainOfferCardsTypes(ChainOfferCardType type) {
  DataModel.purchasedChainOfferCardsTypes.push_back(type);
  SaveJsonObject(false);
}

}  // namespace tilvane::storage
