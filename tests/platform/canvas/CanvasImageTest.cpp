// An image's material properties: its own cut-off and hue, and a copy of the material for the rest.
#include "CanvasFixture.h"
#include "platform/CanvasImage.h"

namespace {

class CanvasImageTest : public CanvasFixture {};

// Follows two images that share one material: values set through one image must show neither in
// the shared material nor in the other image.
TEST_F(CanvasImageTest, NamedPropertiesStayWithTheImage) {
    Open(R"(objects:
  - name: Ui
    Canvas: {}
    children:
      - {name: A, LayoutRect: {}, CanvasImage: {}}
      - {name: B, LayoutRect: {}, CanvasImage: {}}
)");
    Material shared("glow");
    shared.SetFloat("_Cutoff", 0.1f);
    shared.SetFloat("_Glow", 1);
    auto* a = Get<CanvasImage>("Ui/A");
    auto* b = Get<CanvasImage>("Ui/B");
    a->material = b->material = &shared;

    EXPECT_FLOAT_EQ(a->GetMaterialFloat("_Cutoff"), 0.1f) << "the material's until the image sets its own";
    // Goes into the image's own cutoff field; the material keeps 0.1, which b still reads.
    a->SetMaterialFloat("_Cutoff", 0.6f);
    EXPECT_FLOAT_EQ(a->cutoff, 0.6f);
    EXPECT_EQ(a->DrawMaterial(), &shared)
        << "a cut-off of its own keeps the shared material, so images still batch";
    EXPECT_FLOAT_EQ(b->GetMaterialFloat("_Cutoff"), 0.1f);

    // The image has no field of its own for this one, so it draws with a private copy: a reads 3
    // while shared and b stay at 1.
    a->SetMaterialFloat("_Glow", 3);
    EXPECT_NE(a->DrawMaterial(), &shared);
    EXPECT_FLOAT_EQ(a->GetMaterialFloat("_Glow"), 3);
    EXPECT_FLOAT_EQ(shared.GetFloat("_Glow"), 1) << "the shared material is untouched";
    EXPECT_FLOAT_EQ(b->GetMaterialFloat("_Glow"), 1);

    Material other("other");
    // At this point a still holds its copy of shared, which must not outlive the change.
    a->material = &other;
    EXPECT_EQ(a->DrawMaterial(), &other) << "a new material drops the copy of the old one";
}

}  // namespace
