#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/image.h"

namespace hearthward {

/// A picture file that is decoded on a thread of its own. Nobody waits for that thread unless they need its
/// picture at once: one that is no longer wanted is let go, and the thread frees what it made when it ends,
/// even after the game has.
class Decoding final {
public:
    /// A picture, or what is wrong with its file.
    struct Decoded {
        std::optional<Image> image;
        std::string fault;
    };
    using Decoder = std::function<Decoded(const std::string& path)>;

    Decoding(const std::string& path, Decoder decoder);

    bool IsDone() const;

    /// What the decoder gave, waiting for it if it is not there yet. Once only.
    Decoded Take();

private:
    struct Result;

    std::shared_ptr<Result> result;
};

}  // namespace hearthward
