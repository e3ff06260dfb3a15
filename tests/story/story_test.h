// The running game, with a story of the test's own in place of the sheets.
#pragma once

#include "config/sheets/server_data_container.h"
#include "core/commands/flow.h"
#include "driver/game_test.h"
#include "platform/render/canvas.h"
#include "story/actions/payloads.h"
#include "story/actions/storyline_manager.h"
#include "story/chat/chat_data.h"
#include "story/chat/chat_manager.h"

namespace Tidewater {

// On the edge of a chat's tap area, which no block covers.
inline void TapChatArea(Driver& driver) {
    const Rect area = ScreenRect(*driver.FindVisible("ShowNextBlockButton"));
    driver.Tap(Vec2(area.min.x + 8, area.Center().y));
}

class StoryTest : public GameTest {
protected:
    explicit StoryTest(RuntimeOptions options = {}) : GameTest(std::move(options)) {
        StartGame();
        driver.Wait(2);
    }

    template <class T>
    T& Sheet() {
        return Game().serverData->GetData<T>();
    }

    static ChatBlockData Line(CharactersName who = CharactersName::Zezez) {
        return {.CharacterName = who,
                .BlockData = ToJsonText(ChatTextBlockData{.LocalizationKey = "Block0_1_2", .EmotionKey = "Happy"})};
    }
    static ChatData Lines(std::string id, int count) { return {std::move(id), {std::vector(count, Line())}}; }

    void TapChat(int times = 1) {
        for (int i = 0; i < times; ++i) {
            TapChatArea(driver);
            driver.Wait(0.8);
        }
    }
    void CloseChat() {
        driver.Wait(1.5);
        driver.Tap("ChatContinueButton");
        driver.Wait(0.7);
    }
};

}  // namespace Tidewater
