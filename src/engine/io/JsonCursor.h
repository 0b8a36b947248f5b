#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Text that is not JSON, or not of the expected shape. The message starts with the way to the bad entry:
/// "cities[3].level: expected a whole number".
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Walks through a JSON text, standing on one value at a time. Everything here throws JsonError.
///
/// The parser's heavy header stays behind this class. So that this does not cost a call for every number,
/// entering a list or an object unpacks all its entries at once.
class JsonCursor {
public:
    /// `source` names the text in error messages and has to outlive the cursor.
    explicit JsonCursor(std::string_view text, std::string_view source = {});
    ~JsonCursor();

    bool IsNull() const { return value_->kind == Kind::Null; }
    bool IsText() const { return value_->kind == Kind::Text; }

    bool Bool() const { return Expect(Kind::Bool, "expected true or false").integer != 0; }
    std::int64_t Integer() const { return Expect(Kind::Integer, "expected a whole number").integer; }
    /// A number, or one of the texts "Infinity", "-Infinity" and "NaN".
    double Real() const;
    /// Valid for as long as the cursor lives.
    std::string_view Text() const;

    /// The name of the member that the cursor stands on.
    std::string_view Name() const { return value_->name; }

    /// Both give the number of entries. The cursor then has to be moved once past each, and to leave.
    std::size_t EnterList();
    std::size_t EnterObject();
    void Next() { ++value_; }
    void Leave() { value_ = levels_[--depth_].container; }

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    enum class Kind { Null, Bool, Integer, Text, Other };

    struct Value {
        std::string_view name;
        Kind kind = Kind::Null;
        std::int64_t integer = 0;
        /// The parser's own handle to the value.
        std::array<std::uintptr_t, 2> element{};
    };

    /// A list or object that the cursor is inside of.
    struct Level {
        const Value* container = nullptr;
        std::vector<Value> entries;
    };

    struct Parser;
    static constexpr std::size_t kDeepestNesting = 32;

    const Value& Expect(Kind kind, std::string_view problem) const {
        if (value_->kind != kind) [[unlikely]]
            Fail(problem);
        return *value_;
    }

    Value* Enter(std::size_t count);

    std::unique_ptr<Parser> parser_;
    std::string_view source_;
    Value root_;
    const Value* value_ = &root_;
    std::array<Level, kDeepestNesting> levels_;
    std::size_t depth_ = 0;
};

}  // namespace engine
