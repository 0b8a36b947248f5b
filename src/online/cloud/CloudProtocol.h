#pragma once

#include <optional>
#include <string>

#include "engine/net/Http.h"

/// What crosses the wire between the game and the cloud-save server.
namespace airline::cloud {

inline constexpr std::string_view kSuccessful = "successful";
inline constexpr std::string_view kUserNotActive = "user is not active";

/// Neither a download nor the save inside it may be larger.
inline constexpr std::size_t kLargestSave = std::size_t{512} << 20U;

/// The save that the server holds for an account.
struct Data {
    std::optional<std::string> email;
    std::optional<std::string> play_time;
    std::optional<std::string> uploaded_at;
    std::optional<std::string> file;

    void Fields(auto& field) {
        field("email", email);
        field("play_time", play_time);
        field("uploaded_at", uploaded_at);
        field("file", file);
    }
};

struct Response {
    std::optional<std::string> detail;
    std::optional<std::string> token;
    std::optional<Data> data;

    bool IsSuccessful() const { return detail == kSuccessful; }

    void Fields(auto& field) {
        field("detail", detail);
        field("token", token);
        field("data", data);
    }
};

engine::HttpRequest StatusRequest(const std::string& token);
engine::HttpRequest LoginRequest(const std::string& email, const std::string& password);
engine::HttpRequest RegistrationRequest(const std::string& email, const std::string& password1,
                                        const std::string& password2);
engine::HttpRequest VerificationRequest(const std::string& email, const std::string& code);
engine::HttpRequest ResendRequest(const std::string& email);
engine::HttpRequest RestoreRequest(const std::string& email);
engine::HttpRequest UploadRequest(const std::string& token, const std::string& playTime, std::string archive);

/// Carries no key or token: the address alone grants access.
engine::HttpRequest DownloadRequest(const std::string& address);

/// The record in a reply, whatever its status. Nothing, and a line in the log, when it holds none.
std::optional<Response> ReadResponse(const engine::HttpResponse& reply);

}  // namespace airline::cloud
