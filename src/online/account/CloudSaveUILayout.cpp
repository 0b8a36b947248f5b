/*
 * Lays out the account window as eight pages in one stack and ties them to the CloudSaveUI that
 * runs them. While the tree is built, the widgets that the window has to reach later are bound to
 * its fields, and the buttons get closures that act on it, so a click goes through Call into the
 * window. Page holds what the pages have in common, and Form adds a way back and a submit button.
 * BuildAccountWindow adds the component before it builds the tree, because the nodes write into
 * its fields and keep references to it.
 */
#include "app/text/Keys.h"
#include "online/account/CloudSaveUI.h"

namespace airline {
namespace {

using Handler = std::function<void(CloudSaveUI&)>;

/// Builds the window's panels, binding each to the window.
class Pages {
public:
    explicit Pages(CloudSaveUI& window) : window_(window) {}

    // Every page comes from Page, directly or through Form, and so starts hidden; panelStart alone
    // is shown again. The fixed height keeps the dialog from changing size as one page gives way
    // to another. A new page needs a Ref in the window, or nothing could show it.
    ui::Node Build() const {
        CloudSaveUI& w = window_;
        return ui::Stack({
                             Page(w.panelStart, &CloudSaveUI::Close,
                                  {ui::Note(text::kAccountIntro), ui::Space(),
                                   Main(text::kAccountLogIn, &CloudSaveUI::BtnLoginOpen),
                                   Plain(text::kAccountRegister, &CloudSaveUI::BtnOpenRegistration)})
                                 .With(ShowAtFirst),
                             Page(w.panelMain, &CloudSaveUI::Close, Account()),
                             Form(w.panelLogin, text::kAccountLogIn, &CloudSaveUI::BtnLogin,
                                  {Field(text::kAccountEmail, w.inputEmailLogin),
                                   Secret(text::kAccountPassword, w.inputPasswordLogin),
                                   ui::TextButton(text::kAccountForgot, Call(&CloudSaveUI::BtnOpenRestore),
                                                  {}, ui::Button::Kind::Flat)}),
                             Form(w.panelRegistration, text::kAccountRegister, &CloudSaveUI::BtnRegistration,
                                  {Field(text::kAccountEmail, w.inputEmailRegistration),
                                   Secret(text::kAccountPassword, w.inputPasswordRegistration),
                                   Secret(text::kAccountPasswordAgain, w.inputPassword2Registration)}),
                             Form(w.panelRestore, text::kAccountSend, &CloudSaveUI::BtnRestoreSend,
                                  {ui::Note(text::kAccountForgot),
                                   Field(text::kAccountEmail, w.inputEmailRestore)}),
                             Form(w.panelVerification, text::kAccountEnterCode, &CloudSaveUI::BtnOpenCode,
                                  {ui::Note(std::string(cloud::kUserNotActive)),
                                   Plain(text::kAccountResend, &CloudSaveUI::BtnRepeateEmail)}),
                             Form(w.panelCode, text::kAccountConfirm, &CloudSaveUI::BtnCode,
                                  {Field(text::kAccountCode, w.inputCode),
                                   Plain(text::kAccountResend, &CloudSaveUI::BtnRepeateEmail)}),
                             Page(w.panelInfo, &CloudSaveUI::CloseInfo,
                                  {ui::Stack({ui::Text().Wrapped().Centered().Bind(w.textInfo),
                                              ui::Spinner(40).Bind(w.loading)})
                                       .Grow(),
                                   Main(text::kAccountOk, &CloudSaveUI::CloseInfo).Bind(w.btnInfoOk)}),
                         })
            .Height(250);
    }

private:
    // Undoes the hiding that Page gives to each page, so that the window has one page to begin
    // with.
    static void ShowAtFirst(ui::Element& page) { page.Show(); }

    // Turns a handler that needs the window into an action that takes nothing. A Handler can hold
    // a method as well as a lambda: given &CloudSaveUI::Close, it calls window.Close(). The
    // closure captures the window itself and not `this`, since the Pages object is a temporary
    // that is gone long before the first click.
    ui::Action Call(Handler handler) const {
        return [&window = window_, handler = std::move(handler)] { handler(window); };
    }

    ui::Node Main(const char* key, Handler handler) const {
        return ui::MainButton(key, Call(std::move(handler)));
    }
    ui::Node Plain(const char* key, Handler handler) const {
        return ui::TextButton(key, Call(std::move(handler)));
    }

