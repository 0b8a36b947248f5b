#pragma once

#include <concepts>
#include <string_view>
#include <type_traits>
#include <utility>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

/// The kinds of C++ type that the JSON reader and writer tell apart.
namespace engine::json {

template <class T>
concept Text = std::convertible_to<const T&, std::string_view>;

/// std::optional and the smart pointers.
template <class T>
concept Nullable = requires(T value) {
    *value;
    value.reset();
};

template <class T>
concept Map = requires { typename T::mapped_type; };

template <class T>
concept List = requires(T value) { value.begin(); };

template <class T>
concept GrowingList = List<T> && requires(T value) { value.clear(); };

template <class T>
concept NamedEnum = std::is_enum_v<T> && requires(T value) { EnumNames(value); };

/// Shows each saved field of a record to `field`.
template <class T>
void VisitFields(T& record, auto& field) {
    if constexpr (std::same_as<T, glm::vec2> || std::same_as<T, glm::vec3>) {
        field("x", record.x);
        field("y", record.y);
        if constexpr (std::same_as<T, glm::vec3>) field("z", record.z);
    } else {
        record.Fields(field);
    }
}

}  // namespace engine::json
