/*
 * Checks the two ways into the rig loader on the same text: ValidateRig hands back its problems as
 * a list of strings, while LoadRig returns the data or throws RigLoadError. A problem starts with
 * the file name passed in and a line counted from 1 in the text, so the expected strings depend on
 * the exact line breaks of each rig.
 */
#include <gtest/gtest.h>

#include "TestRig.h"

TEST(RigLoader, SoundRigHasNoProblems) {
    EXPECT_EQ(ValidateRig(TestRigText, "arm.yaml"), std::vector<std::string>{});
    auto data = LoadTestRig();
    EXPECT_EQ(data->atlas, "pips");
    EXPECT_EQ(data->bones.size(), 3u);
    // Parents are held as indices into bones: 1 is upper. A parent must stand above its child in
    // the text, so its index is the smaller one.
    EXPECT_EQ(data->bones[2].parent, 1);
    EXPECT_EQ(data->bones[2].scale, Vec2(2));
    EXPECT_EQ(data->slots[1].color, Colors::Hex("#ff000080"));
    EXPECT_EQ(data->MixDuration(data->FindClip("raise"), data->FindClip("lower")), 0.5f);
}

TEST(RigLoader, ProblemsAreReportedWithFileAndLine) {
    struct Case {
        const char* text;
        const char* problem;
    };
    const Case cases[] = {
        {"bones:\n  - {name: root}\n  - {name: arm, parent: rooot}\n",
         "bad.yaml:3: no bone 'rooot' above this one"},
        {"bones: [{name: root, rotaton: 5}]\n", "bad.yaml:1: unknown key 'rotaton'"},
        {"bones: [{name: root}]\nslots: [{name: eye, bone: head}]\n", "bad.yaml:2: no bone 'head'"},
        {"bones: [{name: root}]\nclips:\n  wave:\n    bones:\n      hand:\n        rotate: [{time: 0, value: "
         "1}]\n",
         "bad.yaml:5: clip 'wave' names no bone 'hand'"},
        {"bones: [{name: root}]\nclips:\n  wave:\n    slots:\n      eye: {color: [{time: 0, value: "
         "'#fff'}]}\n",
         "bad.yaml:5: clip 'wave' names no slot 'eye'"},
        {"bones: [{name: root}]\nslots: [{name: eye, bone: root}]\nclips:\n  blink:\n    slots:\n      eye:\n"
         "        attachment: [{time: 0, value: shut}]\n",
         "bad.yaml:7: no skin has an attachment 'shut' in slot 'eye'"},
        {"bones: [{name: root}]\nclips:\n  wave:\n    bones:\n      root:\n        rotate:\n"
         "          - {time: 1, value: 0}\n          - {time: 0.5, value: 0}\n",
         "bad.yaml:8: keys must run forward in time"},
        {"bones: [{name: root}]\nclips:\n  wave:\n    bones:\n      root:\n"
         "        rotate: [{time: 0, value: 1, curve: wobbly}]\n",
         "bad.yaml:6: a curve is linear, stepped or"},
        {"bones: [{name: root}]\nmix:\n  pairs:\n    - {from: walk, to: fly, duration: 1}\n",
         "bad.yaml:4: no clip 'walk'"},
        {"bones: [{name: root}]\nslots: [{name: eye, bone: root}]\nskins:\n  default:\n    eye:\n"
         "      eye: {type: mesh, vertices: [[0, 0], [1, 0], [0, 1]], uvs: [[0, 0], [1, 0], [0, 1]],\n"
         "            triangles: [0, 1, 3]}\n",
         "bad.yaml:7: a triangle corner must be a vertex index below 3"},
        {"bones: [{name: root}]\nslots: [{name: eye, bone: root, attachment: eye}]\n",
         "bad.yaml:2: no skin has an attachment 'eye' in slot 'eye'"},
        {"bones: [{name: root, at: [1, x]}]\n", "bad.yaml:1: expected a number, not 'x'"},
        {"bones: [{name: root}\n", "bad.yaml:2:"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> problems = ValidateRig(c.text, "bad.yaml");
        // A fatal check, because front() on an empty vector is undefined.
        ASSERT_FALSE(problems.empty()) << c.text;
        // A substring match, so an expected text may stop before the message does, as with the
        // curve case.
        EXPECT_NE(problems.front().find(c.problem), std::string::npos) << problems.front();
        EXPECT_THROW(LoadRig(c.text, "bad.yaml"), RigLoadError);
    }
}

TEST(RigLoader, SpritesCanBeCheckedAgainstTheAtlas) {
    auto atlasHas = [](std::string_view sprite) { return sprite.starts_with("pip/"); };
    std::vector<std::string> problems = ValidateRig(TestRigText, "arm.yaml", atlasHas);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("arm.yaml:19: no sprite 'gold/hand-open'"), std::string::npos) << problems[0];
}
