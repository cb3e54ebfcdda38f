#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/callback.h"

namespace hearthward {

/// A list of handlers. Raising it calls those that were subscribed when raising began, so a handler may
/// change the list; a handler whose owner is gone is dropped, so nobody has to unsubscribe to be safe.
template <class... Args>
class Event {
public:
    using Handler = Callback<Args...>;

    void Add(Handler handler) {
        auto changed = LiveHandlers();
        changed->push_back(std::move(handler));
        handlers = std::move(changed);
    }

    /// Takes out the latest subscription of the handler, if there is one.
    void Remove(const Handler& handler) {
        auto changed = LiveHandlers();
        const auto latest = std::find(changed->rbegin(), changed->rend(), handler);
        if (latest != changed->rend()) changed->erase(std::next(latest).base());
        handlers = std::move(changed);
    }

    bool Contains(const Handler& handler) const {
        return handlers && std::any_of(handlers->begin(), handlers->end(),
                                       [&](const Handler& each) { return each && each == handler; });
    }

    void Clear() { handlers.reset(); }

    void Raise(Args... args) const {
        if (const auto subscribed = handlers) {
            for (const Handler& handler : *subscribed) handler(args...);
        }
    }

private:
    std::shared_ptr<std::vector<Handler>> LiveHandlers() const {
        auto live = handlers ? std::make_shared<std::vector<Handler>>(*handlers)
                             : std::make_shared<std::vector<Handler>>();
        std::erase_if(*live, [](const Handler& handler) { return !handler; });
        return live;
    }

    // Replaced, never changed in place: a raise in progress keeps the list that it started with.
    std::shared_ptr<const std::vector<Handler>> handlers;
};

}  // namespace hearthward
