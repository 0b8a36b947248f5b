#pragma once

#include <atomic>

#include "engine/ui/Ui.h"
#include "online/cloud/CloudProtocol.h"

namespace airline {

/// The account window of the cloud save. Its panels lie over each other, the info panel on top. Closing the
/// window cancels whatever request is under way.
class CloudSaveUI : public engine::Component {
public:
    ui::Ref<> panelStart, panelLogin, panelRegistration, panelCode, panelMain, panelInfo, panelVerification,
        panelRestore;
    ui::Ref<ui::TextField> inputEmailLogin, inputPasswordLogin, inputEmailRegistration,
        inputPasswordRegistration, inputPassword2Registration, inputCode, inputEmailRestore;
    ui::Ref<ui::Label> textInfo;
    ui::Ref<> loading;
    ui::Ref<ui::Button> btnInfoOk, btnLoadSave;
    ui::Ref<ui::Label> mainEmail, mainPlayTime, mainUpdated;
    ui::Ref<ui::Image> imgProgress;

    /// The stored save's address and play time, as the server last gave them.
    std::string urlFile;
    std::string playTime;

    void Open();
    void Close() const { Owner().SetActive(false); }

    void BtnLoginOpen() const { panelLogin->Show(); }
    void BtnOpenRegistration() const { panelRegistration->Show(); }
    void BtnOpenCode() const { panelCode->Show(); }
    void BtnOpenRestore() const { panelRestore->Show(); }
    void BtnLogin();
    void BtnRegistration();
    void BtnCode() { StartRoutine(_EnterCode()); }
    void BtnRepeateEmail();
    void BtnRestoreSend();
    void BtnDownloadSave();
    void BtnDownloadSaveSwitch(std::string url);

    /// A message with its OK button or, with an empty text, a spinner.
    void OpenInfo(std::string text) const;
    void CloseInfo() const;

private:
    using Reply = std::optional<cloud::Response>;
    using Progress = std::shared_ptr<std::atomic<float>>;

    /// Tells the player when no usable answer comes.
    engine::Routine Ask(engine::HttpRequest request, Reply* reply);
    /// Shows the server's word or, for a success, the text of `successKey` when there is one.
    void Tell(const cloud::Response& reply, const char* successKey = nullptr) const;
    void ShowAccount(const cloud::Data& data);
    void ShowDownloading(bool downloading) const;

    engine::Routine _Start();
    engine::Routine _Login();
    engine::Routine _Registration();
    engine::Routine _EnterCode();
    engine::Routine _Request(engine::HttpRequest request, const char* successKey);
    engine::Routine _Download();
    engine::Routine _DownloadProgress(Progress progress);
};

/// Adds the window to a canvas, and the button that opens it to `buttonRow`.
CloudSaveUI& BuildAccountWindow(engine::Object& canvas, engine::Object& buttonRow);

}  // namespace airline
