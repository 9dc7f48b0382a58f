#include "economy/shop/LetterSponsoringManager.h"

namespace tilvane::economy {

void LetterSponsoringManager::Initialize() {}
void LetterSponsoringManager::Dispose() {}

}  // namespace tilvane::economy
