// Mesh combining: one merged child per material, one merged mesh leaving out the movable items, and
// one skinned mesh whose parts follow their sources.
#include "flight/hazards/HazardFixture.h"
#include "flight/mesh/CombineChildren.h"
#include "flight/mesh/MeshCombiner.h"
#include "flight/mesh/MeshMerger.h"
#include "platform/Material.h"
#include "platform/MeshRenderer.h"

namespace {
// Makes a unit square with its first corner at the origin: 4 vertices and 6 indices. The tests'
// expected sizes and offsets rest on these counts, and the first corner of a part lies exactly at
// that part's position.
Mesh Quad() {
    Mesh m;
    m.vertices = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    m.normals.assign(4, Vec3(0, 0, -1));
    m.uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    m.triangles = {0, 1, 2, 0, 2, 3};
    return m;
}

class Meshes : public HazardScene {
protected:
    void SetUp() override {
        HazardScene::SetUp();
        // The group stands away from the origin so that its own space and world space give
        // different numbers: a part at local x 2 is at world x 12.
        Load(
            "  - name: Group\n"
            "    at: [10, 0]\n");
        group = Find("Group");
    }
    // Hangs a quad below the group at a local position. The tests add their parts before the first
    // frame runs, because the combining they check has happened by the end of that frame.
    SceneObject& Part(const char* name, Vec3 at, Material* material, const char* tag = nullptr) {
        SceneObject* o = group->GetScene()->CreateObject(name, group);
        o->SetLocalPosition(at);
        if (tag) o->AddTag(tag);
        o->AddComponent<MeshFilter>()->mesh = Quad();
        o->AddComponent<MeshRenderer>()->material = material;
        return *o;
    }
    SceneObject* group = nullptr;
    Material leaf{"leaf"}, bark{"bark"};
};
}  // namespace

TEST_F(Meshes, CombineChildrenMakesOneMergedChildPerMaterialBehindTheGroup) {
    // The two leaf parts have the bark part between them, so grouping must go by material and not
    // by neighbouring order. That gives 8 leaf vertices and 4 bark vertices.
    Part("A", {0, 0, 0}, &leaf);
    Part("B", {2, 0, 0}, &bark);
    Part("C", {4, 0, 0}, &leaf);
    group->AddComponent<CombineChildren>();
    Frames(1);
    std::vector<SceneObject*> merged;
    // The source parts remain children of the group, so the merged ones are picked out by name.
    // Their order counts: leaf comes first, as the first part uses it.
    for (const auto& child : group->Children())
        if (child->Name() == "Combined mesh") merged.push_back(child.get());
    ASSERT_EQ(merged.size(), 2u);
    struct Want {
        Material* material;
        size_t vertices;
    };
    const Want want[] = {{&leaf, 8}, {&bark, 4}};
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(merged[i]->GetComponent<MeshRenderer>()->material, want[i].material);
        const Mesh& m = merged[i]->GetComponent<MeshFilter>()->mesh;
        EXPECT_EQ(m.vertices.size(), want[i].vertices);
        EXPECT_FLOAT_EQ(merged[i]->LocalPosition().z, CombineChildren::kDepth);
    }
    // The leaf mesh holds C's quad at C's place in the group's space.
    const Mesh& leaves = merged[0]->GetComponent<MeshFilter>()->mesh;
    // A's quad fills vertices 0 to 3, so vertex 4 is C's first corner. In world space it would
    // read 14 instead of 4.
    EXPECT_NEAR(leaves.vertices[4].x, 4, 1e-4f);
    EXPECT_FALSE(group->Find("A")->GetComponent<MeshRenderer>()->Enabled()) << "the source no longer draws";
}

TEST_F(Meshes, MeshCombinerLeavesOutListedAndDraggableObjectsAndActsOnce) {
    Part("A", {0, 0, 0}, &leaf);
    SceneObject& kept = Part("Listed", {2, 0, 0}, &leaf);
    SceneObject& drag = Part("Item", {4, 0, 0}, &leaf, "Draggable");
    group->AddComponent<MeshFilter>();
    MeshCombiner* c = group->AddComponent<MeshCombiner>();
    // The list has to be filled before the first frame, in which the combiner does its work.
    c->ExclusionList.emplace_back(&kept);
    Frames(1);
    EXPECT_TRUE(c->combined);
    // Three quads would give 12 vertices; the listed and the tagged one are left out, which leaves
    // 4.
    EXPECT_EQ(group->GetComponent<MeshFilter>()->mesh.vertices.size(), 4u) << "only A";
    EXPECT_FALSE(group->Find("A")->ActiveSelf());
    EXPECT_TRUE(kept.ActiveSelf());
    EXPECT_TRUE(drag.ActiveSelf());
    EXPECT_NEAR(group->Position().x, 10, 1e-4f) << "back at its place";
    c->combineMeshes();
    EXPECT_EQ(group->GetComponent<MeshFilter>()->mesh.vertices.size(), 4u) << "a second run does nothing";
}

TEST_F(Meshes, MeshMergerOffsetsEachSourcesTrianglesAndBindsItToItsOwnBone) {
    Part("A", {0, 0, 0}, &leaf);
    SceneObject& b = Part("B", {2, 0, 0}, &leaf);
    Part("C", {4, 0, 0}, &leaf);
    group->AddComponent<MeshMerger>();
    Frames(1);
    SkinnedMeshRenderer* skin = group->GetComponent<SkinnedMeshRenderer>();
    ASSERT_TRUE(skin);
    const Mesh& m = skin->mesh;
    ASSERT_EQ(m.triangles.size(), 18u);
    // Each source's indices are shifted by the 4 vertices of every source before it: C's first
    // triangle 0, 1, 2 becomes 8, 9, 10.
    for (int source = 0; source < 3; ++source)
        for (int i = 0; i < 6; ++i) EXPECT_EQ(m.triangles[source * 6 + i], Quad().triangles[i] + 4u * source);
    ASSERT_EQ(m.boneWeights.size(), 12u);
    // Vertex 5 is B's second corner, since B owns vertices 4 to 7, and B is the second source, so
    // its bone is number 1.
    EXPECT_EQ(m.boneWeights[5].bone[0], 1);
    EXPECT_EQ(skin->bones[1].Get(), &b);
    EXPECT_EQ(skin->material, &leaf);
    // The part follows its source: skinned by B's matrix, B's first corner sits where B is.
    b.SetPosition({20, 5, 0});
    // The matrices are read after the move and in the order of the skin's bones, because the
    // weights refer to them by index.
    std::vector<Mat4> bones;
    for (const Ref<SceneObject>& bone : skin->bones) bones.push_back(bone->WorldMatrix());
    std::vector<Vec3> out;
    ASSERT_TRUE(m.Skin(bones, out));
    EXPECT_NEAR(out[4].x, 20, 1e-4f);
    EXPECT_NEAR(out[4].y, 5, 1e-4f);
}
