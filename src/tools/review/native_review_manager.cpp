/*
 * Asks the platform's store for its review dialog and keeps a saved count of the requests that
 * succeeded. ShowPopup checks that count first and, once it is above zero, answers false without
 * asking the store again. Outcomes go through Report to the stored callback, straight away on iOS
 * and after two chained store calls on Android.
 */
#include "tools/review/native_review_manager.h"

#include "platform/device/device.h"
#include "platform/runtime/runtime.h"

namespace Tidewater {

NativeReviewDataManager::NativeReviewDataManager(IDataManager& store)
    : BaseDataManager(store, {.className = "NativeReviewDataManager", .suffix = "NativeReviewData"}) {
    LoadData();
}

void NativeReviewDataManager::IncrementNativeReviewCount() {
    ++LocalData().NativeReviewCallCount;
    SaveData();
}

NativeReviewManager::NativeReviewManager(NativeReviewDataManager& dataManager, IStoreReviewService* reviewClient)
    : _dataManager(dataManager), _reviewClient(reviewClient ? *reviewClient : Runtime::Get<LocalStoreReview>()) {}

void NativeReviewManager::ShowPopup(Fn<void(bool)> callback) {
    _callback = std::move(callback);
    if (Device::IsIOS()) {
        if (_dataManager.Data().HasUserSeen()) return Report(false);
        // The request gives back no result here, so having asked already counts as shown.
        _reviewClient.RequestSystemReview();
        _dataManager.IncrementNativeReviewCount();
        return Report(true);
    }
    if (!Device::IsAndroid()) throw std::out_of_range("platform");
    if (_dataManager.Data().HasUserSeen()) return Report(false);
    ShowAndroidReview();
}

void NativeReviewManager::ShowAndroidReview() {
    _reviewClient.RequestReviewFlow(Bind([this](ReviewErrorCode error, ReviewInfo info) {
        if (error != ReviewErrorCode::NoError) {
            _debugLogUtil.LogError(EnumName(error));
            return Report(false);
        }
        _reviewClient.LaunchReviewFlow(info, Bind([this](ReviewErrorCode launchError) {
                                           if (launchError != ReviewErrorCode::NoError) {
                                               _debugLogUtil.LogError(EnumName(launchError));
                                               return Report(false);
                                           }
                                           // Counted only after the launch succeeds: an error in
                                           // either step leaves the count as it was, so a later
                                           // call can ask again.
                                           _dataManager.IncrementNativeReviewCount();
                                           Report(true);
                                       }));
    }));
}

void NativeReviewManager::Report(bool isShown) {
    // Empties the member before the call, so a callback that calls ShowPopup again does not have
    // its new callback wiped afterwards.
    std::exchange(_callback, {})(isShown);
}

}  // namespace Tidewater
