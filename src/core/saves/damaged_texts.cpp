#include "core/saves/damaged_texts.h"

#include "platform/runtime/format.h"
#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/profile.h"

namespace Tidewater {
namespace {

// Enough for any one damage to be looked at, without a damaged record filling the disk at every start.
constexpr int kMaxCopies = 20;

}  // namespace

void KeepDamagedText(std::string_view name, std::string_view text) {
    if (Runtime::Options().profile.empty()) return;
    try {
        for (int number = 1; number <= kMaxCopies; ++number) {
            const std::string file = Format("damaged/{0}-{1}.txt", name, number);
            if (ProfileFiles::Exists(file)) {
                if (ProfileFiles::Read(file) == text) return;
                continue;
            }
            ProfileFiles::Write(file, text);
            Log::Warning(Format("The damaged text of {0} is kept as {1}", name, file));
            return;
        }
    } catch (const std::exception& error) {
        Log::Warning(Format("The damaged text of {0} cannot be kept: {1}", name, error.what()));
    }
}

}  // namespace Tidewater
