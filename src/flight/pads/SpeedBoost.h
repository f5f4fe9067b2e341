#pragma once
// A booster ring of two magnets: the flying pip that passes through is kicked on along its own way,
// a little upwards. The top magnet hums and swings while idle and jumps when it fires. It fires at
// every pass and keeps no state.
#include <vector>

#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class AudioSource;
class Collider2D;
class SpriteRenderer;

class SpeedBoost : public SceneComponent {
public:
    static void Describe(Type<SpeedBoost>& type);

    /// The idle hum's source, made once.
    void SetupSource();
    void SetupMagnetSuckthrough();
    /// The idle swing of the top magnet, with the hum.
    void MoveEffect();
    /// The top magnet's jump as the booster fires, with the firing sound.
    void LaunchEffect();

    float _force = 1800;                      // impulse per unit of the pip's direction
    float _startAngle = 0;                    // not read
    Vec2 _startAngleV2{0, 1};                 // not read
    std::vector<Ref<SpriteRenderer>> images;  // every sprite on and below, gathered at creation
    Ref<SpriteRenderer> topMagnet;
    Ref<SpriteRenderer> bottomMagnet;
    Ref<AudioSource> audioSource;        // the hum
    Ref<AudioSource> magnetSuckThrough;  // the firing sound
    bool isSetup = false;

    static constexpr float kLift = 0.25f;  // added to the unit direction's y

private:
    void OnCreate() override;
    void OnStart() override;
    void OnOverlapBegin(Collider2D& other) override;
    /// The sound sources sit on children of their own, so the booster's object keeps none.
    AudioSource& MakeSource(const char* name);
};
