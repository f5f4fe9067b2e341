#pragma once
// The content check of the gifts and the wardrobe's prices: every set for sale comes in exactly one
// gift, every level after the tutorial has a gift and lists its ids, the two pips come early and
// midway, and the flowers of one thorough pass over every level buy about two thirds of the sets.
#include <string>
#include <vector>

#include "hub/gifts/RewardSet.h"

class LevelData;
class LevelData_Catalogus;
class PipParts;

namespace gift_check {

inline constexpr double kShareLow = 0.6;
inline constexpr double kShareHigh = 0.73;

struct Balance {
    int flowers = 0;  // every flower of every level, each taken once
    int costs = 0;    // every set for sale
};

/// Loads each level's scene in place of the open ones to count its flowers.
Balance Measure(const std::vector<LevelData*>& levels, const PipParts& parts);
void Check(const std::vector<RewardSet>& gifts, const LevelData_Catalogus& catalogue, const PipParts& parts,
           std::vector<std::string>& problems);
void CheckBalance(const Balance& balance, std::vector<std::string>& problems);

}  // namespace gift_check

/// Adds the check to the content check; RegisterHub calls it.
void AddGiftContentCheck();
