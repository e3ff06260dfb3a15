/*
 * Holds the arithmetic of progress lines and their conversion to and from the saved form. Earned
 * amounts enter the archive first and move into the current amount as far as the maximum allows. A
 * level-up clears the current and session amounts but not the archive, which is how a surplus
 * reaches the next level. The player's record answers with sums over its lines.
 */
#include "economy/levels/progress_data.h"

#include "core/util/text_parsing.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/format.h"

namespace Tidewater {
namespace {

// Text that reads as a number counts only as a position and is not tried as a name: with Star
// alone, "0" gives Star, and "1" or "-1" gives nothing.
std::optional<ProgressType> TryParseType(std::string_view text) {
    const auto position = ParseInt(text);
    if (!position) return EnumParserUtil::TryParseEnumFromString<ProgressType>(text);
    const auto& all = CustomProgressTypeUtil::All();
    return *position >= 0 && *position < std::ssize(all) ? std::optional(all[*position]) : std::nullopt;
}

}  // namespace

const std::vector<ProgressType>& CustomProgressTypeUtil::All() {
    return EnumValues<ProgressType>();
}

ProgressType CustomProgressTypeUtil::Parse(std::string_view text) {
    if (const auto type = TryParseType(text)) return *type;
    throw std::invalid_argument(Format("{0} is not declared!", text));
}

// SessionLocal copies CurrentLocal, which must therefore stay declared before it.
// ProgressDataManager sets the session of each line back to zero after the load.
CommonProgressItemData::CommonProgressItemData(const CommonProgressItemDataSaveFormat& saved)
    : CurrentLocal(saved.CurrentProgress > 0 ? saved.CurrentProgress : saved.Current),
      ArchiveLocal(saved.ArchiveProgress > 0 ? saved.ArchiveProgress : saved.Archive),
      MaxLocal(saved.MaxProgress > 0 ? saved.MaxProgress : saved.Max),
      SessionLocal(CurrentLocal.Value()) {}

// The accessors are virtual, so a UserProgressData writes the sums of its lines here. The session
// amount is not saved.
CommonProgressItemDataSaveFormat CommonProgressItemData::ToSaveFormat() const {
    return {.Current = Current(), .Archive = Archive(), .Max = Max()};
}

bool CommonProgressItemData::IncrementProgress(double amount, bool isChangeActive) {
    ArchiveLocal = Archive() + amount;
    if (!isChangeActive || Archive() <= 0 || Current() >= Max()) return false;
    // Worked out before either amount is written, since both writes change what it is made of. At
    // 8 of 10 with an empty archive, earning 5 moves 2: the line stands at 10 and 3 wait. An
    // amount of 0 just moves what was already waiting.
    const double moved = std::min(Remaining(), Archive());
    ArchiveLocal = Archive() - moved;
    CurrentLocal = Current() + moved;
    SessionLocal = Session() + moved;
    return true;
}

CommonProgressLevelItemData::CommonProgressLevelItemData(const CommonProgressLevelItemDataSaveFormat& saved)
    : CommonProgressItemData(saved), LevelLocal(saved.ProgressLevel != 0 ? saved.ProgressLevel : saved.Level) {}

CommonProgressLevelItemDataSaveFormat CommonProgressLevelItemData::ToSaveFormat() const {
    return {CommonProgressItemData::ToSaveFormat(), LevelLocal.Value()};
}

// The level changes last, so that a listener on it finds the current and session amounts already
// at zero.
void CommonProgressLevelItemData::LevelUp(double max) {
    CurrentLocal = 0;
    SessionLocal = 0;
    MaxLocal = max;
    LevelLocal = LevelLocal.Value() + 1;
}

UserProgressData::UserProgressData(const UserProgressDataSaveFormat& saved)
    : CommonProgressLevelItemData(saved), StartDateTime(saved.StartDateTimeTicks.value_or(Clock::Now())) {
    // A line that cannot be read is dropped, and a missing one starts at zero: neither costs the player the level.
    for (ProgressType type : CustomProgressTypeUtil::All()) {
        // Of two saved lines with the same type the first counts.
        const auto line = std::ranges::find_if(
            saved.ProgressItemsData, [type](const auto& item) { return TryParseType(item.ProgressType) == type; });
        ProgressItemsData.push_back(line == saved.ProgressItemsData.end() ? ProgressItemData(type)
                                                                          : ProgressItemData(type, *line));
    }
}

UserProgressDataSaveFormat UserProgressData::ToSaveFormat() const {
    UserProgressDataSaveFormat saved{CommonProgressLevelItemData::ToSaveFormat(), {}, StartDateTime};
    for (const auto& line : ProgressItemsData)
        saved.ProgressItemsData.push_back({line.ToSaveFormat(), EnumName(line.ProgressType)});
    return saved;
}

// Asks line by line, since sums could hide a gap: 12 of 10 and 8 of 10 add up to 20 of 20.
bool UserProgressData::IsFull() const {
    return std::ranges::all_of(ProgressItemsData, &ProgressItemData::IsFull);
}

// `max` reaches only the record's own MaxLocal, which Max() does not read here. The lines keep
// their old maximums until ProgressDataManager::CheckLevelData sets them.
void UserProgressData::LevelUp(double max) {
    for (auto& line : ProgressItemsData) {
        line.CurrentLocal = 0;
        line.SessionLocal = 0;
    }
    CommonProgressLevelItemData::LevelUp(max);
}

std::string UserProgressData::ToString() const {
    std::string text = "\n";
    for (const auto& line : ProgressItemsData) {
        text += Format("{0} Current:{1}/Max:{2} |Archive:{3} |SessionProgress:{4}\n", line.ProgressType, line.Current(),
                       line.Max(), line.Archive(), line.Session());
    }
    return text;
}

double UserProgressData::Sum(double (CommonProgressItemData::*amount)() const) const {
    double sum = 0;
    for (const auto& line : ProgressItemsData) sum += (line.*amount)();
    return sum;
}

}  // namespace Tidewater
