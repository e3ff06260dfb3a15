#include "driver/player.h"
#include "hud/popups/notice_popups.h"
#include "platform/device/device.h"
#include "platform/render/renderer.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/screen.h"

namespace Tidewater {

void RunMonkey(Driver& driver, int actions) {
    RandomSource chance(Runtime::Options().seed * 7919 + Time::Frame());
    const auto anywhere = [&chance] {
        return Vec2(chance.Range(0, Screen::Width()), chance.Range(0, Screen::Height()));
    };
    // Small buttons would hardly ever be hit by chance.
    const auto anyTarget = [&] {
        std::vector<VisibleItem> targets = ListVisible();
        std::erase_if(targets, [](const VisibleItem& item) { return !item.raycastTarget; });
        return targets.empty() ? anywhere() : targets[chance.Range(0, targets.size())].rect.Center();
    };
    // Selling a generator of which there is no other leaves the story only the slow ways back (chests at new levels,
    // daily tasks' crates) that the scripted player, which plays on after the monkey, does not take: the monkey asks
    // for such sales but always declines them.
    const auto declineSale = [&driver] {
        const Popup* top = driver.TopPopup();
        if (!top || top->Type() != PopupTypeOf<SellConfirmationPopup>()) return false;
        if (driver.FindVisible("SellConfirmationPopup/CancelButton")) {
            driver.Tap("SellConfirmationPopup/CancelButton");
        } else {
            driver.Wait(0.1);
        }
        return true;
    };
    while (actions-- > 0) {
        if (declineSale()) continue;
        const int draw = chance.Range(0, 100);
        const Vec2 point = anywhere();
        if (draw < 20) {
            driver.Tap(point);
        } else if (draw < 35) {
            driver.Tap(point);
            if (!declineSale()) driver.Tap(point);
        } else if (draw < 58) {
            driver.Tap(anyTarget());
        } else if (draw < 83) {
            driver.Drag(point, anywhere());
        } else if (draw < 86) {
            driver.Hold(point, 0.7);
        } else if (draw < 88) {
            driver.Pinch(chance.Range(0.5f, 2.f));
        } else if (draw < 97) {
            driver.Wait(chance.Range(0.f, 1.5f));
        } else if (draw < 99) {
            driver.Away(chance.Range(1.f, 4 * 3600.f));
        } else {
            Device::SetReachable(!Device::IsReachable());
        }
    }
    Device::SetReachable(true);
}

}  // namespace Tidewater
