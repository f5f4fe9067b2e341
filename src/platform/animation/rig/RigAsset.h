#pragma once
// A rig file as an asset: content/rigs/<path>.yaml, read once and shared by every figure that uses it.
#include <memory>

#include "platform/Resources.h"
#include "platform/animation/rig/RigData.h"

class RigAsset : public Asset {
public:
    explicit RigAsset(std::shared_ptr<const RigData> data) : _data(std::move(data)) {}
    const std::shared_ptr<const RigData>& Data() const { return _data; }

private:
    std::shared_ptr<const RigData> _data;
};

/// The asset kind "Rig", the rig components, and the content check of every rig file.
void RegisterRigTypes();
