// The content check of the gifts: a valley whose gifts are sound passes, and each kind of mistake it
// is there for (a set given twice or never, a level's gift list out of step, a level without a gift, a
// pip in the wrong part of the valley, prices out of balance with the flowers) is named.
#include <gtest/gtest.h>

#include <functional>

#include "core/data/LevelData.h"
#include "core/data/LevelData_Catalogus.h"
#include "hub/gifts/GiftContentCheck.h"
#include "hub/parts/PipParts.h"

namespace {

using Moment = RewardSet::RewardMoment;
using Kind = RewardSet::RewardType;

// A valley of a tutorial and ten levels. Each level from 1 gives one set at three stars, level 1 also
// the first pip and level 5 the second; one set of each kind is free.
struct Valley {
    Sprite icons[11];
    PipParts parts;
    LevelData levels[11];
    LevelData_Catalogus catalogue;
    std::vector<RewardSet> gifts;

    Valley() {
        Lumo::skins::Set free;
        free.ID = 1;
        parts.TypeSet_Head.push_back(free);
        for (int i = 0; i <= 10; ++i) {
            icons[i].name = "icon" + std::to_string(i);
            levels[i].Level = i;
            catalogue._Levels.push_back(&levels[i]);
            if (i == 0) continue;
            Lumo::skins::Set set;
            set.ID = 10 + i;
            set.sprite = &icons[i];
            set.premiumReward = true;
            set.Costs = 30;
            parts.TypeSet_Hair.push_back(set);
            Give(i, Moment::star3, Kind::clothing, &icons[i]);
        }
        catalogue._tutorialLevel = &levels[0];
        Give(1, Moment::star3, Kind::character1, nullptr);
        Give(5, Moment::extra, Kind::character2, nullptr);
    }
    void Give(int level, Moment moment, Kind kind, Sprite* icon) {
        RewardSet g;
        g.level = level;
        g.rewardMoment = moment;
        g.rewardType = kind;
        g.sprite = icon;
        int id = static_cast<int>(gifts.size());
        gifts.push_back(g);
        LevelData& data = levels[level];
        (moment == Moment::extra ? data.int_rewards_extra : data.int_rewards_3Stars).push_back(id);
    }
    std::vector<std::string> Problems() {
        std::vector<std::string> problems;
        gift_check::Check(gifts, catalogue, parts, problems);
        return problems;
    }
};

bool Mentions(const std::vector<std::string>& problems, const std::string& text) {
    for (const auto& p : problems)
        if (p.find(text) != std::string::npos) return true;
    return false;
}

TEST(GiftContentCheck, NamesEachMistakeInTheGifts) {
    EXPECT_EQ(Valley().Problems(), std::vector<std::string>{});

    struct Case {
        const char* what;
        std::function<void(Valley&)> spoil;
        const char* named;
    };
    const Case cases[] = {
        {"a second gift of a set opens nothing",
         [](Valley& v) { v.Give(7, Moment::extra, Kind::clothing, &v.icons[3]); },
         "(set 13) is given by gifts"},
        {"a set for sale that no gift gives",
         [](Valley& v) {
             Lumo::skins::Set lost;
             lost.ID = 99;
             lost.premiumReward = true;
             v.parts.TypeSet_Body.push_back(lost);
         },
         "(set 99), so it can never be bought"},
        {"a level that lists another level's gift", [](Valley& v) { v.levels[8].int_rewards_3Stars = {2}; },
         "the gifts for star3 are [7], but the level lists [2]"},
        {"a level without a gift",
         [](Valley& v) {
             v.gifts[3].level = 3;
             v.levels[4].int_rewards_3Stars.clear();
             v.levels[3].int_rewards_3Stars.push_back(3);
         },
         "level 4 has no gift"},
        {"the second pip at the end of the valley",
         [](Valley& v) {
             v.gifts.back().level = 10;
             v.levels[5].int_rewards_extra.clear();
             v.levels[10].int_rewards_extra.push_back(static_cast<int>(v.gifts.size()) - 1);
         },
         "the pip character2 comes with level 10"},
        {"a gift for a level the catalogue lacks", [](Valley& v) { v.gifts[1].level = 12; },
         "belongs to level 12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Valley v;
        c.spoil(v);
        std::vector<std::string> problems = v.Problems();
        EXPECT_TRUE(Mentions(problems, c.named)) << (problems.empty() ? "no problem" : problems.front());
    }
}

TEST(GiftContentCheck, TheFlowersOfOnePassBuyAboutTwoThirdsOfTheSets) {
    for (auto [flowers, costs, sound] :
         {std::tuple{660, 1000, true}, std::tuple{620, 1000, true}, std::tuple{500, 1000, false},
          std::tuple{800, 1000, false}, std::tuple{10, 0, false}}) {
        SCOPED_TRACE(std::to_string(flowers) + " flowers for sets costing " + std::to_string(costs));
        std::vector<std::string> problems;
        gift_check::CheckBalance({flowers, costs}, problems);
        EXPECT_EQ(problems.empty(), sound);
    }
}

}  // namespace
