/*
 * Sends texts to a JSON data server and fetches them by name, through one client that survives
 * scene changes. The static calls go to Send, which looks up the client, builds the request and
 * starts _Send on it; the reply comes back later through the callback.
 */
#include "online/services/ServerClient.h"

#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "online/Background.h"
#include "online/OnlineSettings.h"

namespace airline::Server {

void ServerClient::Awake() {
    CreateInstance();
    // The first client to register stays. For a later one CreateInstance changes nothing, so the
    // comparison fails and it removes its own object.
    instance == this ? engine::Scenes::KeepAcrossScenes(Owner()) : Owner().Destroy();
}

void ServerClient::CreateInstance() {
    if (!instance) instance = this;
}

void ServerClient::GetInstance() {
    // Looks only at the direct children of the scene's root, not deeper.
    for (const auto& object : engine::Use<engine::Scenes>().ActiveRoot().Children()) {
        if (auto* client = object->Find<ServerClient>()) client->CreateInstance();
    }
}

void ServerClient::UploadFile(const std::string& name, const std::string& file) {
    Send("", {{"name", name}, {"file", file}},
         [name](const std::string& reply) { engine::log::Info("Uploaded: {} = {}", name, reply); });
}

void ServerClient::DownloadFile(const std::string& name, ReplyAction _action) {
    Send("?name=" + engine::PercentEncoded(name), {}, std::move(_action));
}

// The callback does not run when no server is set or the connection fails, so a caller must not
// count on it to finish its work.
void ServerClient::Send(const std::string& query, engine::HttpRequest::Fields form, ReplyAction onReply) {
    GetInstance();
    const OnlineSettings& settings = OnlineSettings::Current();
    if (settings.jsonDataUrl.empty()) return engine::log::Info(" Error: no server is set");
    engine::HttpRequest request{.url = settings.jsonDataUrl + "/api/v1/json-data/" + query,
                                .form = std::move(form),
                                .caFile = settings.caFile};
    instance->StartRoutine(instance->_Send(std::move(request), std::move(onReply)));
}

// Request and callback are taken by value, since the routine outlives the call that started it.
engine::Routine ServerClient::_Send(engine::HttpRequest request, ReplyAction onReply) {
    engine::HttpResponse reply;
    co_await Exchange(this, std::move(request), &reply);
    if (reply.result == engine::HttpResponse::Result::ConnectionError) {
        engine::log::Info(" Error: {}", reply.error);
    } else {
        onReply(reply.body);
    }
}

}  // namespace airline::Server
