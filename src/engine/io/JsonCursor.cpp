#include "engine/io/JsonCursor.h"

#include <array>
#include <limits>

#include <fmt/format.h>
#include <simdjson.h>

namespace engine {
namespace {

namespace dom = simdjson::dom;

constexpr std::size_t kDeepestNesting = 32;

/// An array or object that the cursor is inside of.
struct Level {
    bool isObject = false;
    std::size_t index = 0;
    dom::array::iterator element, elementsEnd;
    dom::object::iterator member, membersEnd;
};

}  // namespace

struct JsonCursor::State {
    std::string_view source;
    dom::parser parser;
    dom::element value;
    /// The first level stands for the outside of the text.
    std::array<Level, kDeepestNesting> levels;
    Level* innermost = levels.data();

    [[noreturn]] void Fail(std::string_view problem) const {
        std::string path;
        for (const Level* level = &levels[1]; level <= innermost; ++level) {
            path += level->isObject ? fmt::format("{}{}", path.empty() ? "" : ".", level->member.key())
                                    : fmt::format("[{}]", level->index);
        }
        throw JsonError(fmt::format("{}{}{}{}{}", source, source.empty() ? "" : ": ", path,
                                    path.empty() ? "" : ": ", problem));
    }

    template <class T>
    T As(std::string_view problem) const {
        T result;
        if (value.get(result)) [[unlikely]]
            Fail(problem);
        return result;
    }

    Level& Enter(bool isObject) {
        if (innermost == &levels.back()) Fail("nested too deeply");
        Level& level = *++innermost;
        level.isObject = isObject;
        level.index = 0;
        return level;
    }

    bool Leave() {
        --innermost;
        return false;
    }

    bool StandOn(dom::array::iterator element, Level& level) {
        if (element == level.elementsEnd) return Leave();
        value = *element;
        level.element = element;
        return true;
    }

    bool StandOn(dom::object::iterator member, Level& level, std::string_view& name) {
        if (member == level.membersEnd) return Leave();
        name = member.key();
        value = member.value();
        level.member = member;
        return true;
    }
};

JsonCursor::JsonCursor(std::string_view text, std::string_view source) : state_(std::make_unique<State>()) {
    state_->source = source;
    if (text.empty()) Fail("the text is empty");
    if (const auto error = state_->parser.parse(text.data(), text.size()).get(state_->value)) {
        Fail(fmt::format("this is not valid JSON. {}", simdjson::error_message(error)));
    }
}

JsonCursor::~JsonCursor() = default;

std::size_t JsonCursor::Length() {
    return state_->As<dom::array>("expected a list").size();
}

bool JsonCursor::IsNull() {
    return state_->value.is_null();
}

bool JsonCursor::IsText() {
    return state_->value.is_string();
}

bool JsonCursor::Bool() {
    return state_->As<bool>("expected true or false");
}

std::int64_t JsonCursor::Integer() {
    return state_->As<std::int64_t>("expected a whole number");
}

double JsonCursor::Real() {
    if (!IsText()) return state_->As<double>("expected a number");
    const std::string_view name = Text();
    if (name == "Infinity") return std::numeric_limits<double>::infinity();
    if (name == "-Infinity") return -std::numeric_limits<double>::infinity();
    if (name == "NaN") return std::numeric_limits<double>::quiet_NaN();
    Fail("expected a number");
}

std::string_view JsonCursor::Text() {
    return state_->As<std::string_view>("expected a text");
}

bool JsonCursor::FirstElement() {
    const auto array = state_->As<dom::array>("expected a list");
    Level& level = state_->Enter(false);
    level.elementsEnd = array.end();
    return state_->StandOn(array.begin(), level);
}

bool JsonCursor::NextElement() {
    Level& level = *state_->innermost;
    ++level.index;
    auto next = level.element;
    return state_->StandOn(++next, level);
}

bool JsonCursor::FirstMember(std::string_view& name) {
    const auto object = state_->As<dom::object>("expected an object");
    Level& level = state_->Enter(true);
    level.membersEnd = object.end();
    return state_->StandOn(object.begin(), level, name);
}

bool JsonCursor::NextMember(std::string_view& name) {
    Level& level = *state_->innermost;
    auto next = level.member;
    return state_->StandOn(++next, level, name);
}

void JsonCursor::Fail(std::string_view problem) const {
    state_->Fail(problem);
}

}  // namespace engine
