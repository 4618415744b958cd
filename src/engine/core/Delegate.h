#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Ref.h"

namespace engine {

/// Whose life a callback or routine depends on.
class Owner {
public:
    constexpr Owner() = default;
    Owner(const Tracked* tracked) : handle(tracked->GetHandle()) {}

    bool IsAlive() const { return handle.IsAlive(); }
    bool operator==(const Owner&) const = default;

private:
    Handle handle;
};

/// The owner of a callback that captures only values, `Ref`s or things that outlive it.
inline constexpr Owner NoOwner;

template <class Signature>
class Delegate;

/// A callback that names its owner and falls silent when the owner is destroyed. Written at the call as
/// `{this, &Class::Method}`, as `{this, [this] { ... }}`, or as a plain function or a lambda that captures nothing.
/// Methods and plain functions can be compared, and so removed from a `Multicast`; a capturing lambda equals nothing.
template <class Result, class... Args>
class Delegate<Result(Args...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class Function>
        requires std::convertible_to<Function, Result (*)(Args...)> Delegate(Function function) {
            using Pointer = Result (*)(Args...);
            Store(Pointer{function});
            invoke = [](const Delegate& self, Args... args) {
                return self.Stored<Pointer>()(std::forward<Args>(args)...);
            };
        }

    template <std::derived_from<Tracked> T, class Method>
        requires std::is_member_function_pointer_v<Method> && std::is_invocable_r_v<Result, Method, T*, Args...>
        Delegate(T* target, Method method) : owner(target), object(target) {
            Store(method);
            invoke = [](const Delegate& self, Args... args) {
                return static_cast<Result>(
                    std::invoke(self.Stored<Method>(), static_cast<T*>(self.object), std::forward<Args>(args)...));
            };
        }

        template <class Lambda>
            requires(!std::is_member_function_pointer_v<Lambda>)
        &&std::is_invocable_r_v<Result, Lambda&, Args...> Delegate(Owner owner, Lambda body)
            : owner(owner),
        lambda(std::move(body)) {
            invoke = [](const Delegate& self, Args... args) { return self.lambda(std::forward<Args>(args)...); };
        }

        /// True when calling it would run something.
        explicit operator bool() const { return invoke && owner.IsAlive(); }
        /// For a callback that wraps this one and should fall silent with it.
        Owner GetOwner() const { return owner; }
        bool IsOrphan() const { return !owner.IsAlive(); }

        /// An empty or orphaned delegate does nothing and answers the default value.
        Result operator()(Args... args) const { return *this ? invoke(*this, std::forward<Args>(args)...) : Result(); }

        bool operator==(const Delegate& other) const {
            return !lambda && !other.lambda && owner == other.owner && code == other.code;
        }

    private:
        template <class Pointer>
        void Store(Pointer pointer) {
            static_assert(sizeof pointer <= sizeof code);
            std::memcpy(code.data(), &pointer, sizeof pointer);
        }

        template <class Pointer>
        Pointer Stored() const {
            Pointer pointer;
            std::memcpy(&pointer, code.data(), sizeof pointer);
            return pointer;
        }

        Owner owner;
        Tracked* object = nullptr;
        std::array<std::byte, 2 * sizeof(void*)> code{};  ///< The function or method pointer.
        std::function<Result(Args...)> lambda;
        Result (*invoke)(const Delegate&, Args...) = nullptr;
};

using Action = Delegate<void()>;

}  // namespace engine
