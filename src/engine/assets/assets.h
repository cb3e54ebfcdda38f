#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/decoding.h"
#include "engine/assets/sprite_frame.h"

namespace hearthward {

class Font;
class Platform;
struct AudioClip;
struct Image;

/// The pictures, clips, sounds and font of the data folder. Whatever is asked for and missing gives null,
/// and one line in the log the first time.
class Assets {
public:
    explicit Assets(Platform& platform);
    ~Assets();

    std::string DataPath(std::string_view relativePath) const;

    FramePtr FindSprite(const std::string& name);
    const FrameClip* FindClip(const std::string& name);

    // For what is optional: these log nothing.
    bool HasSprite(const std::string& name);
    bool HasClip(const std::string& name);

    /// A picture file of the data folder as a frame around its centre, one unit to a pixel. One that the
    /// coming scene named is ready, or waited for while it decodes, and is not read again if it could not be;
    /// any other is decoded now.
    FramePtr LoadPicture(const std::string& relativePath);

    /// A picture file that the coming scene named, by its whole path: null if it cannot be read, which has
    /// been logged, and empty if it was not named. One still being decoded is waited for.
    std::optional<FramePtr> NamedPicture(const std::string& path, std::string name);

    /// The pixels of a picture file of the data folder.
    std::shared_ptr<Image> LoadImage(const std::string& relativePath);

    const AudioClip* FindAudio(const std::string& relativePath);

    /// The one typeface of the game: the first in the folder "Fonts".
    Font* GetFont();

    /// Starts to decode, off the main thread, the atlases whose names begin with one of the prefixes, and
    /// the picture files.
    void BeginPreload(const std::vector<std::string>& prefixes,
                      const std::vector<std::string>& pictures = {});

    /// Takes in at most one decoded page, and returns the share that is done.
    float ContinuePreload();

    /// The share that is done, as it stands.
    float PreloadedShare() const;

    /// Lets go of every other atlas, and waits for the rest of these.
    void FinishPreload();

    /// How the files of atlas pages and named pictures become pixels, on other threads. Tests hold it back.
    void SetDecoder(Decoding::Decoder decoder);

    /// Frees one atlas page that was let go, and what was decoded for a scene that gave way. Freeing them all
    /// at once would stall the frame.
    void FreeOnePage();

private:
    struct State;

    void ReportMissing(std::string_view kind, const std::string& name);

    Platform& platform;
    std::unique_ptr<State> state;
};

/// A frame that shows the whole image around its centre, one unit to a pixel.
FramePtr MakePicture(Image image, std::string name = {});

}  // namespace hearthward
