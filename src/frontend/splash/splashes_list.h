#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hearthward {

struct Splash {
    std::string pic;
    int time = 0;       ///< The seconds for which it stays fully visible, 30 at most.
    int clickable = 0;  ///< Above 0, a tap skips it.
};

struct SplashesList {
    /// Reads the JSON of a splash file. What is not such a file gives no entries, and an entry whose picture
    /// would lie outside the splash folder is left out; both are logged, as is a hold that is cut to 30 s.
    static SplashesList Parse(std::string_view text);

    std::vector<Splash> splashes;
};

}  // namespace hearthward
