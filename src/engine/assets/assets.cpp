#include "engine/assets/assets.h"

#include <algorithm>
#include <deque>
#include <map>
#include <optional>
#include <set>

#include "engine/assets/atlas_index.h"
#include "engine/assets/page.h"
#include "engine/core/log.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/font.h"
#include "platform/platform.h"

namespace hearthward {
namespace {

// A decoded page is up to 16 MB, so only a few are under way at once, counting those that a scene left
// behind.
constexpr std::size_t kParallelDecodes = 2;

}  // namespace

struct Assets::State {
    const AtlasIndex& Atlases() {
        if (!atlases) atlases = AtlasIndex::Read(atlasFolder);
        return *atlases;
    }

    /// Frees what the threads of a scene that gave way have made.
    void DropFinished() {
        std::erase_if(abandoned, [](const std::shared_ptr<Page>& page) {
            if (page->IsDecoding()) return false;
            page->DropDecoding();
            return true;
        });
    }

    void StartDecoding() {
        DropFinished();
        auto running = static_cast<std::size_t>(std::ranges::count_if(abandoned, &Page::IsDecoding));
        for (auto page = loading.begin(); page != loading.end() && running < kParallelDecodes;
             ++page, ++running)
            (*page)->BeginDecoding(decoder);
    }

    /// The first of the pages under way that can be taken in without waiting, if any can. One that was drawn
    /// meanwhile is in already.
    std::deque<std::shared_ptr<Page>>::iterator NextDecoded() {
        return std::ranges::find_if(loading,
                                    [](const auto& page) { return page->IsDecoded() || page->IsLoaded(); });
    }

    void Accept(std::deque<std::shared_ptr<Page>>::iterator page, Graphics& graphics) {
        (*page)->AcceptDecoded(graphics);
        loading.erase(page);
    }

    std::string atlasFolder;
    std::optional<AtlasIndex> atlases;
    std::map<std::string, std::optional<AudioClip>> audio;
    std::optional<std::unique_ptr<Font>> font;
    std::set<std::string> reported;
    std::set<const Page*> wanted;
    Decoding::Decoder decoder = Page::Decode;

    /// The wanted pages that are not in yet, in the order that they were named.
    std::deque<std::shared_ptr<Page>> loading;

    /// Pages that were being decoded for a scene that has given way, each until its thread is done.
    std::vector<std::shared_ptr<Page>> abandoned;

    /// The pictures that the coming scene named, by their whole paths, and those that could not be read.
    std::map<std::string, std::shared_ptr<Page>> pictures;

