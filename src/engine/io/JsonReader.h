#pragma once

#include <algorithm>
#include <memory>
#include <string>

#include "engine/io/JsonCursor.h"
#include "engine/io/JsonShapes.h"
#include "engine/io/Text.h"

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
        std::size_t membersLeft;

        template <std::size_t Size>
        [[gnu::always_inline]] void operator()(const char (&field)[Size], auto& value) {
            if (membersLeft == 0 || reader.cursor_.Name() != std::string_view(field, Size - 1)) return;
            reader.Read(value);
            Advance();
        }

        void Advance() {
            reader.cursor_.Next();
            --membersLeft;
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
        for (std::size_t left = cursor_.EnterObject(); left > 0; --left, cursor_.Next()) {
            if constexpr (std::integral<typename T::key_type>) {
                const auto key = ParseNumber<typename T::key_type>(cursor_.Name());
                if (!key) cursor_.Fail("expected a whole number as the name");
                Read(map[*key]);
            } else {
                Read(map[std::string(cursor_.Name())]);
            }
        }
        cursor_.Leave();
    }

    template <class T>
    void ReadList(T& list) {
        list.clear();
        const std::size_t count = cursor_.EnterList();
        if constexpr (requires { list.reserve(count); }) list.reserve(count);
        for (std::size_t left = count; left > 0; --left, cursor_.Next()) {
            if constexpr (std::same_as<typename T::value_type, bool>) {
                list.push_back(cursor_.Bool());
            } else {
                Read(list.emplace_back());
            }
        }
        cursor_.Leave();
    }

    void ReadArray(auto& array) {
        const bool fits = cursor_.EnterList() == array.size();
        for (std::size_t i = 0; fits && i < array.size(); ++i, cursor_.Next()) Read(array[i]);
        cursor_.Leave();
        if (!fits) cursor_.Fail("expected " + std::to_string(array.size()) + " entries");
    }

    void ReadRecord(auto& record) {
        Matcher matcher{*this, cursor_.EnterObject()};
        while (const std::size_t before = matcher.membersLeft) {
            json::VisitFields(record, matcher);
            if (matcher.membersLeft < before) continue;
            if (mode_ == JsonMode::Strict) cursor_.Fail("there is no such field");
            matcher.Advance();
        }
        cursor_.Leave();
    }

    JsonCursor& cursor_;
    JsonMode mode_;
};

}  // namespace engine
