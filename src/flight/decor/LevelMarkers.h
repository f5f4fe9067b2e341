#pragma once
// Small markers kept by level files: a camera-facing sprite tag, a line between two points and a quad
// record. They have no behaviour of their own.
#include "platform/Math.h"
#include "platform/SceneComponent.h"

class BillboardSprite : public SceneComponent {
public:
    static void Describe(Type<BillboardSprite>&) {}
};

class Line : public SceneComponent {
public:
    static void Describe(Type<Line>& type) { type.FIELD(p0).FIELD(p1); }
    Vec3 p0{0}, p1{0};
};

class MoveableQuad : public SceneComponent {
public:
    static void Describe(Type<MoveableQuad>& type) {
        type.FIELD(_isBending).FIELD(_enterOffset).FIELD(_exitOffset).FIELD(offset).FIELD(t);
    }
    bool _isBending = false;
    float _enterOffset = 0, _exitOffset = 0, offset = 0, t = 0;
};
