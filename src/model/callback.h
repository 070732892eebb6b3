#pragma once
// What a control calls when it is used or changed: a callable of a few pointers (a
// lambda that captures `this` and references), kept in place and copied as plain
// bytes. A window keeps hundreds of them; std::function would give each one its own
// tables to copy, move and destroy it, and a destructor call in every control.

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace torvik {

template <class Signature>
class Callback;

template <class R, class... Args>
class Callback<R(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}  // NOLINT: as with std::function, nullptr is the empty one
    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Callback> &&
                                                !std::is_same_v<std::decay_t<F>, std::nullptr_t>>>
    Callback(F f) {  // NOLINT: made from a lambda in place, as std::function is
        static_assert(std::is_trivially_copyable_v<F> && std::is_trivially_destructible_v<F>,
                      "a callback captures pointers and references only");
        static_assert(sizeof(F) <= sizeof(Storage) && alignof(F) <= alignof(Storage),
                      "a callback captures at most three pointers");
        ::new (static_cast<void*>(storage_.bytes)) F(f);
        call_ = [](const Storage& storage, Args... args) -> R {
            return (*std::launder(reinterpret_cast<const F*>(storage.bytes)))(std::forward<Args>(args)...);
        };
    }

    explicit operator bool() const { return call_ != nullptr; }
    R operator()(Args... args) const { return call_(storage_, std::forward<Args>(args)...); }

private:
    struct Storage {
        alignas(void*) unsigned char bytes[3 * sizeof(void*)];
    };
    Storage storage_;
    R (*call_)(const Storage&, Args...) = nullptr;
};

}  // namespace torvik
