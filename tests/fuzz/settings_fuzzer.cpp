/*
 * Applies arbitrary bytes to fresh launch settings, which must survive them.
 */
#include "data/launch_settings.h"
#include "fuzzer.h"

void hearthward::Fuzz(std::string_view bytes) {
    LaunchSettings().ApplySettings(bytes);
}
