/*
 * Builds the requests that the cloud-save server understands and reads its replies; nothing is
 * sent from here. The calls to the server's own paths go through Request, which adds the base
 * address, the key and the certificate file. A download goes to an address of its own and bypasses
 * it.
 */
#include "online/cloud/CloudProtocol.h"

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "online/OnlineSettings.h"
#include "online/cloud/CloudSave.h"

namespace airline::cloud {
namespace {

using engine::HttpRequest;

// The path is joined to the base address as it stands, so that address has to end in a slash.
HttpRequest Request(const std::string& path, HttpRequest::Fields form = {}) {
    return {.url = CloudSave::url() + path,
            .headers = {{"KEY-API", CloudSave::KEY_API()}},
            .form = std::move(form),
            .caFile = OnlineSettings::Current().caFile};
}

}  // namespace

HttpRequest StatusRequest(const std::string& token) {
    // The token is encoded because it stands in a query: a bare & in it would end the value early.
    return Request("get/?token=" + engine::PercentEncoded(token) + "&platform=");
}

HttpRequest LoginRequest(const std::string& email, const std::string& password) {
    return Request("login/", {{"email", email}, {"password", password}});
}

HttpRequest RegistrationRequest(const std::string& email, const std::string& password1,
                                const std::string& password2) {
    return Request("registration/", {{"email", email}, {"password1", password1}, {"password2", password2}});
}

HttpRequest VerificationRequest(const std::string& email, const std::string& code) {
    return Request("verification/", {{"email", email}, {"code", code}});
}

HttpRequest ResendRequest(const std::string& email) {
    return Request("resend/", {{"email", email}});
}

HttpRequest RestoreRequest(const std::string& email) {
    return Request("restore/", {{"email", email}});
}

HttpRequest UploadRequest(const std::string& token, const std::string& playTime, std::string archive) {
    HttpRequest request = Request("upload/");
    request.parts = {{"token", token}, {"play_time", playTime}};
    // Added on its own because a braced list would copy the archive, while push_back moves it.
    request.parts.push_back({"file", std::move(archive), "save.zip", "application/x-www-form-urlencoded"});
    return request;
}

HttpRequest DownloadRequest(const std::string& address) {
    // The limit is 512 << 20, or 536,870,912 bytes. DownloadSave reads it back from the request
    // and holds the unpacked save to it as well.
    return {.url = address, .caFile = OnlineSettings::Current().caFile, .maxReplyBytes = kLargestSave};
}

std::optional<Response> ReadResponse(const engine::HttpResponse& reply) {
    try {
        return engine::FromJson<std::optional<Response>>(reply.body);
    } catch (const engine::JsonError&) {
        // The parser's own message could quote the reply, and a reply may hold a token.
        engine::log::Warning("The cloud-save server gave no usable reply. {}", reply.error);
        // An empty body is not valid JSON either, so a reply that never came ends here like a
        // garbled one.
        return std::nullopt;
    }
}

}  // namespace airline::cloud
