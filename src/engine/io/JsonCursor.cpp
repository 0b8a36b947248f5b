/*
 * Parses a JSON text once and builds the error messages that lead to a bad value. The parser,
 * whose memory holds the values, is taken out of a slot of the thread when a cursor is made and
 * goes back when the cursor dies. A second cursor made meanwhile on the same thread can find the
 * slot empty and then makes a parser of its own.
 */
#include "engine/io/JsonCursor.h"

#include <limits>

#include <fmt/format.h>

namespace engine {
namespace {

/// A thread keeps its parser's memory for the next text up to this size, so that the records of a load do
/// not each take fresh pages; a larger text gives it back at once.
constexpr std::size_t kLargestKeptText = std::size_t{1} << 20;

}  // namespace

struct JsonCursor::Parser {
    simdjson::dom::parser parser;
    std::size_t largestText = 0;
};

namespace {

thread_local std::unique_ptr<JsonCursor::Parser> spareParser;

void Recycle(std::unique_ptr<JsonCursor::Parser> parser) {
    if (parser && parser->largestText <= kLargestKeptText) spareParser = std::move(parser);
}

}  // namespace

void ForgetKeptParser() {
    spareParser.reset();
}

std::string PaddedJson(std::string_view text) {
    std::string padded;
    padded.reserve(text.size() + simdjson::SIMDJSON_PADDING);
    padded.assign(text);
    return padded;
}

JsonCursor::JsonCursor(std::string_view text, std::string_view source, std::size_t readable)
    : parser_(std::exchange(spareParser, nullptr)), source_(source) {
    if (text.empty()) Fail("the text is empty");
    if (!parser_) parser_ = std::make_unique<Parser>();
    parser_->largestText = std::max(parser_->largestText, text.size());
    // The last argument makes simdjson copy the text when fewer than SIMDJSON_PADDING bytes can be
    // read behind it, as with the default `readable` of 0.
    if (const auto error =
            parser_->parser
                .parse(text.data(), text.size(), readable < text.size() + simdjson::SIMDJSON_PADDING)
                .get(root_)) {
        // The destructor does not run for a constructor that throws, so the parser goes back here.
        Recycle(std::move(parser_));
        Fail(fmt::format("this is not valid JSON. {}", simdjson::error_message(error)));
    }
}

JsonCursor::~JsonCursor() {
    Recycle(std::move(parser_));
}

double JsonCursor::NonFinite(Value value) const {
    const std::string_view name = Take(value.get_string(), "expected a number");
    if (name == "Infinity") return std::numeric_limits<double>::infinity();
    if (name == "-Infinity") return -std::numeric_limits<double>::infinity();
    if (name == "NaN") return std::numeric_limits<double>::quiet_NaN();
    Fail("expected a number");
}

void JsonCursor::Fail(std::string_view problem) const {
    std::string path;
    for (std::size_t i = 0; i < depth_; ++i) {
        const Step& step = path_[i];
        // A step into a list has no name at all; a member named "" still has a pointer, so it is
        // not taken for an index.
        path += step.name.data() == nullptr ? fmt::format("[{}]", step.index)
                                            : fmt::format("{}{}", path.empty() ? "" : ".", step.name);
    }
    throw JsonError(fmt::format("{}{}{}{}{}", source_, source_.empty() ? "" : ": ", path,
                                path.empty() ? "" : ": ", problem));
}

}  // namespace engine
