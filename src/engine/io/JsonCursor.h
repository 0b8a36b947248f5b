#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// Text that is not JSON, or not of the expected shape. The message starts with the way to the bad entry:
/// "cities[3].level: expected a whole number".
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Walks once through a JSON text, standing on one value at a time. Everything here throws JsonError.
/// The parser's heavy header stays behind this class.
class JsonCursor {
public:
    /// `source` names the text in error messages and has to outlive the cursor.
    explicit JsonCursor(std::string_view text, std::string_view source = {});
    ~JsonCursor();

    /// The length of the list that the cursor stands on.
    std::size_t Length();
    bool IsNull();
    bool IsText();
    bool Bool();
    std::int64_t Integer();
    /// A number, or one of the texts "Infinity", "-Infinity" and "NaN".
    double Real();
    /// Valid for as long as the cursor lives.
    std::string_view Text();

    // Each of these four moves to an element or a member's value. False means that there is no further
    // one, and that the container has been left. A value that was not read is skipped.
    bool FirstElement();
    bool NextElement();
    bool FirstMember(std::string_view& name);
    bool NextMember(std::string_view& name);

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine
