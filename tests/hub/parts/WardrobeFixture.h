#pragma once
// The wardrobe in a scene of its own: a wallet, the customiser with a preview pip and a grid of tiles,
// and two line-up pips (ids 1 and 2), over the small test wardrobe of PartsContent.h. Hair 24 comes in
// the first gift and head 12 in the second; a test sets their statuses.
#include <string>

#include "core/audio/RegisterAudio.h"
#include "core/data/PersistantData.h"
#include "core/save/SaveLoad.h"
#include "flight/RegisterFlight.h"
#include "flight/pip/CharacterSkinLoader.h"
#include "hub/HubFixture.h"
#include "hub/gifts/GiftManager.h"
#include "hub/gifts/StatusList.h"
#include "hub/parts/PartsContent.h"
#include "hub/parts/PipParts.h"
#include "hub/parts/SkinCombiner.h"
#include "hub/wallet/Currency.h"
#include "platform/Button.h"
#include "platform/SkeletalRig.h"
#include "ui/customiser/UI_CharacterCustomizerElements.h"
#include "ui/customiser/UI_CharacterCustomizerPanel.h"
#include "ui/customiser/UI_ElementButton.h"

class WardrobeFixture : public HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        app.reset();  // the pips' skin loader is one of the flight's types
        MakeApp([] {
            RegisterCore();
            RegisterAudio();
            RegisterFlight();
            RegisterHub();
            RegisterUi();
        });
        Open("objects:\n  - {name: Save, SaveLoad: {}}\n", "Boot");
        parts_content::Write([this](const std::string& p, const std::string& t) { Write(p, t); },
                             Resources::BakedRoot());
        Write("templates/tile.yaml", R"(name: Tile
LayoutRect: {size: [120, 140]}
CanvasImage: {}
Button: {}
UI_ElementButton: {_childImage: Icon, _lockImage: Lock, textHeader: Header}
children:
  - {name: Icon, LayoutRect: {}, CanvasImage: {}}
  - {name: Lock, LayoutRect: {}, CanvasImage: {}}
  - {name: Header, LayoutRect: {}, CanvasText: {}}
)");
        Write("data/gifts/Status.yaml", "type: StatusList\nparts: PipPartCatalog\n");
        catalogue = Resources::Load<PipParts>("PipPartCatalog");
        scene = Open(R"(objects:
  - name: Gifts
    GiftManager:
      giftStats: gifts/Status
      gifts:
        - {level: 0, rewardMoment: star3, rewardType: clothing, sprite: parts/hair-24}
        - {level: 1, rewardMoment: star1, rewardType: clothing, sprite: parts/head-12}
  - name: Canvas
    Canvas: {}
    children:
      - name: Wallet
        LayoutRect: {}
        Currency: {softCurrency_display: Amount}
        children: [{name: Amount, LayoutRect: {}, CanvasText: {}}]
      - name: Customiser
        LayoutRect: {}
        UI_CharacterCustomizerPanel: {ui_characterElements: Parts, _mainModel: Preview, buyNowButton: Buy,
                                      buyNowButton_Amount: Buy/Amount, hintLabel: Hint}
        children:
          - name: Preview
            LayoutRect: {size: [100, 100]}
            RigAnimation: {rig: pip, startClip: wait}
            CanvasRig: {}
            SkinCombiner: {repack: false}
            CharacterSkinLoader: {}
          - name: Parts
            LayoutRect: {}
            UI_CharacterCustomizerElements: {partsCatalog: PipPartCatalog, elementButton: tile, buttonContainer: .,
                                             ui_characterCustomizerPanel: ..}
          - {name: Hint, LayoutRect: {}, CanvasText: {}}
          - name: Buy
            LayoutRect: {}
            CanvasImage: {}
            Button: {}
            children: [{name: Amount, LayoutRect: {}, CanvasText: {}}]
  - name: Pip1
    RigAnimation: {rig: pip}
    SkinCombiner: {repack: false}
    CharacterSkinLoader: {}
  - name: Pip2
    RigAnimation: {rig: pip}
    SkinCombiner: {repack: false}
    CharacterSkinLoader: {}
)");
        // The gift list maps each gift to its set; a test then writes the statuses.
        scene->Find("Gifts")->GetComponent<GiftManager>()->LoadRewardData();
        gifts = catalogue->giftStatus;
        panel = scene->Find("Canvas/Customiser")->GetComponent<UI_CharacterCustomizerPanel>();
        elements = scene->Find("Canvas/Customiser/Parts")->GetComponent<UI_CharacterCustomizerElements>();
        wallet = scene->Find("Canvas/Wallet")->GetComponent<Currency>();
        for (int id : {1, 2}) Loader(id).LoadID(id);
    }

    CharacterSkinLoader& Loader(int pip) {
        return *scene->Find("Pip" + std::to_string(pip))->GetComponent<CharacterSkinLoader>();
    }
    /// The sprite a figure's slot shows, without the atlas's folder.
    static std::string Shown(CharacterSkinLoader& loader, const char* slot) {
        SkeletalRig& rig = loader.rig->Rig();
        const RigAttachment* a = rig.Pose().FindAttachment(rig.Data()->FindSlot(slot), slot);
        return a ? a->sprite.substr(a->sprite.find('/') + 1) : "";
    }
    /// Selects line-up pip `pip` as the hub does: the selection takes a copy of its combination.
    void Select(int pip) {
        PersistantData::selectedPipID = pip;
        PersistantData::selectedPipListLoc = pip;
        if (PersistantData::activeSkinCombo) PersistantData::activeSkinCombo->clear();
        PersistantData::activeSkinCombo = Loader(pip).GetSkinCombo();
    }
    void Flowers(int amount) {
        SaveLoad::SoftCurrency = amount;
        wallet->Init();
    }
    /// Opens the wardrobe and waits until the preview is dressed and the grid filled.
    void OpenWardrobe() {
        panel->OpenPanel();
        Frames(30);
    }
    /// The tile showing set `id` in the grid of the active category.
    UI_ElementButton& Tile(int id) {
        for (auto& button : elements->elementButtons)
            if (button && button->LocalSet() && button->LocalSet()->ID == id) return *button;
        throw std::runtime_error("no tile shows set " + std::to_string(id));
    }
    bool BuyOffered() const { return panel->buyNowButton->Object().ActiveSelf(); }

    PipParts* catalogue = nullptr;
    StatusList* gifts = nullptr;  // the statuses of the two gifts, by gift index
    Scene* scene = nullptr;
    UI_CharacterCustomizerPanel* panel = nullptr;
    UI_CharacterCustomizerElements* elements = nullptr;
    Currency* wallet = nullptr;
};
