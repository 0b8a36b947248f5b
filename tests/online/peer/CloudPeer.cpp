/*
 * Plays the cloud server for tests: an HTTPS server on a loopback port that keeps its accounts in
 * memory. Its requests pass through Handle, which records them, then lets a matching fault answer
 * or hands over to Answer. Uploads take a detour through HandleUpload first. Requests run on the
 * server's threads while the test calls CloudPeer's methods, so both sides take the same mutex
 * before they touch accounts, requests or faults.
 */
#include "online/peer/CloudPeer.h"

#include <map>
#include <mutex>
#include <random>
#include <thread>

#include <httplib.h>

#include "engine/io/Json.h"
#include "online/OnlineSettings.h"
#include "online/cloud/CloudProtocol.h"
#include "online/peer/Certificate.h"

namespace airline {
namespace {

using httplib::Request;
using httplib::Response;
using namespace std::chrono_literals;

std::string RandomDigits(int count) {
    std::random_device random;
    std::string digits;
    while (std::ssize(digits) < count) digits += static_cast<char>('0' + random() % 10);
    return digits;
}

// Codes, tokens and file ids are drawn afresh for each account, so tests have to ask the peer for
// them.
struct Account {
    std::string email;
    std::string password;
    std::string code = RandomDigits(6);
    // The '+' makes a client that does not escape the token in a query fail, since it would be
    // read as a space.
    std::string token = "t+" + RandomDigits(24);
    std::string fileId = RandomDigits(24);
    bool isActive = false;
    std::string playTime;
    std::string archive;
};

const cloud::Response kSuccess{std::string(cloud::kSuccessful)};

}  // namespace

struct CloudPeer::Server {
    using Endpoint = cloud::Response (Server::*)(const Request&);

    Server(const std::filesystem::path& folder)
        : caFile(folder / "peer.crt"), https(caFile.c_str(), (folder / "peer.key").c_str()) {}

    // Returns a pointer into the vector, which the next added account may invalidate, so it must
    // not be kept beyond the lock.
    Account* Find(std::string Account::*field, const std::string& value) {
        const auto found =
            std::find_if(accounts.begin(), accounts.end(), [&](auto& each) { return each.*field == value; });
        return found == accounts.end() ? nullptr : &*found;
    }

    Account* Named(const Request& request) { return Find(&Account::email, request.get_param_value("email")); }

    cloud::Response Status(const Request& request) {
        const Account* account = Find(&Account::token, request.get_param_value("token"));
        if (!account) return {"invalid token"};
        // Without an archive the date and link stay empty. Otherwise the link ends in the file id,
        // by which Answer finds the account again.
        const bool stored = !account->archive.empty();
        return {kSuccess.detail, std::nullopt,
                cloud::Data{account->email, account->playTime, stored ? "2023-04-05 12:00" : "",
                            stored ? origin + "/files/" + account->fileId : ""}};
    }

    cloud::Response Login(const Request& request) {
        const Account* account = Named(request);
        if (!account || account->password != request.get_param_value("password"))
            return {"wrong email or password"};
        if (!account->isActive) return {std::string(cloud::kUserNotActive)};
        return {kSuccess.detail, account->token};
    }

    cloud::Response Register(const Request& request) {
        if (Named(request)) return {"user already exists"};
        const std::string password = request.get_param_value("password1");
        if (password != request.get_param_value("password2")) return {"passwords do not match"};
        // The account starts inactive, and Login refuses it until Verify has seen its code. Mail
        // then finds it by the email in the same request.
        accounts.push_back({request.get_param_value("email"), password});
        return Mail(request);
    }

    cloud::Response Verify(const Request& request) {
        Account* account = Named(request);
        if (!account || account->code != request.get_param_value("code")) return {"wrong code"};
        account->isActive = true;
        return {kSuccess.detail, account->token};
    }

    cloud::Response Mail(const Request& request) {
        const Account* account = Named(request);
        if (!account) return {"user not found"};
        // Runs with the mutex held, so the callback must not call back into CloudPeer methods that
        // lock it.
        if (onMail) onMail(account->email, account->code);
        return kSuccess;
    }

    cloud::Response Upload(const Request& request) {
        // Uploads carry the token as a form part, not as a parameter like the other calls.
        Account* account = Find(&Account::token, request.get_file_value("token").content);
        if (!account) return {"invalid token"};
        account->playTime = request.get_file_value("play_time").content;
        account->archive = request.get_file_value("file").content;
        return kSuccess;
    }

    void Answer(const Request& request, Response& response) {
        static const std::map<std::string, Endpoint> kEndpoints{
            {"GET /api/v1/get/", &Server::Status},
            {"POST /api/v1/login/", &Server::Login},
            {"POST /api/v1/registration/", &Server::Register},
            {"POST /api/v1/verification/", &Server::Verify},
            {"POST /api/v1/resend/", &Server::Mail},
            {"POST /api/v1/restore/", &Server::Mail},
            {"POST /api/v1/upload/", &Server::Upload}};

        const auto endpoint = kEndpoints.find(request.method + " " + request.path);
        if (endpoint != kEndpoints.end()) {
            // Only the API endpoints ask for the key. Archives are served to whoever knows the
            // file id.
            const bool allowed = request.get_header_value("KEY-API") == key;
            const cloud::Response reply =
                allowed ? (this->*endpoint->second)(request) : cloud::Response{"wrong key"};
            response.status = reply.IsSuccessful() ? 200 : 400;
            response.set_content(engine::ToJson(reply), "application/json");
        } else if (const Account* owner =
                       Find(&Account::fileId, request.path.substr(request.path.rfind('/') + 1))) {
            response.set_content(owner->archive, "application/zip");
        } else {
            response.status = 404;
        }
    }

