// The art bake. `draw` rasterises one SVG (one build step per file, so they run side by side);
// `uses` notes which content files name which sprites; `pack` gathers an atlas's drawn sprites into
// pages and an index, keeping what is drawn together on one page.
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <cmath>
#include <exception>
#include <filesystem>
#include <iostream>

#include "AtlasBake.h"
#include "AtlasSettings.h"
#include "ExternalTool.h"
#include "SpriteRecord.h"
#include "SpriteUses.h"
#include "SvgRoot.h"

namespace fs = std::filesystem;

namespace {

// Works in a fixed order: settings, then the SVG root, then the resolved sprite, because the
// rasteriser needs the pixel size that Resolve fills in. The PNG is put in place before the record
// that names it is saved.
void Draw(const std::string& svgPath, const std::string& name, const std::string& settingsPath,
          const std::string& rasteriser, const std::string& record) {
    AtlasSettings settings = AtlasSettings::Load(settingsPath);
    SvgRoot svg;
    try {
        svg = SvgRoot::Load(svgPath);
    } catch (const SvgError& e) {
        // SvgRoot::Parse sees only text, so the path is put in front here to tell the build log
        // which file is at fault.
        throw SvgError(svgPath + ": " + e.what());
    }
    SpriteRecord sprite = SpriteRecord::Resolve(name, svg, settings);

    fs::path recordPath(record);
    fs::create_directories(recordPath.parent_path());
    fs::path png = recordPath;
    png.replace_extension(".png");
    // Only the file name is stored, so the record and its PNG must stay in the same folder.
    sprite.image = png.filename().string();
    // For a record rock.sprite the picture is drawn to rock.png.part and ends up as rock.png, so a
    // half-written picture never carries the final name while the tool runs.
    fs::path partial = png;
    partial += ".part";
    RunExternalTool({rasteriser, "--format=png", "-w", std::to_string(sprite.pixelWidth), "-h",
                     std::to_string(sprite.pixelHeight), "-o", partial.string(), svgPath},
                    "librsvg2-bin");
    // Both names are in one folder, so the rename stays on one file system and replaces an earlier
    // PNG in a single step.
    fs::rename(partial, png);
    sprite.Save(record);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Bakes SVG art into atlas pages"};
    // Exactly one subcommand must be given, so just one of the branches after parsing runs.
    app.require_subcommand(1);

    // CLI11 keeps references to these variables and fills them while parsing, so they must outlive
    // the parse. Subcommands that share an option, such as --settings or --out-dir, bind the same
    // variable.
    std::string svg, name, settings, rasteriser = "rsvg-convert", record;
    CLI::App* draw = app.add_subcommand("draw", "rasterise one SVG and write its sprite record");
    draw->add_option("--svg", svg, "source SVG")->required();
    draw->add_option("--name", name, "sprite name: its path below the atlas folder, without .svg")
        ->required();
    draw->add_option("--settings", settings, "the atlas's atlas.yaml, if it has one");
    draw->add_option("--rasteriser", rasteriser, "rsvg-convert, or a path to it");
    draw->add_option("--record", record, "the .sprite file to write; the PNG goes beside it")->required();

    std::string atlas, outDir, uses;
    std::vector<std::string> records;
    CLI::App* pack = app.add_subcommand("pack", "pack drawn sprites into pages and an index");
    pack->add_option("--atlas", atlas, "atlas name: the art folder's name")->required();
    pack->add_option("--settings", settings, "the atlas's atlas.yaml, if it has one");
    pack->add_option("--out-dir", outDir, "where the pages and the index go")->required();
    pack->add_option("--uses", uses, "the atlas's .uses file from the uses step, if any");
    pack->add_option("records", records, ".sprite files from the draw step");

    std::string content;
    std::vector<std::string> usedAtlases;
    CLI::App* use = app.add_subcommand("uses", "note which content files name which sprites");
    use->add_option("--content", content, "the content folder")->required();
    use->add_option("--out-dir", outDir, "where the .uses files go")->required();
    use->add_option("atlases", usedAtlases, "every atlas's name");

    std::vector<std::string> atlases;
    CLI::App* prune = app.add_subcommand("prune", "remove baked atlases whose art folder is gone");
    prune->add_option("--out-dir", outDir, "the baked art folder")->required();
    prune->add_option("atlases", atlases, "the atlases that still exist");

    // On a parse error or --help this macro prints the message and returns from main, so nothing
    // below runs with half-filled options.
    CLI11_PARSE(app, argc, argv);
    try {
        if (*draw) Draw(svg, name, settings, rasteriser, record);
        if (*pack) {
            // Sprite names may hold slashes because they are paths below the atlas folder, but an
            // atlas is a single folder: "ui" passes and "ui/icons" is refused.
            if (!SpriteRecord::IsPlainName(atlas) || atlas.find('/') != std::string::npos)
                throw RecordError("'" + atlas + "' is not a plain atlas name");
            // Without --uses the path is empty, which ReadSpriteUses answers with no groups.
            BakeAtlas(atlas, AtlasSettings::Load(settings), records, outDir, ReadSpriteUses(uses));
        }
        if (*use) WriteSpriteUses(content, usedAtlases, outDir);
        if (*prune) PruneAtlases(outDir, atlases);
    } catch (const std::exception& e) {
        // Failures end as one line on stderr and exit code 1, which is what makes the build step
        // fail.
        std::cerr << "art bake: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
