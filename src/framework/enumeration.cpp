/*
 * Reads an enum's declaration text back into names and numbers, counting on as the language does:
 * `corn = 1, grapes` gives 1 and 2.
 */
#include "framework/enumeration.h"

#include "framework/strings.h"

namespace hearthward::detail {

std::vector<Enumerator> ParseEnumerators(std::string_view list) {
    std::vector<Enumerator> enumerators;
    int next = 0;
    for (const std::string_view item : Split(list, ',')) {
        const auto sides = Split(item, '=');
        const int number = sides.size() > 1 ? ParseInt(sides[1]).value() : next;
        // A trailing comma leaves a blank item, which is dropped. The names are views into `list`,
        // so its text must outlive them.
        if (const std::string_view name = Trim(sides[0]); !name.empty()) {
            enumerators.push_back({name, number});
        }
        next = number + 1;
    }
    return enumerators;
}

}  // namespace hearthward::detail