    void Fail(const Fault& fault, Response& response) {
        response.status = fault.status;
        if (fault.kind == Fault::Kind::Reply) return response.set_content(fault.body, "text/html");
        if (fault.kind == Fault::Kind::Redirect) return response.set_redirect(fault.body);
        // Promises one byte more than the body has and sends half of it, so the reply is short
        // whatever the body: for "12", three bytes promised and one sent. The provider runs after
        // Handle has returned, hence the copy of the fault and no lock.
        response.set_content_provider(fault.body.size() + 1, "application/zip",
                                      [this, fault](std::size_t, std::size_t, httplib::DataSink& sink) {
                                          sink.write(fault.body.data(), fault.body.size() / 2);
                                          while (fault.kind == Fault::Kind::Stall && !closing)
                                              std::this_thread::sleep_for(5ms);
                                          return false;
                                      });
    }

    void Handle(const Request& request, Response& response) {
        const std::scoped_lock hold(mutex);
        // Recorded before the faults are looked at, so tests also see requests that get a bad
        // answer.
        seen.push_back({request.method, request.target, request.get_header_value("KEY-API"), request.body});
        // A part matches anywhere in the path; if several do, the first in alphabetical order
        // wins.
        for (const auto& [pathPart, fault] : faults) {
            if (request.path.find(pathPart) != std::string::npos) return Fail(fault, response);
        }
        Answer(request, response);
    }

    /// The server's own form parser forgets the order of the parts, so they are read one by one here.
    void HandleUpload(Request request, Response& response, const httplib::ContentReader& read) {
        auto part = request.files.end();
        read(
            [&](const httplib::MultipartFormData& head) {
                // Notes the heads of the parts in order, as in "token||;", and leaves their
                // content out of the body.
                request.body += head.name + "|" + head.filename + "|" + head.content_type + ";";
                part = request.files.emplace(head.name, head);
                return true;
            },
            [&](const char* bytes, std::size_t count) {
                // Content may come in several pieces, each belonging to the part whose head came
                // last.
                part->second.content.append(bytes, count);
                return true;
            });
        Handle(request, response);
    }

    std::string key = RandomDigits(36);
    std::string caFile;
    std::string origin;
    std::function<void(const std::string&, const std::string&)> onMail;
    std::mutex mutex;
    std::vector<Account> accounts;
    std::vector<Seen> seen;
    std::map<std::string, Fault> faults;
    // Atomic because a stalled reply polls it without the mutex.
    std::atomic<bool> closing = false;
    httplib::SSLServer https;
    // Declared last, so it is destroyed, and thereby joined, before the members its handlers use.
    std::jthread thread;
};

CloudPeer::CloudPeer(const std::filesystem::path& folder,
                     std::function<void(const std::string&, const std::string&)> onMail) {
    // The files have to exist before Server is built, since its HTTPS server loads them on
    // construction.
    WriteLoopbackCertificate(folder / "peer.crt", folder / "peer.key");
    server_ = std::make_unique<Server>(folder);
    Server& server = *server_;
    server.onMail = std::move(onMail);
    server.https.Post("/api/v1/upload/", std::bind_front(&Server::HandleUpload, &server));
    server.https.Post(".*", httplib::Server::Handler(std::bind_front(&Server::Handle, &server)));
    server.https.Get(".*", std::bind_front(&Server::Handle, &server));
    // The system picks a free port. The origin is set before the thread starts, so handlers can
    // read it without a lock.
    server.origin = "https://127.0.0.1:" + std::to_string(server.https.bind_to_any_port("127.0.0.1"));
    server.thread = std::jthread([&server] { server.https.listen_after_bind(); });
    while (!server.https.is_running()) std::this_thread::sleep_for(1ms);
}

CloudPeer::~CloudPeer() {
    // Lets stalled replies finish. Otherwise their loops would go on and joining the server's
    // thread would not end.
    server_->closing = true;
    server_->https.stop();
}

std::string CloudPeer::Settings() const {
    return engine::ToJson(OnlineSettings{Origin() + "/api/v1/", server_->key, server_->caFile, Origin()});
}

std::string CloudPeer::Origin() const {
    return server_->origin;
}

// Adds an account that is already active and returns its token, so a test can skip registration
// and even login.
std::string CloudPeer::AddAccount(const std::string& email, const std::string& password,
                                  const std::string& playTime, const std::string& archive) {
    const std::scoped_lock hold(server_->mutex);
    server_->accounts.push_back(
        {.email = email, .password = password, .isActive = true, .playTime = playTime, .archive = archive});
    return server_->accounts.back().token;
}

std::string CloudPeer::CodeOf(const std::string& email) const {
    const std::scoped_lock hold(server_->mutex);
    const Account* account = server_->Find(&Account::email, email);
    return account ? account->code : "";
}

std::string CloudPeer::ArchiveOf(const std::string& email) const {
    const std::scoped_lock hold(server_->mutex);
    const Account* account = server_->Find(&Account::email, email);
    return account ? account->archive : "";
}

// Returns a copy, as the server may add requests while the caller reads.
std::vector<CloudPeer::Seen> CloudPeer::Requests() const {
    const std::scoped_lock hold(server_->mutex);
    return server_->seen;
}

// The fault stays for all later requests that match; a second call with the same part replaces it.
void CloudPeer::Misbehave(const std::string& pathPart, Fault fault) {
    const std::scoped_lock hold(server_->mutex);
    server_->faults[pathPart] = std::move(fault);
}

}  // namespace airline
