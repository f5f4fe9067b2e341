#pragma once
// Where the game plays its sound identifiers: the code names them as `SFXenums::<id>`, the content
// by name (a button's click, a trigger's effect) or by one of the clips the sounds catalogue gives
// them (a timeline's sound track).
#include <string>
#include <vector>

#include "core/audio/SFXenums.h"

/// The identifiers but `none` that neither the code under `codeRoot` (its .cpp and .h files) nor the
/// content under `contentRoot` (its .yaml files, comments left out) plays. A sounds catalogue does
/// not count as playing its entries; it only tells which clips stand for which identifier.
std::vector<SFXenums> SoundsPlayedNowhere(const std::string& contentRoot, const std::string& codeRoot);
