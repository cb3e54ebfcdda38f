/*
 * Checks local files, the size limit on pictures, stored preferences and the playing time of
 * sounds. The limit is tested with small picture files, several of them put together byte by byte,
 * because a header can claim a huge size without the pixels to match. LittleEndian and BigEndian
 * write the numbers for those headers, and WebP and JpegFrame wrap them in the form of their
 * formats.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/assets/local_file.h"
#include "engine/assets/preferences.h"
#include "engine/audio/audio_source.h"
#include "platform/files.h"
#include "platform/image.h"
#include "support/engine_test.h"

namespace hearthward {
namespace {

using Services = EngineTest;
using namespace std::string_literals;

std::string LittleEndian(std::uint32_t value, int bytes) {
    std::string text;
    // The lowest byte goes first: 29999 is 0x752f, so three bytes of it are 2f, 75, 00.
    for (int i = 0; i < bytes; ++i) text += static_cast<char>(value >> (8 * i) & 0xff);
    return text;
}

std::string BigEndian(std::uint32_t value, int bytes) {
    std::string text = LittleEndian(value, bytes);
    return {text.rbegin(), text.rend()};
}

/// The start of a WebP file, with nothing of the picture after its header.
std::string WebP(std::string_view chunk, const std::string& data, const std::string& more = {}) {
    // The chunk's size counts its own data alone, while the size after RIFF counts everything that
    // follows it, with any further chunks.
    const std::string body = "WEBP" + std::string(chunk) + LittleEndian(data.size(), 4) + data + more;
    return "RIFF" + LittleEndian(body.size(), 4) + body;
}

std::string JpegFrame(char marker, std::uint32_t width, std::uint32_t height) {
    // The length of 11 counts itself (2), the sample depth (1), height and width (2 each) and one
    // component (1 + 3). JPEG puts the height before the width. The s suffix keeps the zero byte
    // at the end, which a plain literal would lose.
    return "\xff" + std::string(1, marker) + BigEndian(11, 2) + "\x08" + BigEndian(height, 2) +
           BigEndian(width, 2) + "\x01\x01\x11\x00"s;
}

TEST_F(Services, ADesktopReadsAtOnceAndAPhoneThroughARequest) {
    WriteData("note.txt", "hello");
    for (const PlatformKind kind : {PlatformKind::Linux, PlatformKind::Android}) {
        info.kind = kind;
        // The new kind of platform is set before the restart so that the new engine runs with it.
        Restart();
        LocalFile file = LocalFile::InData("note.txt");
        CreateObject("reader").Add<Component>().StartRoutine(file.Read());
        // StartRoutine runs the read up to its first wait, so on a desktop the text is there
        // before any frame.
        EXPECT_EQ(file.Contents().has_value(), !info.IsPhone());

        RunFrames();
        EXPECT_EQ(file.Contents(), "hello");
        EXPECT_EQ(std::ranges::count(platform->fetchedAddresses, "file://" + file.Path()),
                  info.IsPhone() ? 1 : 0);
    }
}

TEST_F(Services, APictureOfMoreThan4096PixelsASideIsMissing) {
    const auto png = [this](int width, int height) {
        const std::string path = info.persistentFolder + "/made.png";
        EXPECT_TRUE(SavePng(Image(width, height), path));
        return ReadFile(path).value();
    };
    // The 13 is the length of the header's data, which a case below completes with sizes and
    // flags.
    const std::string pngStart = "\x89PNG\r\n\x1a\n" + BigEndian(13, 4) + "IHDR";
    const std::string jfif = "\xff\xd8\xff\xe0" + BigEndian(16, 2) + "JFIF\0"s + std::string(9, '\0');
    struct Case {
        std::string name;
        std::string bytes;
        std::string claim;  // Empty for a picture that loads.
    };
    // The sizes are packed differently in each format. VP8X stores each side less one in three
    // bytes, so 29999 claims 30000. VP8 keeps a side in the low 14 bits, so the bit set above them
    // leaves the width at 16383. VP8L packs both sides less one into 14 bits each, so 16383 << 14
    // means 1 x 16384. The progressive JPEG has an extra ff before its marker, which the format
    // allows as filling.
    const std::vector<Case> cases{
        {"Pictures/widest.png", png(4096, 1), ""},
        {"Pictures/wide.png", png(4097, 1), "4097 x 1"},
        {"Pictures/tall.png", pngStart + BigEndian(1, 4) + BigEndian(30000, 4) + "\x08\x06\0\0\0\0\0\0\0"s,
         "1 x 30000"},
        {"Pictures/bg_world_1.webp",  // An animation, of which the decoder reads the size alone.
         WebP("VP8X", "\x12\0\0\0"s + LittleEndian(29999, 3) + LittleEndian(29999, 3),
              "ANIM" + LittleEndian(6, 4) + std::string(6, '\0')),
         "30000 x 30000"},
        {"Pictures/lossy.webp",
         WebP("VP8 ", "\x10\0\0\x9d\x01\x2a"s + LittleEndian(16383 | 1 << 14, 2) + LittleEndian(1, 2)),
         "16383 x 1"},
        {"Pictures/lossless.webp", WebP("VP8L", "\x2f" + LittleEndian(16383 << 14, 4) + std::string(4, '\0')),
         "1 x 16384"},
        {"Pictures/photo.jpg", jfif + JpegFrame('\xc0', 4097, 1), "4097 x 1"},
        {"Pictures/progressive.jpg", jfif + "\xff" + JpegFrame('\xc2', 1, 60000), "1 x 60000"},
    };
    for (const auto& [name, bytes, claim] : cases) {
        WriteData(name, bytes);
        // A claim goes with a picture that must be refused: 4096 pixels a side still load, 4097 do
        // not.
        EXPECT_EQ(GetAssets().LoadImage(name) == nullptr, !claim.empty()) << name;
        EXPECT_EQ(TakeLogged(name + ": it claims " + claim + " pixels"), claim.empty() ? 0 : 1) << name;
    }
}

TEST_F(Services, PreferencesOutliveTheRun) {
    // The space in the key and the minus sign must both survive being stored and read back.
    GetPreferences().Set("two words", -3);
    Restart();
    EXPECT_EQ(GetPreferences().Get("two words"), -3);
    EXPECT_EQ(GetPreferences().Get("other"), std::nullopt);
}

TEST_F(Services, ASourcePlaysForItsClipsLengthNotCountingPauses) {
    AudioSource& source = CreateObject("speaker").Add<AudioSource>();
    source.clip = GetAssets().FindAudio("Music/music_comics.ogg");
    // An assertion, since the waits below are worked out from this length.
    ASSERT_THAT(source.clip->seconds, testing::AllOf(testing::Gt(60), testing::Lt(120)));
    source.Play();
    source.SetPaused(true);
    RunSeconds(5);
    source.SetPaused(false);

    // Had the 5 paused seconds counted, the source would have stopped by now. The checks lie 0.1
    // seconds before and after the clip's end.
    RunSeconds(source.clip->seconds - 0.1f);
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(0.2f);
    EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
}  // namespace hearthward
