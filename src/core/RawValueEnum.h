// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>

namespace quillora {

// Enumerations that are stored as text: each specialises RawValues<E> with the raw value of every case,
// indexed by the case's position, so that declaration order, raw values and allCases come from one table.
//
//     template <> struct RawValues<JobState> {
//         static constexpr std::array<std::u16string_view, 12> names { u"inspecting", ... };
//     };
template <typename E> struct RawValues;

template <typename E>
concept RawValueEnum = std::is_enum_v<E> && requires
{
    RawValues<E>::names;
};

// Every case in declaration order.
template <RawValueEnum E> [[nodiscard]] constexpr auto allCases()
{
    constexpr std::size_t count = RawValues<E>::names.size();
    std::array<E, count> cases {};
    for (std::size_t i = 0; i < count; ++i)
        cases[i] = static_cast<E>(i);
    return cases;
}

template <RawValueEnum E> [[nodiscard]] QString rawValue(E value)
{
    const std::u16string_view name = RawValues<E>::names.at(static_cast<std::size_t>(value));
    return QStringView(name.data(), static_cast<qsizetype>(name.size())).toString();
}

// The case whose raw value is exactly `raw` (case-sensitive), or nothing.
template <RawValueEnum E> [[nodiscard]] std::optional<E> fromRawValue(QStringView raw)
{
    const auto& names = RawValues<E>::names;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (raw == QStringView(names[i].data(), static_cast<qsizetype>(names[i].size())))
            return static_cast<E>(i);
    }
    return std::nullopt;
}

} // namespace quillora
