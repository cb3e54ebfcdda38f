#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/ref.h"

namespace hearthward {

/// Those of the handles' targets that still exist. Being a copy, it can be walked while the list changes.
template <class T>
std::vector<T*> Living(const std::vector<Ref<T>>& handles) {
    std::vector<T*> living;
    living.reserve(handles.size());
    for (T* target : handles) {
        if (target) living.push_back(target);
    }
    return living;
}

/// Appends the target unless it is listed already.
template <class T>
void AddOnce(std::vector<Ref<T>>& handles, T* target) {
    if (std::ranges::find(handles, target, &Ref<T>::Get) == handles.end()) handles.emplace_back(target);
}

}  // namespace hearthward
