#pragma once

#include <gmock/gmock.h>

#include "company/books/MyCompany.h"
#include "engine/io/Json.h"
#include "sim/GameController.h"
#include "sim/Presenter.h"
#include "sim/city/City.h"
#include "support/game/TestGame.h"

namespace airline {

/// A company in the quiet world, which a test may change before it starts the game. Any error in the log
/// fails the test.
class CompanyTest : public testing::Test {
protected:
    struct NoticeBoard : Presenter {
        NoticeBoard() { MakeCurrent(); }
        void Post(const Notice& notice) override { notices.push_back(notice.text); }

        std::vector<std::string> notices;
    };

    void TearDown() override { EXPECT_THAT(game.log.Errors(), testing::IsEmpty()); }

    static MyCompany& Company() { return *MyCompany::instance; }

    NoticeBoard screen;
    WorldData world = QuietWorld();
    TestGame game;
};

}  // namespace airline
