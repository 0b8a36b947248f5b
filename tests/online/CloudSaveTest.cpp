/*
 * Plays the cloud save feature from its window down to the save folder, against a CloudPeer that
 * runs an HTTPS server inside the test process. The fixture's helpers click and type through a
 * headless game whose online settings point at that peer. The tests then check the message shown,
 * the requests the peer recorded and the files left in the save folder. A fault has to be set with
 * Misbehave before the action that sends the request. The peer keeps its accounts across
 * game.Restart(), while `window` has to be looked up again.
 */
#include <gmock/gmock.h>

#include "app/flow/Fade.h"
#include "app/flow/SceneNames.h"
#include "app/save/PlayerSave.h"
#include "app/save/PlayerSaveFile.h"
#include "company/books/MyCompany.h"
#include "engine/io/Zip.h"
#include "engine/scene/Scenes.h"
#include "online/Background.h"
#include "online/OnlineSettings.h"
#include "online/account/CloudSaveUI.h"
#include "online/cloud/CloudSave.h"
#include "online/cloud/LoginToken.h"
#include "online/cloud/SaveDownload.h"
#include "online/peer/CloudPeer.h"
#include "online/services/ServerClient.h"
#include "screens/game/GameUI.h"
#include "sim/GameController.h"
#include "sim/TimeController.h"
#include "support/engine/Offscreen.h"
#include "support/engine/UiDriver.h"
#include "support/game/HeadlessGame.h"

namespace airline {
namespace {

namespace driver = ui::driver;
using Fault = CloudPeer::Fault;
using testing::HasSubstr;

// The '+' here and the '&' and space in the password change meaning in an unescaped form body, so
// a login succeeds only if the client percent-encodes them.
constexpr auto kEmail = "ann+air@example.org";
constexpr auto kPassword = "p&ss w0rd";
constexpr auto kTheirPlayTime = "90";

class CloudSaveTest : public testing::Test {
protected:
    CloudSaveTest() {
        // Keeps the tests off the keyring of whoever runs them.
        setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 1);
        // The settings carry the peer's address, key and certificate path, and have to be on disk
        // before a test boots the game and opens the window.
        engine::WriteFile(OnlineSettings::File(), peer.Settings());
    }

    // Boots to the menu first, so whatever a test wants the game to find at start, such as a save
    // file or a fault, has to be set up before this call.
    void OpenWindow() {
        game.BootToMenu();
        driver::Click("Cloud save");
        game.GetEngine().Root().ForEach<CloudSaveUI>([this](CloudSaveUI& found) { window = found; });
        game.RunFrames(10);
    }

    /// Presses a button, and gives the message that comes of it after dismissing that.
    std::string Answer(std::string_view button) {
        // The text is read before the OK click, while the message is still up. A message that does
        // not come in time is a non-fatal failure, so the test runs on from there.
        driver::Click(button);
        EXPECT_TRUE(game.RunUntil([&] { return window->btnInfoOk->IsRunning(); }));
        std::string message = window->textInfo->Text();
        game.RunFrames(5);
        driver::Click(*window->btnInfoOk);
        return message;
    }

    // "Log in" labels both the button that leads to the form and the one that sends it, so the
    // first click is skipped when the form is already open.
    std::string LogIn() {
        if (!window->panelLogin->IsShown()) driver::Click("Log in");
        driver::Type(*window->inputEmailLogin, kEmail);
        driver::Type(*window->inputPasswordLogin, kPassword);
        return Answer("Log in");
    }

    // Builds the zip on disk and returns its bytes. Each call writes the same made.zip, so only
    // the returned string outlives the next call.
    std::string Archive(const std::vector<std::pair<std::string, std::string>>& entries) const {
        const auto file = game.home.Path() / "made.zip";
        engine::ZipWriter archive(file);
        for (const auto& [name, content] : entries) archive.Add(name, content);
        // Has to come before the read: a zip's directory is written last, and without it the bytes
        // are no complete archive.
        archive.Close();
        return engine::ReadFile(file);
    }

    std::string Archive(const std::string& entry, std::string content) const {
        return Archive({{entry, std::move(content)}});
    }

    /// Logs in to an account that holds `archive`, and asks the window for it.
    void Download(const std::string& archive) {
        // The account has to exist, archive included, before the login, because the window enables
        // its download button from the status that the peer reports.
        peer.AddAccount(kEmail, kPassword, kTheirPlayTime, archive);
        OpenWindow();
        LogIn();
        driver::Click("Download this save");
    }

