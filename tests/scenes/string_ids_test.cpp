/*
 * Holds the string tables against the code and against one another. The ids come from two sides: a
 * scan of the sources for quoted words that look like ids, and a list put together from
 * enumerations, level numbers and the names of comic pages. One test looks up the union of both in
 * four languages. The other compares the English table with the rest, id by id, along with the use
 * of a placeholder.
 */
#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "data/audio_clip_id.h"
#include "data/game_consts.h"
#include "data/localization/string_table.h"
#include "data/player.h"
#include "framework/enumeration.h"
#include "framework/strings.h"
#include "platform/files.h"
#include "support/engine_test.h"

namespace hearthward {
namespace {

namespace fs = std::filesystem;

class StringIds : public EngineTest {
protected:
    StringTable Table(std::string_view folder) const {
        return ParseStringTable(*ReadFile(fmt::format("{}/{}/string_table.csv", info.dataFolder, folder)));
    }
};

/// The quoted ids of the game's sources: those that are named as ids are, and whatever is looked up directly.
std::set<std::string> WrittenIds() {
    // The whole word must match. `pause_dlg_confirm_restart` does, as `pause_`, `dlg` and
    // `_confirm_restart`. A stem such as `credits_txt_` does not, since the tail may not end in an
    // underscore; ids built on such stems come from `FormedIds`.
    const std::regex named(R"((\w+_)?(txt|text|btn|dlg|hnt|wrn)(_\w*[^_\W])?|tutorial_\d+_\w+)");
    std::set<std::string> ids;
    for (const auto& file : fs::recursive_directory_iterator(HEARTHWARD_SOURCES)) {
        if (!file.is_regular_file()) continue;
        const std::string source = *ReadFile(file.path());
        std::string_view before;
        // Cutting at the quotes gives code and quoted text by turns, but an escaped quote shifts
        // the turns. Pieces are therefore judged by their look or by what stands before them, and
        // not by their position.
        for (const std::string_view piece : Split(source, '"')) {
            // Keeps the regular expression away from long stretches of code, and keeps out a bare
            // "text", which would match it but has no underscore.
            const bool isWord = piece.find('_') != piece.npos && piece.find_first_of(" \n") == piece.npos;
            if (before.ends_with("GetLocalizedString(") ||
                (isWord && std::regex_match(piece.begin(), piece.end(), named)))
                ids.emplace(piece);
            before = piece;
        }
    }
    return ids;
}

/// The ids that the game puts together.
std::set<std::string> FormedIds(const std::string& dataFolder) {
    std::set<std::string> ids;
    for (const ObjectType type : ValuesOf<ObjectType>()) ids.insert(GameConsts::ObjectTypeToInfoName(type));
    for (const TaskType task : ValuesOf<TaskType>()) ids.insert(GameConsts::TaskToString(task));
    for (const AchievementType trophy : ValuesOf<AchievementType>()) {
        const GameConsts::TrophyStrings strings = GameConsts::GetTrophyStrings(trophy);
        ids.insert({strings.title, strings.body});
    }
    for (const AudioClipId clip : ValuesOf<AudioClipId>()) {
        if (NameOf(clip).starts_with("extras_")) ids.emplace(NameOf(clip));
    }
    // The number is padded to two digits: level 7 gives `start_txt_level07`.
    for (int level = 1; level <= Player::MAX_LEVEL; ++level)
        ids.insert(fmt::format("start_txt_level{:02}", level));
    // `Comics01_1.webp` gives `comics_txt_comics01_1`, so adding a page to the folder also asks
    // for its text in the four languages.
    for (const fs::path page : ListFiles(dataFolder + "/Comics", ".webp"))
        ids.insert("comics_txt_" + ToLower(page.stem().string()));
    // Three subjects with three endings make nine ids, from `credits_txt_game` to
    // `credits_txt_instruments_note`.
    for (const std::string subject : {"game", "font", "instruments"}) {
        for (const char* line : {"", "_by", "_note"}) ids.insert("credits_txt_" + subject + line);
    }
    ids.erase("");  // What a kind without a name gives.
    return ids;
}

TEST_F(StringIds, EveryIdThatTheGameUsesOrCanFormHasAText) {
    std::set<std::string> ids = WrittenIds();
    // Proves that the scan works. If it found nothing, the loop below would check the formed ids
    // alone and could still pass.
    ASSERT_THAT(ids, testing::IsSupersetOf({"btn_ok", "guide_text", "pause_dlg_confirm_restart"}));
    ids.merge(FormedIds(info.dataFolder));

    for (const char* folder : {"Localization_en", "Localization_fr", "Localization_de", "Localization_ru"}) {
        // Not constant, because the lookup by `[]` needs that. An id that is not there reads as an
        // empty text, so a missing entry and a blank one fail alike.
        StringTable table = Table(folder);
        for (const std::string& id : ids) EXPECT_NE(table[id], "") << folder << " lacks " << id;
    }
}

TEST_F(StringIds, EveryLanguageHasTheSameIdsAndPlaceholders) {
    const auto outline = [](const StringTable& table) {
        std::set<std::string> ids;
        // The placeholder becomes part of the entry, so a translation that lost its `{0}` shows up
        // as two differences: the id with the mark and the id without it.
        for (const auto& [id, text] : table)
            ids.insert(text.find("{0}") == std::string::npos ? id : id + " {0}");
        return ids;
    };
    const auto english = outline(Table("Localization_en"));
    for (const char* folder : {"Localization", "Localization_fr", "Localization_de", "Localization_ru"}) {
        std::vector<std::string> differences;
        // Both ranges must be sorted alike for this, which the sets see to. It gives what is in
        // one table and not in the other, so missing and surplus ids both show.
        std::ranges::set_symmetric_difference(english, outline(Table(folder)),
                                              std::back_inserter(differences));
        EXPECT_THAT(differences, testing::IsEmpty()) << folder;
    }
    // Comes last, since it is the reading of the tables above that would log a repeated key.
    EXPECT_EQ(TakeLogged("duplicate key"), 0);
}

}  // namespace
}  // namespace hearthward
