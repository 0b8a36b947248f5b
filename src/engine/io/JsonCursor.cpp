#include "engine/io/JsonCursor.h"

#include <bit>
#include <limits>

#include <fmt/format.h>
#include <simdjson.h>

namespace engine {
namespace {

namespace dom = simdjson::dom;

/// The parser stops counting a container's entries here.
constexpr std::size_t kLargestCount = 0xFFFFFF;

}  // namespace

struct JsonCursor::Parser {
    dom::parser document;

    [[gnu::always_inline]] static void Unpack(dom::element element, Value& value) {
        if (element.is_int64()) {
            value.kind = Kind::Integer;
            value.integer = element.get_int64().value_unsafe();
        } else if (element.is_bool()) {
            value.kind = Kind::Bool;
            value.integer = element.get_bool().value_unsafe() ? 1 : 0;
        } else {
            value.kind = element.is_string() ? Kind::Text : element.is_null() ? Kind::Null : Kind::Other;
        }
        value.element = std::bit_cast<decltype(value.element)>(element);
    }

    template <class T>
    static T As(const JsonCursor& cursor, std::string_view problem) {
        T result;
        if (std::bit_cast<dom::element>(cursor.value_->element).get(result)) [[unlikely]]
            cursor.Fail(problem);
        return result;
    }
};

JsonCursor::JsonCursor(std::string_view text, std::string_view source)
    : parser_(std::make_unique<Parser>()), source_(source) {
    if (text.empty()) Fail("the text is empty");
    dom::element root;
    if (const auto error = parser_->document.parse(text.data(), text.size()).get(root)) {
        Fail(fmt::format("this is not valid JSON. {}", simdjson::error_message(error)));
    }
    Parser::Unpack(root, root_);
}

JsonCursor::~JsonCursor() = default;

double JsonCursor::Real() const {
    if (!IsText()) return Parser::As<double>(*this, "expected a number");
    const std::string_view name = Text();
    if (name == "Infinity") return std::numeric_limits<double>::infinity();
    if (name == "-Infinity") return -std::numeric_limits<double>::infinity();
    if (name == "NaN") return std::numeric_limits<double>::quiet_NaN();
    Fail("expected a number");
}

std::string_view JsonCursor::Text() const {
    return Parser::As<std::string_view>(*this, "expected a text");
}

std::size_t JsonCursor::EnterList() {
    const auto list = Parser::As<dom::array>(*this, "expected a list");
    const std::size_t count = list.size();
    Value* entry = Enter(count);
    for (const dom::element element : list) {
        entry->name = {};
        Parser::Unpack(element, *entry++);
    }
    return count;
}

std::size_t JsonCursor::EnterObject() {
    const auto object = Parser::As<dom::object>(*this, "expected an object");
    const std::size_t count = object.size();
    Value* entry = Enter(count);
    for (const auto [name, element] : object) {
        entry->name = name;
        Parser::Unpack(element, *entry++);
    }
    return count;
}

JsonCursor::Value* JsonCursor::Enter(std::size_t count) {
    if (depth_ == kDeepestNesting || count >= kLargestCount) Fail("too deep or too long");
    Level& level = levels_[depth_++];
    level.container = value_;
    if (level.entries.size() < count) level.entries.resize(count);
    value_ = level.entries.data();
    return level.entries.data();
}

void JsonCursor::Fail(std::string_view problem) const {
    std::string path;
    for (std::size_t i = 0; i < depth_; ++i) {
        const Value* entry = i + 1 < depth_ ? levels_[i + 1].container : value_;
        path += entry->name.empty() ? fmt::format("[{}]", entry - levels_[i].entries.data())
                                    : fmt::format("{}{}", path.empty() ? "" : ".", entry->name);
    }
    throw JsonError(fmt::format("{}{}{}{}{}", source_, source_.empty() ? "" : ": ", path,
                                path.empty() ? "" : ": ", problem));
}

}  // namespace engine
