// The coverage rules of cotton candy, shared by the cotton-candy mechanics and the cone. Its work arrives with its
// feature.
#pragma once

namespace tilvane::board {

class CottonCandySystemHelper {};

}  // namespace tilvane::board
