#pragma once

#include <string>
#include <string_view>

#include "data/localization/string_table.h"
#include "framework/singleton.h"

namespace hearthward {

/// Holds the texts of the system's language.
class LocalizationManager final : public zvGlobalSingletonBehaviour<LocalizationManager> {
public:
    /// The id itself when the table lacks it, or is still loading. Fill its "{0}" with `Format`.
    static std::string GetLocalizedString(std::string_view id);

    /// The system language's folder in the data folder, such as "Localization_fr".
    static std::string LanguageFolder();

    void LoadLocalization();

private:
    void DoAwake() override { LoadLocalization(); }
    Routine LoadingLocalization();

    StringTable localization;
};

}  // namespace hearthward