    // Changes the live PlayerSave as a side effect: the last amount given stays in the store.
    // Tests therefore make the remote save first and the local one last, which leaves "2" in the
    // store to compare with.
    static std::string SaveWithMoney(std::string money) {
        PlayerSave::SetString("game_money", std::move(money));
        return PlayerSaveFile::SerializeObj(PlayerSaveFile::Snapshot());
    }

    // Gives the body of the first request to that exact target, query included. The "never sent"
    // text tells a missing request from one with an empty body.
    std::string BodyOf(std::string_view target) const {
        for (const CloudPeer::Seen& request : peer.Requests()) {
            if (request.target == target) return request.body;
        }
        return "never sent";
    }

    // Declared before the peer, which writes its certificate into the game's home folder.
    // Destruction runs the other way, so the server stops before that folder's owner goes.
    HeadlessGame game;
    CloudPeer peer{game.home.Path()};
    engine::Handle<CloudSaveUI> window;
};

// Walks the whole round trip: register, confirm, log in, play, upload, then download into a game
// that has lost its local save.
TEST_F(CloudSaveTest, GameGoesToTheServerAndComesBackOnAnotherMachine) {
    OpenWindow();
    driver::Click("Create account");
    driver::Type(*window->inputEmailRegistration, kEmail);
    driver::Type(*window->inputPasswordRegistration, kPassword);
    driver::Type(*window->inputPassword2Registration, kPassword);
    engine::SaveScreenshot("account-registration");
    EXPECT_THAT(Answer("Create account"), HasSubstr("has been created"));
    // '+' becomes %2B, '@' %40, '&' %26 and the space %20. A bare '+' would reach the server as a
    // space and name another account.
    EXPECT_EQ(BodyOf("/api/v1/registration/"),
              "email=ann%2Bair%40example.org&password1=p%26ss%20w0rd&password2=p%26ss%20w0rd");
    // No code has been typed yet, so the peer answers "wrong code" and the account stays inactive.
    EXPECT_THAT(Answer("Confirm"), HasSubstr("wrong"));
    driver::Type(*window->inputCode, peer.CodeOf(kEmail));
    EXPECT_EQ(Answer("Confirm"), "Done.");
    EXPECT_EQ(LogIn(), "Done.");
    EXPECT_TRUE(driver::Shows(kEmail));
    // The new account holds no archive, so the peer reports an empty file link and there is
    // nothing to load.
    EXPECT_FALSE(window->btnLoadSave->IsInteractable());

    game.LoadScene(scene::kGame);
    ASSERT_TRUE(game.RunUntil([] { return MyCompany::instance->isLoad; }));
    Hub().myMoney = 123'456;
    TimeController::instance->timerAllPlayTime = 1500;
    GameUI::instance->BtnSave(false);
    ASSERT_TRUE(game.RunUntil([&] { return game.log.Contains("File is uploaded!"); }));
    // The peer records each part as name|filename|content type; in the order of arrival, so this
    // pins the order as well as the names: token, play_time, then the file.
    EXPECT_EQ(BodyOf("/api/v1/upload/"),
              "token||;play_time||;file|save.zip|application/x-www-form-urlencoded;");
    // The archive made for the upload must be gone by now, leaving the save file alone in its
    // folder.
    EXPECT_THAT(engine::ListFiles(PlayerSaveFile::saveFile().parent_path()),
                testing::ElementsAre(PlayerSaveFile::saveFile()));
    // The password, the login token, the API key and the mailed code must not show up in the log.
    for (const std::string& secret :
         {std::string(kPassword), CloudSave::TOKEN(), CloudSave::KEY_API(), peer.CodeOf(kEmail)}) {
        EXPECT_FALSE(game.log.Contains(secret)) << secret;
    }

    // With the local save deleted and the game restarted, the money and play time checked below
    // can only come from the server.
    engine::DeleteFile(PlayerSaveFile::saveFile());
    game.Restart();
    OpenWindow();
    LogIn();
    // Play time is counted in minutes: 1500 = 1440 + 60, one day and one hour.
    EXPECT_EQ(window->mainPlayTime->Text(), "1d 1h:0m");
    engine::SaveScreenshot("account-main");
    driver::Click("Download this save");
    ASSERT_TRUE(game.RunUntil([&] { return !window; }));
    // The last request is the one for the archive itself, and the API key must not go along with
    // it.
    EXPECT_EQ(peer.Requests().back().key, "");
    game.RunSeconds(3);
    driver::Click("Continue");
    ASSERT_TRUE(game.RunUntil([] { return MyCompany::instance && MyCompany::instance->isLoad; }));
    EXPECT_EQ(Hub().myMoney, 123'456);
    EXPECT_EQ(TimeController::instance->timerAllPlayTime, 1500);
}

TEST_F(CloudSaveTest, EveryBadAnswerEndsInAMessage) {
    OpenWindow();
    // The peer cuts a CutOff reply short, so even a body that says "successful" must not count. In
    // the last case the server's own text is shown, with each '<' replaced so that the window does
    // not read it as markup.
    const std::vector<std::pair<Fault, std::string>> cases{
        {{.body = ""}, "could not be reached"},
        {{.body = "<html>Bad gateway</html>", .status = 502}, "could not be reached"},
        {{Fault::Kind::CutOff, R"({"detail":"successful"})"}, "could not be reached"},
        {{Fault::Kind::Redirect, peer.Origin() + "/elsewhere"}, "could not be reached"},
        {{.body = R"({"detail":"<b>no</b>"})"}, "answered: <lt>b>no<lt>/b>"},
    };
    for (const auto& [fault, message] : cases) {
        // Faults are kept by path part, so each round replaces the one before.
        peer.Misbehave("login", fault);
        EXPECT_THAT(LogIn(), HasSubstr(message)) << fault.body;
    }
    // The redirect pointed back at the peer, which would have recorded the request had the client
    // followed it.
    EXPECT_EQ(BodyOf("/elsewhere"), "never sent");
}

// What the window showed before may be stale, or fit another state of the login.
TEST_F(CloudSaveTest, StatusThatFailsShowsTheStartThatFitsTheLogin) {
    // Waits for the error message, then checks which panel lies behind it. When logged in, the
    // email must be blank and loading disabled, since no status has arrived to fill them.
    const auto expectStart = [this](bool isLoggedIn) {
        ASSERT_TRUE(game.RunUntil([&] { return window->btnInfoOk->IsRunning(); }));
        EXPECT_THAT(window->textInfo->Text(), HasSubstr("could not be reached"));
        EXPECT_EQ(window->panelStart->IsShown(), !isLoggedIn);
        EXPECT_EQ(window->panelMain->IsShown(), isLoggedIn);
        if (!isLoggedIn) return;
        EXPECT_EQ(window->mainEmail->Text(), "");
        EXPECT_FALSE(window->btnLoadSave->IsInteractable());
    };
    const std::string token =
        peer.AddAccount(kEmail, kPassword, kTheirPlayTime, Archive("save.sav", SaveWithMoney("1")));
    OpenWindow();
    LogIn();
    // Makes sure that the good status did enable the button, or finding it disabled later would
    // prove nothing.
    ASSERT_TRUE(window->btnLoadSave->IsInteractable());
    window->Close();
    peer.Misbehave("get/", {.body = "<html>Bad gateway</html>", .status = 502});
    // `window` is not looked up again here: the same window object has to come back, still holding
    // what it showed before it closed.
    driver::Click("Cloud save");
    expectStart(true);

    // Now with a window that has never had a status, once with a token stored directly and once
    // without.
    for (const bool isLoggedIn : {true, false}) {
        game.Restart();
        game.BootToMenu();
        auto& owner = game.GetEngine().Root().AddChild().Add<engine::Component>();
        if (isLoggedIn) engine::Use<LoginToken>().Store(owner, token);
        driver::Click("Cloud save");
        game.GetEngine().Root().ForEach<CloudSaveUI>([this](CloudSaveUI& found) { window = found; });
        expectStart(isLoggedIn);
    }
}

TEST_F(CloudSaveTest, BadDownloadLeavesTheLocalSaveAsItWas) {
    const std::string theirs = SaveWithMoney("1");
    const std::string good = Archive("save.sav", theirs);
    const std::string ours = SaveWithMoney("2");
    engine::WriteFile(PlayerSaveFile::saveFile(), ours);
    engine::HttpRequest request = cloud::DownloadRequest(peer.Origin() + "/files/1");
    // Ends the "stall" case after a second, as the peer itself never finishes that reply.
    request.patience = std::chrono::seconds(1);
    request.maxReplyBytes = 100'000;

    // Each archive breaks one rule. "too large" passes the 100,000 byte limit as sent, by the size
    // of the good archive, while "bomb" does so in its unpacked entry. The "beside" cases hold a
    // valid save too, so one bad entry has to spoil the whole archive.
    const std::map<std::string, Fault> cases{
        {"empty", {}},
        {"error page", {.body = good, .status = 404}},
        {"stall", {Fault::Kind::Stall, "12"}},
        {"cut off", {Fault::Kind::CutOff, good}},
        {"redirect to plain http", {Fault::Kind::Redirect, "http://127.0.0.1:9/"}},
        {"too large", {.body = good + std::string(request.maxReplyBytes, ' ')}},
        {"entry outside the folder", {.body = Archive("../save.sav", theirs)}},
        {"save beside an entry above the folder",
         {.body = Archive({{"save.sav", theirs}, {"a/../../up", ""}})}},
        {"save beside an absolute entry", {.body = Archive({{"save.sav", theirs}, {"/tmp/up", ""}})}},
        {"save beside a folder above", {.body = Archive({{"save.sav", theirs}, {"..\\", ""}})}},
        {"bomb", {.body = Archive("save.sav", theirs + std::string(request.maxReplyBytes, '\0'))}},
        {"no save", {.body = Archive("other", theirs)}},
        {"garbage", {.body = Archive("save.sav", "garbage")}},
    };
    for (const auto& [name, fault] : cases) {
        peer.Misbehave("files", fault);
        EXPECT_FALSE(cloud::DownloadSave(request, "7")) << name;
        EXPECT_TRUE(engine::ReadFile(PlayerSaveFile::saveFile()) == ours) << name;
        // One file means that neither a partial download nor an unpacked entry was left beside the
        // save.
        EXPECT_EQ(engine::ListFiles(PlayerSaveFile::saveFile().parent_path()).size(), 1) << name;
    }

    peer.Misbehave("files", {.body = good});
    engine::HttpRequest distrustful = request;
    // Without the peer's certificate as authority, its self-signed certificate has to be rejected,
    // although the reply itself is good.
    distrustful.caFile.clear();
    EXPECT_FALSE(cloud::DownloadSave(distrustful, "7"));
    // Success gives the size of the archive in bytes, not that of the save inside it.
    EXPECT_EQ(cloud::DownloadSave(request, "7"), good.size());
    PlayerSave::Load();
    EXPECT_EQ(PlayerSave::GetString("game_money"), "1");
    // The play time comes from the second argument of DownloadSave and not from the archive.
    EXPECT_EQ(PlayerSave::GetString("play_time"), "7");
}

// However the upload ends, the data folder is left as it was.
TEST_F(CloudSaveTest, NoArchiveOutlivesItsUpload) {
    struct Case {
        std::string name;
        Fault fault;
        bool quitsDuringIt = false;
    };
    const std::vector<Case> cases{
        {"refused", {.body = "", .status = 500}},
        {"cut off", {Fault::Kind::CutOff, R"({"detail":"successful"})"}},
        {"quit while sending", {}, true},
    };
    for (const auto& [name, fault, quitsDuringIt] : cases) {
        game.Restart();
        game.BootToMenu();
        PlayerSaveFile::SaveFile();
        auto& owner = game.GetEngine().Root().AddChild().Add<engine::Component>();
        // Prefixing the case name gives each round an account of its own, as the peer outlives the
        // restarts.
        engine::Use<LoginToken>().Store(owner, peer.AddAccount(name + kEmail, kPassword, "", ""));
        peer.Misbehave("upload", fault);
        // Requests pile up over the rounds, so only a count above this one shows that the current
        // upload has reached the peer.
        const std::size_t sent = peer.Requests().size();
        CloudSave::UploadFile();

        const auto uploads = [] {
            int count = 0;
            engine::Use<engine::Scenes>().ActiveRoot().ForEach<CloudSave>([&](CloudSave&) { ++count; });
            return count;
        };
        if (quitsDuringIt) {
            ASSERT_TRUE(game.RunUntil([&] { return peer.Requests().size() > sent; })) << name;
            // The upload has to be still alive at this point, or the restart would not interrupt
            // anything.
            ASSERT_EQ(uploads(), 1) << name;
            game.Restart();
        } else {
            ASSERT_TRUE(game.RunUntil([&] { return uploads() == 0; })) << name;
            EXPECT_FALSE(game.log.Contains("File is uploaded!")) << name;
        }
        EXPECT_THAT(engine::ListFiles(PlayerSaveFile::saveFile().parent_path()),
                    testing::ElementsAre(PlayerSaveFile::saveFile()))
            << name;
    }
}

// The window may go before it gets to the fade: the store is the downloaded game all the same.
TEST_F(CloudSaveTest, DownloadIsWholeWhenTheWindowClosesAtOnce) {
    const std::string theirs = Archive("save.sav", SaveWithMoney("1"));
    const std::string ours = SaveWithMoney("2");
    engine::WriteFile(PlayerSaveFile::saveFile(), ours);
    Download(theirs);
    // Stops at the first frame in which the file has changed. The check after it makes sure that
    // no fade exists yet, so the close below falls in the gap between the two.
    ASSERT_TRUE(game.RunUntil([&] { return engine::ReadFile(PlayerSaveFile::saveFile()) != ours; }));
    ASSERT_TRUE(std::ranges::none_of(game.GetEngine().Root().Children(),
                                     [](const auto& child) { return child->name == Fade::kResource; }));
    window->Close();
    game.RunFrames(10);

    // Read without a PlayerSave::Load() here, so the download itself has to have brought the store
    // up to date.
    EXPECT_EQ(PlayerSave::GetString("game_money"), "1");
    EXPECT_EQ(PlayerSave::GetString(CloudSave::PLAY_TIME), kTheirPlayTime);
}

TEST_F(CloudSaveTest, ArchiveThatReachesOutsideItsFolderIsRefusedWhole) {
    const std::string theirs = Archive({{"save.sav", SaveWithMoney("1")}, {"../up", "x"}});
    const std::string ours = SaveWithMoney("2");
    engine::WriteFile(PlayerSaveFile::saveFile(), ours);
    Download(theirs);
    // Ends on either outcome: the window goes when the archive is accepted and shows a message
    // when it is refused.
    ASSERT_TRUE(game.RunUntil([&] { return !window || window->btnInfoOk->IsRunning(); }));
    ASSERT_TRUE(window) << "the archive was taken";

    EXPECT_THAT(window->textInfo->Text(), HasSubstr("could not be downloaded"));
    EXPECT_TRUE(engine::ReadFile(PlayerSaveFile::saveFile()) == ours);
    EXPECT_EQ(PlayerSave::GetString("game_money"), "2");
    EXPECT_THAT(engine::ListFiles(PlayerSaveFile::saveFile().parent_path()),
                testing::ElementsAre(PlayerSaveFile::saveFile()));
    // "../up" would land here, one level above the save folder.
    EXPECT_FALSE(engine::FileExists(PlayerSaveFile::saveFile().parent_path().parent_path() / "up"));
}

TEST_F(CloudSaveTest, WithNoServerSetTheWindowSaysSo) {
    // Removes what the fixture's constructor wrote, before the game boots.
    engine::DeleteFile(OnlineSettings::File());
    OpenWindow();
    EXPECT_TRUE(driver::Shows("No server is set"));
    driver::Click("OK");
    EXPECT_FALSE(window->IsRunning());
}

TEST_F(CloudSaveTest, DataClientPassesOnAnyReply) {
    // An error status does not hold the text back: the callback gets the body of the 410 reply.
    peer.Misbehave("json-data", {.body = "gone", .status = 410});
    game.GetEngine().Root().AddChild().Add<Server::ServerClient>();
    std::string reply;
    Server::ServerClient::DownloadFile("a b", [&](const std::string& text) { reply = text; });
    game.RunFrames(3);
    EXPECT_EQ(reply, "gone");
    EXPECT_EQ(peer.Requests().at(0).target, "/api/v1/json-data/?name=a%20b");
}

// A request that held up the frames, or the change of scene, would run into the test's time limit.
TEST(StalledRequestTest, HoldsUpNeitherTheFramesNorLeaving) {
    const engine::TemporaryHome home;
    CloudPeer peer(home.Path());
    // Every path contains "/", so any request to this peer stalls.
    peer.Misbehave("/", {Fault::Kind::Stall});
    engine::Engine engine({.threading = engine::Threading::Real});
    engine::HttpResponse response;
    engine::Use<engine::Scenes>().Register("asking", [&](engine::Object& root) {
        auto& owner = root.Add<engine::Component>();
        // With an hour of patience the request cannot time out within the test, so unloading has
        // to abandon it.
        const engine::HttpRequest request{
            .url = peer.Origin(), .caFile = home.Path() / "peer.crt", .patience = std::chrono::hours(1)};
        owner.StartRoutine(Exchange(&owner, request, &response));
    });
    engine::Use<engine::Scenes>().Load("asking");
    while (peer.Requests().empty()) engine.Step();
    engine::Use<engine::Scenes>().Unload("asking");
    engine.Step();
    EXPECT_FALSE(engine::Use<engine::Scenes>().IsLoaded("asking"));
}

}  // namespace
}  // namespace airline
