#pragma once
// The same pool for effects on the interface. It preloads nothing and says nothing of a tag it lacks.
#include "flight/fx/EffectPool.h"

class FX_UI_Manager : public EffectPool {
public:
    static void Describe(Type<FX_UI_Manager>& type);

    void FX_PreLoad(int number, std::string tag);
    /// Plays an effect of `Tag` at the world position `pos`; nothing when the tag is unknown.
    void FX_Placement(std::string Tag, Vec3 pos);
    /// A copy counted active and switched on where it stands, its emission left as it was; null when
    /// the tag is unknown.
    Ref<SceneObject> FX_GetObject(std::string Tag);
};
