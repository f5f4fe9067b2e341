// quiverdale-content-check: loads every scene, template and asset of the content and reports each
// mistake with its file and line. ./check runs it.
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "app/GameTypes.h"
#include "platform/App.h"
#include "platform/ContentCheck.h"
#include "platform/Log.h"

int main(int argc, char** argv) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);  // checking content needs no speakers
    // --unplaced adds the rule that some scene or template places every component type of the game.
    // ./check leaves it out until the content places the types it still lacks.
    const bool unplaced = argc > 1 && std::strcmp(argv[1], "--unplaced") == 0;
    AppOptions options;
    options.clock = std::make_shared<ManualClock>();
    options.seed = 1;
    options.registerTypes = RegisterGameTypes;
    if (unplaced) options.registerTypes = [] { ContentCheck::RequirePlaced(RegisterGameTypes, {}); };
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
