// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

namespace quillora {

// The error half of an Expected, spelled out at the return site: `return Unexpected { error };`.
template <typename E> struct Unexpected {
    E error;
};

template <typename E> Unexpected(E) -> Unexpected<E>;

// A value or the reason there is none. Shaped like std::expected (C++23) so it can be swapped for it
// once the toolchain has it; failures that a caller must handle travel as values, never as exceptions.
template <typename T, typename E> class [[nodiscard]] Expected {
public:
    using value_type = T;
    using error_type = E;

    Expected(const T& value)
        : m_storage(std::in_place_index<0>, value)
    { }
    Expected(T&& value)
        : m_storage(std::in_place_index<0>, std::move(value))
    { }
    template <typename G>
    requires std::is_constructible_v<E, G> Expected(Unexpected<G> unexpected)
        : m_storage(std::in_place_index<1>, E(std::move(unexpected.error)))
    { }

    [[nodiscard]] bool has_value() const { return m_storage.index() == 0; }
    explicit operator bool() const { return has_value(); }

    [[nodiscard]] T& value() & { return std::get<0>(m_storage); }
    [[nodiscard]] const T& value() const& { return std::get<0>(m_storage); }
    [[nodiscard]] T&& value() && { return std::get<0>(std::move(m_storage)); }

    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T&& operator*() && { return std::move(*this).value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

    [[nodiscard]] const E& error() const& { return std::get<1>(m_storage); }
    [[nodiscard]] E&& error() && { return std::get<1>(std::move(m_storage)); }

    template <typename U> [[nodiscard]] T value_or(U&& fallback) const&
    {
        return has_value() ? value() : static_cast<T>(std::forward<U>(fallback));
    }

private:
    std::variant<T, E> m_storage;
};

// Success without a value, or the error: what a save or any other operation with only an outcome returns.
template <typename E> class [[nodiscard]] Expected<void, E> {
public:
    using value_type = void;
    using error_type = E;

    Expected() = default;
    template <typename G>
    requires std::is_constructible_v<E, G> Expected(Unexpected<G> unexpected)
        : m_error(E(std::move(unexpected.error)))
    { }

    [[nodiscard]] bool has_value() const { return !m_error.has_value(); }
    explicit operator bool() const { return has_value(); }

    [[nodiscard]] const E& error() const& { return *m_error; }
    [[nodiscard]] E&& error() && { return std::move(*m_error); }

private:
    std::optional<E> m_error;
};

} // namespace quillora
