/*
 * Feeds small localization files to ParseStringTable and compares whole tables, so a stray extra
 * entry fails a case as surely as a wrong text.
 */
#include "data/localization/string_table.h"

#include "support/engine_test.h"

namespace hearthward {
namespace {

using StringTableTest = EngineTest;

TEST_F(StringTableTest, AppliesItsMarkUp) {
    // The gradient rows depend on their order: the number after ^ runs on from row to row, 1, then
    // 2 and 3, then 4 to 6.
    const std::pair<const char*, const char*> cases[] = {
        {"@i@d,Play, then rest\r\n", "Play, then rest"},
        {"\xEF\xBB\xBFid,Marked", "Marked"},
        {",skipped\nno comma\nid,say \"\"hi\"\"<br>twice", "say \"hi\"\ntwice"},
        {"id,@one\ntwo<br>\nthree@\n", "one\ntwo<br>\nthree"},
        {"id,@closed@\nmore@", "closed"},
        {"id,@never closed\nmore", "never closed"},
        {"id,<gradient>a", "^1a"},
        {"id,a<br>b<gradient>", "^2a\n^3b"},
        {"id,<gradient>a<br>b<br>c", "^4a\n^5b\n^6c"},
        {"id,<color3>red<color9>", "^3red<color9>"},
    };
    for (const auto& [file, text] : cases) {
        EXPECT_EQ(ParseStringTable(file), (StringTable{{"id", text}}));
    }
}

TEST_F(StringTableTest, ARepeatedIdKeepsItsFirstText) {
    EXPECT_EQ(ParseStringTable("id,first\nid,second").at("id"), "first");
    EXPECT_TRUE(TakeLogged("Localization have duplicate key: id"));
}

}  // namespace
}  // namespace hearthward
