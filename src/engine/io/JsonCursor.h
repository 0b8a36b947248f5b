#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include <simdjson.h>

namespace engine {

/// Text that is not JSON, or not of the expected shape. The message starts with the way to the bad entry:
/// "cities[3].level: expected a whole number".
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A copy of `text` with room behind it for the parser to read over, so that reading it needs no copy of
/// its own.
std::string PaddedJson(std::string_view text);

/// Gives back the memory that this thread keeps for its next text: for a pool's thread, which would keep it
/// for good.
void ForgetKeptParser();

/// Holds a parsed JSON text, and the way to the value being read from it for the error messages. The whole
/// text is checked when it is parsed; the values are then taken straight from the parser's tape, one after
/// the other, with no copy of their own. Everything here throws JsonError. Used by the thread that made it.
///
/// The parser's on-demand interface, which builds no tape, measured slower on the saves: the tape is built by
/// code chosen for the processor at run time, while the on-demand code is compiled into the game for the
/// oldest processors that it runs on.
class JsonCursor {
public:
    using Value = simdjson::dom::element;
    using Object = simdjson::dom::object;
    using List = simdjson::dom::array;

    /// `source` names the text in error messages and has to outlive the cursor. When the text has room behind
    /// it for the parser, `readable` counts the bytes that can be read from its start, and the text is read
    /// where it is; it then has to outlive the cursor too.
    explicit JsonCursor(std::string_view text, std::string_view source = {}, std::size_t readable = 0);
    ~JsonCursor();
    JsonCursor(const JsonCursor&) = delete;
    JsonCursor& operator=(const JsonCursor&) = delete;

    /// Valid for as long as the cursor lives, like everything taken from it.
    Value Root() const { return root_; }

    static bool IsNull(Value value) { return value.is_null(); }
    static bool IsText(Value value) { return value.is_string(); }

    [[gnu::always_inline]] bool Bool(Value value) const {
        return Take(value.get_bool(), "expected true or false");
    }
    [[gnu::always_inline]] std::int64_t Integer(Value value) const {
        if (!value.is_int64()) [[unlikely]]
            Fail("expected a whole number");
        return value.get_int64().value_unsafe();
    }
    /// A number, or one of the texts "Infinity", "-Infinity" and "NaN".
    [[gnu::always_inline]] double Real(Value value) const {
        double number;
        if (value.get_double().get(number)) [[unlikely]]
            return NonFinite(value);
        return number;
    }
    std::string_view Text(Value value) const { return Take(value.get_string(), "expected a text"); }
    [[gnu::always_inline]] List Entries(Value value) const {
        return Take(value.get_array(), "expected a list");
    }
    [[gnu::always_inline]] Object Members(Value value) const {
        return Take(value.get_object(), "expected an object");
    }

    /// Each step into a member or an entry is pushed for the error messages, and popped once it is read.
    [[gnu::always_inline]] void PushName(std::string_view name) { Push() = {name, 0}; }
    /// The entry's index is counted in the step that this gives.
    [[gnu::always_inline]] std::size_t& PushIndex() {
        Step& step = Push();
        step = {};
        return step.index;
    }
    void Pop() { --depth_; }

    [[noreturn]] void Fail(std::string_view problem) const;

    /// What a thread keeps from one text to the next.
    struct Parser;

private:
    /// A member or an entry on the way to the value being read.
    struct Step {
        std::string_view name;
        std::size_t index = 0;
    };

    static constexpr std::size_t kDeepestNesting = 32;

    Step& Push() {
        if (depth_ == kDeepestNesting) [[unlikely]]
            Fail("too deep");
        return path_[depth_++];
    }

    template <class T>
    [[gnu::always_inline]] T Take(simdjson::simdjson_result<T>&& result, std::string_view problem) const {
        T value;
        if (std::move(result).get(value)) [[unlikely]]
            Fail(problem);
        return value;
    }

    double NonFinite(Value value) const;

    std::unique_ptr<Parser> parser_;
    std::string_view source_;
    Value root_;
    std::array<Step, kDeepestNesting> path_{};
    std::size_t depth_ = 0;
};

}  // namespace engine
