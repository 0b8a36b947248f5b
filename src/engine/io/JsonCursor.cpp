#include "engine/io/JsonCursor.h"

#include <array>
#include <limits>

#include <fmt/format.h>
#include <simdjson.h>

namespace engine {
namespace {

namespace ondemand = simdjson::ondemand;

constexpr std::size_t kDeepestNesting = 32;

/// An array or object that the cursor is inside of.
struct Level {
    ondemand::array_iterator element;
    ondemand::object_iterator member;
    bool isObject = false;
    std::size_t index = 0;
    std::string_view name;
};

}  // namespace

struct JsonCursor::State {
    std::string_view source;
    std::string text;
    ondemand::parser parser;
    ondemand::document document;
    ondemand::value value;
    std::array<Level, kDeepestNesting> levels;
    std::size_t depth = 0;

    [[noreturn]] void Fail(std::string_view problem) const {
        std::string path;
        for (std::size_t i = 1; i < depth; ++i) {
            const Level& level = levels[i];
            path += level.isObject ? fmt::format("{}{}", path.empty() ? "" : ".", level.name)
                                   : fmt::format("[{}]", level.index);
        }
        throw JsonError(fmt::format("{}{}{}{}{}", source, source.empty() ? "" : ": ", path,
                                    path.empty() ? "" : ": ", problem));
    }

    template <class T>
    T Take(simdjson::simdjson_result<T>&& result, std::string_view problem = "this is not valid JSON") const {
        if (result.error()) [[unlikely]]
            Fail(problem);
        return std::move(result).value_unsafe();
    }

    Level& Enter(bool isObject) {
        if (depth == kDeepestNesting) Fail("nested too deeply");
        Level& level = levels[depth++];
        level.isObject = isObject;
        level.index = 0;
        level.name = {};
        return level;
    }

    bool Leave() {
        --depth;
        return false;
    }

    bool StandOnElement(Level& level) {
        if (level.element == ondemand::array_iterator()) return Leave();
        value = Take(*level.element);
        return true;
    }

    bool StandOnMember(Level& level, std::string_view& name) {
        if (level.member == ondemand::object_iterator()) return Leave();
        ondemand::field field = Take(*level.member);
        // Names hardly ever hold an escape, and one that does not can be used where it lies.
        const char* const start = field.key().raw();
        const char* end = start;
        while (*end != '"' && *end != '\\') ++end;
        name = level.name = *end == '"' ? std::string_view(start, end) : Take(field.unescaped_key());
        value = field.value();
        return true;
    }
};

JsonCursor::JsonCursor(std::string_view text, std::string_view source) : state_(std::make_unique<State>()) {
    State& state = *state_;
    state.source = source;
    // The parser needs a padded copy anyway. Brackets around it make the outermost value one like any other.
    const std::size_t length = text.size() + 2;
    state.text.reserve(length + simdjson::SIMDJSON_PADDING);
    state.text.append("[").append(text).append("]").append(simdjson::SIMDJSON_PADDING, ' ');

    state.document = state.Take(state.parser.iterate(state.text.data(), length, state.text.size()));
    Level& outermost = state.Enter(false);
    outermost.element = state.Take(state.Take(state.document.get_array()).begin());
    if (!state.StandOnElement(outermost)) Fail("the text is empty");
}

JsonCursor::~JsonCursor() = default;

bool JsonCursor::IsNull() {
    return state_->Take(state_->value.is_null());
}

bool JsonCursor::IsText() {
    return state_->Take(state_->value.type()) == ondemand::json_type::string;
}

bool JsonCursor::Bool() {
    return state_->Take(state_->value.get_bool(), "expected true or false");
}

std::int64_t JsonCursor::Integer() {
    return state_->Take(state_->value.get_int64(), "expected a whole number");
}

double JsonCursor::Real() {
    if (!IsText()) return state_->Take(state_->value.get_double(), "expected a number");
    const std::string_view name = Text();
    if (name == "Infinity") return std::numeric_limits<double>::infinity();
    if (name == "-Infinity") return -std::numeric_limits<double>::infinity();
    if (name == "NaN") return std::numeric_limits<double>::quiet_NaN();
    Fail("expected a number");
}

std::string_view JsonCursor::Text() {
    return state_->Take(state_->value.get_string(), "expected a text");
}

bool JsonCursor::FirstElement() {
    State& state = *state_;
    ondemand::array array = state.Take(state.value.get_array(), "expected a list");
    Level& level = state.Enter(false);
    level.element = state.Take(array.begin());
    return state.StandOnElement(level);
}

bool JsonCursor::NextElement() {
    Level& level = state_->levels[state_->depth - 1];
    ++level.element;
    ++level.index;
    return state_->StandOnElement(level);
}

bool JsonCursor::FirstMember(std::string_view& name) {
    State& state = *state_;
    ondemand::object object = state.Take(state.value.get_object(), "expected an object");
    Level& level = state.Enter(true);
    level.member = state.Take(object.begin());
    return state.StandOnMember(level, name);
}

bool JsonCursor::NextMember(std::string_view& name) {
    Level& level = state_->levels[state_->depth - 1];
    ++level.member;
    return state_->StandOnMember(level, name);
}

void JsonCursor::Finish() {
    const bool hasMore =
        NextElement() || state_->document.current_location().error() != simdjson::OUT_OF_BOUNDS;
    if (hasMore) Fail("there is more text after the value");
}

void JsonCursor::Fail(std::string_view problem) const {
    state_->Fail(problem);
}

}  // namespace engine
