// Progress lines: an amount that fills towards a maximum, while the surplus waits for the next level. The player's
// experience is made of them, and so is the progress of events and passes.
#pragma once

#include "core/events/updating_value.h"
#include "platform/json/mapper.h"

namespace Tidewater {

NAMED_ENUM(ProgressType, Star)

namespace CustomProgressTypeUtil {

const std::vector<ProgressType>& All();
// A member's name, or its position. Throws for any other text.
ProgressType Parse(std::string_view text);

}  // namespace CustomProgressTypeUtil

// The keys that end or begin with "Progress" are those of earlier versions: read when set, and written as 0.
struct CommonProgressItemDataSaveFormat {
    double Current = 0;
    double Archive = 0;
    double Max = 0;
    double CurrentProgress = 0;
    double ArchiveProgress = 0;
    double MaxProgress = 0;
};
BOOST_DESCRIBE_STRUCT(CommonProgressItemDataSaveFormat, (),
                      (Current, Archive, Max, CurrentProgress, ArchiveProgress, MaxProgress))

struct CommonProgressLevelItemDataSaveFormat : CommonProgressItemDataSaveFormat {
    int Level = 0;
    int ProgressLevel = 0;
};
BOOST_DESCRIBE_STRUCT(CommonProgressLevelItemDataSaveFormat, (CommonProgressItemDataSaveFormat), (Level, ProgressLevel))

struct ProgressItemDataSaveFormat : CommonProgressItemDataSaveFormat {
    std::string ProgressType;
};
BOOST_DESCRIBE_STRUCT(ProgressItemDataSaveFormat, (CommonProgressItemDataSaveFormat), (ProgressType))

struct UserProgressDataSaveFormat : CommonProgressLevelItemDataSaveFormat {
    std::vector<ProgressItemDataSaveFormat> ProgressItemsData;
    std::optional<DateTime> StartDateTimeTicks;
};
BOOST_DESCRIBE_STRUCT(UserProgressDataSaveFormat, (CommonProgressLevelItemDataSaveFormat),
                      (ProgressItemsData, StartDateTimeTicks))

class CommonProgressItemData {
public:
    explicit CommonProgressItemData(const CommonProgressItemDataSaveFormat& saved = {});
    CommonProgressItemData(const CommonProgressItemData&) = default;
    virtual ~CommonProgressItemData() = default;
    CommonProgressItemDataSaveFormat ToSaveFormat() const;

    virtual double Current() const { return CurrentLocal.Value(); }
    virtual double Archive() const { return ArchiveLocal.Value(); }
    virtual double Max() const { return MaxLocal.Value(); }
    virtual double Session() const { return SessionLocal.Value(); }
    // 0 for a line without a maximum.
    virtual double Ratio() const { return Max() > 0 ? Current() / Max() : 0; }
    virtual bool IsFull() const { return Current() >= Max(); }
    double Remaining() const { return Max() - Current(); }

    // Adds to the archive and then, if changes are active, moves over what fits. Returns whether anything moved.
    bool IncrementProgress(double amount, bool isChangeActive);

    UpdatingValue<double> CurrentLocal;
    // Earned, and not yet moved into Current.
    UpdatingValue<double> ArchiveLocal;
    UpdatingValue<double> MaxLocal;
    // Moved into Current since the load or the last level-up.
    UpdatingValue<double> SessionLocal;
};

class CommonProgressLevelItemData : public CommonProgressItemData {
public:
    explicit CommonProgressLevelItemData(const CommonProgressLevelItemDataSaveFormat& saved = {});
    CommonProgressLevelItemDataSaveFormat ToSaveFormat() const;

    // Zero-based; the player is shown one more.
    const IUpdatingValue<int>& Level() const { return LevelLocal; }
    virtual void LevelUp(double max);

    UpdatingValue<int> LevelLocal;
};

class ProgressItemData final : public CommonProgressItemData {
public:
    explicit ProgressItemData(Tidewater::ProgressType type, const CommonProgressItemDataSaveFormat& saved = {})
        : CommonProgressItemData(saved), ProgressType(type) {}

    Tidewater::ProgressType ProgressType;
};

// The player's level, with one line of each type. Its amounts are the sums over the lines.
class UserProgressData final : public CommonProgressLevelItemData {
public:
    explicit UserProgressData(const UserProgressDataSaveFormat& saved = {});
    UserProgressDataSaveFormat ToSaveFormat() const;

    double Current() const override { return Sum(&ProgressItemData::Current); }
    double Archive() const override { return Sum(&ProgressItemData::Archive); }
    double Max() const override { return Sum(&ProgressItemData::Max); }
    double Session() const override { return Sum(&ProgressItemData::Session); }
    double Ratio() const override { return Sum(&ProgressItemData::Ratio); }
    bool IsFull() const override;
    void LevelUp(double max) override;
    std::string ToString() const;

    std::vector<ProgressItemData> ProgressItemsData;
    // Of the current level.
    DateTime StartDateTime;

private:
    double Sum(double (CommonProgressItemData::*amount)() const) const;
};

}  // namespace Tidewater
