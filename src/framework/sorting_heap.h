#pragma once

#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

namespace hearthward {

/// Yields its elements least first, paying for the order one step at a time. Walking uses it up: a
/// second walk goes on from the element where the first one stopped.
template <class T, class Less>
class SortingHeap {
public:
    class SelfEnumerator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        explicit SelfEnumerator(SortingHeap& walked) : heap(&walked) {}

        const T& operator*() const { return heap->elements.front(); }
        SelfEnumerator& operator++() {
            heap->Pop();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return heap->size == 0; }

    private:
        SortingHeap* heap;
    };

    SortingHeap(std::vector<T> source, Less less) : lessFunc(std::move(less)), elements(std::move(source)) {
        Reset();
    }

    SelfEnumerator begin() { return SelfEnumerator(*this); }
    std::default_sentinel_t end() { return {}; }

    /// Puts back every element that walks have taken.
    void Reset() {
        size = elements.size();
        for (std::size_t place = size / 2 + 1; place-- > 0;) {
            SiftDown(place);
        }
    }

private:
    void Pop() {
        if (size > 0) {
            std::swap(elements.front(), elements[--size]);
            SiftDown(0);
        }
    }

    void SiftDown(std::size_t place) {
        while (true) {
            std::size_t least = place;
            for (const std::size_t child : {2 * place + 1, 2 * place + 2}) {
                if (child < size && lessFunc(elements[child], elements[least])) {
                    least = child;
                }
            }
            if (least == place) {
                return;
            }
            std::swap(elements[place], elements[least]);
            place = least;
        }
    }

    Less lessFunc;
    std::vector<T> elements;
    std::size_t size = 0;
};

}  // namespace hearthward
