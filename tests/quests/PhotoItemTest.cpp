// A photo item counts when a photo is taken with it inside the main camera's view, and only once.
#include <gtest/gtest.h>

#include "app/GameTypes.h"
#include "core/data/PersistantData.h"
#include "platform/Scene.h"
#include "platform/scene/SceneFixture.h"
#include "quests/Pip_PhotoQuestItem.h"
#include "quests/Pip_QuestController.h"

namespace {
class PhotoItems : public SceneFixture {};
}  // namespace

TEST_F(PhotoItems, OnlyAnItemInViewCountsAndOnlyOnce) {
    Write("data/quests/photo.yaml", "type: PipQuest\nquestType: Photo\n");
    // Near sits almost straight ahead of the camera, while Far is 900 units to the side and so
    // outside the view. Apart from name and place the two items are alike, so only the view can
    // tell them apart.
    Write("scenes/Level.yaml", R"(objects:
  - {name: Camera, at: [0, 0, -100], Camera: {}}
  - name: Quests
    Pip_QuestController: {questTypes: [quests/photo]}
  - name: Photos
    QuestItem_Holder: {type: Photo}
    children:
      - {name: Near, at: [5, 5], Pip_PhotoQuestItem: {}, CircleCollider2D: {radius: 2, isTrigger: true}}
      - {name: Far, at: [900, 0], Pip_PhotoQuestItem: {}, CircleCollider2D: {radius: 2, isTrigger: true}}
)");
    MakeApp(RegisterGameTypes);
    Scene* scene = Scenes::Load("Level");
    Frames(1);
    auto* quests = scene->Find("Quests")->GetComponent<Pip_QuestController>();
    // Has to be set before SetupQuest, which picks the quest to play by this kind.
    PersistantData::QuestTypeToPlay = QuestType::Photo;
    quests->SetupQuest();
    quests->StartQuest();
    auto* near = scene->Find("Photos/Near")->GetComponent<Pip_PhotoQuestItem>();
    auto* far = scene->Find("Photos/Far")->GetComponent<Pip_PhotoQuestItem>();
    // Setting up a photo quest leaves its items switched off, so both are turned on by hand. Far
    // would otherwise go uncounted merely for being off.
    for (auto* item : {near, far}) {
        item->Object().SetActive(true);
        item->SetActiveState(true);
    }
    // Each round stands for one photo checked against both items. Near is in view twice, so a
    // count of 2 would mean the second photo was counted again.
    for (int photo = 0; photo < 2; ++photo) {
        near->CheckVisability();
        far->CheckVisability();
    }
    EXPECT_EQ(quests->ActiveDelivered(), 1) << "the near item, once";
    EXPECT_TRUE(near->_BeenPhotographed);
    EXPECT_FALSE(far->_BeenPhotographed);
    EXPECT_FALSE(far->IsCollected());
}
