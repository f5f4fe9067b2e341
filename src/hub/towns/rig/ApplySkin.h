#pragma once
// Dresses the figure beside it once, at start, through its skin combiner: for town pips that stand in
// their own sets without a loader of saved clothes.
#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class SkinCombiner;

class ApplySkin : public SceneComponent {
public:
    static void Describe(Type<ApplySkin>& type);

    Ref<SkinCombiner> skinCombiner;  // taken at creation

private:
    void OnCreate() override;
    void OnStart() override;
};
