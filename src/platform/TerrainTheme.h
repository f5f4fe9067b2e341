#pragma once
// How a land's terrain looks and feels: a data asset (content/data/themes/<land>.yaml) that
// PathTerrain draws from. The fill is a colour gradient from the top of the outline to its bottom,
// multiplied by a pattern picture repeated on a square grid; the edge is a band along the outline,
// tinted by which way it faces (ground facing up is lit, walls and ceilings are darker); tufts are
// scattered on the slopes each kind allows. The physics material goes to the terrain's collider.
#include <vector>

#include "platform/Math.h"
#include "platform/Resources.h"
#include "platform/Sprite.h"
#include "platform/Type.h"

/// One kind of tuft and where it grows.
struct TerrainTuft {
    static void Describe(Type<TerrainTuft>& type) {
        type.FIELD(sprite).Required().FIELD(density).FIELD(minSlope).FIELD(maxSlope).FIELD(minScale);
        type.FIELD(maxScale).FIELD(sink);
    }
    Sprite* sprite = nullptr;  // drawn upright on flat ground, its pivot on the outline
    float density = 0.15f;     // tufts per unit of outline where the slope allows
    float minSlope = 0;        // degrees: 0 flat ground, 90 a wall, 180 a ceiling
    float maxSlope = 30;
    float minScale = 0.8f;
    float maxScale = 1.2f;
    float sink = 0.5f;  // units pushed into the ground, so that no base floats on a bend
};

class TerrainTheme : public DataAsset {
public:
    static void Describe(Type<TerrainTheme>& type) {
        type.FIELD(fillTop).FIELD(fillBottom).FIELD(pattern).FIELD(patternSize);
        type.FIELD(edge).FIELD(edgeWidth).FIELD(edgeSolidShare).FIELD(edgeRepeat);
        type.FIELD(edgeLit).FIELD(edgeSide).FIELD(edgeUnder).FIELD(litSlope);
        type.FIELD(tufts).FIELD(friction).FIELD(bounciness);
    }

    Color fillTop = Colors::Hex("#6e5a8a");
    Color fillBottom = Colors::Hex("#4a3b63");
    Sprite* pattern = nullptr;  // none: the gradient alone
    float patternSize = 24;     // units per repeat of the pattern, both ways

    Sprite* edge = nullptr;       // none: a plain band in the edge colours
    float edgeWidth = 3.5f;       // units
    float edgeSolidShare = 0.6f;  // of the width, over the solid
    float edgeRepeat = 12;        // units along the outline per repeat of the edge picture
    Color edgeLit = Colors::Hex("#5fc25a");
    Color edgeSide = Colors::Hex("#4d3f66");
    Color edgeUnder = Colors::Hex("#3a2f50");
    float litSlope = 45;  // degrees from flat within which the edge is fully lit

    std::vector<TerrainTuft> tufts;

    float friction = 0.4f;
    float bounciness = 0;

    /// The edge tint for an outline whose air-side normal has this upward part (-1..1).
    Color EdgeTint(float normalUp) const;
};
