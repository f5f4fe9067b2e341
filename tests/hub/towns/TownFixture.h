#pragma once
// An app with the types a town scene uses (the core's, the pips', the hub's, the menus' and the
// towns' own), and one extra component that writes down the messages a town pip or spot receives.
#include <string>
#include <vector>

#include "flight/RegisterFlight.h"
#include "hub/HubFixture.h"
#include "hub/towns/RegisterBuildTown.h"
#include "hub/towns/hex/Character.h"

/// Keeps every town message in arrival order, as "Name value".
class MessageLog : public SceneComponent {
public:
    static void Describe(Type<MessageLog>& type) {
        type.ACTION(IsSitting).ACTION(IsFlying).ACTION(IsSleeping).ACTION(FlipX);
        type.ACTION(OccupantAdded).ACTION(OccupantLeft);
    }
    void IsSitting(bool v) { Note("IsSitting", v); }
    void IsFlying(bool v) { Note("IsFlying", v); }
    void IsSleeping(bool v) { Note("IsSleeping", v); }
    void FlipX(bool v) { Note("FlipX", v); }
    void OccupantAdded(Ref<Character> c) {
        lines.push_back("OccupantAdded " + (c ? c->Object().Name() : "-"));
    }
    void OccupantLeft(Ref<Character> c) { lines.push_back("OccupantLeft " + (c ? c->Object().Name() : "-")); }
    bool Has(const std::string& line) const {
        for (const auto& l : lines)
            if (l == line) return true;
        return false;
    }
    std::vector<std::string> lines;

private:
    void Note(const char* what, bool v) { lines.push_back(std::string(what) + (v ? " true" : " false")); }
};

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
            RegisterComponent<MessageLog>("MessageLog");
        });
        Open("objects:\n  - {name: Save, SaveLoad: {}}\n", "Boot");
    }
};
