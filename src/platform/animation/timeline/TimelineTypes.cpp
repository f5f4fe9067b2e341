/*
 * Makes timelines loadable by path and registers the two components that play timelines and clips.
 * The asset loader and the content check both go through ReadTimeline, so the check meets the same
 * errors as a real load.
 */
#include <filesystem>

#include "platform/ContentCheck.h"
#include "platform/animation/timeline/Animator.h"
#include "platform/animation/timeline/TimelineData.h"
#include "platform/animation/timeline/TimelinePlayer.h"

namespace {
std::unique_ptr<Timeline> ReadTimeline(std::string_view path) {
    // The path relative to the content root, handed to the parser beside the full file path.
    std::string shown = "timelines/" + std::string(path) + ".yaml";
    std::string file = Resources::ContentRoot() + "/" + shown;
    if (!std::filesystem::exists(file))
        throw ContentError("there is no timeline '" + std::string(path) + "'");
    DataNode node = DataNode::ParseFile(file, shown);
    if (!node.IsMap()) throw ContentError(node, "a timeline is a map of duration and tracks");
    auto timeline = std::make_unique<Timeline>();
    LoadContext ctx;
    ctx.immediate = true;
    TypeOf<Timeline>()->LoadFields(timeline.get(), node, ctx);
    // Needs the fields loaded first, since it checks them against the node and settles the
    // duration.
    timeline->Finish(node);
    return timeline;
}
}  // namespace

void RegisterTimelineTypes() {
    TypeInfo& info = TypeRegistry::Add("Timeline");
    TypeSlot<Timeline>::info = &info;
    Type<Timeline> type(info);
    Timeline::Describe(type);
    Resources::AddLoader("Timeline",
                         [](std::string_view path) -> std::unique_ptr<Asset> { return ReadTimeline(path); });
    RegisterComponent<TimelinePlayer>("TimelinePlayer");
    RegisterComponent<Animator>("Animator");
    ContentCheck::Add("timelines", [](std::vector<std::string>& problems) {
        for (const std::string& path : Resources::List("timelines", ".yaml")) {
            // Caught per file, so one bad timeline doesn't hide the others; each file reports only
            // the first mistake that stops it.
            try {
                ReadTimeline(path);
            } catch (const std::exception& e) {
                problems.push_back(e.what());
            }
        }
    });
}
