#pragma once
// Timelines: authored sequences for level starts and ends, cinematics and the tutorial. A Timeline is
// the shared asset (content/timelines/, docs/formats/timeline.md); a TimelinePlayer plays one in a scene:
// play, stop, time, duration, and bindings of its tracks to objects and to a camera output.
#include "platform/animation/timeline/TimelineData.h"
#include "platform/animation/timeline/TimelinePlayer.h"
