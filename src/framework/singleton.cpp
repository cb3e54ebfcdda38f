/*
 * Gives the object made for a singleton its readable name.
 */
#include "framework/singleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace hearthward {

std::string ClassName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    // With no colon, npos + 1 wraps to 0 and the whole name stays.
    return name.substr(name.rfind(':') + 1);
}

}  // namespace hearthward
