// The cost of laying out a dialogue line and a wrapped, shrink-to-fit caption, with glyphs already in
// the atlas: what a label pays when its text changes.
#include <benchmark/benchmark.h>

#include "platform/text/FontFamily.h"
#include "platform/text/TextLayout.h"

namespace {
constexpr const char* Line =
    "<color=#7ee0ff>Mel</color> lost <b>three</b> flowers by the old mill. Could you bring them back "
    "before the storm comes? <sprite name=\"flower\"> <size=1%> \xC3\xA1</size>";

void LayOutDialogueLine(benchmark::State& state) {
    FontFamily* fonts = FontFamily::Default();
    if (!fonts) {
        state.SkipWithError("the Quicksand font is not installed");
        return;
    }
    TextLayoutSettings settings;
    settings.box = {0, 0, 90, 30};
    settings.fontSize = 5;
    settings.autoSize = state.range(0) != 0;
    settings.minSize = 2;
    settings.maxSize = 12;
    const InlineSpriteLookup sprites = [](std::string_view) {
        return std::optional<InlineSprite>(InlineSprite{});
    };
    TextLayout layout;
    layout.Build(Line, settings, *fonts, sprites);
    for (auto _ : state) benchmark::DoNotOptimize(layout.Build(Line, settings, *fonts, sprites).quads.data());
}
BENCHMARK(LayOutDialogueLine)->Arg(0)->Arg(1);
}  // namespace
