/*
 * Ties the endless mode's types to the names they are registered under: LevelAssets goes in as a
 * record, the rest as components. SegmentMarker, Enabler, Disabler and LevelAssets have no include
 * bearing their exact name.
 */
#include "flight/RegisterRunner.h"

#include "flight/runner/BecameInvisible.h"
#include "flight/runner/BezierSpline.h"
#include "flight/runner/DissapearOnClick.h"
#include "flight/runner/ObjectPool.h"
#include "flight/runner/PoolObject.h"
#include "flight/runner/SegmentMarkers.h"
#include "flight/runner/SplineDecorator.h"
#include "flight/runner/StartDoomBall.h"
#include "flight/runner/WholeSceneRun.h"

void RegisterRunner() {
    RegisterRecord<LevelAssets>("LevelAssets");
    RegisterComponent<ObjectPool>("ObjectPool");
    RegisterComponent<PoolObject>("PoolObject");
    RegisterComponent<SegmentMarker>("SegmentMarker");
    RegisterComponent<Enabler>("Enabler");
    RegisterComponent<Disabler>("Disabler");
    RegisterComponent<BecameInvisible>("BecameInvisible");
    RegisterComponent<StartDoomBall>("StartDoomBall");
    RegisterComponent<BezierSpline>("BezierSpline");
    RegisterComponent<SplineDecorator>("SplineDecorator");
    // The name is a literal of its own, so renaming the class leaves it unchanged; both carry the
    // same spelling.
    RegisterComponent<DissapearOnClick>("DissapearOnClick");
    RegisterComponent<WholeSceneRun>("WholeSceneRun");
}
