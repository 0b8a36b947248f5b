/*
 * Walks parsed JSON and fills C++ values, choosing the way to read each by its type at compile
 * time. Read is called again for the entries of lists and maps, the fields of records and the
 * content of optionals and pointers. Steps into members and entries are pushed on the shared
 * cursor before the read and popped after it, so a failure at any depth can name its way.
 */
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

/// Fills values from JSON text; see Json.h. Used by the thread that owns the cursor.
class JsonReader {
public:
    using Value = JsonCursor::Value;

    JsonReader(JsonCursor& cursor, JsonMode mode) : cursor_(cursor), mode_(mode) {}

    /// Reads the whole text over `value`.
    template <class T>
    void Read(T& value) {
        Read(cursor_.Root(), value);
    }

    template <class T>
    void Read(Value in, T& value) {
        if constexpr (std::same_as<T, bool>) {
            value = cursor_.Bool(in);
        } else if constexpr (json::NamedEnum<T>) {
            ReadNamed(in, value);
        } else if constexpr (std::is_enum_v<T>) {
            // Only the range of the underlying type is checked here, not whether an enumerator has
            // the number.
            value = static_cast<T>(Integer<std::underlying_type_t<T>>(in));
        } else if constexpr (std::integral<T>) {
            value = Integer<T>(in);
        } else if constexpr (std::floating_point<T>) {
            value = static_cast<T>(cursor_.Real(in));
        } else if constexpr (json::Nullable<T>) {
            ReadNullable(in, value);
        } else if (mode_ == JsonMode::Strict || !JsonCursor::IsNull(in)) {
            // In strict mode null gets this far and fails as the wrong type.
            ReadComposite(in, value);
        }
    }

private:
    /// Offers the current member to each field in turn. Members that come in the fields' order, as they are
    /// written, are all taken in one pass over the list with one comparison of names each; any other order
    /// only costs more passes.
    struct Matcher {
        JsonReader& reader;
        JsonCursor::Object::iterator member;
        JsonCursor::Object::iterator end;

        template <std::size_t Size>
        [[gnu::always_inline]] void operator()(const char (&field)[Size], auto& value) {
            const std::string_view name(field, Size - 1);
            // A field that does not match leaves the member where it is for the next field.
            if (member == end || !member.key_equals(name)) return;
            reader.cursor_.PushName(name);
            reader.Read(member.value(), value);
            reader.cursor_.Pop();
            ++member;
        }
    };

    template <class T>
    [[gnu::always_inline]] T Integer(Value in) {
        const std::int64_t number = cursor_.Integer(in);
        // Without this, 300 would wrap to 44 in an 8-bit unsigned field.
        if (!std::in_range<T>(number)) [[unlikely]]
            cursor_.Fail("the number is out of range");
        return static_cast<T>(number);
    }

    template <class T>
    void ReadNamed(Value in, T& value) {
        const auto names = EnumNames(value);
        // An unknown text gives the number of names, which the check below refuses: with two
        // names, "Right" gives 1 and "Up" gives 2. The names have to stand in the order of the
        // enumerators, numbered from 0.
        const auto index = JsonCursor::IsText(in) ? std::ranges::find(names, cursor_.Text(in)) - names.begin()
                                                  : cursor_.Integer(in);
        if (index < 0 || index >= std::ssize(names)) cursor_.Fail("this is none of the allowed values");
        value = static_cast<T>(index);
    }

    template <class T>
    void ReadNullable(Value in, T& holder) {
        if (JsonCursor::IsNull(in)) return holder.reset();
        using Held = std::remove_cvref_t<decltype(*holder)>;
        // Reading into a fresh value means that nothing of the old content is merged in, and that
        // a failure leaves the holder as it was.
        Held value{};
        Read(in, value);
        // Of the types that get here, a shared pointer is told by use_count and a unique one by
        // release; an optional has neither.
        if constexpr (requires { holder.use_count(); }) {
            holder = std::make_shared<Held>(std::move(value));
        } else if constexpr (requires { holder.release(); }) {
            holder = std::make_unique<Held>(std::move(value));
        } else {
            holder = std::move(value);
        }
    }

    template <class T>
    void ReadComposite(Value in, T& value) {
        // The order matters: a string also has begin and clear, and so does a map, so each has to
        // be caught before the tests for lists.
        if constexpr (json::Text<T>) {
            value = std::string(cursor_.Text(in));
        } else if constexpr (json::Map<T>) {
            ReadMap(in, value);
        } else if constexpr (json::GrowingList<T>) {
            ReadList(in, value);
        } else if constexpr (json::List<T>) {
            ReadArray(in, value);
        } else {
            ReadRecord(in, value);
        }
    }

    template <class T>
    void ReadMap(Value in, T& map) {
        map.clear();
        for (const auto [name, entry] : cursor_.Members(in)) {
            cursor_.PushName(name);
            if constexpr (std::integral<typename T::key_type>) {
                const auto key = ParseNumber<typename T::key_type>(name);
                if (!key) cursor_.Fail("expected a whole number as the name");
                Read(entry, map[*key]);
            } else {
                Read(entry, map[std::string(name)]);
            }
            cursor_.Pop();
        }
    }

    template <class T>
    void ReadList(Value in, T& list) {
        list.clear();
        const JsonCursor::List entries = cursor_.Entries(in);
        if constexpr (requires { list.reserve(0); }) list.reserve(entries.size());
        // The steps lie in a fixed array, so this reference holds while deeper reads push and pop
        // theirs.
        std::size_t& index = cursor_.PushIndex();
        for (const Value entry : entries) {
            // A vector of bool gives a proxy instead of a bool&, which Read could not take.
            if constexpr (std::same_as<typename T::value_type, bool>) {
                list.push_back(cursor_.Bool(entry));
            } else {
                Read(entry, list.emplace_back());
            }
            ++index;
        }
        cursor_.Pop();
    }

    void ReadArray(Value in, auto& array) {
        const JsonCursor::List entries = cursor_.Entries(in);
        // Checked before the first entry is read, so the index below stays inside the array.
        if (entries.size() != array.size())
            cursor_.Fail("expected " + std::to_string(array.size()) + " entries");
        std::size_t& index = cursor_.PushIndex();
        for (const Value entry : entries) {
            Read(entry, array[index]);
            ++index;
        }
        cursor_.Pop();
    }

    void ReadRecord(Value in, auto& record) {
        const JsonCursor::Object members = cursor_.Members(in);
        Matcher matcher{*this, members.begin(), members.end()};
        // Each round takes at least one member or steps over one, so the loop ends. With fields a,
        // b, c and members c, a, b, the first round takes c and the second a and b. A member that
        // comes twice is read twice, the later one over the earlier.
        while (matcher.member != matcher.end) {
            const auto before = matcher.member;
            json::VisitFields(record, matcher);
            if (matcher.member != before) continue;
            if (mode_ == JsonMode::Strict) {
                // Pushed so that the message names the unknown member.
                cursor_.PushName(matcher.member.key());
                cursor_.Fail("there is no such field");
            }
            ++matcher.member;
        }
    }

    JsonCursor& cursor_;
    JsonMode mode_;
};

}  // namespace engine
