#pragma once

#include "screens/notices/LeftMessageItem.h"

namespace airline {

/// The notice that says how long ago the game was saved, with a button that saves it.
class PanelInfoSaveUI : public engine::Component {
public:
    ui::Ref<ui::Label> text;

    void BtnSave();

private:
    void Start() override { StartRoutine(_Refresh()); }
    engine::Routine _Refresh();
};

/// Posts that notice once the game has gone unsaved for five minutes.
class SaveReminder : public engine::Component {
public:
    engine::Handle<LeftMessageItem> lastTimeSaveObject;

private:
    void Update() override;
};

}  // namespace airline
