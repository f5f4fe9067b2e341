// quiverdale-content-check: loads every scene, template and asset of the content and reports each
// mistake with its file and line. ./check runs it.
#include <cstdlib>
#include <iostream>

#include "app/GameTypes.h"
#include "platform/App.h"
#include "platform/ContentCheck.h"
#include "platform/Log.h"

int main() {
    setenv("SDL_AUDIODRIVER", "dummy", 0);  // checking content needs no speakers
    AppOptions options;
    options.clock = std::make_shared<ManualClock>();
    options.seed = 1;
    // Every component type of the game must be carried by some scene or template.
    options.registerTypes = [] { ContentCheck::RequirePlaced(RegisterGameTypes, {}); };
    std::vector<std::string> problems;
    {
        App app(options);
        problems = ContentCheck::Run();
    }
    for (const auto& p : problems) std::cerr << p << "\n";
    if (!problems.empty()) {
        std::cerr << problems.size() << " problem(s) in the content\n";
        return 1;
    }
    std::cout << "content is sound\n";
    return 0;
}