    // The Ref is taken by reference because Bind has to fill the window's own field, not a copy
    // that ends with this call.
    static ui::Node Field(const char* key, ui::Ref<ui::TextField>& field) {
        return ui::Entry(key).Bind(field);
    }
    // A Field with one flag set on it, so Form finds it among the text fields and Enter submits
    // from a password too.
    static ui::Node Secret(const char* key, ui::Ref<ui::TextField>& field) {
        return Field(key, field).With<ui::TextField>([](ui::TextField& entry) { entry.isPassword = true; });
    }

    // The analyzer loses the handler that a closure holds once the closure moves into a std::function, and
    // calls it a leak here and in Form; the function frees it with the node.
    ui::Node Page(ui::Ref<>& page, Handler back, ui::Nodes rows) const {
        // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks)
        return ui::Column(std::move(rows))
            .Gap(ui::kGap)
            .Surface({ui::color::kPanel})
            .Hidden()
            .Bind(page)
            .With([cancel = Call(std::move(back))](ui::Element& element) {
                // Cancel runs the handler that the caller gave as the way back: it closes the
                // window from the start and main pages, calls CloseInfo on the info page, and does
                // the same as the back button on a form.
                element.isModal = true;
                element.onCancel.Connect(cancel);
            });
    }

    /// A page that ends in a way back and its main button, which Enter in any of its fields presses too.
    ui::Node Form(ui::Ref<>& page, const char* submitKey, const Handler& submit, ui::Nodes rows) const {
        // Going back depends on where the player came from. From the login form with no account
        // page up, panelMain is hidden, so Show(true) brings the start page back; with panelMain
        // shown, Show(false) keeps the start page away. `page` refers to a field of the window, so
        // it is still valid when the handler runs, long after Form has returned.
        const Handler back = [&page](CloudSaveUI& window) {
            page->Hide();
            window.panelStart->Show(!window.panelMain->IsShown());
        };
        rows.push_back(ui::Space());
        rows.push_back(
            ui::Row({Plain(text::kMenuBack, back).Grow(), Main(submitKey, submit).Grow()}).Gap(ui::kGap));
        // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks)
        return Page(page, back, std::move(rows)).With([send = Call(submit)](ui::Element& form) {
            // Connects the fields by searching the form, so a row added to a form needs no wiring
            // of its own. A form without fields, such as panelVerification, simply connects
            // nothing.
            form.Owner().ForEach<ui::TextField>(
                [&send](ui::TextField& field) { field.onSubmit.Connect(send); });
        });
    }

    // The rows of the page for a player who is logged in. The texts are only bound here and get
    // their values from the window. In the last row it is the stack around the bar that starts
    // hidden, while imgProgress names the bar inside it, so showing the bar alone would not make
    // it visible.
    ui::Nodes Account() const {
        CloudSaveUI& w = window_;
        return {
            ui::Card({ui::ValueRow("email", text::kAccountEmail, w.mainEmail),
                      ui::ValueRow("schedule", text::kMenuPlayTime, w.mainPlayTime),
                      ui::ValueRow("cloud_upload", text::kAccountUploaded, w.mainUpdated)}),
            ui::Note(text::kAccountDownloadNote).Grow(),
            Main(text::kAccountDownload, &CloudSaveUI::BtnDownloadSave).Bind(w.btnLoadSave),
            ui::Stack({ui::Bar(ui::color::kAccent).Bind(w.imgProgress)}).Height(ui::kTouch).Hidden(),
        };
    }

    CloudSaveUI& window_;
};

}  // namespace

CloudSaveUI& BuildAccountWindow(engine::Object& canvas, engine::Object& buttonRow) {
    engine::Object& object = canvas.AddChild("Account window");
    auto& window = object.Add<CloudSaveUI>();
    const auto close = [&window] { window.Close(); };
    // The cross in the header and the dialog itself share one close action, so both ways out run
    // the same Close.
    ui::Dialog(
        500,
        {ui::Header(ui::Heading(text::kAccountTitle), {}, ui::CloseButton(close)), Pages(window).Build()},
        close)
        .BuildOn(object);
    // This button is built into the caller's row and not into the dialog, so it can open the
    // window while that is closed. It keeps a reference to the window, which therefore has to live
    // as long as the row.
    ui::TextButton(
        text::kAccountTitle, [&window] { window.Open(); }, "cloud")
        .Build(buttonRow);
    return window;
}

}  // namespace airline
