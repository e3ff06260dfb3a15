// The estate's decors as the to-do list and the story find them: one pack for each row of the decor sheet, joined to
// the task that makes it available. Whoever changes a decor's state through its pack then saves it. The estate's data
// manager keeps them.
#pragma once

#include "locations/estate/decor_state.h"

namespace Tidewater {

class IDecorPacks {
public:
    virtual ~IDecorPacks() = default;

    // Throws for an id that is not declared.
    virtual DecorPackPtr GetDecorInformationPack(const std::string& decorId) const = 0;
    // Gives null instead.
    virtual DecorPackPtr FindDecorInformationPack(const std::string& decorId) const = 0;
    virtual std::vector<DecorPackPtr> GetDecorInformationPacks(MetaSceneZoneName zone) const = 0;
    virtual std::vector<DecorPackPtr> GetDecorsInformationPackByQuestId(const std::string& questId) const = 0;
    virtual void SaveMetaSceneZoneItemChanges() = 0;
};

}  // namespace Tidewater
