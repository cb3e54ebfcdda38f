#pragma once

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

}  // namespace hearthward
