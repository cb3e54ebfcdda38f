#pragma once

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <ranges>
#include <set>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "framework/sorting_heap.h"

/// Queries over sequences. A source is any range, or a pointer to one; a null pointer is a missing
/// sequence, which is logged and read as empty. Lazy results are standard views: they borrow a named
/// source, own a temporary one, and should be walked before the source changes.
namespace hearthward::LinqExtensions {

namespace detail {

template <class S>
constexpr bool kMayBeMissing = std::is_pointer_v<std::remove_reference_t<S>>;

template <class S>
auto Walk(S&& source) {
    if constexpr (kMayBeMissing<S>) {
        // Joining puts the check off until the walk begins.
        return std::views::single(source) | std::views::transform([](auto* range) {
                   using Whole = decltype(std::ranges::subrange(*range));
                   if (!range) {
                       LogError("Enumerable is null.");
                   }
                   return range ? Whole(*range) : Whole();
               }) |
               std::views::join;
    } else if constexpr (std::is_lvalue_reference_v<S>) {
        return std::ranges::ref_view(source);
    } else {
        return std::views::all(std::forward<S>(source));
    }
}

template <class S>
using Element = std::ranges::range_value_t<decltype(Walk(std::declval<S>()))>;

/// Null pointers, stale handles and empty optionals are absent; numbers never are.
template <class T>
bool IsAbsent(const T& element) {
    if constexpr (requires { *element; }) {
        return !element;
    } else {
        return false;
    }
}

/// Calls `function` with the element, and with its position if it takes one.
template <class F, class T>
decltype(auto) Call(F& function, T&& element, int position) {
    if constexpr (std::is_invocable_v<F&, T>) {
        return std::invoke(function, std::forward<T>(element));
    } else {
        return std::invoke(function, std::forward<T>(element), position);
    }
}

struct Always {
    bool operator()(const auto&) const { return true; }
};

/// A view whose elements `fill(vector&)` works out anew at the start of each walk. It serves the
/// operators that C++20 has no view for.
template <class T, class Fill>
auto Deferred(Fill fill) {
    return std::views::single(std::make_shared<Fill>(std::move(fill))) |
           std::views::transform([](const auto& shared) {
               std::vector<T> elements;
               (*shared)(elements);
               return elements;
           }) |
           std::views::join;
}

template <class S, class Key, class Better>
Element<S> Best(S&& source, Key key, Better better) {
    std::optional<Element<S>> best;
    for (auto&& element : Walk(source)) {
        if (!IsAbsent(element) && (!best || better(std::invoke(key, element), std::invoke(key, *best)))) {
            best.emplace(element);
        }
    }
    return best.value_or(Element<S>{});
}

}  // namespace detail

template <class S, class Test = detail::Always>
bool Any(S&& source, Test test = {}) {
    return std::ranges::any_of(detail::Walk(source), test);
}

/// True for an empty source, false for a missing one.
template <class S, class Test>
bool All(S&& source, Test test) {
    const bool passed = std::ranges::all_of(detail::Walk(source), test);
    if constexpr (detail::kMayBeMissing<S>) {
        return passed && source != nullptr;
    }
    return passed;
}

template <class S, class T>
bool Contains(S&& source, const T& value) {
    return Any(source, [&](const auto& element) { return element == value; });
}

template <class S>
int Count(S&& source) {
    return static_cast<int>(std::ranges::distance(detail::Walk(source)));
}

template <class S, class Test>
int Count(S&& source, Test checker) {
    return static_cast<int>(std::ranges::count_if(detail::Walk(source), checker));
}

template <class S, class F = std::identity>
auto Sum(S&& source, F summator = {}) {
    std::remove_cvref_t<std::invoke_result_t<F&, detail::Element<S>&>> sum{};
    for (auto&& element : detail::Walk(source)) {
        sum += std::invoke(summator, element);
    }
    return sum;
}

template <class S, class F>
detail::Element<S> Aggregate(S&& source, F aggregator) {
    std::optional<detail::Element<S>> result;
    for (auto&& element : detail::Walk(source)) {
        result = result ? aggregator(*result, element) : element;
    }
    return result.value_or(detail::Element<S>{});
}

template <class S, class Test = detail::Always>
detail::Element<S> FirstOrDefault(S&& source, Test test = {}) {
    auto elements = detail::Walk(source);
    const auto found = std::ranges::find_if(elements, test);
    return found == elements.end() ? detail::Element<S>{} : *found;
}

template <class S, class Test = detail::Always>
detail::Element<S> LastOrDefault(S&& source, Test test = {}) {
    if constexpr (std::ranges::bidirectional_range<S>) {
        return FirstOrDefault(std::views::reverse(source), test);
    } else {
        detail::Element<S> last{};
        for (auto&& element : detail::Walk(source) | std::views::filter(test)) {
            last = element;
        }
        return last;
    }
}

/// The element with the largest key. Absent elements are skipped, and ties keep the earliest.
template <class S, class Key = std::identity>
detail::Element<S> Max(S&& source, Key selector = {}) {
    return detail::Best(source, selector, std::greater{});
}

template <class S, class Key = std::identity>
detail::Element<S> Min(S&& source, Key selector = {}) {
    return detail::Best(source, selector, std::less{});
}

template <std::ranges::random_access_range List>
std::ranges::range_value_t<List> RandomElement(const List& list) {
    const int count = Count(list);
    return count == 0 ? std::ranges::range_value_t<List>{} : std::ranges::begin(list)[RandomInt(0, count)];
}

template <std::ranges::random_access_range List>
std::ranges::range_value_t<List> RandomElement(const List* list) {
    return list ? RandomElement(*list) : std::ranges::range_value_t<List>{};
}

/// Runs `action(element)` or `action(element, position)` on every element.
template <class S, class F>
void Do(S&& source, F action) {
    int position = 0;
    for (auto&& element : detail::Walk(source)) {
        detail::Call(action, element, position++);
    }
}

template <class S>
std::vector<detail::Element<S>> ToList(S&& source) {
    std::vector<detail::Element<S>> list;
    std::ranges::copy(detail::Walk(source), std::back_inserter(list));
    return list;
}

template <class S>
auto ToArray(S&& source) {
    return ToList(source);
}

/// Throws std::invalid_argument when two elements have the same key.
template <class S, class Key, class Value>
auto ToDictionary(S&& source, Key key, Value value) {
    using Element = detail::Element<S>&;
    std::map<std::decay_t<std::invoke_result_t<Key&, Element>>,
             std::decay_t<std::invoke_result_t<Value&, Element>>>
        map;
    for (auto&& element : detail::Walk(source)) {
        if (!map.emplace(std::invoke(key, element), std::invoke(value, element)).second) {
            throw std::invalid_argument("Two elements have the same key");
        }
    }
    return map;
}

template <class S>
auto Reverse(S&& source) {
    auto list = ToList(source);
    std::ranges::reverse(list);
    return list;
}

/// A sorted copy. Elements that `lessFunc` does not order keep their order, which decides, for one,
/// which of two equally near houses sends its worker.
template <class S, class Less>
auto SortBy(S&& source, Less lessFunc) {
    auto list = ToList(source);
    std::stable_sort(list.begin(), list.end(), lessFunc);
    return list;
}

/// Asks a sort for a lazy SortingHeap in place of a sorted copy.
struct ByHeap {};

template <class S, class Less>
auto SortBy(S&& source, Less lessFunc, ByHeap) {
    return SortingHeap(ToList(source), std::move(lessFunc));
}

template <class S, class Less, std::same_as<ByHeap>... Heap>
auto SortByDescending(S&& source, Less lessFunc, Heap... byHeap) {
    return SortBy(
        source, [lessFunc](const auto& a, const auto& b) { return lessFunc(b, a); }, byHeap...);
}

template <class T>
auto Empty() {
    return std::views::empty<T>;
}

inline auto Range(int count) {
    return std::views::iota(0, std::max(count, 0));
}

/// `function` takes an element, or an element and its position.
template <class S, class F>
auto Select(S&& source, F function) {
    using Element = detail::Element<S>&;
    auto elements = detail::Walk(std::forward<S>(source));
    if constexpr (std::is_invocable_v<F&, Element>) {
        return std::move(elements) | std::views::transform(std::move(function));
    } else {
        return detail::Deferred<std::invoke_result_t<F&, Element, int>>([elements = std::move(elements),
                                                                         function](auto& out) mutable {
            Do(elements, [&](auto& element, int position) { out.push_back(function(element, position)); });
        });
    }
}

/// `test` takes an element, or an element and its position in the source.
template <class S, class Test>
auto Where(S&& source, Test test) {
    auto elements = detail::Walk(std::forward<S>(source));
    if constexpr (std::is_invocable_v<Test&, detail::Element<S>&>) {
        return std::move(elements) | std::views::filter(std::move(test));
    } else {
        return detail::Deferred<detail::Element<S>>(
            [elements = std::move(elements), test](auto& out) mutable {
                Do(elements, [&](auto& element, int position) {
                    if (test(element, position)) {
                        out.push_back(element);
                    }
                });
            });
    }
}

template <class S, class F>
auto SelectMany(S&& source, F selector) {
    return Select(std::forward<S>(source), std::move(selector)) | std::views::join;
}

/// Pointers to the elements that are a T, from a sequence of pointers or handles.
template <class T, class S>
auto OfType(S&& source) {
    const auto narrow = [](const auto& element) { return element ? dynamic_cast<T*>(&*element) : nullptr; };
    return Where(Select(std::forward<S>(source), narrow), [](T* element) { return element != nullptr; });
}

/// As OfType, but absent elements stay, as null, and one of another type throws std::bad_cast.
template <class T, class S>
auto Cast(S&& source) {
    return Select(std::forward<S>(source),
                  [](const auto& element) { return element ? &dynamic_cast<T&>(*element) : nullptr; });
}

/// The elements, with `action` run on each whenever it is read.
template <class S, class F>
auto DoLazy(S&& source, F action) {
    return Select(std::forward<S>(source), [action](auto&& element) {
        action(element);
        return element;
    });
}

/// A negative count takes everything.
template <class S>
auto Take(S&& source, int count) {
    return detail::Walk(std::forward<S>(source)) |
           std::views::take(count < 0 ? std::numeric_limits<int>::max() : count);
}

template <class S, class Test>
auto TakeWhile(S&& source, Test test) {
    return detail::Walk(std::forward<S>(source)) | std::views::take_while(std::move(test));
}

/// A negative count skips one element.
template <class S>
auto Skip(S&& source, int count) {
    return detail::Walk(std::forward<S>(source)) | std::views::drop(count < 0 ? 1 : count);
}

template <class S, class Test>
auto SkipWhile(S&& source, Test test) {
    return detail::Walk(std::forward<S>(source)) | std::views::drop_while(std::move(test));
}

/// The source followed by another sequence, or by one value. Duplicates stay.
template <class S, class Other>
auto Union(S&& source, Other&& other) {
    using Element = detail::Element<S>;
    if constexpr (std::is_convertible_v<Other, Element>) {
        return Union(std::forward<S>(source), std::views::single(Element(std::forward<Other>(other))));
    } else {
        return detail::Deferred<Element>(
            [first = detail::Walk(std::forward<S>(source)),
             second = detail::Walk(std::forward<Other>(other))](auto& out) mutable {
                std::ranges::copy(first, std::back_inserter(out));
                std::ranges::copy(second, std::back_inserter(out));
            });
    }
}

template <class S, class Other, class F>
auto Zip(S&& source, Other&& other, F selector) {
    using Result = std::invoke_result_t<F&, detail::Element<S>&, detail::Element<Other>&>;
    return detail::Deferred<Result>([first = detail::Walk(std::forward<S>(source)),
                                     second = detail::Walk(std::forward<Other>(other)),
                                     selector](auto& out) mutable {
        std::ranges::transform(first, second, std::back_inserter(out), selector);
    });
}

/// `result(outer, inner)` for every pair with equal keys, in outer and then inner order.
template <class Outer, class Inner, class OuterKey, class InnerKey, class F>
auto Join(Outer&& outer, Inner&& inner, OuterKey outerKey, InnerKey innerKey, F result) {
    using Result = std::invoke_result_t<F&, detail::Element<Outer>&, detail::Element<Inner>&>;
    return detail::Deferred<Result>([=, outers = detail::Walk(std::forward<Outer>(outer)),
                                     inners = detail::Walk(std::forward<Inner>(inner))](auto& out) mutable {
        auto candidates = ToList(inners);
        for (auto&& left : outers) {
            for (auto& right : candidates) {
                if (std::invoke(innerKey, right) == std::invoke(outerKey, left)) {
                    out.push_back(result(left, right));
                }
            }
        }
    });
}

/// The first element of each key.
template <class S, class Key>
auto DistinctBy(S&& source, Key key) {
    using Element = detail::Element<S>;
    return detail::Deferred<Element>(
        [elements = detail::Walk(std::forward<S>(source)), key](auto& out) mutable {
            std::set<std::decay_t<std::invoke_result_t<Key&, Element&>>> seen;
            std::ranges::copy_if(elements, std::back_inserter(out), [&](const auto& element) {
                return seen.insert(std::invoke(key, element)).second;
            });
        });
}

}  // namespace hearthward::LinqExtensions
