/*
 * Compares the gifts, the part sets and the levels with each other and adds a line to `problems`
 * for each mismatch. The function registered at the end loads the content, spawns the gift
 * template just long enough to copy its list, and hands that copy to Check. Measure then adds up
 * flowers and prices over the catalogue's levels and the side levels, and CheckBalance judges the
 * ratio of the two sums.
 */
#include "hub/gifts/GiftContentCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

#include "core/data/LevelData.h"
#include "core/data/LevelData_Catalogus.h"
#include "flight/pickups/PickupManager.h"
#include "hub/gifts/GiftManager.h"
#include "hub/parts/PipParts.h"
#include "platform/ContentCheck.h"
#include "platform/Enum.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/scene/SceneWorld.h"

namespace {

/// The flowers a level's scene holds, as its pickup managers count them.
int FlowersOf(const std::string& sceneName) {
    Scenes::Load(sceneName, SceneLoadMode::Replace);
    int n = 0;
    for (PickupManager* manager : FindAllOfType<PickupManager>(true))
        n += static_cast<int>(manager->_collectables.size());
    // Carries out the queued destruction after each level, so that it does not pile up while
    // Measure loads one scene after another in a single call.
    SceneWorld::Get().DestroyPending();
    return n;
}

// Ids 3 and 7 become "[3, 7]", and an empty list "[]".
std::string List(const std::vector<int>& ids) { return fmt::format("[{}]", fmt::join(ids, ", ")); }

}  // namespace

namespace gift_check {

Balance Measure(const std::vector<LevelData*>& levels, const PipParts& parts) {
    Balance b;
    for (const LevelData* level : levels)
        if (level) b.flowers += FlowersOf(level->SceneName);
    // Only sets marked `premiumReward` have a price that counts here. The loop takes the lists by
    // address so that none of them is copied.
    for (const auto* kind : {&parts.TypeSet_Head, &parts.TypeSet_Hair, &parts.TypeSet_Body,
                             &parts.TypeSet_Leg, &parts.TypeSet_JetPack})
        for (const auto& set : *kind)
            if (set.premiumReward) b.costs += set.Costs;
    return b;
}

void Check(const std::vector<RewardSet>& gifts, const LevelData_Catalogus& catalogue, const PipParts& parts,
           std::vector<std::string>& problems) {
    const std::string where = "templates/hub/gifts";
    // Every set for sale comes in exactly one gift: a set's status is that of the first gift that
    // carries it, so a second gift of the same set would be claimed and open nothing.
    std::map<int, std::vector<size_t>> carriers;
    for (size_t i = 0; i < gifts.size(); ++i) {
        const RewardSet& g = gifts[i];
        // Pip gifts carry no part set, so only clothing gifts are matched by icon.
        if (g.rewardType != RewardSet::RewardType::clothing) continue;
        const Lumo::skins::Set* set = parts.GetItemOnIcon(g.sprite);
        if (!set) {
            problems.push_back(fmt::format("{}: gift {} names no part set by its icon", where, i));
            continue;
        }
        // A set that is not for sale is reported here but still entered in `carriers`. The loop
        // over the sets skips it, so it is not reported a second time.
        if (!set->premiumReward)
            problems.push_back(
                fmt::format("{}: gift {} gives '{}', which is not for sale once given", where, i, set->name));
        // Indexes are added in rising order: if gifts 4 and 9 both carry set 12, its entry becomes
        // {4, 9}.
        carriers[set->ID].push_back(i);
    }
    // The second pass goes from the sets to the gifts, because a set that no gift carries leaves
    // no trace in `carriers` and can only be found from this side.
    for (const auto* kind : {&parts.TypeSet_Head, &parts.TypeSet_Hair, &parts.TypeSet_Body,
                             &parts.TypeSet_Leg, &parts.TypeSet_JetPack})
        for (const auto& set : *kind) {
            if (!set.premiumReward) continue;
            auto it = carriers.find(set.ID);
            if (it == carriers.end())
                problems.push_back(fmt::format("{}: no gift gives '{}' (set {}), so it can never be bought",
                                               where, set.name, set.ID));
            else if (it->second.size() > 1)
                problems.push_back(fmt::format(
                    "{}: '{}' (set {}) is given by gifts {}, but only the first one opens it", where,
                    set.name, set.ID, List(std::vector<int>(it->second.begin(), it->second.end()))));
        }

    // Every level from the first after the tutorial has a gift, and each level's data lists the ids of
    // its own gifts by the moment that earns them.
    std::map<int, const LevelData*> byNumber;
    // The map is ordered by level number, which the search for the last level below relies on. If
    // two levels share a number, the later one in the catalogue's list takes the place.
    for (const LevelData* level : catalogue.GetLevelDataList())
        if (level) byNumber[level->Level] = level;
    using Moment = RewardSet::RewardMoment;
    std::map<std::pair<int, Moment>, std::vector<int>> given;
    for (size_t i = 0; i < gifts.size(); ++i) {
        if (!byNumber.count(gifts[i].level))
            problems.push_back(
                fmt::format("{}: gift {} belongs to level {}, which the catalogue does not hold", where, i,
                            gifts[i].level));
        // A gift of an unknown level is stored too, but the loop below walks only the known
        // numbers and so never reads it.
        given[{gifts[i].level, gifts[i].rewardMoment}].push_back(static_cast<int>(i));
    }
    for (const auto& [number, level] : byNumber) {
        if (level == catalogue._tutorialLevel) continue;  // it scores nothing, so its gift stays locked
        const std::pair<Moment, const std::vector<int>*> lists[] = {
            {Moment::star1, &level->int_rewards_1Star},
            {Moment::star2, &level->int_rewards_2Stars},
            {Moment::star3, &level->int_rewards_3Stars},
            {Moment::extra, &level->int_rewards_extra}};
        bool any = false;
        for (const auto& [moment, listed] : lists) {
            // For a moment without gifts the lookup creates an empty list, which matches a level
            // that lists nothing for it.
            const std::vector<int>& want = given[{number, moment}];
            any = any || !want.empty();
            std::vector<int> have = *listed;
            // `want` is already in rising order because the gifts were walked by index, so only
            // the level's copy needs sorting. The order in the level's data is therefore free, but
            // a repeated id still counts as a mismatch: {5, 5} is not {5}.
            std::sort(have.begin(), have.end());
            if (have != want)
                problems.push_back(fmt::format("data/{}: the gifts for {} are {}, but the level lists {}",
                                               level->AssetPath(), EnumName(moment), List(want),
                                               List(*listed)));
        }
        // One gift at any of the four moments is enough for a level.
        if (!any)
            problems.push_back(fmt::format("data/{}: level {} has no gift", level->AssetPath(), number));
    }

    // The two pips come early and midway through the valley.
    int last = byNumber.empty() ? 0 : byNumber.rbegin()->first;
    // With 30 as the last level, the first pip must come at levels 1 to 6 and the second at 12 to
    // 18. The division drops fractions, so with fewer than five levels `last / 5` is 0 and the max
    // keeps the first range at level 1. Only the first gift found of each type is placed.
    for (auto [type, from, to] :
         {std::tuple{RewardSet::RewardType::character1, 1, std::max(1, last / 5)},
          std::tuple{RewardSet::RewardType::character2, last * 2 / 5, last * 3 / 5}}) {
        auto it = std::find_if(gifts.begin(), gifts.end(),
                               [&](const RewardSet& g) { return g.rewardType == type; });
        if (it == gifts.end())
            problems.push_back(fmt::format("{}: no gift gives the pip {}", where, EnumName(type)));
        else if (it->level < from || it->level > to)
            problems.push_back(fmt::format("{}: the pip {} comes with level {}, not between {} and {}", where,
                                           EnumName(type), it->level, from, to));
    }
}

void CheckBalance(const Balance& b, std::vector<std::string>& problems) {
    // One thorough pass, every flower of every level taken once, buys about two thirds of the sets.
    const double share = b.costs > 0 ? static_cast<double>(b.flowers) / b.costs : 0;
    // 1300 flowers against costs of 2000 give 0.65 and pass, while 1000 flowers give 0.50 and are
    // reported. With nothing for sale the share is 0, which is reported as well.
    if (share < kShareLow || share > kShareHigh)
        problems.push_back(
            fmt::format("data/PipPartCatalog: one pass over every level takes {} flowers and the sets for "
                        "sale cost {}, a "
                        "share of {:.2f}; it should be about two thirds ({:.2f} to {:.2f})",
                        b.flowers, b.costs, share, kShareLow, kShareHigh));
}

}  // namespace gift_check