    std::deque<std::shared_ptr<Page>> unwanted;
};

Assets::Assets(Platform& platform) : platform(platform), state(std::make_unique<State>()) {
    state->atlasFolder = DataPath("Atlases");
}

Assets::~Assets() = default;

std::string Assets::DataPath(std::string_view relativePath) const {
    return fmt::format("{}/{}", platform.Info().dataFolder, relativePath);
}

void Assets::ReportMissing(std::string_view kind, const std::string& name) {
    const std::string line = fmt::format("Missing {}: {}", kind, name);
    if (state->reported.insert(line).second) WriteLog(LogLevel::Error, line);
}

FramePtr Assets::FindSprite(const std::string& name) {
    const auto& sprites = state->Atlases().sprites;
    if (const auto found = sprites.find(name); found != sprites.end()) return found->second;
    ReportMissing("sprite", name);
    return nullptr;
}

const FrameClip* Assets::FindClip(const std::string& name) {
    const auto& clips = state->Atlases().clips;
    if (const auto found = clips.find(name); found != clips.end()) return &found->second;
    ReportMissing("clip", name);
    return nullptr;
}

bool Assets::HasSprite(const std::string& name) {
    return state->Atlases().sprites.contains(name);
}

bool Assets::HasClip(const std::string& name) {
    return state->Atlases().clips.contains(name);
}

FramePtr Assets::LoadPicture(const std::string& relativePath) {
    if (auto named = NamedPicture(DataPath(relativePath), relativePath)) return *named;
    const auto image = LoadImage(relativePath);
    return image ? MakePicture(std::move(*image), relativePath) : nullptr;
}

std::optional<FramePtr> Assets::NamedPicture(const std::string& path, std::string name) {
    const auto named = state->pictures.find(path);
    if (named == state->pictures.end()) return std::nullopt;
    if (!named->second->Load(platform.GetGraphics())) return nullptr;
    const Vec2 size = named->second->Size();
    return std::make_shared<SpriteFrame>(SpriteFrame{.name = std::move(name),
                                                     .page = named->second,
                                                     .pixels = {{0, 0}, size},
                                                     .bounds = Rect::Centered(size)});
}

std::shared_ptr<Image> Assets::LoadImage(const std::string& relativePath) {
    const std::string path = DataPath(relativePath);
    Decoding::Decoded decoded = Page::Decode(path);
    if (decoded.image) return std::make_shared<Image>(std::move(*decoded.image));
    LogError("Cannot load the picture {}: {}", path, decoded.fault);
    return nullptr;
}

const AudioClip* Assets::FindAudio(const std::string& relativePath) {
    const auto [entry, isNew] = state->audio.try_emplace(relativePath);
    if (isNew) {
        const std::string path = DataPath(relativePath);
        if (const auto seconds = OggSeconds(path)) entry->second = AudioClip{relativePath, path, *seconds};
        if (!entry->second) ReportMissing("sound", relativePath);
    }
    return entry->second ? &*entry->second : nullptr;
}

Font* Assets::GetFont() {
    if (!state->font) {
        const std::vector<std::string> files = ListFiles(DataPath("Fonts"), ".ttf");
        state->font = files.empty() ? nullptr : Font::Open(ReadFile(files.front()).value_or(""));
        if (!*state->font) ReportMissing("font", files.empty() ? DataPath("Fonts") : files.front());
    }
    return state->font->get();
}

void Assets::BeginPreload(const std::vector<std::string>& prefixes,
                          const std::vector<std::string>& pictures) {
    state->wanted.clear();
    // What the last scene was still decoding goes on, unwatched, unless this one wants it too.
    for (const auto& page : state->loading) {
        if (page->IsDecoding() || page->IsDecoded()) state->abandoned.push_back(page);
    }
    state->loading.clear();

    // A picture that is in already, as on a restart, is kept, and so is one that could not be read, so that
    // it is neither read nor reported again; the others of the last scene are let go.
    std::map<std::string, std::shared_ptr<Page>> kept;
    for (const auto& [path, page] : state->pictures) {
        if (page->HasFailed()) kept.emplace(path, page);
    }
    for (const std::string& picture : platform.IsVisible() ? pictures : std::vector<std::string>{}) {
        const std::string path = DataPath(picture);
        const auto found = state->pictures.find(path);
        const auto& page = kept[path] =
            found != state->pictures.end() ? found->second : std::make_shared<Page>(path);
        if (state->wanted.insert(page.get()).second && !page->IsLoaded()) state->loading.push_back(page);
    }
    state->pictures = std::move(kept);
    if (!platform.IsVisible()) return;

    // The index is read only for a scene that names atlases, so that the splash's first picture comes at
    // once.
    const auto noAtlases = std::multimap<std::string, std::shared_ptr<Page>>();
    for (const auto& [atlas, page] : prefixes.empty() ? noAtlases : state->Atlases().pagesByAtlas) {
        for (const std::string& prefix : prefixes) {
            const bool isNewlyWanted = atlas.starts_with(prefix) && state->wanted.insert(page.get()).second;
            if (isNewlyWanted && !page->IsLoaded()) state->loading.push_back(page);
        }
    }
    std::erase_if(state->abandoned, [&](const auto& page) { return state->wanted.contains(page.get()); });
    state->StartDecoding();
}

float Assets::ContinuePreload() {
    state->StartDecoding();
    if (const auto next = state->NextDecoded(); next != state->loading.end()) {
        state->Accept(next, platform.GetGraphics());
        state->StartDecoding();
    }
    return PreloadedShare();
}

float Assets::PreloadedShare() const {
    const std::deque<std::shared_ptr<Page>>& loading = state->loading;
    return loading.empty()
               ? 1
               : 1 - static_cast<float>(loading.size()) / static_cast<float>(state->wanted.size());
}

void Assets::FinishPreload() {
    const auto& pagesByAtlas = state->Atlases().pagesByAtlas;
    for (const auto& [atlas, page] : pagesByAtlas) {
        if (!state->wanted.contains(page.get()) && page->IsLoaded()) state->unwanted.push_back(page);
    }
    while (!state->loading.empty()) {
        state->loading.front()->Load(platform.GetGraphics());
        state->loading.pop_front();
    }
}

void Assets::SetDecoder(Decoding::Decoder decoder) {
    state->decoder = std::move(decoder);
}

void Assets::FreeOnePage() {
    state->DropFinished();
    if (state->unwanted.empty()) return;
    // One that is wanted again, by a scene that came quickly after, is kept.
    if (!state->wanted.contains(state->unwanted.front().get())) state->unwanted.front()->Unload();
    state->unwanted.pop_front();
}

FramePtr MakePicture(Image image, std::string name) {
    const Vec2 size(image.width, image.height);
    return std::make_shared<SpriteFrame>(SpriteFrame{.name = std::move(name),
                                                     .page = std::make_shared<Page>(std::move(image)),
                                                     .pixels = {{0, 0}, size},
                                                     .bounds = Rect::Centered(size)});
}

}  // namespace hearthward
