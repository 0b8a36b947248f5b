#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

/// A GET, or a POST when it has a form or parts. Only https is spoken, and certificates are verified.
struct HttpRequest {
    using Fields = std::vector<std::pair<std::string, std::string>>;

    /// One part of a multipart form. A text part has no file name or content type.
    struct Part {
        std::string name;
        std::string content;
        std::string fileName;
        std::string contentType;
    };

    std::string url;
    /// Headers may hold keys, so a request that has any follows no redirect.
    Fields headers;
    /// Sent URL-encoded.
    Fields form;
    std::vector<Part> parts;

    /// Trusted in place of the system's authorities.
    std::filesystem::path caFile;
    std::size_t maxReplyBytes = std::size_t{1} << 20U;
    /// How long connecting may take, and how long a transfer may stand still.
    std::chrono::seconds patience{20};
    /// Told how much of the reply has come, from 0 to 1, on the sending thread.
    std::function<void(float)> onProgress;
};

struct HttpResponse {
    enum class Result {
        Success,
        ConnectionError,  ///< No whole reply came.
        OtherError,       ///< The server answered with something other than success.
    };

    Result result = Result::ConnectionError;
    long status = 0;
    std::string body;
    /// Never holds the address or anything that was sent, so it is safe to log.
    std::string error;
};

/// Sends the request once and blocks: call it as a worker's unlocked work. It gives up at once when the
/// worker is stopped.
HttpResponse Send(const HttpRequest& request);

std::string PercentEncoded(std::string_view text);

}  // namespace engine
