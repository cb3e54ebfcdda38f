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
    using Decoder = std::function<std::optional<Image>(const std::string& path)>;

    Decoding(const std::string& path, Decoder decoder);

    bool IsDone() const;

    /// What the decoder gave, waiting for it if it is not there yet. Once only.
    std::optional<Image> Take();

private:
    struct Result;

    std::shared_ptr<Result> result;
};

}  // namespace hearthward
