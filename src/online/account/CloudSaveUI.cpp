/*
 * Runs the account window. Its buttons start routines that send a request, wait without blocking
 * the frame and switch panels according to the reply. Ask makes these exchanges and reports a
 * missing answer, and Tell puts the server's reply into words. A successful login or code entry
 * ends in _Start, which asks for the account's status again and refreshes the panels. ShowAccount
 * keeps the address and play time that a later download uses.
 */
#include "online/account/CloudSaveUI.h"

#include "app/flow/Fade.h"
#include "app/flow/SceneNames.h"
#include "app/menu/PlayTime.h"
#include "app/save/PlayerSave.h"
#include "app/text/Keys.h"
#include "app/text/LocalizationManager.h"
#include "engine/io/Preferences.h"
#include "engine/io/Text.h"
#include "engine/render/text/RichText.h"
#include "engine/scene/Scenes.h"
#include "online/Background.h"
#include "online/OnlineSettings.h"
#include "online/cloud/CloudSave.h"
#include "online/cloud/LoginToken.h"
#include "online/cloud/SaveDownload.h"

namespace airline {
namespace {

// The preference holding the address last registered, which _EnterCode and BtnRepeateEmail read so
// that the player need not type it again.
constexpr auto kRegisteredEmail = "email_reg";

// Accepts a decimal comma, so "12,5" gives 12.5. Text that is no number, an infinity or a NaN
// counts as 0, which keeps the comparison in ShowAccount meaningful.
double Minutes(std::string_view playTime) {
    const double minutes = engine::ParseNumber<double>(engine::Replace(playTime, ",", ".")).value_or(0);
    return std::isfinite(minutes) ? minutes : 0;
}

}  // namespace

void CloudSaveUI::Open() {
    Owner().SetActive(true);
    // Clears what an earlier visit left open. The start and main panels are left to _Start, which
    // knows whether the player is logged in.
    for (const ui::Ref<>& panel : {panelLogin, panelRegistration, panelCode, panelRestore}) panel->Hide();
    if (CloudSave::url().empty()) {
        const std::string file = engine::EscapeMarkup(OnlineSettings::File().string());
        return OpenInfo(LocalizationManager::Fill(text::kAccountNoServer, {{"{file}", file}}));
    }
    OpenInfo("");
    StartRoutine(_Start());
}

void CloudSaveUI::OpenInfo(std::string text) const {
    // Has to be read before the text is moved away below.
    const bool waiting = text.empty();
    panelInfo->Show();
    textInfo->SetText(std::move(text));
    textInfo->Show(!waiting);
    loading->Show(waiting);
    btnInfoOk->Show(!waiting);
    if (!waiting) btnInfoOk->Select();
}

void CloudSaveUI::CloseInfo() const {
    // Without a server there is nothing behind the message, and under the spinner a request is
    // still running, so both cases close the whole window. Otherwise only the message goes.
    CloudSave::url().empty() || loading->IsShown() ? Close() : panelInfo->Hide();
}

void CloudSaveUI::Tell(const cloud::Response& reply, const char* successKey) const {
    const std::string detail = reply.detail.value_or("");
    // The server's detail serves as a key into the game's texts. If no text is found for it, the
    // detail itself is shown, escaped and cut to 200 characters.
    const std::string word =
        LocalizationManager::GetWord(successKey && reply.IsSuccessful() ? successKey : detail);
    OpenInfo(word.empty()
                 ? LocalizationManager::Fill(text::kAccountRefused,
                                             {{"{detail}", engine::EscapeMarkup(detail.substr(0, 200))}})
                 : word);
}

// Leaves `reply` empty when there is no usable answer, and has then already told the player, so
// callers can simply stop. The pointer leads into the caller's own coroutine, which stays alive
// while it waits here.
engine::Routine CloudSaveUI::Ask(engine::HttpRequest request, Reply* reply) {
    engine::HttpResponse response;
    co_await Exchange(this, std::move(request), &response);
    *reply = cloud::ReadResponse(response);
    if (!*reply) OpenInfo(LocalizationManager::GetWord(text::kAccountNoAnswer));
}

engine::Routine CloudSaveUI::_Start() {
    ShowDownloading(false);
    // Comes first because the status request below is made with the token.
    co_await engine::Use<LoginToken>().Load(this);
    Reply reply;
    co_await Ask(cloud::StatusRequest(CloudSave::TOKEN()), &reply);
    // With no answer, what the window showed before may be stale: a logged-in player gets the account
    // without its figures or download, beside the message.
    const bool isLoggedIn = reply ? reply->IsSuccessful() : !CloudSave::TOKEN().empty();
    // Hides the panel only while it still shows the spinner. After a login or a code entry it
    // holds the message from Tell, which the player should get to read.
    if (reply && loading->IsShown()) panelInfo->Hide();
    panelVerification->Hide();
    panelStart->Show(!isLoggedIn);
    panelMain->Show(isLoggedIn);
    if (isLoggedIn) ShowAccount(reply ? reply->data.value_or(cloud::Data()) : cloud::Data());
}

void CloudSaveUI::ShowAccount(const cloud::Data& data) {
    playTime = data.play_time.value_or("");
    urlFile = data.file.value_or("");
    mainEmail->SetText(engine::EscapeMarkup(data.email.value_or("")));
    mainPlayTime->SetText(
        playTime.empty() ? "" : PlayTimeText(engine::ParseNumber<std::int64_t>(playTime).value_or(0)));
    mainUpdated->SetText(engine::EscapeMarkup(data.uploaded_at.value_or("")));
    // Offers the download only when the server's save has been played longer than the local one:
    // 120 minutes against 90 enables the button, equal times do not.
    btnLoadSave->SetInteractable(!urlFile.empty() &&
                                 Minutes(playTime) > Minutes(PlayerSave::GetString(CloudSave::PLAY_TIME)));
}

void CloudSaveUI::BtnLogin() {
    if (inputEmailLogin->Text().empty() || inputPasswordLogin->Text().empty()) return;
    OpenInfo("");
    StartRoutine(_Login());
}

engine::Routine CloudSaveUI::_Login() {
    Reply reply;
    co_await Ask(cloud::LoginRequest(inputEmailLogin->Text(), inputPasswordLogin->Text()), &reply);
    if (!reply) co_return;
    Tell(*reply);
    if (reply->IsSuccessful()) {
        panelLogin->Hide();
        // Stored before _Start, whose status request has to carry the new token.
        engine::Use<LoginToken>().Store(*this, reply->token.value_or(""));
        co_await _Start();
    } else if (reply->detail == cloud::kUserNotActive) {
        // This one refusal leads on to the verification panel instead of leaving the player with
        // just a message.
        panelStart->Hide();
        panelVerification->Show();
    }
}

void CloudSaveUI::BtnRegistration() {
    for (const auto& field :
         {inputEmailRegistration, inputPasswordRegistration, inputPassword2Registration}) {
        if (field->Text().empty()) return;
    }
    OpenInfo("");
    StartRoutine(_Registration());
}

engine::Routine CloudSaveUI::_Registration() {
    // Copied before the wait, since the player may edit the field meanwhile and the address
    // remembered below must be the one that was sent.
    const std::string email = inputEmailRegistration->Text();
    Reply reply;
    co_await Ask(cloud::RegistrationRequest(email, inputPasswordRegistration->Text(),
                                            inputPassword2Registration->Text()),
                 &reply);
    if (!reply) co_return;
    Tell(*reply, text::kAccountCreated);
    if (!reply->IsSuccessful()) co_return;
    panelCode->Show();
    panelRegistration->Hide();
    engine::Preferences::SetString(kRegisteredEmail, email);
}

engine::Routine CloudSaveUI::_EnterCode() {
    Reply reply;
    co_await Ask(
        cloud::VerificationRequest(engine::Preferences::GetString(kRegisteredEmail), inputCode->Text()),
        &reply);
    if (!reply) co_return;
    // Not the reply itself, which may hold the code or a token.
    engine::log::Info("verification: {}", reply->IsSuccessful() ? "successful" : "refused");
    Tell(*reply);
    if (!reply->IsSuccessful()) co_return;
    panelCode->Hide();
    co_await _Start();
}

void CloudSaveUI::BtnRepeateEmail() {
    // Without a success key, Tell shows the server's own word even when the request succeeds.
    StartRoutine(_Request(cloud::ResendRequest(engine::Preferences::GetString(kRegisteredEmail)), nullptr));
}

void CloudSaveUI::BtnRestoreSend() {
    StartRoutine(_Request(cloud::RestoreRequest(inputEmailRestore->Text()), text::kAccountRestoreSent));
}

engine::Routine CloudSaveUI::_Request(engine::HttpRequest request, const char* successKey) {
    OpenInfo("");
    Reply reply;
    co_await Ask(std::move(request), &reply);
    if (reply) Tell(*reply, successKey);
}

void CloudSaveUI::ShowDownloading(bool downloading) const {
    btnLoadSave->Show(!downloading);
    // The parent is switched so that the whole bar takes the button's place, not just its filled
    // part.
    imgProgress->Parent()->Show(downloading);
    imgProgress->SetFillAmount(0);
}

void CloudSaveUI::BtnDownloadSave() {
    ShowDownloading(true);
    StartRoutine(_Download());
}

void CloudSaveUI::BtnDownloadSaveSwitch(std::string url) {
    // Goes straight to the download with the caller's address, without the status request that
    // Open would make.
    urlFile = std::move(url);
    Owner().SetActive(true);
    StartRoutine(_Download());
}

engine::Routine CloudSaveUI::_Download() {
    // Written by the download's worker and read by the main thread, hence atomic. Shared ownership
    // keeps it alive for whichever side finishes last.
    const auto progress = std::make_shared<std::atomic<float>>();
    engine::HttpRequest request = cloud::DownloadRequest(urlFile);
    // The check takes the closures' copy constructors for the coroutine's own parameters.
    // NOLINTBEGIN(cppcoreguidelines-avoid-reference-coroutine-parameters)
    request.onProgress = [progress](float share) { *progress = share; };
    const engine::RoutineHandle watching = StartRoutine(_DownloadProgress(progress));
    std::optional<std::size_t> size;
    // The closure takes copies of the request and the play time, so the worker does not reach into
    // the window.
    co_await InBackground(
        this, "Download", engine::Priority::Normal,
        [request, playTime = playTime] { return cloud::DownloadSave(request, playTime); }, &size);
    // NOLINTEND(cppcoreguidelines-avoid-reference-coroutine-parameters)
    watching.Stop();
    // Still empty if the work threw, and empty too if DownloadSave returned no size.
    if (!size) {
        ShowDownloading(false);
        OpenInfo(LocalizationManager::GetWord(text::kAccountDownloadFailed));
        co_return;
    }

    // From now on the local play time equals that of the downloaded save, so ShowAccount offers no
    // further download until the server reports a longer one.
    PlayerSave::SetString(CloudSave::PLAY_TIME, playTime);
    Fade& fade = Fade::Create();
    fade.Active();
    fade._event = [] { engine::Use<engine::Scenes>().Load(scene::kMenu); };
    engine::log::Info("update save !!!!! , size: {}", *size);
}

engine::Routine CloudSaveUI::_DownloadProgress(Progress progress) {
    // Has no end of its own: _Download stops it through the handle once the worker is done.
    for (;;) {
        imgProgress->SetFillAmount(*progress);
        engine::log::Info("update save: {}", imgProgress->FillAmount());
        co_await engine::EndOfFrame();
    }
}

}  // namespace airline
