// The store's own review dialog, asked for at most until it has once been shown.
#pragma once

#include "core/logger.h"
#include "core/saves/record_manager.h"
#include "platform/hosted/store_review.h"

namespace Tidewater {

struct NativeReviewData {
    // How often the store's dialog was asked for with success.
    int NativeReviewCallCount = 0;

    bool HasUserSeen() const { return NativeReviewCallCount > 0; }
};
BOOST_DESCRIBE_STRUCT(NativeReviewData, (), (NativeReviewCallCount))

class NativeReviewDataManager final : public BaseDataManager<NativeReviewData> {
public:
    explicit NativeReviewDataManager(IDataManager& store);

    void IncrementNativeReviewCount();
};

class INativeReviewManager {
public:
    virtual ~INativeReviewManager() = default;

    // Calls back once, with whether the store's dialog was shown.
    virtual void ShowPopup(Fn<void(bool)> callback) = 0;
    virtual NativeReviewDataManager& DataManager() = 0;
};

class NativeReviewManager final : public Object, public INativeReviewManager {
public:
    // The store's review client; by default the runtime's stand-in.
    explicit NativeReviewManager(NativeReviewDataManager& dataManager, IStoreReviewService* reviewClient = nullptr);

    void ShowPopup(Fn<void(bool)> callback) override;
    NativeReviewDataManager& DataManager() override { return _dataManager; }

private:
    void ShowAndroidReview();
    void Report(bool isShown);

    NativeReviewDataManager& _dataManager;
    IStoreReviewService& _reviewClient;
    Fn<void(bool)> _callback;
    ConsoleOutDebugLogUtil _debugLogUtil{"NativeReviewManager"};
};

}  // namespace Tidewater