void AddGiftContentCheck() {
    ContentCheck::Add("gifts", [](std::vector<std::string>& problems) {
        // Content without a valley (a test's small folder) has nothing to balance.
        auto* catalogue = Resources::TryLoad<LevelData_Catalogus>("LevelData_Catalogus");
        auto* parts = Resources::TryLoad<PipParts>("PipPartCatalog");
        auto* source = Resources::TryLoad<Template>("hub/gifts");
        if (!catalogue || !parts || !source) return;
        // The gifts are a field of a component on the template, so an instance is made to read
        // them. The list is copied before the instance is destroyed. If there is no GiftManager on
        // it the list stays empty, and Check then reports each set for sale as having no gift.
        SceneObject* made = SceneWorld::Get().KeptScene().Spawn(*source, nullptr, Vec3(0));
        std::vector<RewardSet> gifts;
        if (auto* manager = made->GetComponent<GiftManager>()) gifts = manager->gifts;
        made->Destroy();
        SceneWorld::Get().DestroyPending();
        gift_check::Check(gifts, *catalogue, *parts, problems);

        // The levels a player reaches: the map's, and the side levels off the hub's signposts.
        std::vector<LevelData*> levels = catalogue->GetLevelDataList();
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test: "levels/side/a.yaml" passes, "old/levels/side/a.yaml" does not. Files that
        // do not load as a level are left out.
        for (const std::string& path : Resources::List("data", ".yaml"))
            if (path.rfind("levels/side/", 0) == 0)
                if (auto* side = Resources::TryLoad<LevelData>(path)) levels.push_back(side);
        gift_check::CheckBalance(gift_check::Measure(levels, *parts), problems);
    });
}
