#pragma once

#include "screens/notices/LeftMessageItem.h"

namespace airline {

class SaveReminder;

/// The notice that says how long ago the game was saved, or that it has not been yet, with a button that
/// saves it.
class PanelInfoSaveUI : public engine::Component {
public:
    ui::Ref<ui::Label> text;
    engine::Handle<SaveReminder> reminder;

    void BtnSave();

private:
    void Start() override { StartRoutine(_Refresh()); }
    engine::Routine _Refresh();
};

/// Posts that notice once the game has gone unsaved for five minutes.
class SaveReminder : public engine::Component {
public:
    engine::Handle<LeftMessageItem> lastTimeSaveObject;
    /// Whether this game has been written to the file: a continued game has, a new one not until it is.
    bool isSaved = false;

private:
    void Start() override;
    void Update() override;
};

}  // namespace airline
