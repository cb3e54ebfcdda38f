#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/font.h"
#include "platform/sdl/sdl_handle.h"

namespace hearthward {
namespace {

// The library measures in whole pixels, so measures are taken from a face this large.
constexpr int kMeasuringSize = 1000;

// Our typeface sets its curly double quotes flush with the edges of their advance, so that they would touch
// the letters on either side, as in "Delete “name”?". They get this share of the font size as room on each
// side.
constexpr float kQuoteRoom = 0.06f;

float RoomBeside(char32_t character) {
    return character == U'\u201C' || character == U'\u201D' ? kQuoteRoom : 0;
}

class SdlFont final : public Font {
public:
    explicit SdlFont(std::string fileBytes) : bytes(std::move(fileBytes)) {
        TTF_Init();
        measuring = OpenFace();
        drawing = OpenFace();
    }

    ~SdlFont() override {
        measuring.reset();
        drawing.reset();
        TTF_Quit();
    }

    bool IsOpen() const { return measuring && drawing; }

    float Advance(char32_t character) override {
        const auto [entry, isNew] = advances.try_emplace(character);
        if (isNew) {
            int pixels = 0;
            TTF_GlyphMetrics32(measuring.get(), character, nullptr, nullptr, nullptr, nullptr, &pixels);
            entry->second = static_cast<float>(pixels) / kMeasuringSize + 2 * RoomBeside(character);
        }
        return entry->second;
    }

    float Kerning(char32_t left, char32_t right) override {
        return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(measuring.get(), left, right)) /
               kMeasuringSize;
    }

    GlyphImage Rasterize(char32_t character, int pixelSize) override {
        if (pixelSize != drawingSize) TTF_SetFontSize(drawing.get(), drawingSize = pixelSize);
        const SdlSurface surface(TTF_RenderGlyph32_Blended(drawing.get(), character, {255, 255, 255, 255}));
        if (!surface) return {};

        // The picture is a line of text, moved right and down if the character would stick out of it.
        int left = 0;
        int top = 0;
        TTF_GlyphMetrics32(drawing.get(), character, &left, nullptr, nullptr, &top, nullptr);
        const int room = static_cast<int>(std::lround(RoomBeside(character) * static_cast<float>(pixelSize)));
        return {ToImage(*surface), std::max(0, -left) - room, std::max(top, TTF_FontAscent(drawing.get()))};
    }

private:
    using Face = SdlHandle<TTF_Font, TTF_CloseFont>;

    Face OpenFace() const {
        Face face(TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1,
                                 kMeasuringSize));
        if (face) TTF_SetFontHinting(face.get(), TTF_HINTING_LIGHT);
        return face;
    }

    std::string bytes;
    Face measuring;
    Face drawing;
    int drawingSize = kMeasuringSize;
    std::unordered_map<char32_t, float> advances;
};

}  // namespace

std::unique_ptr<Font> Font::Open(std::string bytes) {
    auto font = std::make_unique<SdlFont>(std::move(bytes));
    return font->IsOpen() ? std::move(font) : nullptr;
}

}  // namespace hearthward
