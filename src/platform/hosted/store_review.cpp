#include "platform/hosted/store_review.h"

#include "platform/runtime/log.h"

namespace Platform {

LocalStoreReview::LocalStoreReview() : StandIn("review") {
    const Json state = LoadState();
    if (const Json* shown = state.Find("shown"); shown && shown->IsNumber()) _shownCount = shown->AsInt();
}

ReviewErrorCode LocalStoreReview::ErrorNow() const {
    if (_errorCode != ReviewErrorCode::NoError) return _errorCode;
    if (GetMode() == Mode::Failing) return ReviewErrorCode::InternalError;
    return IsOffline() ? ReviewErrorCode::NetworkError : ReviewErrorCode::NoError;
}

ReviewErrorCode LocalStoreReview::FailureNow() const {
    const ReviewErrorCode error = ErrorNow();
    return error == ReviewErrorCode::NoError ? ReviewErrorCode::NetworkError : error;
}

void LocalStoreReview::RequestReviewFlow(Fn<void(ReviewErrorCode, ReviewInfo)> done) {
    Journal("request review flow");
    // The store answers even when it fails, with its code: a failing store with InternalError, an unreachable one with
    // NetworkError, unless a code was scripted.
    Answer(Bind([this, done] {
               const ReviewErrorCode error = ErrorNow();
               Journal("review flow answered", Json(EnumName(error)));
               done(error, error == ReviewErrorCode::NoError ? ReviewInfo{_nextToken++} : ReviewInfo{});
           }),
           Bind([this, done](const std::string&) {
               const ReviewErrorCode error = FailureNow();
               Journal("review flow answered", Json(EnumName(error)));
               done(error, {});
           }));
}

void LocalStoreReview::LaunchReviewFlow(ReviewInfo info, Fn<void(ReviewErrorCode)> done) {
    Journal("launch review flow", Json(info.Token));
    Answer(Bind([this, info, done] {
               const ReviewErrorCode error = info.Token == 0 ? ReviewErrorCode::InvalidRequest : ErrorNow();
               if (error == ReviewErrorCode::NoError) {
                   // Whether the person rated, and how, the store never tells.
                   ++_shownCount;
                   Log::Info("The store's review dialog is shown (simulated)");
                   Json state = Json::Object();
                   state.Set("shown", _shownCount);
                   SaveState(state);
               }
               Journal("review flow launched", Json(EnumName(error)));
               done(error);
           }),
           Bind([this, done](const std::string&) {
               const ReviewErrorCode error = FailureNow();
               Journal("review flow launched", Json(EnumName(error)));
               done(error);
           }));
}

void LocalStoreReview::RequestSystemReview() {
    Journal("system review prompt");
    ++_shownCount;
    Json state = Json::Object();
    state.Set("shown", _shownCount);
    SaveState(state);
}

}  // namespace Platform
