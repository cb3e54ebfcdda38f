/*
 * Loads the string table of the system language in a routine and answers lookups from it at any
 * time. While the file is awaited the table is empty, so lookups return the id they were given.
 */
#include "data/localization/localization_manager.h"

#include "engine/assets/local_file.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "framework/lookup.h"
#include "platform/platform.h"

namespace hearthward {
namespace {

constexpr std::pair<Language, const char*> kLanguageFolders[] = {
    {Language::French, "Localization_fr"},
    {Language::German, "Localization_de"},
    {Language::Russian, "Localization_ru"},
};

}  // namespace

std::string LocalizationManager::GetLocalizedString(std::string_view id) {
    const StringTable& table = I().localization;
    // The table's std::less<> comparator lets find take the view without building a string.
    const auto found = table.find(id);
    return found == table.end() ? std::string(id) : found->second;
}

std::string LocalizationManager::LanguageFolder() {
    // Any language that is not listed falls back to the English folder.
    return Lookup(kLanguageFolders, GetPlatform().Info().language).value_or("Localization_en");
}

void LocalizationManager::LoadLocalization() {
    LogDebug("The system language reads {}", LanguageFolder());
    StartRoutine(LoadingLocalization());
}

Routine LocalizationManager::LoadingLocalization() {
    localization.clear();
    LocalFile file = LocalFile::InData(LanguageFolder() + "/string_table.csv");
    co_await file.Read();
    localization = ParseStringTable(file.AsLines());
    // Only a device that is not a phone goes on to the shared table, and only when the language's
    // own gave no texts.
    if (!localization.empty() || GetPlatform().Info().IsPhone()) co_return;

    file = LocalFile::InData("Localization/string_table.csv");
    co_await file.Read();
    localization = ParseStringTable(file.AsLines());
}

}  // namespace hearthward
