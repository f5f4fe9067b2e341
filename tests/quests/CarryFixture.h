#pragma once
// A run with a flown pip that carries a backpack, a pickup quest of a few items placed out of its way,
// and a quest giver. Items are taken by triggering them as the pip's touch would.
#include <map>
#include <string>
#include <vector>

#include "core/data/PersistantData.h"
#include "core/game/GameManager.h"
#include "flight/pickups/PickupBackpack.h"
#include "flight/pip/PipFixture.h"
#include "quests/Pickup_QuestItem.h"
#include "quests/Pip_QuestController.h"
#include "quests/QuestItem_Holder.h"
#include "quests/Quest_Conditions.h"

class CarryScene : public PipScene {
protected:
    /// `items` names the pickup items with their drop sounds; `carry` is the pip's carry limit; `more`
    /// adds objects, and `collect` binds an item's collect action (by item name) as content does.
    void Open(const std::vector<std::pair<std::string, std::string>>& items, int carry = 10,
              const std::string& more = "", const std::map<std::string, std::string>& collect = {}) {
        Write("data/quests/pick.yaml", "type: PipQuest\nquestType: Pickup\n");
        std::string text = R"(  - name: Quests
    Pip_QuestController: {questTypes: [quests/pick]}
  - {name: Run, GameManager: {}}
  - name: Giver
    at: [40, 0]
    Quest_Conditions: {}
  - name: Pickups
    QuestItem_Holder: {type: Pickup}
    children:
)";
        float x = 200;
        for (const auto& [name, sound] : items) {
            const auto bound = collect.find(name);
            const std::string onCollect =
                bound == collect.end() ? "" : ", onCollect: [{target: /Mel, call: " + bound->second + "}]";
            text += fmt::format(
                "      - {{name: {}, at: [{}, 200], Pickup_QuestItem: {{SFXdrop: {}{}}}, Rigidbody2D: {{}},"
                " CircleCollider2D: {{radius: 2, isTrigger: true}}, SpriteRenderer: {{}}}}\n",
                name, x, sound, onCollect);
            x += 20;
        }
        Write("data/pips/carry.yaml",
              fmt::format("type: FlightSettings\no_MaxPickupCarryAmount: {}\n", carry));
        FlightControlled& pip = Fly(text + more);
        Body().gravityScale = 0;
        pip.flightSettings = Resources::Load<FlightSettings>("pips/carry");
        pack = pip.Object().AddComponent<PickupBackpack>();
        pip.pickupBackpack = pack;
        GameManager::gameManager->SetLocalCharacter(&pip);
        quests = Find("Quests")->GetComponent<Pip_QuestController>();
        giver = Find("Giver")->GetComponent<Quest_Conditions>();
        holder = Find("Pickups")->GetComponent<QuestItem_Holder>();
        PersistantData::QuestTypeToPlay = QuestType::Pickup;
        quests->SetupQuest();
        quests->StartQuest();
        Pickup_QuestItem::OnCarryStateChanged.Add(this, [this](Pickup_QuestItem& item) {
            announced.emplace_back(item.Object().Name(), item.carryState);
        });
    }
    void TearDown() override {
        Pickup_QuestItem::OnCarryStateChanged.Clear();
        PipScene::TearDown();
    }
    Pickup_QuestItem& Item(const std::string& name) {
        return *Find(("Pickups/" + name).c_str())->GetComponent<Pickup_QuestItem>();
    }
    /// As the pip's touch does, in flight.
    void Take(const std::string& name) { Item(name).TriggeredByPlayer(); }
    PipQuest& Quest() { return *quests->ActiveQuest(); }

    PickupBackpack* pack = nullptr;
    Pip_QuestController* quests = nullptr;
    Quest_Conditions* giver = nullptr;
    QuestItem_Holder* holder = nullptr;
    std::vector<std::pair<std::string, Pickup_QuestItem::CarryState>> announced;
};
