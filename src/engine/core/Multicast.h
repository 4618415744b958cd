#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Delegate.h"

namespace engine {

template <class Signature>
class Multicast;

/// An ordered list of handlers. A call runs the list as it stood when the call began, so a handler may add or remove
/// handlers, or destroy the list. Handlers whose owner is gone drop out by themselves.
template <class Result, class... Args>
class Multicast<Result(Args...)> {
public:
    using Handler = Delegate<Result(Args...)>;

    void Add(Handler handler) {
        if (handler) Edit().push_back(std::move(handler));
    }

    /// Makes `handler` the only one.
    void Set(Handler handler) {
        Clear();
        Add(std::move(handler));
    }

    /// Removes the last occurrence, if there is one.
    void Remove(const Handler& handler) {
        if (!Contains(handler)) return;
        auto& list = Edit();
        list.erase(std::prev(std::find(list.rbegin(), list.rend(), handler).base()));
    }

    void Clear() { handlers.reset(); }

    bool Contains(const Handler& handler) const {
        return handlers && handler && std::find(handlers->begin(), handlers->end(), handler) != handlers->end();
    }

    bool IsEmpty() const {
        return !handlers || std::all_of(handlers->begin(), handlers->end(), std::mem_fn(&Handler::IsOrphan));
    }

    /// Runs every handler in order. Where handlers answer, the last answer counts.
    Result operator()(Args... args) const {
        const auto snapshot = handlers;
        if (!snapshot) return Result();
        if constexpr (std::is_void_v<Result>) {
            for (const Handler& handler : *snapshot) handler(args...);
        } else {
            Result answer{};
            for (const Handler& handler : *snapshot)
                if (handler) answer = handler(args...);
            return answer;
        }
    }

private:
    using List = std::vector<Handler>;

    /// The list to change: a copy of it while a call is walking it.
    List& Edit() {
        if (handlers.use_count() != 1) handlers = std::make_shared<List>(handlers ? *handlers : List());
        std::erase_if(*handlers, std::mem_fn(&Handler::IsOrphan));
        return *handlers;
    }

    std::shared_ptr<List> handlers;
};

}  // namespace engine
