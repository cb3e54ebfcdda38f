#pragma once

#include <nlohmann/json.hpp>

namespace hearthward {

/// Builds a JSON document from a file, asking `Derived::Count()` before each value, list or map, so that a
/// reader can stop at the first one past its limits before the rest of the file takes any memory.
template <class Derived>
class BoundedJsonBuilder : public nlohmann::detail::json_sax_dom_parser<nlohmann::json> {
public:
    using json_sax_dom_parser::json_sax_dom_parser;

    bool null() { return Self().Count() && json_sax_dom_parser::null(); }
    bool boolean(bool value) { return Self().Count() && json_sax_dom_parser::boolean(value); }
    bool number_integer(number_integer_t value) {
        return Self().Count() && json_sax_dom_parser::number_integer(value);
    }
    bool number_unsigned(number_unsigned_t value) {
        return Self().Count() && json_sax_dom_parser::number_unsigned(value);
    }
    bool number_float(number_float_t value, const string_t& text) {
        return Self().Count() && json_sax_dom_parser::number_float(value, text);
    }
    bool string(string_t& value) { return Self().Count() && json_sax_dom_parser::string(value); }
    bool binary(binary_t& value) { return Self().Count() && json_sax_dom_parser::binary(value); }

private:
    Derived& Self() { return static_cast<Derived&>(*this); }
};

}  // namespace hearthward
