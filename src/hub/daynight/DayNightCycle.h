#pragma once
// The hub's day: a clock runs through four equal phases (night, morning, day, evening) and tints the
// scene through the ambient light, blending each phase's colour into the next one's. The colours come
// from a preset chosen by the colour zone the flown pip is in; a change of preset blends in over
// `_presetSwitchDuration`. Only renderers with a lit material take the tint. Nothing of the day is
// saved: every creation starts it at a random time.
//
// Stands outside the hub and level roots, since hub pips and the level's tutorial both reach it.
#include "core/services/Singleton.h"
#include "platform/Enum.h"
#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/Ref.h"

class ColorTrigger;
class DayNightColorPreset;

class DayNightCycle : public Singleton<DayNightCycle> {
public:
    MEMBER_ENUM(DayPhase, Night = 0, Morning = 1, Day = 2, Evening = 3)

    static void Describe(Type<DayNightCycle>& type);

    /// Makes `coll` the current zone and chooses its preset; nothing when it is current already.
    void RegisterCollider(ColorTrigger* coll);
    /// Back to no zone, only when `coll` is the current one.
    void DeRegisterCollider(ColorTrigger* coll);
    /// Chooses the target preset from the current zone and starts blending to it.
    void AdjustColorPreset();
    DayPhase GetCurrentDayPhase() const { return timePhase; }

    /// The phase at `time` seconds into a day whose phases last `part` seconds.
    static DayPhase PhaseAt(float time, float part);
    static DayPhase NextPhase(DayPhase phase);
    /// The preset's colour at `progress` (0 to 1) through `phase`: its own colour blended to the next's.
    static Color PresetColor(const DayNightColorPreset& preset, DayPhase phase, float progress);
    /// The colour a preset gives at `time` seconds into a day whose phases last `part` seconds.
    static Color ColorAt(const DayNightColorPreset& preset, float time, float part);

    DayNightColorPreset* outsidePreset = nullptr;
    /// Inside a zone that names no preset of its own.
    DayNightColorPreset* insidePreset = nullptr;
    float dayDuration = 100;  // seconds of a whole day
    float dayPart = 25;       // seconds of one phase; a quarter of the day, set at creation
    float currentTime = 0;    // seconds into the day; random at creation
    /// Start the day at this time instead of a random one; below 0 leaves it random. The driver and
    /// development scenes use it to look at a given hour.
    float startTime = -1;
    DayPhase timePhase = DayPhase::Night;
    DayNightColorPreset* _activePreset = nullptr;
    DayNightColorPreset* _targetPreset = nullptr;
    Ref<ColorTrigger> currentCollider;
    /// The blend's rate: the timer grows by the frame time over this and the blend ends when the
    /// timer reaches it, so 1 blends in over 1 s.
    float _presetSwitchDuration = 1;
    float _presetSwitchTimer = 0;
    Color _newC = Colors::White;         // this frame's colour from the active preset
    Color _targetC = Colors::White;      // this frame's colour from the target preset
    Color _targetColor = Colors::White;  // the ambient light written this frame
    Event<> onDayPhaseChanged;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisabled() override;
    void SwichPhase(DayPhase phase);
};
