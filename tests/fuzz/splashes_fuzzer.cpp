/*
 * Requires that a splash list read from any bytes names only pictures inside its folder.
 */
#include <filesystem>

#include "frontend/splash/splashes_list.h"
#include "fuzzer.h"

void hearthward::Fuzz(std::string_view bytes) {
    for (const Splash& splash : SplashesList::Parse(bytes).splashes) {
        // Normalizing turns Splash/../x into x, and an absolute path replaces Splash altogether.
        const auto path = (std::filesystem::path("Splash") / splash.pic).lexically_normal();
        Require(*path.begin() == "Splash", "a picture lies in the splash folder");
    }
}
