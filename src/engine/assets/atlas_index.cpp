/*
 * Builds the name tables of a folder's atlases out of their JSON files. ReadAtlas goes through a
 * file in a fixed order, pages, sprites, clips, because a sprite names its page by position in the
 * list and a clip names its frames by sprite. The helpers throw when a required field is missing
 * or of the wrong type, and Read catches that file by file, so the remaining atlases are still
 * read. No picture is decoded here; pages only learn their paths.
 */
#include "engine/assets/atlas_index.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/assets/page.h"
#include "engine/core/log.h"
#include "platform/files.h"

namespace hearthward {
namespace {

using nlohmann::json;

Vec2 PairAt(const json& numbers, std::size_t first = 0) {
    return {numbers.at(first).get<float>(), numbers.at(first + 1).get<float>()};
}

FramePtr ReadSprite(const std::string& name, const json& entry,
                    const std::vector<std::shared_ptr<Page>>& pages) {
    const json& rect = entry.at("rect");
    // The rect holds a corner and a size, while the bounds hold two corners. A rect of 10, 20, 30,
    // 40 gives pixels from (10, 20) to (40, 60).
    SpriteFrame frame{.name = name,
                      .page = pages.at(entry.at("page").get<std::size_t>()),
                      .pixels = {PairAt(rect), PairAt(rect) + PairAt(rect, 2)},
                      .bounds = {PairAt(entry.at("bounds")), PairAt(entry.at("bounds"), 2)}};
    if (const auto border = entry.find("border"); border != entry.end()) {
        // The file lists left, top, right, bottom, and the frame wants them regrouped: 8, 6, 4, 2
        // becomes a low border of (8, 2) and a high border of (4, 6).
        const Vec2 leftTop = PairAt(*border);
        const Vec2 rightBottom = PairAt(*border, 2);
        frame.lowBorder = {leftTop.x, rightBottom.y};
        frame.highBorder = {rightBottom.x, leftTop.y};
    }
    if (const auto shape = entry.find("shape"); shape != entry.end()) {
        for (const json& corner : *shape) frame.shape.push_back(PairAt(corner));
    }
    if (const auto points = entry.find("points"); points != entry.end()) {
        for (const auto& [key, point] : points->items()) frame.points[key] = PairAt(point);
    }
    return std::make_shared<SpriteFrame>(std::move(frame));
}

FrameClip ReadClip(const json& entry, const AtlasIndex& index) {
    FrameClip clip{.framesPerSecond = entry.at("fps").get<float>(), .loop = entry.at("loop").get<bool>()};
    // Frames are looked up in the whole index, so they may come from an atlas read earlier. An
    // unknown name throws.
    for (const json& name : entry.at("frames"))
        clip.frames.push_back(index.sprites.at(name.get<std::string>()));
    for (const json& mark : entry.at("events")) {
        clip.events.push_back({mark.at("frame").get<int>(), mark.at("name").get<std::string>()});
    }
    // FrameClip::Length divides by the rate, so zero must not get through.
    if (clip.frames.empty() || clip.framesPerSecond <= 0) throw std::invalid_argument("a clip has no length");
    return clip;
}

void ReadAtlas(const std::filesystem::path& path, AtlasIndex& index) {
    const json atlas = json::parse(ReadFile(path).value_or(""));
    std::vector<std::shared_ptr<Page>> pages;
    for (const json& file : atlas.at("pages")) {
        pages.push_back(std::make_shared<Page>((path.parent_path() / file.get<std::string>()).string()));
        index.pagesByAtlas.emplace(path.stem(), pages.back());
    }
    for (const auto& [name, entry] : atlas.at("sprites").items()) {
        // The first sprite of a name stays; emplace does not replace it.
        if (!index.sprites.emplace(name, ReadSprite(name, entry, pages)).second)
            LogError("Two sprites are named {}", name);
    }
    for (const auto& [name, entry] : atlas.at("clips").items()) index.clips[name] = ReadClip(entry, index);
}

}  // namespace

AtlasIndex AtlasIndex::Read(const std::string& folder) {
    AtlasIndex index;
    for (const std::string& path : ListFiles(folder, ".json")) {
        try {
            ReadAtlas(path, index);
        } catch (const std::exception& error) {
            LogError("Cannot read the atlas {}: {}", path, error.what());
        }
    }
    for (const std::string& path : ListFiles(folder, ".webp")) {
        // Two endings come off: farm.0.webp becomes farm.0, then farm, the key under which the
        // pages of farm.json are filed.
        const std::string atlas = std::filesystem::path(path).stem().stem();
        if (!index.pagesByAtlas.contains(atlas)) LogError("{} has no index {}.json", path, atlas);
    }
    return index;
}

}  // namespace hearthward
