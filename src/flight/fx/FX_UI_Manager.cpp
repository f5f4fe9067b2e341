/*
 * Routes its actions into the pool's Take: a placement passes a position and asks for play,
 * FX_GetObject passes neither, and preloading is repeated placement at the origin.
 */
#include "flight/fx/FX_UI_Manager.h"

void FX_UI_Manager::Describe(Type<FX_UI_Manager>& type) {
    type.Base<EffectPool>();
    type.ACTION(FX_PreLoad).ACTION(FX_Placement).ACTION(FX_GetObject);
}

void FX_UI_Manager::FX_PreLoad(int number, std::string tag) {
    for (int i = 0; i < number; ++i) FX_Placement(tag, Vec3(0));
}

void FX_UI_Manager::FX_Placement(std::string Tag, Vec3 pos) { Take(Tag, &pos, true); }

Ref<SceneObject> FX_UI_Manager::FX_GetObject(std::string Tag) { return Take(Tag, nullptr, false); }
