#pragma once
// An app with the types a town scene uses (the core's, the pips', the hub's, the menus' and the towns'
// own) over a throw-away content and save folder, with the save facade open.
#include "flight/RegisterFlight.h"
#include "hub/HubFixture.h"
#include "hub/towns/RegisterBuildTown.h"

class TownFixture : public HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        app.reset();
        MakeApp([] {
            RegisterCore();
            RegisterFlight();
            RegisterHub();
            RegisterUi();
            RegisterBuildTown();
        });
        Open("objects:\n  - {name: Save, SaveLoad: {}}\n", "Boot");
    }
};
