#pragma once
// Frame and game time, in seconds. The app writes these; game code reads them.
#include "platform/Type.h"

struct Time {
    static void Describe(Type<Time>& type) {
        type.FIELD(deltaTime).FIELD(unscaledDeltaTime).FIELD(time).FIELD(unscaledTime).FIELD(fixedDeltaTime);
        type.FIELD(timeScale).FIELD(realtimeSinceStartup).FIELD(frameCount).FIELD(inPhysicsStep);
    }
    /// Scaled length of this frame; inside a physics step, the step's length.
    static inline float deltaTime = 0;
    static inline float unscaledDeltaTime = 0;
    /// Game time since the app started, slowed by the time scale.
    static inline double time = 0;
    static inline double unscaledTime = 0;
    static inline float fixedDeltaTime = 0.02f;
    /// 1 is normal speed; pause uses 0.01, not 0, so that waits still end.
    static inline float timeScale = 1;
    static inline double realtimeSinceStartup = 0;
    static inline long long frameCount = 0;
    static inline bool inPhysicsStep = false;
};
