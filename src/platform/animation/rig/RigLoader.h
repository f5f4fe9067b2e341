#pragma once
// Reads rigs from their YAML text (the format is described in docs/formats/rig.md).
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/rig/RigData.h"

/// A mistake in a rig file; the message starts with "file:line: ".
class RigLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws RigLoadError with the first problem found.
std::shared_ptr<const RigData> LoadRig(std::string_view text, const std::string& fileName);
std::shared_ptr<const RigData> LoadRigFile(const std::string& path, const std::string& shownName);

/// Every problem of a rig, each "file:line: what"; empty when the rig is sound. With `spriteExists`,
/// every sprite an attachment names is checked against the atlas as well.
std::vector<std::string> ValidateRig(std::string_view text, const std::string& fileName,
                                     const std::function<bool(std::string_view)>& spriteExists = {});
