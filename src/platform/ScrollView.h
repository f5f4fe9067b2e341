#pragma once
// A window onto content larger than itself. The viewport (its own rectangle unless set) clips what is
// below it; dragging moves the content's position. Let go, it glides on and slows (inertia), and
// content pulled past its edges springs back (elastic) or stops at them (clamped).
#include "platform/Enum.h"
#include "platform/PointerReceiver.h"

class LayoutRect;

ENUM(ScrollBounds, Elastic, Clamped, Unrestricted)

class ScrollView : public PointerReceiver {
public:
    static void Describe(Type<ScrollView>& type) {
        type.FIELD(content)
            .FIELD(viewport)
            .FIELD(horizontal)
            .FIELD(vertical)
            .FIELD(bounds)
            .FIELD(elasticity)
            .FIELD(inertia)
            .FIELD(decelerationRate)
            .FIELD(velocity)
            .ACTION(StopMovement)
            .ACTION(SetNormalizedPosition)
            .ACTION(NormalizedPosition);
    }

    Ref<LayoutRect> content;
    /// Empty: this object's own rectangle.
    Ref<LayoutRect> viewport;
    bool horizontal = false;
    bool vertical = true;
    ScrollBounds bounds = ScrollBounds::Elastic;
    /// Seconds, roughly, that content pulled past an edge takes to spring back.
    float elasticity = 0.1f;
    bool inertia = true;
    /// Share of the gliding speed kept after one second.
    float decelerationRate = 0.135f;
    /// Canvas units a second, while gliding.
    Vec2 velocity{0};

    void StopMovement() { velocity = {0, 0}; }
    /// 0 to 1 on each axis: (0, 0) shows the lower-left end of the content, (0, 1) its top.
    void SetNormalizedPosition(float x, float y);
    Vec2 NormalizedPosition() const;
    bool IsDragging() const { return _dragging; }

    /// How far the content must move (canvas units) to sit within its bounds if it were `shift` away
    /// from where it was last laid out.
    Vec2 Overshoot(Vec2 shift) const;

protected:
    void OnCreate() override;
    void OnBeginDrag(PointerEvent& e) override;
    void OnDrag(PointerEvent& e) override;
    void OnEndDrag(PointerEvent& e) override;
    void OnFrame() override;

private:
    LayoutRect* View() const;
    Vec2 Axes() const { return {horizontal ? 1.0f : 0.0f, vertical ? 1.0f : 0.0f}; }
    bool _dragging = false;
    Vec2 _pointerStart{0};
    Vec2 _contentStart{0};
    Vec2 _lastPosition{0};
};
