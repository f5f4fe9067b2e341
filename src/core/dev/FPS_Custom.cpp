#include "core/dev/FPS_Custom.h"

#include <string_view>

#include <fmt/format.h>

#include "platform/CanvasText.h"
#include "platform/Time.h"

namespace {
// Writes the readout into `out` without allocating; returns its length.
size_t Write(float seconds, char (&out)[48]) {
    fmt::format_to_n_result<char*> r =
        seconds > 0 ? fmt::format_to_n(out, sizeof out, "{:.1f} ms ({:.0f} fps)", seconds * 1000, 1 / seconds)
                    : fmt::format_to_n(out, sizeof out, "0.0 ms (0 fps)");
    return std::min(r.size, sizeof out);
}
}  // namespace

void FPS_Custom::Describe(Type<FPS_Custom>& type) { type.FIELD(FPSText).FIELD(deltaTime).ACTION(Format); }

std::string FPS_Custom::Format(float seconds) {
    char buffer[48];
    return std::string(buffer, Write(seconds, buffer));
}

void FPS_Custom::OnFrame() {
    deltaTime += (Time::deltaTime - deltaTime) * 0.1f;
    if (!FPSText) return;
    char buffer[48];
    const std::string_view text(buffer, Write(deltaTime, buffer));
    // Only a changed text is set, and so laid out again.
    if (text != FPSText->text) FPSText->SetText(std::string(text));
}
