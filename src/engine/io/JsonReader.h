#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <string>

#include "engine/io/JsonCursor.h"
#include "engine/io/JsonShapes.h"

namespace engine {

enum class JsonMode {
    /// For saves and replies: unknown members are skipped, and null leaves a text, list or record as it was.
    Lenient,
    /// For data files, where either is a mistake.
    Strict
};

/// Fills values from JSON text; see Json.h.
class JsonReader {
public:
    JsonReader(JsonCursor& cursor, JsonMode mode) : cursor_(cursor), mode_(mode) {}

    template <class T>
    void Read(T& value) {
        if constexpr (std::same_as<T, bool>) {
            value = cursor_.Bool();
        } else if constexpr (json::NamedEnum<T>) {
            ReadNamed(value);
        } else if constexpr (std::is_enum_v<T>) {
            value = static_cast<T>(Integer<std::underlying_type_t<T>>());
        } else if constexpr (std::integral<T>) {
            value = Integer<T>();
        } else if constexpr (std::floating_point<T>) {
            value = static_cast<T>(cursor_.Real());
        } else if constexpr (json::Nullable<T>) {
            ReadNullable(value);
        } else if (mode_ == JsonMode::Strict || !cursor_.IsNull()) {
            ReadComposite(value);
        }
    }

private:
    /// Offers the current member to each field in turn. Members that come in the fields' order are all
    /// taken in one pass over the list; any other order only costs more passes.
    struct Matcher {
        JsonReader& reader;
        std::string_view name;
        bool hasMember = false;
        bool matched = false;

        template <std::size_t Size>
        void operator()(const char (&field)[Size], auto& value) {
            if (!hasMember || name != std::string_view(field, Size - 1)) return;
            reader.Read(value);
            hasMember = reader.cursor_.NextMember(name);
            matched = true;
        }
    };

    template <class T>
    T Integer() {
        const std::int64_t number = cursor_.Integer();
        if (!std::in_range<T>(number)) cursor_.Fail("the number is out of range");
        return static_cast<T>(number);
    }

    template <class T>
    void ReadNamed(T& value) {
        const auto names = EnumNames(value);
        const auto index =
            cursor_.IsText() ? std::ranges::find(names, cursor_.Text()) - names.begin() : cursor_.Integer();
        if (index < 0 || index >= std::ssize(names)) cursor_.Fail("this is none of the allowed values");
        value = static_cast<T>(index);
    }

    template <class T>
    void ReadNullable(T& holder) {
        if (cursor_.IsNull()) return holder.reset();
        using Value = std::remove_cvref_t<decltype(*holder)>;
        Value value{};
        Read(value);
        if constexpr (requires { holder.use_count(); }) {
            holder = std::make_shared<Value>(std::move(value));
        } else if constexpr (requires { holder.release(); }) {
            holder = std::make_unique<Value>(std::move(value));
        } else {
            holder = std::move(value);
        }
    }

    template <class T>
    void ReadComposite(T& value) {
        if constexpr (json::Text<T>) {
            value = std::string(cursor_.Text());
        } else if constexpr (json::Map<T>) {
            ReadMap(value);
        } else if constexpr (json::GrowingList<T>) {
            ReadList(value);
        } else if constexpr (json::List<T>) {
            ReadArray(value);
        } else {
            ReadRecord(value);
        }
    }

    template <class T>
    void ReadMap(T& map) {
        map.clear();
        std::string_view name;
        for (bool more = cursor_.FirstMember(name); more; more = cursor_.NextMember(name)) {
            typename T::key_type key{};
            if constexpr (std::integral<decltype(key)>) {
                const char* const end = name.data() + name.size();
                const auto [stop, error] = std::from_chars(name.data(), end, key);
                if (error != std::errc() || stop != end) cursor_.Fail("expected a whole number as the name");
            } else {
                key = name;
            }
            Read(map[key]);
        }
    }

    template <class T>
    void ReadList(T& list) {
        list.clear();
        if constexpr (requires { list.reserve(0); }) list.reserve(cursor_.Length());
        for (bool more = cursor_.FirstElement(); more; more = cursor_.NextElement()) {
            if constexpr (std::same_as<typename T::value_type, bool>) {
                list.push_back(cursor_.Bool());
            } else {
                Read(list.emplace_back());
            }
        }
    }

    void ReadArray(auto& array) {
        std::size_t count = 0;
        for (bool more = cursor_.FirstElement(); more; more = cursor_.NextElement()) {
            if (count < array.size()) Read(array[count]);
            ++count;
        }
        if (count != array.size()) cursor_.Fail("expected " + std::to_string(array.size()) + " entries");
    }

    void ReadRecord(auto& record) {
        Matcher matcher{*this};
        matcher.hasMember = cursor_.FirstMember(matcher.name);
        while (matcher.hasMember) {
            matcher.matched = false;
            json::VisitFields(record, matcher);
            if (matcher.matched) continue;
            if (mode_ == JsonMode::Strict) cursor_.Fail("there is no such field");
            matcher.hasMember = cursor_.NextMember(matcher.name);
        }
    }

    JsonCursor& cursor_;
    JsonMode mode_;
};

}  // namespace engine
