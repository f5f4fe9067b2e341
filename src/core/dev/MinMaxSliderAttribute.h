#pragma once
// Marks a pair of bounds that a tuning tool shows as one slider with two handles.
struct MinMaxSliderAttribute {
    MinMaxSliderAttribute(float min, float max) : min(min), max(max) {}
    float min;
    float max;
};
