/*
 * Builds a cell from a vector of floats: 2.9 becomes 2 and -2.9 becomes -2.
 */
#include "hub/towns/records/S_Hex.h"

S_Hex::S_Hex(Vec3 _id, bool _isFree, bool _isBuildable, bool _inDevelopment)
    : hexIDx(static_cast<int>(_id.x)),
      hexIDy(static_cast<int>(_id.y)),
      hexIDz(static_cast<int>(_id.z)),
      isFree(_isFree),
      isBuildable(_isBuildable),
      currentlyInDevelopment(_inDevelopment) {}
